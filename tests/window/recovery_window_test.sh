#!/usr/bin/env bash
# The window program under a private Xvfb: a drawing loaded through "File Operations" with
# real X input, then the window closed. The program ends with exit code 0 after saving the
# figure to a recovery drawing in $XDG_DATA_HOME/gyrograph, whose path it prints; the file
# is the one loaded.
# Usage: recovery_window_test.sh GYROGRAPH GYROGRAPH-REPLAY SEND-WINDOW-CLOSE DRAWING
set -u
program=$(realpath "$1")
replay=$(realpath "$2")
send_close=$(realpath "$3")
drawing=$(realpath "$4")
WORK=$(mktemp -d)
. "$(dirname "$0")/window_session.sh"
trap 'window_cleanup; rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1
cp "$drawing" FIGURE.GYR
fail() { echo "FAIL: $*"; exit 1; }

printf 'wait 10\nkey Space\nwait 300\n' >layout.txt
"$replay" --trace layout.trace layout.txt >/dev/null || fail "layout run"
centre_of() { # MENU ITEM → a point inside the box
  awk -v m="$1" -v i="$2" '$1 == "menu" && $2 == m && $3 == i {
    printf "%d %d\n", $4 + 60, ($5 + $7) / 2; exit }' layout.trace
}
figure_shown() { # its yellow points on the disk
  region_colours 0 0 460 479 | grep -qx '#FFFF55'
}

start_display || exit 1
export XDG_DATA_HOME="$WORK/data"
start_program "$program" || exit 1
wait_for title_shown || fail "the title page is shown"
move_to 300 400
press space
wait_for working_screen_shown || fail "the working screen follows the title page"
click_at $(centre_of 0 9)
sleep 0.5
click_at $(centre_of 9 2)
sleep 0.5
xdotool type figure
sleep 0.3
press Return
wait_for figure_shown || fail "the drawing is loaded and shown"

"$send_close" "$(xdotool search --name '^Gyrograph$' | head -n 1)" || fail "closing the window"
for _ in $(seq 100); do kill -0 "$PROGRAM_PID" 2>/dev/null || break; sleep 0.1; done
wait "$PROGRAM_PID"
code=$?
PROGRAM_PID=""
[ "$code" -eq 0 ] || fail "exit code $code after closing the window"
saved=$(ls "$WORK"/data/gyrograph/RECOVERY-*.GYR 2>/dev/null)
[ "$(echo "$saved" | wc -w)" -eq 1 ] || fail "one recovery drawing, found: $saved"
grep -qx "The figure was saved to $saved" program.out || fail "the path on standard output: $(cat program.out)"
cmp -s "$saved" FIGURE.GYR || fail "the recovery drawing differs from the figure loaded"
echo "recovery drawing saved on closing the window"
