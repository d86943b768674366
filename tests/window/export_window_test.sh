#!/usr/bin/env bash
# "Export Picture" in the real window on a 1366 x 768 display under a private Xvfb: the
# window opens at 1.5, and the PNG written through FILE OPTIONS is drawn at 1.5, the same
# pixels as the window shows of the disk; the SVG has its size.
# Usage: export_window_test.sh GYROGRAPH DRAWING
program=$(realpath "$1")
drawing=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
. "$here/../support/script_checks.sh"
. "$here/window_session.sh"
trap 'window_cleanup; rm -rf "$WORK"' EXIT

start_display 1366x768 || exit 1
export XDG_DATA_HOME="$WORK/data"
start_program "$program" --no-title "$drawing" || exit 1
[ "$WIDTH" -eq 960 ] && [ "$HEIGHT" -eq 720 ] ||
  fail "the window opened at ${WIDTH}x$HEIGHT, not 960x720"
expect "the working screen at 1.5" working_screen_shown

export_as fig
expect "FIG.png is written" test -s FIG.png
export_as fig.svg
expect "FIG.SVG is written" test -s FIG.SVG

# The drawing's frame is the disk's, x 5 to 463 and y 21 to 479: at 1.5 the device pixels
# 8 to 695 and 32 to 719 of the window, 688 x 688.
[ "$(file -b FIG.png | cut -d, -f1-2)" = "PNG image data, 688 x 688" ] ||
  fail "the PNG: $(file -b FIG.png)"
grep -q '^<svg [^>]* width="688" height="688"' FIG.SVG ||
  fail "the SVG is not the PNG's size: $(grep -o '^<svg [^>]*' FIG.SVG)"
# Below the message box, which the long name of the folder turns into two lines over the
# top of the disk, with the pointer away from the disk.
move_to 600 470
sleep 0.5
shot
"$IMAGEMAGICK" "$SHOT" -crop "688x640+$((WIN_X + 8))+$((WIN_Y + 80))" +repage shown.png
"$IMAGEMAGICK" FIG.png -crop 688x640+0+48 +repage written.png
differing=$(compare -metric AE written.png shown.png null: 2>&1)
[ "$differing" = "0" ] || fail "the PNG differs from the window in $differing pixels"

# Ended from outside: the test is about the pictures, and a click on EXIT after a name has
# been typed in opens the main menu's item under the pointer as well, in the window only.
kill "$PROGRAM_PID" && wait "$PROGRAM_PID"
PROGRAM_PID=""
finish "Export Picture in the window"
