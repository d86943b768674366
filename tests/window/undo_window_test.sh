#!/usr/bin/env bash
# Undo and redo in the window program under a private Xvfb, with real X key chords: a point
# plotted with the mouse goes with Ctrl+Z, comes back with Ctrl+Shift+Z, goes again and comes
# back with Ctrl+Y; then the program is quit through the menus with exit code 0.
# Usage: undo_window_test.sh GYROGRAPH GYROGRAPH-REPLAY
program=$(realpath "$1")
replay=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
. "$here/../support/script_checks.sh"
. "$here/window_session.sh"
trap 'window_cleanup; rm -rf "$WORK"' EXIT

write_layout_trace "$replay" || fail "layout run"
# A yellow point's marker, yellow in the middle and brown beside it, at (170, 300).
point_shown() { [ "$(pixel 170 300)" = "#FFFF55" ] && [ "$(pixel 171 300)" = "#AA5500" ]; }
point_gone() { [ "$(pixel 170 300)" = "#000000" ] && [ "$(pixel 171 300)" = "#000000" ]; }

start_display || exit 1
start_program "$program" || exit 1
expect "the title page is shown" title_shown
move_to 300 400
press space
expect "the working screen follows the title page" working_screen_shown

group_menu_shown() { [ "$(menu_fill 1)" = "#FF5555" ]; }
main_menu_shown() { [ "$(menu_fill 0)" = "#00AA00" ]; }
press_at $(item_at 0 1)
expect "\"Points\" opens its group" group_menu_shown
press_at 170 300
move_to 600 420
expect "the point is plotted" point_shown
press ctrl+z
expect "Ctrl+Z takes the point back" point_gone
press ctrl+shift+z
expect "Ctrl+Shift+Z puts it back" point_shown
press ctrl+z
expect "Ctrl+Z takes it back again" point_gone
press ctrl+y
expect "Ctrl+Y puts it back again" point_shown
press_at $(item_at 1 10)
expect "EXIT leaves the group" main_menu_shown

quit_through_the_menus

[ "$failures" -eq 0 ] || exit 1
echo "undo window: all checks passed"
