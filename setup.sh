#!/usr/bin/env bash
# Sets up everything Gyrograph needs on a Debian machine, builds it, and then either runs
# the program (./setup.sh run) or every test (./setup.sh test).
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
case "$mode" in
  run | test | build) ;;
  *) echo "usage: $0 [run|test|build]" >&2; exit 2 ;;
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

jobs=$(nproc)
build() {  # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" --parallel "$jobs"
}

build build
case "$mode" in
  run)
    exec build/src/app/gyrograph ;;
  build)
    ;;
  test)
    # Every test twice: as built, and under AddressSanitizer with UndefinedBehaviorSanitizer.
    # -O1 with line tables only: the reports keep their files and lines, and the second build
    # costs a third less compile time on a small machine.
    build build-sanitize -DGYRO_SANITIZE=ON -DGYRO_BENCHMARKS=OFF \
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1"
    export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    echo "== tests =="
    ctest --test-dir build --output-on-failure --parallel "$jobs"
    echo "== tests under the sanitizers =="
    ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs" -LE window

    # The drawing-file reader under libFuzzer (clang, with both sanitizers), about 60 s.
    echo "== fuzzing the drawing-file reader =="
    cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DGYRO_FUZZ=ON -DGYRO_WINDOW=OFF -DGYRO_BENCHMARKS=OFF \
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" >/dev/null
    cmake --build build-fuzz --parallel "$jobs" --target drawing_reader_fuzz_r6 drawing_reader_fuzz_x87
    bash fuzz/run_fuzz.sh build-fuzz 60
    ;;
esac
