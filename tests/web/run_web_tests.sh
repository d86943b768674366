#!/usr/bin/env bash
# The browser build's tests, after web/setup_web.sh has built build-web/ with its unit suites:
# the suites under Node, the WebAssembly replay tool against the desktop one on every
# end-to-end script, then the page in Debian's headless Chromium. Usage: run_web_tests.sh JOBS
set -uo pipefail
cd "$(dirname "$0")/../.."
jobs=${1:-2}
status=0

echo "Building the desktop replay tool into build/ (output in logs/build-replay.log) ..."
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=Release &&
       cmake --build build --parallel "$jobs" --target gyrograph-replay; } >logs/build-replay.log 2>&1; then
  tail -n 40 logs/build-replay.log
  exit 1
fi
native=build/src/app/gyrograph-replay
wasm=build-web/src/app/gyrograph-replay.js

echo "The unit suites as WebAssembly under Node:"
ctest --test-dir build-web --output-on-failure --parallel "$jobs" || status=1

echo "The replay scripts, desktop against WebAssembly under Node:"
bash tests/web/compare_replays.sh "$native" "$wasm" || status=1

echo "The page in headless Chromium:"
npm install --prefix build-web/page-test --no-audit --no-fund --loglevel=error \
  "$(node -p 'require("./tests/web/package.json").dependencies["puppeteer-core"]' |
     sed 's/^/puppeteer-core@/')" >logs/npm-web.log 2>&1 || { cat logs/npm-web.log; exit 1; }
cp tests/web/page_test.mjs tests/web/headless_chromium.mjs build-web/page-test/
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# loading.txt and restored.txt use the PAIR.GYR that saving.txt writes.
for script in title_page construction saving loading; do
  (cd "$work" && "$OLDPWD/$native" "$OLDPWD/tests/web/$script.txt" >/dev/null 2>&1)
done
(cd "$work" && "$OLDPWD/$native" --drawing PAIR.GYR "$OLDPWD/tests/web/restored.txt" >/dev/null 2>&1)
node build-web/page-test/page_test.mjs build-web/site "$work/title.png" "$work/construction.png" \
  "$work/PAIR.GYR" "$work/loading.png" "$work/restored.png" "$work/PAIR.png" "$work/PAIR.SVG" ||
  status=1

[ "$status" -eq 0 ] && echo "Every web test passed." || echo "Some web tests FAILED."
exit "$status"
