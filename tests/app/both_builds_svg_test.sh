#!/usr/bin/env bash
# Both builds write the same SVG for the same drawing, to the last digit printed.
# Usage: both_builds_svg_test.sh GYROGRAPH GYROGRAPH-X87 DRAWING
six=$(realpath "$1")
x87=$(realpath "$2")
drawing=$(realpath "$3")
. "$(dirname "$0")/../support/script_checks.sh"

expect_exit 0 "6-byte export" "$six" --export six.svg "$drawing"
expect_exit 0 "x87 export" "$x87" --export x87.svg "$drawing"
cmp -s six.svg x87.svg || fail "the SVGs differ: $(diff six.svg x87.svg | head -n 6)"
[ "$(grep -c '<path .* stroke=' six.svg)" -eq 5 ] || fail "not every line, segment and ray is in the SVG"

finish "both builds' SVG"
