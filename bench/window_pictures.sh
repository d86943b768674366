#!/usr/bin/env bash
# Pictures of the real window as a user sees it, on displays of today's sizes: for each of
# 1366 x 768, 1920 x 1080 and 3840 x 2160 and each theme, a private Xvfb of that size, the
# program on it with a figure of every kind (tests/app/drawings/every_kind.gyr) and the
# pointer in the disk, and a shot of the whole display (ImageMagick's import) in
# OUT/WIDTHxHEIGHT-THEME.png, with the window's size in OUT/sizes.txt.
# Usage: bench/window_pictures.sh OUT [GYROGRAPH] (default build/src/app/gyrograph).
set -u
out=${1:?usage: $0 OUT [GYROGRAPH]}
program=$(realpath "${2:-build/src/app/gyrograph}")
here=$(dirname "$(realpath "$0")")
drawing="$here/../tests/app/drawings/every_kind.gyr"
mkdir -p "$out"
out=$(realpath "$out")
: >"$out/sizes.txt"
WORK=$(mktemp -d)
XVFB_PID="" PROGRAM_PID=""
cleanup() {
  [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null && wait "$PROGRAM_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  PROGRAM_PID="" XVFB_PID=""
}
trap 'cleanup; rm -rf "$WORK"' EXIT

status=0
for size in 1366x768 1920x1080 3840x2160; do
  for theme in classic contrast print; do
    rm -f "$WORK/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n 1 "$WORK/display")"
    unset WAYLAND_DISPLAY
    export XDG_CONFIG_HOME="$WORK/config"
    export XDG_DATA_HOME="$WORK/data"  # where a stopped program saves its figure
    "$program" --no-title --theme "$theme" "$drawing" >"$WORK/program.out" 2>&1 &
    PROGRAM_PID=$!
    window=$(timeout 20 xdotool search --sync --name '^Gyrograph$' | head -n 1)
    if [ -z "$window" ]; then
      echo "$size $theme: no window appeared" >&2
      status=1
      cleanup
      continue
    fi
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$size $theme window ${WIDTH}x${HEIGHT} at $X,$Y" >>"$out/sizes.txt"
    # The pointer over the disk, a little left of its centre.
    xdotool mousemove $((X + WIDTH * 30 / 100)) $((Y + HEIGHT * 55 / 100))
    sleep 3
    import -window root "$out/$size-$theme.png"
    cleanup
  done
done
cat "$out/sizes.txt"
exit $status
