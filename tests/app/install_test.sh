#!/usr/bin/env bash
# `cmake --install` into a temporary DESTDIR, and the installed tree as a desktop sees it:
# both programs run, the desktop entries are valid and name them, the icon is there at every
# size, the MIME database built from the installed XML gives drawing files their type (by
# extension in either case and by the header line), the manual page formats cleanly and the
# fonts' acknowledgement is installed; and installed straight into a prefix, the MIME
# database there knows drawing files.
# Usage: install_test.sh BUILD-DIR PREFIX
build=$(realpath "$1")
prefix=$2
. "$(dirname "$0")/../support/script_checks.sh"
work=$WORK
root=$work/root

DESTDIR=$root cmake --install "$build" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
}
installed=$root$prefix
[ -x "$installed/bin/gyrograph" ] || fail "nothing installed under DESTDIR and the prefix $prefix"

for program in gyrograph gyrograph-x87; do
  version=$("$installed/bin/$program" --version) || fail "$program --version exits with $?"
  echo "$version" | grep -q "^$program [0-9]" || fail "$program --version printed: $version"

  entry=$installed/share/applications/$program.desktop
  desktop-file-validate "$entry" || fail "$entry does not validate"
  exec_line=$(grep '^Exec=' "$entry")
  [ "$exec_line" = "Exec=$prefix/bin/$program %f" ] || fail "$entry: $exec_line"
  grep -qx 'MimeType=application/x-gyrograph;' "$entry" || fail "$entry takes no drawing files"
  grep -qx 'Icon=gyrograph' "$entry" || fail "$entry has no icon"
done

for size in 16 24 32 48 64 128 256; do
  for icon in apps/gyrograph.png mimetypes/application-x-gyrograph.png; do
    path=$installed/share/icons/hicolor/${size}x${size}/$icon
    file "$path" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
      fail "no ${size}x$size icon at $path: $(file "$path")"
  done
done

# The type as a file manager finds it: GIO's content-type guess over a database built from
# the installed XML alone.
xml=$installed/share/mime/packages/gyrograph.xml
xmllint --noout "$xml" || fail "$xml is not well-formed"
mkdir -p "$work/data/mime/packages"
cp "$xml" "$work/data/mime/packages/"
XDG_DATA_HOME=$work/nothing XDG_DATA_DIRS=$work/data update-mime-database "$work/data/mime" \
  >"$work/mime.log" 2>&1 || fail "update-mime-database failed"
[ ! -s "$work/mime.log" ] || fail "update-mime-database complained: $(cat "$work/mime.log")"
header='Spacing and capitalization must be preserved when data are'
printf '%s\r\nentered manually.\r\n' "$header" >"$work/FIGURE.GYR"
printf '%s\r\nentered manually.\r\n' "$header" >"$work/figure.gyr"
printf '%s\r\nentered manually.\r\n' "$header" >"$work/figure-without-extension"
printf 'some notes\n' >"$work/notes.Gyr"
printf 'some notes\n' >"$work/notes.txt"
type_of() {
  XDG_DATA_HOME=$work/nothing XDG_DATA_DIRS=$work/data gio info -a standard::content-type "$1" |
    sed -n 's/^ *standard::content-type: //p'
}
for name in FIGURE.GYR figure.gyr figure-without-extension notes.Gyr; do
  [ "$(type_of "$work/$name")" = "application/x-gyrograph" ] ||
    fail "$name is taken as $(type_of "$work/$name")"
done
[ "$(type_of "$work/notes.txt")" != "application/x-gyrograph" ] || fail "notes.txt is taken as a drawing"

# Straight into a prefix, with no DESTDIR, the MIME database there is brought up to date.
env -u DESTDIR cmake --install "$build" --prefix "$work/live" >"$work/live.log" 2>&1 ||
  fail "cmake --install --prefix: $(cat "$work/live.log")"
grep -qx '50:application/x-gyrograph:\*\.gyr' "$work/live/share/mime/globs2" 2>/dev/null ||
  fail "the MIME database of a live prefix does not know drawing files"
[ ! -e "$root/share/mime/globs2" ] && [ ! -e "$installed/share/mime/globs2" ] ||
  fail "a staged install built a MIME database"

manual=$installed/share/man/man1
warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 "$manual/gyrograph.1" 2>&1)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
MANWIDTH=80 man -l "$manual/gyrograph.1" 2>/dev/null | grep -q -- '--export OUT' ||
  fail "the manual page does not show --export"
(cd "$installed/share/man" && MANWIDTH=80 man -l man1/gyrograph-x87.1 2>/dev/null) |
  grep -q 'gyrograph-x87' || fail "gyrograph-x87.1 does not lead to the manual page"

grep -q 'A. V. Hershey' "$installed/share/doc/gyrograph/hershey-fonts.txt" ||
  fail "the fonts' acknowledgement is not installed"

finish install
