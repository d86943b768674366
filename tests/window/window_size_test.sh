#!/usr/bin/env bash
# The window's size on a 1366 x 768 display under a private Xvfb: it opens at 1.5 times the
# screen (960 x 720), follows a resize at once with the screen centred in a margin of the
# background colour, and the pointer still lands on what it is over: a hovered menu item
# lights up, a click opens its group, and the program quits through the menus.
# Usage: window_size_test.sh GYROGRAPH REPLAY DRAWING
program=$(realpath "$1")
replay=$(realpath "$2")
drawing=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
. "$here/../support/script_checks.sh"
. "$here/window_session.sh"
trap 'window_cleanup; rm -rf "$WORK"' EXIT

start_display 1366x768 || exit 1
export XDG_DATA_HOME="$WORK/data"
write_layout_trace "$replay"

start_program "$program" --no-title "$drawing" || exit 1
[ "$WIDTH" -eq 960 ] && [ "$HEIGHT" -eq 720 ] ||
  fail "the window opened at ${WIDTH}x$HEIGHT, not 960x720"
drawing_shown() { [ "$(pixel 5 470)" = "#0000AA" ] && [ "$(pixel 2 8)" = "#555555" ]; }
expect "the working screen at 1.5" drawing_shown

# The window made wider than the screen's aspect: the screen is as high as the window and
# centred, with the classic background (black) on either side.
window=$(xdotool search --name '^Gyrograph$' | head -n 1)
xdotool windowsize "$window" 1100 700
resized() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" -eq 1100 ] && [ "$HEIGHT" -eq 700 ]
}
expect "the window takes the new size" resized
read -r SCALE OFF_X OFF_Y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
  s = h / 480; printf "%f %f %f\n", s, (w - 640 * s) / 2, 0 }')
WIN_X=$X WIN_Y=$Y
margin_is_black() {
  local colours
  colours=$("$IMAGEMAGICK" "$SHOT" -crop "60x600+$((WIN_X + 10))+$((WIN_Y + 50))" +repage \
    -depth 8 -format %c histogram:info:- | grep -o '#[0-9A-Fa-f]\{6\}' | sort -u)
  [ "$colours" = "#000000" ]
}
screen_follows() { drawing_shown && margin_is_black; }
expect "the screen follows the resize, centred in a black margin" screen_follows

# Over "Points", the item lights up; a click there opens the group.
points=$(item_at 0 1)
move_to $points
lit() {
  awk -v m=0 -v i=1 '$1 == "menu" && $2 == m && $3 == i { print $6 - 4, ($5 + $7) / 2; exit }' \
    "$WORK/layout.trace" >"$WORK/right_end"
  [ "$(pixel $(cat "$WORK/right_end"))" = "#00AA00" ]
}
expect "the item under the pointer lights up after the resize" lit
group_menu_shown() { [ "$(menu_fill 1)" = "#FF5555" ]; }
press_at $points
expect "a click on \"Points\" opens its group" group_menu_shown
press_at $(item_at 1 10)
main_menu_shown() { [ "$(menu_fill 0)" = "#00AA00" ]; }
expect "EXIT leaves the group" main_menu_shown
quit_through_the_menus

[ "$failures" -eq 0 ] || exit 1
echo "window size: all checks passed"
