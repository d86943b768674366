#!/usr/bin/env bash
# Searches for new faults: runs the drawing-reader fuzz targets of both real types side by
# side for SECONDS, each with WORKERS libFuzzer processes (-fork), going on after a fault.
# Each starts from the seed drawings, the regression inputs and what earlier searches kept
# in BUILD-DIR/fuzz-corpus/. Every input that shows a fault is copied into fuzz/regressions/
# as found-VARIANT-KIND-HASH.gyr, with what it showed in the .txt beside it, for the
# developer to mend, rename and commit. Exits 1 when anything was found.
# Usage: search_faults.sh BUILD-DIR [SECONDS [WORKERS]]
set -u
build=$(realpath "$1")
seconds=${2:-600}
workers=${3:-1}
here=$(realpath "$(dirname "$0")")
regressions="$here/regressions"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

variants=(r6 x87)
pids=()
for variant in "${variants[@]}"; do
  corpus="$build/fuzz-corpus/$variant"
  mkdir -p "$corpus" "$work/$variant"
  (cd "$work/$variant" &&
    "$build/fuzz/drawing_reader_fuzz_$variant" "$corpus" "$here/corpus" "$regressions" \
      -fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=256 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$work/$variant/found-" \
      >"$work/$variant.log" 2>&1) &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done

# A fault found once is found again and again; of the inputs with one report, the
# smallest is kept.
found=0
for variant in "${variants[@]}"; do
  runs=$(grep -o '^#[0-9]*' "$work/$variant.log" | tail -n 1 | tr -d '#')
  echo "fuzz $variant: ${runs:-0} inputs in $seconds s x $workers workers," \
    "corpus $(find "$build/fuzz-corpus/$variant" -type f | wc -l) inputs"
  declare -A kept=()
  for input in $(ls -Sr "$work/$variant"/found-* 2>/dev/null); do
    # The input run once more on its own, for the first lines of its report.
    report=$("$build/fuzz/drawing_reader_fuzz_$variant" -timeout=10 -rss_limit_mb=1024 \
      -malloc_limit_mb=256 "$input" 2>&1 |
      grep -m 3 -E 'runtime error|ERROR: |SUMMARY: |timeout|out-of-memory')
    fault=$(echo "$report" | grep -m 1 'SUMMARY: ' || echo "$report" | head -n 1)
    fault=${fault:-"no fault when run again on its own"}
    [ -z "${kept[$fault]:-}" ] || continue
    kept[$fault]=1
    found=$((found + 1))
    name="found-$variant-$(basename "$input" | sed 's/^found-//')"
    cp "$input" "$regressions/$name.gyr"
    printf '%s: found by the search (%s)\n%s\n' "$variant" "$(date -u +%F)" "$report" \
      >"$regressions/$name.txt"
    echo "  FOUND: $regressions/$name.gyr"
    echo "$report" | sed 's/^/    /'
  done
  unset kept
done
if [ "$found" -gt 0 ]; then
  echo "$found inputs that show a fault are in $regressions/ (see each .txt)."
  exit 1
fi
echo "No fault found."
