#!/usr/bin/env bash
# The page: ./setup.sh web builds it into build-web/site/ with Debian's emscripten and serves
# it on 127.0.0.1 (port 8765, or GYRO_WEB_PORT) until Ctrl+C. ./setup.sh web-test (and the web
# step of ./setup.sh test) builds the page, the WebAssembly tools and unit suites, runs the
# suites under Node, compares the WebAssembly replay tool with the desktop one on the
# end-to-end replay scripts, and checks the page in Debian's headless Chromium.
# "setup_web.sh install" only installs what the tests need (./setup.sh test, before its steps).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=$1
packages=(emscripten python3 hershey-fonts-data cmake make nodejs)
[ "$mode" = web ] || packages+=(chromium npm g++ libsdl2-dev libpng-dev libgtest-dev googletest)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A Node that did not come from Debian's nodejs package (and so its npm) serves as well.
[ -n "$(command -v node)" ] && missing=("${missing[@]/nodejs/}")
[ -n "$(command -v npm)" ] && missing=("${missing[@]/npm/}")
read -r -a missing <<<"${missing[*]}"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  # sudo leaves out the caller's environment, so the variable goes on the command.
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
[ "$mode" != install ] || exit 0

jobs=${GYRO_JOBS:-$(nproc)}
mkdir -p logs
# Debian's emscripten finds its JavaScript parser (node-acorn) there, whatever Node runs it.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# build_web: the page and the WebAssembly tools in build-web/, and for the tests the unit
# suites too (they share the page's libraries).
build_web() {
  local tests=OFF
  [ "$mode" = web ] || tests=ON
  emcmake cmake -S . -B build-web -DGYRO_WEB=ON -DGYRO_WEB_TESTS=$tests \
    -DCMAKE_BUILD_TYPE=Release && cmake --build build-web --parallel "$jobs"
}

echo "Building the page into build-web/site/ (output in logs/build-web.log) ..."
if ! build_web >logs/build-web.log 2>&1; then
  grep -vE '^\[ *[0-9]+%\] ' logs/build-web.log | tail -n 40
  echo "The build failed; everything it printed is in logs/build-web.log."
  exit 1
fi

case "$mode" in
  web)
    port=${GYRO_WEB_PORT:-8765}
    echo "Serving the page: open http://127.0.0.1:$port/ (Ctrl+C stops it)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site ;;
  web-test)
    exec bash tests/web/run_web_tests.sh "$jobs" ;;
esac
