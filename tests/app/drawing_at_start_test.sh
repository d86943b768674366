#!/usr/bin/env bash
# A drawing named at start-up, through the replay tool (the window program's loading code):
# it shows on the working screen exactly as its PNG export shows it, and a missing one is
# reported in the message box, the figure empty, and the message box asks for an operation
# after a key. Usage: drawing_at_start_test.sh REPLAY-TOOL PROGRAM DRAWINGS-FOLDER
replay=$(realpath "$1")
program=$(realpath "$2")
drawings=$(realpath "$3")
. "$(dirname "$0")/../support/script_checks.sh"
if [ -x /usr/bin/convert ]; then IMAGEMAGICK=/usr/bin/convert; else IMAGEMAGICK=convert; fi

# The title page, then the pointer off the disk (so that nothing is highlighted) and a shot.
printf 'wait 10\nkey Space\nwait 400\nmove 600 470\nwait 50\nshot shot.png\n' >show.txt
expect_exit 0 "replay with a drawing" "$replay" --trace trace.txt --drawing "$drawings/every_kind.gyr" show.txt
grep -qx 'message LOADING . . . .' trace.txt || fail "the drawing was not loaded: $(grep message trace.txt)"
[ "$(grep '^message' trace.txt | tail -n 1)" = \
  "message Click LEFT on an operation, or RIGHT to move objects" ] ||
  fail "after loading: $(grep '^message' trace.txt | tail -n 1)"

# The export frames the disk (nothing reaches beyond it) at (5, 21); the square inside the
# disk, clear of the message box, must be the same pixels on the working screen.
expect_exit 0 "export" "$program" --export export.png --scale 1 "$drawings/every_kind.gyr"
[ "$(file -b export.png | cut -d, -f2)" = " 459 x 459" ] || fail "export frame: $(file -b export.png)"
"$IMAGEMAGICK" shot.png -crop 321x321+74+90 +repage screen-square.png
"$IMAGEMAGICK" export.png -crop 321x321+69+69 +repage export-square.png
differing=$(compare -metric AE screen-square.png export-square.png null: 2>&1)
[ "$differing" = "0" ] || fail "$differing pixels differ between the screen and the export"
[ "$("$IMAGEMAGICK" screen-square.png -format %k info:)" -gt 5 ] || fail "the figure is not on the screen"

# A missing drawing: the message until a key, then the usual one; no figure.
printf 'wait 10\nkey Space\nwait 400\nkey x\nwait 300\nmove 600 470\nwait 50\nshot empty.png\n' >missing.txt
expect_exit 0 "replay with a missing drawing" "$replay" --trace missing-trace.txt --drawing nothing.gyr missing.txt
grep -qx 'message File DOES NOT EXIST. Please check name. (Press a key)' missing-trace.txt ||
  fail "the missing file was not reported: $(grep message missing-trace.txt)"
[ "$(grep '^message' missing-trace.txt | tail -n 1)" = \
  "message Click LEFT on an operation, or RIGHT to move objects" ] ||
  fail "after the key: $(grep '^message' missing-trace.txt | tail -n 1)"
"$IMAGEMAGICK" empty.png -crop 321x321+74+90 +repage empty-square.png
colours=$("$IMAGEMAGICK" empty-square.png -format %c histogram:info:- | grep -o '#[0-9A-F]\{6\}' | sort -u | tr '\n' ' ')
[ "$colours" = "#000000 #555555 #AAAAAA #FFFFFF " ] || fail "the disk is not empty: $colours"

finish "drawing at start"
