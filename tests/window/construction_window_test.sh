#!/usr/bin/env bash
# Construction in the window program under a private Xvfb, with real X input events: two
# points plotted with the mouse in "Points", the line through them in "Lines", each checked
# on the screen (markers, labels, and the whole geodesic out towards the rim), then the
# program quit through the menus with exit code 0.
# Usage: construction_window_test.sh GYROGRAPH GYROGRAPH-REPLAY
program=$(realpath "$1")
replay=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
. "$here/../support/script_checks.sh"
. "$here/window_session.sh"
trap 'window_cleanup; rm -rf "$WORK"' EXIT

# The menus' boxes and the world window, from the same program on the scripted backend.
write_layout_trace "$replay" || fail "layout run"
# The disk of radius 1 about world 0 is drawn about pixel (234, 250) with 227.01 pixels to
# the unit (the world window from -1.01 to 1.1 upwards, centred on 0.375 across).
to_pixel() { # WORLD-X WORLD-Y → pixel "X Y"
  awk -v x="$1" -v y="$2" 'BEGIN { s = 479 / 2.11; xmin = 0.375 - 2.11 * 639 / 479 / 2
    printf "%d %d\n", int((x - xmin) * s + 0.5), int((1.1 - y) * s + 0.5) }'
}

# The points at (-0.5, 0.3) and (0.5, 0.3): their line is the arc of the circle about
# (0, 2.2333) orthogonal to the rim, symmetric about the imaginary axis.
read -r ax ay < <(to_pixel -0.5 0.3)
read -r bx by < <(to_pixel 0.5 0.3)
marker_shown() { # X Y: a yellow point's marker, yellow in the middle and brown beside it
  [ "$(pixel "$1" "$2")" = "#FFFF55" ] && [ "$(pixel $(($1 + 1)) "$2")" = "#AA5500" ]
}
label_shown() { # X Y: yellow in the one-letter label's cell, left of and above the point
  region_colours $(($1 - 14)) $(($2 - 10)) $(($1 - 8)) $(($2 - 2)) | grep -qx '#FFFF55'
}
points_shown() { marker_shown "$ax" "$ay" && marker_shown "$bx" "$by"; }
marker_kept() { # X Y: the marker's dark grey corner and brown, where a line may cross it
  [ "$(pixel $(($1 - 1)) $(($2 - 1)))" = "#555555" ] &&
    region_colours $(($1 - 1)) $(($2 - 1)) $(($1 + 1)) $(($2 + 1)) | grep -qx '#AA5500'
}
on_line() { # WORLD-X: a white pixel within one row of the arc above that x
  local y
  y=$(awk -v x="$1" 'BEGIN { c = 1.34 / 0.6; printf "%f\n", c - sqrt(c * c - 1 - x * x) }')
  local px py
  read -r px py < <(to_pixel "$1" "$y")
  region_colours "$px" $((py - 1)) "$px" $((py + 1)) | grep -qx '#FFFFFF'
}
line_shown() {
  local x
  for x in -0.85 -0.3 0 0.3 0.85; do on_line "$x" || return 1; done
}

start_display || exit 1
start_program "$program" || exit 1
expect "the title page is shown" title_shown
move_to 300 400
press space
expect "the working screen follows the title page" working_screen_shown
shot
line_shown && fail "a line is drawn before any was made"

main_menu_shown() { [ "$(menu_fill 0)" = "#00AA00" ]; }
group_menu_shown() { [ "$(menu_fill 1)" = "#FF5555" ]; }
press_at $(item_at 0 1)
expect "\"Points\" opens its group" group_menu_shown
press_at "$ax" "$ay"
press_at "$bx" "$by"
move_to 300 420
expect "both points are plotted where they were clicked" points_shown
label_shown "$ax" "$ay" || fail "no label beside the first point"
label_shown "$bx" "$by" || fail "no label beside the second point"
press_at $(item_at 1 10)
expect "EXIT leaves the group" main_menu_shown

press_at $(item_at 0 3)
expect "\"Lines\" opens its group" group_menu_shown
press_at "$ax" "$ay"
press_at "$bx" "$by"
move_to 300 420
expect "the line through both points is drawn from rim to rim" line_shown
markers_kept() { marker_kept "$ax" "$ay" && marker_kept "$bx" "$by"; }
expect "both points keep their markers under the line" markers_kept
press_at $(item_at 3 10)
expect "EXIT leaves the group" main_menu_shown

quit_through_the_menus

[ "$failures" -eq 0 ] || exit 1
echo "construction window: all checks passed"
