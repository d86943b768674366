#!/usr/bin/env bash
# A window program's command line from the outside, with no display: what it prints, where,
# its exit codes, and the pictures --export writes or refuses to write.
# Usage: program_command_line_test.sh PROGRAM DRAWINGS-FOLDER
program=$(realpath "$1")
drawings=$(realpath "$2")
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

# Exports: the PNG's size is the frame (the disk and its margin, 459 pixels) times the scale;
# the drawing's name is taken as the LOAD item takes a typed one (".gyr" added, any case).
expect_exit 0 "PNG export" run --export figure.png "$drawings/every_kind.gyr"
[ "$(file -b figure.png | cut -d, -f1-2)" = "PNG image data, 918 x 918" ] ||
  fail "PNG at the default scale: $(file -b figure.png)"
[ ! -s out.txt ] && [ ! -s err.txt ] || fail "a successful export printed something"
expect_exit 0 "PNG export at scale 3" run --export figure3.png --scale 3 "$drawings/EVERY_KIND"
[ "$(file -b figure3.png | cut -d, -f1-2)" = "PNG image data, 1377 x 1377" ] ||
  fail "PNG at scale 3: $(file -b figure3.png)"
expect_exit 0 "SVG export" run --export figure.svg "$drawings/every_kind.gyr"
xmllint --noout figure.svg || fail "the SVG is not well-formed"
grep -q '^<svg .* width="918" height="918" viewBox="0 0 918 918"' figure.svg ||
  fail "the SVG's size: $(grep '^<svg' figure.svg)"

# Drawings that cannot be read: a message naming it and why, exit 1, and an existing OUT
# left exactly as it was (and no file beside it).
printf 'an older picture\n' >kept.png
cp kept.png before.png
cp "$drawings/every_kind.gyr" no-header.gyr
sed -i 1d no-header.gyr
for case in "missing.gyr:there is no such file" \
            "$drawings/damaged.gyr:it is damaged: 2 of its 3 objects cannot be built" \
            "no-header.gyr:it is not a drawing file" \
            "figure.png:it is not a drawing file"; do
  drawing=${case%%:*} reason=${case#*:}
  expect_exit 1 "export of $drawing" run --export kept.png "$drawing"
  [ "$(cat err.txt)" = "$name: cannot export $drawing: $reason" ] ||
    fail "export of $drawing reported: $(cat err.txt)"
  cmp -s kept.png before.png || fail "export of $drawing changed the existing picture"
done
expect_exit 1 "export into a missing folder" run --export missing/figure.png "$drawings/every_kind.gyr"
grep -q "^$name: cannot write missing/figure.png: " err.txt || fail "unwritable: $(cat err.txt)"
[ "$(ls -A | grep -c '^\.')" -eq 0 ] || fail "a file was left beside: $(ls -A)"

# Not a regular file: a pipe (which must not make the export wait for a writer), a folder
# and a device, as the drawing or as OUT; OUT left as it was. The device is a node of our own
# (where it can be made): a fault here must not replace a device of the system.
mkfifo pipe.gyr
mkdir folder.gyr
kinds="pipe.gyr folder.gyr"
mknod device.gyr c 1 3 2>/dev/null && kinds="$kinds device.gyr"
for drawing in $kinds; do
  expect_exit 1 "export of $drawing" run --export kept.png "$drawing"
  [ "$(cat err.txt)" = "$name: cannot export $drawing: it is not a regular file" ] ||
    fail "export of $drawing reported: $(cat err.txt)"
done
for target in $kinds; do
  [ "$target" = folder.gyr ] && continue
  out="link-to-${target%.gyr}.png"
  ln -s "$target" "$out"
  expect_exit 1 "export into $out" run --export "$out" "$drawings/every_kind.gyr"
  [ "$(cat err.txt)" = "$name: cannot write $out: Not a regular file" ] ||
    fail "export into $out reported: $(cat err.txt)"
done
[ -p pipe.gyr ] || fail "the pipe was replaced"
[ ! -e device.gyr ] || [ -c device.gyr ] || fail "the device was replaced"

# An OUT that is the drawing itself, however named, would replace it: refused.
cp "$drawings/every_kind.gyr" same.svg
cp same.svg same-before.svg
ln same.svg hard-link.png
for case in "same.svg:same.svg" "./same.svg:SAME.SVG" "hard-link.png:same.svg"; do
  out=${case%%:*} drawing=${case#*:}
  expect_exit 1 "export of $drawing into $out" run --export "$out" "$drawing"
  refusal="the picture would replace it ($out is the same file)"
  [ "$(cat err.txt)" = "$name: cannot export $drawing: $refusal" ] ||
    fail "export of $drawing into $out reported: $(cat err.txt)"
done
cmp -s same.svg same-before.svg || fail "the drawing was replaced by its picture"

# A drawing that begins with a UTF-8 byte-order mark is the same drawing.
{ printf '\xEF\xBB\xBF'; cat "$drawings/every_kind.gyr"; } >marked.gyr
expect_exit 0 "export of a drawing with a byte-order mark" run --export marked.png marked.gyr
cmp -s marked.png figure.png || fail "the drawing with a byte-order mark gives another picture"

finish "$name command line"
