# Helpers for driving the window program under a private Xvfb with real X input events
# (xdotool) and reading its screen back (ImageMagick). Source this file; every function
# works in screen pixels of the program (640 x 480), mapped onto the window.
# The caller sets WORK (a scratch folder) and calls window_cleanup on exit.

XVFB_PID=""
PROGRAM_PID=""
SHOT="$WORK/shot.png"
if [ -x /usr/bin/convert ]; then IMAGEMAGICK=/usr/bin/convert; else IMAGEMAGICK=convert; fi

window_cleanup() {
  [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null && wait "$PROGRAM_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  PROGRAM_PID="" XVFB_PID=""
}

# A private X server on a display number that it picks itself among the free ones, with a
# screen of SIZE (WIDTHxHEIGHT, 1400x1100 unless given).
start_display() {
  Xvfb -displayfd 3 -screen 0 "${1:-1400x1100}x24" -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  local tries=0
  while [ ! -s "$WORK/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -gt 100 ] && { echo "Xvfb did not start: $(cat "$WORK/xvfb.log")"; return 1; }
    sleep 0.1
  done
  export DISPLAY=":$(head -n 1 "$WORK/display")"
  unset WAYLAND_DISPLAY
}

# Starts PROGRAM (with its ARGUMENTS) in the background and finds its window and where the
# screen lies in it.
start_program() {
  # The theme is remembered in the scratch folder, never in the user's configuration.
  export XDG_CONFIG_HOME="${XDG_CONFIG_HOME:-$WORK/config}"
  "$@" >"$WORK/program.out" 2>&1 &
  PROGRAM_PID=$!
  local window
  window=$(timeout 20 xdotool search --sync --name '^Gyrograph$' | head -n 1)
  [ -n "$window" ] || { echo "no Gyrograph window appeared"; return 1; }
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The screen is scaled with its aspect kept and centred in the window.
  read -r SCALE OFF_X OFF_Y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    s = w / 640; if (h / 480 < s) s = h / 480
    printf "%f %f %f\n", s, (w - 640 * s) / 2, (h - 480 * s) / 2 }')
  WIN_X=$X WIN_Y=$Y
}

# Root-window coordinates of the middle of program pixel (X, Y).
root_point() {
  awk -v x="$1" -v y="$2" -v s="$SCALE" -v ox="$OFF_X" -v oy="$OFF_Y" -v wx="$WIN_X" -v wy="$WIN_Y" \
    'BEGIN { printf "%d %d\n", wx + ox + (x + 0.5) * s, wy + oy + (y + 0.5) * s }'
}

shot() { import -window root "$SHOT"; }

# "#RRGGBB" of program pixel (X, Y) in the last shot.
pixel() {
  local point
  point=$(root_point "$1" "$2")
  "$IMAGEMAGICK" "$SHOT" -crop "1x1+${point% *}+${point#* }" +repage -depth 8 txt:- |
    grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1 | tr a-f A-F
}

# The colours of the program's rectangle (X1, Y1)-(X2, Y2) in the last shot, one a line.
region_colours() {
  local from to
  from=$(root_point "$1" "$2")
  to=$(root_point "$3" "$4")
  local w=$((${to% *} - ${from% *} + 1)) h=$((${to#* } - ${from#* } + 1))
  "$IMAGEMAGICK" "$SHOT" -crop "${w}x${h}+${from% *}+${from#* }" +repage -depth 8 \
    -format %c histogram:info:- | grep -o '#[0-9A-Fa-f]\{6\}' | tr a-f A-F | sort -u
}

# Takes shots until the command succeeds on one, for up to 20 seconds.
wait_for() {
  local tries=0
  while :; do
    shot && "$@" && return 0
    tries=$((tries + 1))
    [ "$tries" -ge 80 ] && return 1
    sleep 0.25
  done
}

move_to() { xdotool mousemove $(root_point "$1" "$2"); }
click_at() { move_to "$1" "$2" && sleep 0.2 && xdotool click 1; }
press() { xdotool key "$1"; }
press_at() { # X Y: a left click with the button held a moment, as a hand does
  move_to "$1" "$2" && sleep 0.2 && xdotool mousedown 1 && sleep 0.15 && xdotool mouseup 1
}
expect() { # DESCRIPTION CONDITION...: waits for the condition; a failure ends the test
  local what=$1
  shift
  wait_for "$@" || { fail "$what"; exit 1; }
}

title_shown() { [ "$(pixel 600 150)" = "#555555" ]; }
working_screen_shown() { [ "$(pixel 5 470)" = "#0000AA" ] && [ "$(pixel 234 300)" = "#000000" ]; }

# The menus' boxes as the program lays them out: the trace of the same program on the
# scripted backend (REPLAY, the replay tool), kept in $WORK/layout.trace.
write_layout_trace() {
  printf 'wait 10\nkey Space\nwait 300\n' >"$WORK/layout.txt"
  (cd "$WORK" && "$1" --trace layout.trace layout.txt >/dev/null)
}

menu_fill() { # MENU → the colour just inside its title box
  local frame
  frame=$(awk -v m="$1" '$1 == "menu" && $2 == m && $3 == 0 { print $4 + 2, $5 + 2; exit }' \
    "$WORK/layout.trace")
  pixel $frame
}

item_at() { # MENU ITEM → a point well inside the box
  awk -v m="$1" -v i="$2" '$1 == "menu" && $2 == m && $3 == i {
    printf "%d %d\n", $4 + 60, ($5 + $7) / 2; exit }' "$WORK/layout.trace"
}

# The first exit page has light red in its heading, the second none at all, but grey text.
thanks_page_shown() {
  [ "$(pixel 5 470)" = "#000000" ] && region_colours 100 60 540 120 | grep -qx '#FF5555'
}
notice_page_shown() {
  [ "$(pixel 5 470)" = "#000000" ] && ! region_colours 0 0 639 479 | grep -qx '#FF5555' &&
    region_colours 0 0 639 479 | grep -qx '#AAAAAA'
}

# program_ends_with CODE: waits up to 10 s for the program to end with that exit code.
program_ends_with() {
  for _ in $(seq 100); do kill -0 "$PROGRAM_PID" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$PROGRAM_PID" 2>/dev/null; then
    fail "the program did not end after the exit pages"
    return
  fi
  wait "$PROGRAM_PID"
  local code=$?
  PROGRAM_PID=""
  [ "$code" -eq "$1" ] || fail "exit code $code after the exit pages"
}

# From the main menu: "QUIT Program", "Yes", a key on each exit page, and exit code 0.
# NAME: at 960 x 720, (520, 185) then "Export Picture" at (520, 122), the name and Enter. From
# the main menu the first click opens FILE OPTIONS; in FILE OPTIONS it falls on an empty row.
# The pointer stays right of the disk.
export_as() {
  press_at 520 185
  sleep 0.5
  press_at 520 122
  sleep 0.5
  xdotool type "$1"
  press Return
}
quit_menu_shown() { [ "$(menu_fill 10)" = "#FF5555" ]; }
quit_through_the_menus() {
  press_at $(item_at 0 10)
  expect "\"QUIT Program\" asks" quit_menu_shown
  press_at $(item_at 10 1)
  expect "\"Yes\" leads to the first exit page" thanks_page_shown
  press space
  expect "a key leads to the second exit page" notice_page_shown
  press space
  program_ends_with 0
}
