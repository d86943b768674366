#!/usr/bin/env bash
# A window program's command line from the outside, with no display: what it prints, where,
# and its exit codes. Usage: program_command_line_test.sh PROGRAM
program=$(realpath "$1")
name=$(basename "$program")
. "$(dirname "$0")/../support/script_checks.sh"

# The program with no display at all.
run() { env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$program" "$@"; }

expect_exit 0 "--help" run --help
grep -q "^usage: $name \[--no-title\] \[DRAWING\]$" out.txt || fail "--help shows no usage"
grep -q -- "--export OUT" out.txt || fail "--help does not explain --export"
[ ! -s err.txt ] || fail "--help wrote on standard error"

expect_exit 0 "--version" run --version
grep -qx "$name [0-9][0-9.]* (.* reals)" out.txt || fail "--version printed: $(cat out.txt)"

# Mistakes: a line saying what is wrong and the short usage on standard error, exit 2,
# before anything starts (no display is needed to say so).
for mistake in "--fast" "--scale 3 a.gyr" "--export out.bmp a.gyr" "--export out.png" \
               "--export out.png --scale 9 a.gyr" "a.gyr b.gyr"; do
  # shellcheck disable=SC2086
  expect_exit 2 "$mistake" run $mistake
  [ "$(head -n 1 err.txt | cut -d: -f1)" = "$name" ] || fail "$mistake: $(head -n 1 err.txt)"
  grep -q "^usage: $name" err.txt || fail "$mistake: no usage on standard error"
  [ ! -s out.txt ] || fail "$mistake: wrote on standard output"
done
[ ! -e out.png ] && [ ! -e out.bmp ] || fail "a mistaken export wrote a file"

finish "$name command line"
