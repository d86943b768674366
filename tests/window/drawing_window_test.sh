#!/usr/bin/env bash
# The window program opening a drawing as a file manager opens it, `gyrograph --no-title
# DRAWING`, under a private Xvfb: the working screen comes up with no key pressed (no title
# page), and the figure's colours are in the disk.
# Usage: drawing_window_test.sh GYROGRAPH DRAWING
program=$(realpath "$1")
drawing=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
. "$here/../support/script_checks.sh"
. "$here/window_session.sh"
trap 'window_cleanup; rm -rf "$WORK"' EXIT

start_display || exit 1
start_program "$program" --no-title "$drawing" || exit 1
wait_for working_screen_shown || { echo "FAIL: no working screen without a key"; exit 1; }
move_to 600 470
figure_shown() {
  local colours
  colours=$(region_colours 74 90 394 410)
  # Yellow points, white lines and segments, light green circles.
  for colour in '#FFFF55' '#FFFFFF' '#55FF55'; do
    echo "$colours" | grep -qx "$colour" || return 1
  done
}
wait_for figure_shown || fail "the drawing is not shown: $(region_colours 74 90 394 410 | tr '\n' ' ')"

finish "drawing in the window"
