#!/usr/bin/env bash
# Sets up everything Gyrograph needs on a Debian machine, builds it, and then either runs
# the program (./setup.sh run) or every test (./setup.sh test). ./setup.sh web builds the
# page into build-web/site/ and serves it on the loopback address; ./setup.sh web-test
# compares the WebAssembly replay tool with the desktop one and checks the page in Chromium.
#
# The test mode is a list of steps; each writes its output to logs/STEP.log, prints one line
# (and what went wrong, when it fails), and appears in the summary at the end.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
case "$mode" in
  run | test | build) ;;
  web | web-test) exec bash web/setup_web.sh "$mode" ;;
  *) echo "usage: $0 [run|test|build|web|web-test]" >&2; exit 2 ;;
esac

packages=(cmake g++ make pkg-config libsdl2-dev hershey-fonts-data libpng-dev
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick
          desktop-file-utils shared-mime-info libglib2.0-bin librsvg2-bin libxml2-utils file
          man-db clang libclang-rt-14-dev)  # clang and its libFuzzer runtime: the fuzz step
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

build_type=Release  # what a packager builds; the tests must pass in it
jobs=${GYRO_JOBS:-$(nproc)}  # GYRO_JOBS=4 ./setup.sh test on a shared machine
logs=logs

summary=()  # one line per step that ran
failed=0

# step NAME COMMAND...: runs the command with its output in logs/NAME.log. A function
# named COMMAND may set step_result to say more than "ok" in the summary.
step() {
  local name=$1
  shift
  local log="$logs/$name.log"
  local started=$SECONDS
  step_log=$log
  printf '%-28s ' "$name"
  step_result=ok
  if "$@" >"$log" 2>&1; then
    echo "$step_result ($((SECONDS - started)) s)"
  else
    step_result="FAILED${step_result#ok}"
    echo "$step_result ($((SECONDS - started)) s), see $log"
    failed=1
    # What went wrong, without the lines of what went right.
    grep -vE '^\[ *[0-9]+%\] |^ +Start +[0-9]+: |Test +#[0-9]+: .* Passed ' "$log" |
      tail -n 80 | sed 's/^/    /'
  fi
  summary+=("$(printf '%-28s %s (%d s)' "$name" "$step_result" $((SECONDS - started)))")
}

build() {  # build DIR [cmake options...]
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$build_type" "$@" && cmake --build "$dir" --parallel "$jobs"
}

# tests DIR [ctest options...]: every test of the build; the summary gets ctest's counts.
tests() {
  local dir=$1
  shift
  local status=0
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" "$@" || status=$?
  # "100% tests passed, 0 tests failed out of 437" becomes "ok: 437 passed, 0 failed".
  step_result=$(sed -nE 's/^[0-9]+% tests passed, ([0-9]+) tests? failed out of ([0-9]+)$/\2 \1/p' \
    "$step_log" | awk '{ printf "ok: %d passed, %d failed", $1 - $2, $2 }')
  [ -n "$step_result" ] || step_result="ok: no tests ran"
  return $status
}

# The drawing-file reader under libFuzzer (clang, with both sanitizers), for about 60 s.
fuzz_drawing_reader() {
  cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE="$build_type" -DCMAKE_CXX_COMPILER=clang++ \
    -DGYRO_FUZZ=ON -DGYRO_WINDOW=OFF -DGYRO_BENCHMARKS=OFF \
    "-DCMAKE_CXX_FLAGS_${build_type^^}=-O1 -g1" &&
    cmake --build build-fuzz --parallel "$jobs" \
      --target drawing_reader_fuzz_r6 drawing_reader_fuzz_x87 &&
    bash fuzz/run_fuzz.sh build-fuzz 60
}

case "$mode" in
  run)
    mkdir -p "$logs"
    echo "Building into build/ (output in $logs/build.log) ..."
    if ! build build >"$logs/build.log" 2>&1; then
      grep -vE '^\[ *[0-9]+%\] ' "$logs/build.log" | tail -n 40
      echo "The build failed; everything it printed is in $logs/build.log."
      exit 1
    fi
    # The program's exit code is the script's.
    exec build/src/app/gyrograph ;;
  build)
    build build ;;
  test)
    rm -rf "$logs" && mkdir -p "$logs"
    echo "Building and testing; this takes a few minutes the first time (see README)."
    step build build build
    # -O1 with line tables only: the reports keep their files and lines, and the second build
    # costs a third less compile time on a small machine.
    step build-sanitize build build-sanitize -DGYRO_SANITIZE=ON -DGYRO_BENCHMARKS=OFF \
      "-DCMAKE_CXX_FLAGS_${build_type^^}=-O1 -g1"
    export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    if [ "$failed" -eq 0 ]; then
      step tests-as-built tests build
      # The real-window test runs only as built: it drives the window program from outside.
      step tests-sanitized tests build-sanitize -LE window
      step fuzz-drawing-reader fuzz_drawing_reader
    fi
    # ctest's closing lines, for CI to read.
    for log in "$logs/tests-as-built.log" "$logs/tests-sanitized.log"; do
      if [ -f "$log" ]; then
        echo
        echo "ctest in $log:"
        sed -n '/% tests passed/,$p' "$log"
      fi
    done
    echo
    echo "Summary (logs in $logs/):"
    printf '  %s\n' "${summary[@]}"
    if [ "$failed" -ne 0 ]; then
      echo "Some steps FAILED."
      exit 1
    fi
    echo "Everything passed."
    ;;
esac
