#!/usr/bin/env bash
# The processor time that the window program takes, measured under a private Xvfb from
# /proc/PID/stat, while it is driven with real X input events (xdotool). Prints the share of
# one core, and from the window's own record of what it presented (GYRO_PRESENT_LOG) the
# moves taken in, the frames presented after the first move, how long after each move the
# next frame was presented and the last one before the next move, and what a present cost in
# converting and sending. Usage: bench/idle_cost.sh [GYROGRAPH] [SECONDS] [SCENARIO] [DISPLAY]
# (default build/src/app/gyrograph, 10 seconds, idle, a 1400x1100 display, where the window
# opens at scale 2; 800x600 gives scale 1), where SCENARIO is one of
#   idle    the working screen of an empty figure, the pointer still;
#   rest    the pointer resting on a free point of a 1,000-object drawing (spoke_figure.sh);
#   drag    that point dragged with the RIGHT button, 20 moves a second;
#   large   a 20,000-object drawing, the pointer still in the disk, measured from 32 s after
#           the pointer came, once the program has answered its coming.
set -u
program=$(realpath "${1:-build/src/app/gyrograph}")
seconds=${2:-10}
scenario=${3:-idle}
display_size=${4:-1400x1100}
here=$(dirname "$(realpath "$0")")
WORK=$(mktemp -d)
. "$here/../tests/window/window_session.sh"
trap 'window_cleanup; rm -rf "$WORK"' EXIT

# The free point P of the spoke figure, at the centre, in screen pixels.
point_x=234 point_y=250

start_display "$display_size" || exit 1
export GYRO_PRESENT_LOG="$WORK/present.log"
# The figure the program saves when it is stopped goes to the scratch folder, not the user's.
export XDG_DATA_HOME="$WORK/data"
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
# The pointer's coming sets points under it Lightred, and each redraws its dependants and the
# markers they cross; over 20,000 objects the program, napping between polls when nothing
# shows, takes 10 to 15 s of wall time for it here.
[ "$scenario" = large ] && sleep 30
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

# The log is complete once the program has ended.
kill "$PROGRAM_PID" 2>/dev/null && wait "$PROGRAM_PID" 2>/dev/null
PROGRAM_PID=""
[ -s "$GYRO_PRESENT_LOG" ] || exit 0  # a program that keeps no record
[ -z "${KEEP_LOG:-}" ] || cp "$GYRO_PRESENT_LOG" "$KEEP_LOG"  # KEEP_LOG=FILE keeps the record
sort -n -k2 "$GYRO_PRESENT_LOG" | awk '
  function percentile(values, n, p,   i, j, t) {
    for (i = 2; i <= n; i++) { t = values[i]; for (j = i - 1; j >= 1 && values[j] > t; j--) values[j + 1] = values[j]; values[j + 1] = t }
    return n == 0 ? 0 : values[int((n - 1) * p) + 1]
  }
  $1 == "move" {
    if (moves > 0 && last > waiting[moves]) { settles++; settle[settles] = last - waiting[moves] }
    moves++; waiting[moves] = $2
  }
  $1 == "present" && moves > 0 {
    presents++
    cost[presents] = $5 + $6; pixels += $3 * $4; sent += NF >= 7 ? $7 : $3 * $4; last = $2
    for (; shown < moves; shown++) { latencies++; latency[latencies] = $2 - waiting[shown + 1] }
  }
  END {
    if (moves == 0) exit
    printf "moves %d, presents after the first %d (on average %.0f window pixels in the rectangle round what changed, %.0f sent)\n", moves, presents, presents ? pixels / presents : 0, presents ? sent / presents : 0
    printf "move to the next present: median %.1f ms, 99th percentile %.1f ms, longest %.1f ms\n", percentile(latency, latencies, 0.5) / 1000, percentile(latency, latencies, 0.99) / 1000, percentile(latency, latencies, 1) / 1000
    printf "move to the last present before the next move: median %.1f ms, 99th percentile %.1f ms, longest %.1f ms\n", percentile(settle, settles, 0.5) / 1000, percentile(settle, settles, 0.99) / 1000, percentile(settle, settles, 1) / 1000
    printf "a present, converting and sending: median %.2f ms, 95th percentile %.2f ms, longest %.2f ms\n", percentile(cost, presents, 0.5) / 1000, percentile(cost, presents, 0.95) / 1000, percentile(cost, presents, 1) / 1000
  }'
