#!/usr/bin/env bash
# The window program, under a private Xvfb, stopped from outside with a drawing open: by a
# hang-up signal, by the display going away, and by closing the window when no folder can
# take the figure. The first two save the figure to a recovery drawing in
# $XDG_DATA_HOME/gyrograph (exit codes 129 and 1); the last reports every folder tried on
# standard error and ends with exit code 1.
# Usage: recovery_on_stop_test.sh GYROGRAPH SEND-WINDOW-CLOSE DRAWING
program=$(realpath "$1")
send_close=$(realpath "$2")
drawing=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
. "$here/../support/script_checks.sh"
. "$here/window_session.sh"
trap 'window_cleanup; rm -rf "$WORK"' EXIT

figure_shown() { region_colours 0 0 460 479 | grep -qx '#FFFF55'; }

# ends_with CODE: waits up to 10 s for the program's end and checks its exit code.
ends_with() {
  for _ in $(seq 100); do kill -0 "$PROGRAM_PID" 2>/dev/null || break; sleep 0.1; done
  wait "$PROGRAM_PID"
  local code=$?
  PROGRAM_PID=""
  [ "$code" -eq "$1" ] || fail "exit code $code, expected $1 ($(cat "$WORK/program.out"))"
}

# recovered_in FOLDER: the one recovery drawing there is the drawing, and its path was printed.
recovered_in() {
  local saved
  saved=$(ls "$1"/RECOVERY-*.GYR 2>/dev/null)
  if [ "$(echo "$saved" | wc -w)" -ne 1 ]; then
    fail "one recovery drawing in $1, found: $saved"
    return
  fi
  grep -qx "The figure was saved to $saved" "$WORK/program.out" ||
    fail "the path is not printed: $(cat "$WORK/program.out")"
  cmp -s "$saved" "$drawing" || fail "the recovery drawing differs from the drawing"
}

start_figure() {  # a fresh display with the drawing open in the program
  rm -f "$WORK/display"
  start_display || exit 1
  start_program "$program" --no-title "$drawing" || exit 1
  wait_for figure_shown || fail "the drawing is not shown"
}

export XDG_DATA_HOME="$WORK/hangup"
start_figure
kill -HUP "$PROGRAM_PID"
ends_with 129
recovered_in "$WORK/hangup/gyrograph"
window_cleanup

export XDG_DATA_HOME="$WORK/lost"
start_figure
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null
XVFB_PID=""
ends_with 1
recovered_in "$WORK/lost/gyrograph"
window_cleanup

# Every folder fails, for root too: the data folders and the temporary one are under a plain
# file, and the current folder is /proc.
printf 'a plain file\n' >"$WORK/plain"
rm -f "$WORK/display"
start_display || exit 1
start_program env --chdir=/proc XDG_DATA_HOME="$WORK/plain/data" HOME="$WORK/plain/home" \
  TMPDIR="$WORK/plain" "$program" --no-title "$drawing" || exit 1
wait_for figure_shown || fail "the drawing is not shown"
"$send_close" "$(xdotool search --name '^Gyrograph$' | head -n 1)" || fail "closing the window"
ends_with 1
for folder in "$WORK/plain/data/gyrograph" "$WORK/plain/home/.local/share/gyrograph" /proc \
              "$WORK/plain/gyrograph-$(id -u)"; do
  grep -q "^The figure was NOT saved in $folder: " "$WORK/program.out" ||
    fail "$folder is not reported: $(cat "$WORK/program.out")"
done
grep -qx "The figure could not be saved anywhere: it is lost." "$WORK/program.out" ||
  fail "the loss is not reported: $(cat "$WORK/program.out")"

finish "recovery drawing on a stop from outside"
