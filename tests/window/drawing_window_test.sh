#!/usr/bin/env bash
# The window program opening a drawing as a file manager opens it, `gyrograph --no-title
# DRAWING`, under a private Xvfb: the working screen comes up with no key pressed (no title
# page), and the figure's colours are in the disk.
# Usage: drawing_window_test.sh GYROGRAPH DRAWING
set -u
program=$(realpath "$1")
drawing=$(realpath "$2")
WORK=$(mktemp -d)
. "$(dirname "$0")/window_session.sh"
trap 'window_cleanup; rm -rf "$WORK"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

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

[ "$failures" -eq 0 ] || exit 1
echo "drawing in the window: all checks passed"
