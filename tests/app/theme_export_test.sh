#!/usr/bin/env bash
# --theme from the outside: the exported PNG and SVG take the theme's colours, the classic
# theme is the default, and a theme that does not exist is a mistake on the command line.
# Usage: theme_export_test.sh PROGRAM DRAWING
program=$(realpath "$1")
drawing=$(realpath "$2")
name=$(basename "$program")
. "$(dirname "$0")/../support/script_checks.sh"

run() { env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$program" "$@"; }
# The colour most of the picture is: the disk's.
commonest() { convert "$1" -format %c histogram:info:- | sort -rn | head -n 1 | grep -o '#[0-9A-F]\{6\}'; }
# The colour of the picture's top left pixel: the screen's background.
corner() { convert "$1" -format '%[hex:p{0,0}]' info:-; }

# theme:disk:background:the lines' colour (index 15)
for case in "classic:#000000:0000AA:#FFFFFF" "contrast:#000000:0A1E78:#FFFFFF" \
            "print:#FFFFFF:C8D7E6:#000000"; do
  IFS=: read -r theme disk background line <<<"$case"
  expect_exit 0 "PNG export in $theme" run --export "$theme.png" --theme "$theme" "$drawing"
  [ "$(commonest "$theme.png")" = "$disk" ] || fail "$theme: the disk is $(commonest "$theme.png")"
  [ "$(corner "$theme.png")" = "$background" ] || fail "$theme: the background is $(corner "$theme.png")"
  expect_exit 0 "SVG export in $theme" run --export "$theme.svg" --theme "$theme" "$drawing"
  grep -q "<circle r=\"1\" fill=\"$disk\"/>" "$theme.svg" || fail "$theme: the SVG's disk"
  grep -q "<rect [^>]* fill=\"#$background\"/>" "$theme.svg" || fail "$theme: the SVG's background"
  grep -q "stroke=\"$line\"" "$theme.svg" || fail "$theme: no line in $line"
done
expect_exit 0 "PNG export with no theme" run --export default.png "$drawing"
cmp -s default.png classic.png || fail "the default theme is not the classic one"
cmp -s contrast.png classic.png && fail "the high-contrast picture is the classic one"

expect_exit 2 "an unknown theme" run --export x.png --theme dark "$drawing"
[ "$(head -n 1 err.txt)" = "$name: --theme is classic, contrast or print, not dark" ] ||
  fail "an unknown theme reported: $(head -n 1 err.txt)"
[ ! -e x.png ] || fail "a mistaken export wrote a file"

finish "$name --theme"
