#!/usr/bin/env bash
# Runs the drawing-reader fuzz targets of both real types side by side for a bounded time,
# starting from the seed drawings in fuzz/corpus (left unchanged: new inputs go to a
# scratch folder). Fails on any crash, leak, time-out or memory blow-up, and keeps the input
# that caused it in fuzz-failures/ of the current folder.
# Usage: run_fuzz.sh BUILD-DIR [SECONDS]
set -u
build=$(realpath "$1")
seconds=${2:-60}
seeds=$(realpath "$(dirname "$0")/corpus")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures="$PWD/fuzz-failures"

pids=()
for variant in r6 x87; do
  mkdir -p "$work/$variant"
  ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/fuzz/drawing_reader_fuzz_$variant" "$work/$variant" "$seeds" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=256 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$work/$variant-" \
    >"$work/$variant.log" 2>&1 &
  pids+=($!)
done
status=0
i=0
for variant in r6 x87; do
  if wait "${pids[$i]}"; then
    echo "fuzz $variant: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/$variant.log" | grep -o '[0-9]*$') inputs in ${seconds} s, no fault"
  else
    status=1
    echo "FAIL: fuzz $variant found a fault:"
    tail -n 40 "$work/$variant.log"
    mkdir -p "$failures"
    cp "$work/$variant-"* "$failures/" 2>/dev/null && echo "the input is kept in $failures"
  fi
  i=$((i + 1))
done
exit "$status"
