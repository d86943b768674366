#!/usr/bin/env bash
# Sets up everything Gyrograph needs on a Debian machine, builds it, and then either runs
# the program (./setup.sh run [ARGUMENTS...], the arguments going to the program) or every
# test (./setup.sh test), or searches the drawing reader for new faults for SECONDS per real
# type (./setup.sh fuzz [SECONDS]). ./setup.sh web builds the page into build-web/site/ and
# serves it on the loopback address; ./setup.sh web-test runs the unit suites as WebAssembly
# under Node, compares the WebAssembly replay tool with the desktop one and checks the page in
# Chromium (the web step of ./setup.sh test).
#
# The test mode is a list of steps; each writes its output to logs/STEP.log, prints one line
# (and what went wrong, when it fails), and appears in the summary at the end.
set -euo pipefail
cd "$(dirname "$0")"

usage() {
  echo "usage: $0 [run [gyrograph's arguments...] | test | build | fuzz [SECONDS] | web | web-test]" >&2
  exit 2
}
mode=${1:-run}
[ $# -eq 0 ] || shift
case "$mode" in
  run) ;;
  test | build) [ $# -eq 0 ] || usage ;;
  fuzz) [ $# -le 1 ] || usage ;;
  web | web-test) [ $# -eq 0 ] || usage; exec bash web/setup_web.sh "$mode" ;;
  *) usage ;;
esac

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
lists_updated=0
update_lists() {
  [ "$lists_updated" -eq 1 ] || $sudo apt-get update -qq
  lists_updated=1
}

# The version of clang that the release's `clang` stands for (14 in Debian 12, 19 in 13),
# from the installed package or, before that, from apt's lists (none before apt-get update on
# a fresh machine: then nothing).
clang_version() {
  apt-cache depends clang 2>/dev/null | sed -nE 's/^ *Depends: clang-([0-9]+)$/\1/p' | head -n 1 ||
    true
}

# Running needs only the compiler, the libraries and the fonts; the tests need the rest.
packages=(cmake g++ make pkg-config libsdl2-dev hershey-fonts-data libpng-dev)
if [ "$mode" != run ]; then
  packages+=(ninja-build libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool
             imagemagick desktop-file-utils shared-mime-info libglib2.0-bin librsvg2-bin
             libxml2-utils file man-db)
fi
if [ "$mode" = test ] || [ "$mode" = fuzz ]; then
  # clang and its libFuzzer runtime, whose package name carries the version: the fuzz step.
  version=$(clang_version)
  if [ -z "$version" ]; then
    update_lists
    version=$(clang_version)
  fi
  if [ -z "$version" ]; then
    echo "apt knows no package clang depending on clang-N; is this Debian?" >&2
    exit 1
  fi
  packages+=(clang "libclang-rt-$version-dev")
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  update_lists
  # sudo leaves out the caller's environment, so the variable goes on the command.
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
# The web step's own: emscripten, Node and npm, Chromium, GoogleTest's sources.
[ "$mode" != test ] || bash web/setup_web.sh install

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
    grep -vE '^\[ *[0-9]+%\] |^\[[0-9]+/[0-9]+\] |^ +Start +[0-9]+: |Test +#[0-9]+: .* Passed ' \
      "$log" | tail -n 80 | sed 's/^/    /'
  fi
  summary+=("$(printf '%-28s %s (%d s)' "$name" "$step_result" $((SECONDS - started)))")
}

# generator DIR: Ninja for a new build folder. It starts compiling a target's files while the
# libraries it links are still being built, where make waits for each library, so that two
# cores stay busy. A folder made before (./setup.sh run makes build/ with make) keeps its own.
generator() {
  [ -f "$1/CMakeCache.txt" ] || echo "-GNinja"
}

build() {  # build DIR [cmake options...]
  local dir=$1
  shift
  cmake -S . -B "$dir" $(generator "$dir") -DCMAKE_BUILD_TYPE="$build_type" "$@" &&
    cmake --build "$dir" --parallel "$jobs"
}

# show_progress LOG: keeps the build output read on standard input in LOG and, on a
# terminal, shows how far the build is on one line.
show_progress() {
  local line
  exec 3>"$1"
  while IFS= read -r line; do
    printf '%s\n' "$line" >&3
    if [ -t 1 ] && [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then
      printf '\r  %3d%%' "${BASH_REMATCH[1]}"
    fi
  done
  exec 3>&-
  [ ! -t 1 ] || printf '\r      \r'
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

# The web step (web/setup_web.sh web-test); the summary gets the counts of the suites run
# under Node (each suite is one CTest test there).
web_tests() {
  local status=0
  bash web/setup_web.sh web-test || status=$?
  step_result=$(sed -nE 's/^[0-9]+% tests passed, ([0-9]+) tests? failed out of ([0-9]+)$/\2 \1/p' \
    "$step_log" | awk '{ printf "ok: %d passed under Node, %d failed", $1 - $2, $2 }')
  [ -n "$step_result" ] || step_result=ok
  return $status
}

# The drawing-file reader's fuzz targets (clang, with both sanitizers).
build_fuzz_targets() {
  cmake -S . -B build-fuzz $(generator build-fuzz) -DCMAKE_BUILD_TYPE="$build_type" \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DGYRO_FUZZ=ON -DGYRO_WINDOW=OFF -DGYRO_BENCHMARKS=OFF \
    "-DCMAKE_CXX_FLAGS_${build_type^^}=-O1 -g1" &&
    cmake --build build-fuzz --parallel "$jobs" \
      --target drawing_reader_fuzz_r6 drawing_reader_fuzz_x87
}

# Every seed drawing and every input that once showed a fault, through the fuzz targets:
# the same inputs, so the same verdict, on every run. The search is ./setup.sh fuzz.
fuzz_drawing_reader() {
  build_fuzz_targets && bash fuzz/replay_inputs.sh build-fuzz
}

case "$mode" in
  run)
    mkdir -p "$logs"
    started=$SECONDS
    echo "Building the program into build/ (output in $logs/build.log) ..."
    # Only the program. A first build leaves the tests out (./setup.sh test adds them); one
    # that has them keeps them, so that ctest in build/ still finds them.
    options=()
    [ -f build/CMakeCache.txt ] || options=(-DGYRO_TESTS=OFF -DGYRO_BENCHMARKS=OFF)
    if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE="$build_type" "${options[@]}" &&
           cmake --build build --parallel "$jobs" --target gyrograph; } 2>&1 |
         show_progress "$logs/build.log"; then
      grep -vE '^\[ *[0-9]+%\] ' "$logs/build.log" | tail -n 40
      echo "The build failed; everything it printed is in $logs/build.log."
      exit 1
    fi
    echo "Built in $((SECONDS - started)) s; starting build/src/app/gyrograph $*"
    # The program's exit code is the script's.
    exec build/src/app/gyrograph "$@" ;;
  build)
    build build -DGYRO_TESTS=ON -DGYRO_BENCHMARKS=ON ;;
  fuzz)
    # Half the jobs search each real type; what is found goes to fuzz/regressions/.
    mkdir -p "$logs"
    echo "Building the fuzz targets into build-fuzz/ (output in $logs/build-fuzz.log) ..."
    if ! build_fuzz_targets >"$logs/build-fuzz.log" 2>&1; then
      grep -vE '^\[ *[0-9]+%\] ' "$logs/build-fuzz.log" | tail -n 40
      exit 1
    fi
    workers=$((jobs / 2 > 0 ? jobs / 2 : 1))
    echo "Searching for ${1:-600} s per real type with $workers workers each ..."
    exec bash fuzz/search_faults.sh build-fuzz "${1:-600}" "$workers" ;;
  test)
    rm -rf "$logs" && mkdir -p "$logs"
    echo "Building and testing; this takes a few minutes the first time (see README)."
    # Everything, whatever ./setup.sh run left in build/'s cache.
    step build build build -DGYRO_TESTS=ON -DGYRO_BENCHMARKS=ON
    # -O1 with line tables only: the reports keep their files and lines, and the second build
    # costs a third less compile time on a small machine. The tests' own files at -Og, which
    # keeps every check: they take two thirds of the time to compile, and the tests run about
    # as fast, their time being spent in the code under test. GoogleTest's header is parsed
    # once for all of them.
    step build-sanitize build build-sanitize -DGYRO_SANITIZE=ON -DGYRO_BENCHMARKS=OFF \
      "-DCMAKE_CXX_FLAGS_${build_type^^}=-O1 -g1" -DGYRO_TEST_COMPILE_OPTIONS=-Og \
      -DGYRO_TEST_PRECOMPILED_HEADER=ON
    export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    if [ "$failed" -eq 0 ]; then
      step tests-as-built tests build
      # The real-window test runs only as built: it drives the window program from outside.
      step tests-sanitized tests build-sanitize -LE window
      step fuzz-drawing-reader fuzz_drawing_reader
      # The page, the WebAssembly tools and unit suites (6-byte build only), the replay
      # comparison and the page in headless Chromium.
      step web web_tests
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
