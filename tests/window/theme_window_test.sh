#!/usr/bin/env bash
# The themes in the real window under a private Xvfb: F2 presents the next theme and says
# so in the message box, the choice is kept in $XDG_CONFIG_HOME/gyrograph/theme and used at
# the next start, --theme wins over it for one run, and a damaged setting is ignored with
# one line on standard error.
# Usage: theme_window_test.sh GYROGRAPH
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/../support/script_checks.sh"
. "$here/window_session.sh"
trap 'window_cleanup; rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME="$WORK/config"
setting="$XDG_CONFIG_HOME/gyrograph/theme"

# The screen around the disk and the disk itself: classic, high contrast, print.
screen_is() { [ "$(pixel 5 470)" = "$1" ] && [ "$(pixel 234 300)" = "$2" ]; }
classic_shown() { screen_is '#0000AA' '#000000'; }
contrast_shown() { screen_is '#0A1E78' '#000000'; }
print_shown() { screen_is '#C8D7E6' '#FFFFFF'; }
# The message box's white text in the high-contrast theme on its dark grey.
contrast_message_shown() { region_colours 0 0 460 20 | grep -qx '#2D2D2D'; }
# Ends the program (with an empty figure nothing is saved), keeping the display.
stop_program() {
  kill "$PROGRAM_PID" && wait "$PROGRAM_PID"
  PROGRAM_PID=""
}

start_display || exit 1
start_program "$program" --no-title || exit 1
wait_for classic_shown || fail "no classic working screen at the first start"
move_to 600 470
press F2
wait_for contrast_shown || fail "F2 did not present the high-contrast theme"
wait_for contrast_message_shown || fail "the message box is not in the high-contrast theme"
[ "$(cat "$setting" 2>/dev/null)" = "contrast" ] || fail "the setting holds: $(cat "$setting")"
press F2
wait_for print_shown || fail "F2 again did not present the print theme"
[ "$(cat "$setting" 2>/dev/null)" = "print" ] || fail "the setting holds: $(cat "$setting")"
stop_program

start_program "$program" --no-title || exit 1
wait_for print_shown || fail "the remembered print theme is not used at the next start"
stop_program

start_program "$program" --no-title --theme classic || exit 1
wait_for classic_shown || fail "--theme classic did not win over the setting"
stop_program
[ "$(cat "$setting")" = "print" ] || fail "--theme changed the setting: $(cat "$setting")"

printf 'purple\n' >"$setting"
start_program "$program" --no-title || exit 1
wait_for classic_shown || fail "a damaged setting did not leave the classic theme"
stop_program
warning="gyrograph: the theme setting $setting is damaged; the classic theme is used"
[ "$(cat "$WORK/program.out")" = "$warning" ] ||
  fail "a damaged setting reported: $(cat "$WORK/program.out")"

finish "themes in the window"
