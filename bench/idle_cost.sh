#!/usr/bin/env bash
# The processor time that the window program takes, measured under a private Xvfb from
# /proc/PID/stat, while it is driven with real X input events (xdotool). Prints the share of
# one core. Usage: bench/idle_cost.sh [GYROGRAPH] [SECONDS] [SCENARIO] (default
# build/src/app/gyrograph, 10 seconds, idle), where SCENARIO is one of
#   idle    the working screen of an empty figure, the pointer still;
#   rest    the pointer resting on a free point of a 1,000-object drawing (spoke_figure.sh);
#   drag    that point dragged with the RIGHT button, 20 moves a second;
#   large   a 20,000-object drawing, the pointer still in the disk.
set -u
program=$(realpath "${1:-build/src/app/gyrograph}")
seconds=${2:-10}
scenario=${3:-idle}
here=$(dirname "$(realpath "$0")")
WORK=$(mktemp -d)
. "$here/../tests/window/window_session.sh"
trap 'window_cleanup; rm -rf "$WORK"' EXIT

# The free point P of the spoke figure, at the centre, in screen pixels.
point_x=234 point_y=250

start_display || exit 1
case "$scenario" in
  idle)
    start_program "$program" || exit 1
    wait_for title_shown || { echo "no title page"; exit 1; }
    move_to 300 400
    press space ;;
  rest | drag | large)
    objects=1000
    [ "$scenario" = large ] && objects=20000
    bash "$here/spoke_figure.sh" "$objects" >"$WORK/SPOKES.GYR"
    start_program "$program" --no-title "$WORK/SPOKES.GYR" || exit 1 ;;
  *) echo "no such scenario: $scenario" >&2; exit 2 ;;
esac
# The spokes cover the disk's black, so only the blue outside tells the working screen.
screen_up() { [ "$(pixel 630 470)" = "#0000AA" ] && [ "$(pixel 2 8)" = "#555555" ]; }
wait_for screen_up || { echo "no working screen"; exit 1; }
case "$scenario" in
  rest | drag) move_to "$point_x" "$point_y" ;;
  large) move_to 200 300 ;;
esac
sleep 2

# utime + stime in clock ticks; the fields after the command name, which ends with ") ".
cpu_ticks() { sed 's/.*) //' "/proc/$PROGRAM_PID/stat" | awk '{ print $12 + $13 }'; }
mover=""
if [ "$scenario" = drag ]; then
  xdotool mousedown 3
  sleep 0.5
  # Back and forth along a short arc about the centre, one move every 50 ms.
  (
    for step in $(seq 0 $((seconds * 20 + 40))); do
      offset=$(( (step % 40 < 20 ? step % 40 : 40 - step % 40) * 3 ))
      move_to $((point_x + offset)) $((point_y + offset / 2))
      sleep 0.05
    done
  ) &
  mover=$!
  sleep 1
fi
start_ticks=$(cpu_ticks)
start_time=$(date +%s.%N)
sleep "$seconds"
end_ticks=$(cpu_ticks)
end_time=$(date +%s.%N)
if [ -n "$mover" ]; then
  kill "$mover" 2>/dev/null
  wait "$mover" 2>/dev/null
  xdotool mouseup 3
fi
awk -v t0="$start_ticks" -v t1="$end_ticks" -v s0="$start_time" -v s1="$end_time" \
    -v hz="$(getconf CLK_TCK)" -v what="$scenario" 'BEGIN {
  printf "%s cost: %.2f%% of one core (%d ticks of 1/%d s in %.1f s)\n",
         what, 100 * (t1 - t0) / hz / (s1 - s0), t1 - t0, hz, s1 - s0 }'
