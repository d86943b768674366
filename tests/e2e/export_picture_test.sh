#!/usr/bin/env bash
# "Export Picture" through the menus, with the theme key: the messages a user reads, and the
# pictures left in the current folder (PNG at the scripted screen's scale 1, SVG, both in
# the theme chosen, the first replaced after the question); then the same run with the screen
# drawn at 1.5, whose pictures are drawn at 1.5.
# Usage: export_picture_test.sh TOOL SCRIPT
tool=$(realpath "$1") script=$(realpath "$2")
. "$(dirname "$0")/../support/script_checks.sh"

mkdir BAD.png
expect_exit 0 "the replay" "$tool" --trace trace.txt "$script"
here=$(pwd -P)
written() { echo "message Picture written to $here/$1.  Choose another FILE operation or click on EXIT."; }
prompt="message Type in a name for the PICTURE, ending in .svg for SVG, else PNG  (ESC to quit)."
expected=$(cat <<END
message Theme: High contrast.  Press F2 for the next theme.
message Theme: Print.  Press F2 for the next theme.
$prompt
$(written FIG.png)
$prompt
message This file already exists!  Overwrite?  Press 'Y' for yes.
$(written FIG.png)
$prompt
$(written FIG.SVG)
$prompt
message The picture could not be written to BAD.png: Is a directory.  Press a key.
$prompt
$prompt
message This file already exists!  Overwrite?  Press 'Y' for yes.
exit 0
END
)
got=$(grep -E '^message (Theme|The picture|Type in a name for the PICTURE|Picture|This file)|^exit' trace.txt)
[ "$got" = "$expected" ] || fail "the messages were:
$got"

# After each notice the message box shows its text again.
after=$(grep -A1 '^message Theme: ' trace.txt | grep -v '^message Theme: \|^--$' | sort -u)
[ "$after" = "message Click LEFT on an operation, or RIGHT to move objects" ] ||
  fail "after the theme notices the message box showed: $after"

[ "$(file -b FIG.png | cut -d, -f1-2)" = "PNG image data, 459 x 459" ] ||
  fail "the PNG: $(file -b FIG.png)"
disk=$(convert FIG.png -format %c histogram:info:- | sort -rn | head -n 1 | grep -o '#[0-9A-F]\{6\}')
[ "$disk" = "#FFFFFF" ] || fail "the PNG's disk is $disk, not the print theme's white"
xmllint --noout FIG.SVG || fail "the SVG is not well-formed"
grep -q '<circle r="1" fill="#FFFFFF"/>' FIG.SVG || fail "the SVG's disk is not white"
grep -q 'fill="#A05000">a</text>' FIG.SVG || fail "the point's name is not in the print theme"
[ -d BAD.png ] || fail "the folder in the picture's place was replaced"
[ "$(ls -A | grep -cv '^\(FIG.png\|FIG.SVG\|BAD.png\|trace.txt\|out.txt\|err.txt\)$')" -eq 0 ] ||
  fail "other files were left: $(ls -A)"

# At 1.5, with a shot of the screen just before FILE OPTIONS: the same run, and the pictures at
# the screen's scale. The frame, x 5 to 463 and y 21 to 479, takes the device pixels from
# lround(5 x 1.5) = 8 to lround(464 x 1.5) - 1 = 695 and from 32 to 719: 688 x 688.
mkdir at1.5 && cd at1.5 || exit 1
mkdir BAD.png
sed '/^# File Operations, Export Picture/i shot screen.png' "$script" >script.txt
expect_exit 0 "the replay at 1.5" "$tool" --scale 1.5 --trace trace.txt script.txt
diff <(sed "s|$here/||" ../trace.txt) <(sed "s|$here/at1.5/||" trace.txt) >/dev/null ||
  fail "the run at 1.5 differs from the run at 1: $(diff <(sed "s|$here/||" ../trace.txt) \
    <(sed "s|$here/at1.5/||" trace.txt) | head -n 6)"
[ "$(file -b FIG.png | cut -d, -f1-2)" = "PNG image data, 688 x 688" ] ||
  fail "the PNG at 1.5: $(file -b FIG.png)"
grep -q '^<svg [^>]* width="688" height="688" viewBox="0 0 688 688"' FIG.SVG ||
  fail "the SVG at 1.5 is not the PNG's size: $(grep -o '^<svg [^>]*' FIG.SVG)"
# The disk as the screen showed it at 1.5, pixel for pixel: drawn at 1.5, not enlarged.
convert screen.png -crop 688x688+8+32 +repage shown.png
differing=$(compare -metric AE FIG.png shown.png null: 2>&1)
[ "$differing" = "0" ] || fail "the PNG at 1.5 differs from the screen in $differing pixels"
finish "Export Picture"
