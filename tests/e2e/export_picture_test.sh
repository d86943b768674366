#!/usr/bin/env bash
# "Export Picture" through the menus, with the theme key: the messages a user reads, and the
# pictures left in the current folder (PNG at the scripted screen's scale 1, SVG, both in
# the theme chosen, the first replaced after the question).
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
finish "Export Picture"
