#!/usr/bin/env bash
# The processor time that the window program takes while it shows the working screen and
# nothing happens, measured under a private Xvfb from /proc/PID/stat over 10 seconds.
# Prints the share of one core. Usage: bench/idle_cost.sh [GYROGRAPH] [SECONDS]
# (default build/src/app/gyrograph, 10 seconds).
set -u
program=$(realpath "${1:-build/src/app/gyrograph}")
seconds=${2:-10}
WORK=$(mktemp -d)
. "$(dirname "$0")/../tests/window/window_session.sh"
trap 'window_cleanup; rm -rf "$WORK"' EXIT

start_display || exit 1
start_program "$program" || exit 1
wait_for title_shown || { echo "no title page"; exit 1; }
move_to 300 400
press space
wait_for working_screen_shown || { echo "no working screen"; exit 1; }
sleep 1

# utime + stime in clock ticks; the fields after the command name, which ends with ") ".
cpu_ticks() { sed 's/.*) //' "/proc/$PROGRAM_PID/stat" | awk '{ print $12 + $13 }'; }
start_ticks=$(cpu_ticks)
start_time=$(date +%s.%N)
sleep "$seconds"
end_ticks=$(cpu_ticks)
end_time=$(date +%s.%N)
awk -v t0="$start_ticks" -v t1="$end_ticks" -v s0="$start_time" -v s1="$end_time" \
    -v hz="$(getconf CLK_TCK)" 'BEGIN {
  printf "idle cost: %.1f%% of one core (%d ticks of 1/%d s in %.1f s)\n",
         100 * (t1 - t0) / hz / (s1 - s0), t1 - t0, hz, s1 - s0 }'
