#!/usr/bin/env bash
# One click on EXIT in FILE OPTIONS after names have been typed and ended with Enter goes
# back to the main menu and no further. Each "Export Picture" is clicked after a click on an
# empty place of the menu made while the last picture is still being written: the program
# takes the late click as the one on "Export Picture", and the second click, coming during
# the name, must not be kept to choose EXIT later, leaving the real click on EXIT to open
# the main menu's "Circles" beneath it.
# Usage: exit_after_name_window_test.sh GYROGRAPH GYROGRAPH-REPLAY DRAWING
program=$(realpath "$1")
replay=$(realpath "$2")
drawing=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
. "$here/../support/script_checks.sh"
. "$here/window_session.sh"
trap 'window_cleanup; rm -rf "$WORK"' EXIT

write_layout_trace "$replay" || fail "layout run"
main_menu_shown() { [ "$(menu_fill 0)" = "#00AA00" ]; }

start_display 1366x768 || exit 1
export XDG_DATA_HOME="$WORK/data"
start_program "$program" --no-title "$drawing" || exit 1
expect "the working screen" working_screen_shown
export_as fig
expect "FIG.png is written" test -s FIG.png
export_as fig.svg
expect "FIG.SVG is written" test -s FIG.SVG
move_to 600 470
sleep 0.5
press_at $(item_at 9 10)
expect "EXIT goes back to the main menu" main_menu_shown
# Whatever the click might still open comes within a few frames.
sleep 1
shot
main_menu_shown || fail "the click on EXIT also opened the item under it: $(menu_fill 0)"
quit_through_the_menus
finish "EXIT after a name in the window"
