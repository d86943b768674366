#!/usr/bin/env bash
# The window program under a private Xvfb, driven with real X input events: the title page
# passed with a key, the working screen's colours, "Lines" opened with a click and left
# with Q, the quit question answered "Yes", both exit pages passed with keys, exit code 0.
# Then, with no display at all, the graphics start failure: only the program's own message,
# and exit code 1.
# Usage: real_window_test.sh GYROGRAPH GYROGRAPH-REPLAY
program=$(realpath "$1")
replay=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
. "$here/../support/script_checks.sh"
. "$here/window_session.sh"
trap 'window_cleanup; rm -rf "$WORK"' EXIT
step() { # DESCRIPTION CONDITION...: waits for the condition; a failure ends the test
  local what=$1
  shift
  wait_for "$@" || { fail "$what"; echo "last shot: $(region_colours 0 0 639 479 | tr '\n' ' ')"; exit 1; }
}

# Where the boxes are: the trace of the same program on the scripted backend.
write_layout_trace "$replay" || fail "layout run"
box() { # MENU ITEM → the box's frame "X1 Y1 X2 Y2"
  awk -v m="$1" -v i="$2" '$1 == "menu" && $2 == m && $3 == i { print $4, $5, $6, $7; exit }' \
    "$WORK/layout.trace"
}
fill_of() { # MENU ITEM → the colour just inside the box's frame
  local frame
  frame=$(box "$1" "$2")
  set -- $frame
  pixel $(($1 + 2)) $(($2 + 2))
}

start_display || exit 1
start_program "$program" || exit 1
step "the title page is shown" title_shown
move_to 300 400
press space
step "the working screen follows the title page" working_screen_shown

[ "$(pixel 234 250)" = "#FFFFFF" ] || fail "white centre marker at (234, 250): $(pixel 234 250)"
[ "$(pixel 235 250)" = "#AAAAAA" ] || fail "light grey beside the marker: $(pixel 235 250)"
[ "$(pixel 2 8)" = "#555555" ] || fail "message box fill: $(pixel 2 8)"
[ "$(fill_of 0 0)" = "#00AA00" ] || fail "OPERATIONS title on green: $(fill_of 0 0)"
frame=$(box 0 1)
colours=$(region_colours $frame)
echo "$colours" | grep -qx '#00AA00' && echo "$colours" | grep -qx '#555555' ||
  fail "\"Points\" is not green on dark grey: $colours"

lines_menu_shown() { [ "$(fill_of 3 0)" = "#FF5555" ]; }
main_menu_shown() { [ "$(fill_of 0 0)" = "#00AA00" ]; }
quit_menu_shown() { [ "$(fill_of 10 0)" = "#FF5555" ]; }
click_at $(item_at 0 3)
step "\"Lines\" opens LINE DRAWING OPERATIONS" lines_menu_shown
move_to 300 400
press q
step "Q leaves the group" main_menu_shown
press q
step "Q opens the quit question" quit_menu_shown
click_at $(item_at 10 1)

step "\"Yes\" leads to the first exit page" thanks_page_shown
press space
step "a key leads to the second exit page" notice_page_shown
press space
program_ends_with 0

# Without any display, graphics mode cannot be started.
window_cleanup
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER timeout 20 "$program" 2>"$WORK/stderr")
code=$?
[ "$code" -eq 1 ] || fail "exit code $code without a display"
[ ! -s "$WORK/stderr" ] || fail "more than the program's message: $(cat "$WORK/stderr")"
echo "$out" | head -n 1 | grep -q '^Graphics error: .' || fail "no graphics error reported: $out"
echo "$out" | sed -n 2p | grep -qx 'Program terminated.' || fail "no \"Program terminated.\": $out"

[ "$failures" -eq 0 ] || exit 1
echo "real window: all checks passed"
