#!/usr/bin/env bash
# Runs every seed drawing (fuzz/corpus) and every input that once showed a fault
# (fuzz/regressions) once through the drawing-reader fuzz targets of both real types. The
# same inputs on every run, so the same verdict: 1 at the first input that fails.
# Usage: replay_inputs.sh BUILD-DIR
set -u
build=$(realpath "$1")
here=$(realpath "$(dirname "$0")")
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

inputs=("$here"/corpus/* "$here"/regressions/*.gyr)
status=0
for variant in r6 x87; do
  # A generous time-out: a slow machine must not fail an input that a fast one passes.
  if "$build/fuzz/drawing_reader_fuzz_$variant" -timeout=120 -rss_limit_mb=2048 \
    -malloc_limit_mb=256 "${inputs[@]}" >"$build/replay-$variant.log" 2>&1; then
    echo "replay $variant: ${#inputs[@]} inputs, no fault"
  else
    status=1
    echo "FAIL: replay $variant: $(grep -o '^Running: .*' "$build/replay-$variant.log" |
      tail -n 1 | sed 's/^Running: //') shows a fault:"
    tail -n 40 "$build/replay-$variant.log"
  fi
done
exit "$status"
