#!/usr/bin/env bash
# `cmake --install` into a temporary DESTDIR, and the installed tree as a desktop sees it:
# both programs run, the desktop entries are valid and name them, the icon is there at every
# size, the MIME database built from the installed XML gives drawing files their type (by
# extension in either case and by the header line), the manual page formats cleanly and the
# fonts' acknowledgement is installed. Then the prefix given at install time, with and without
# DESTDIR: the entries and the manual page name what that install put there, and installed
# straight into a prefix, the desktop there opens drawing files with the 6-byte program.
# Usage: install_test.sh BUILD-DIR PREFIX
build=$(realpath "$1")
prefix=$2
. "$(dirname "$0")/../support/script_checks.sh"
work=$WORK
root=$work/root
unset DESTDIR  # set for the staged installs only

# cmake_install LOG [cmake --install options...]: fails the test when the install does.
cmake_install() {
  local log=$1
  shift
  cmake --install "$build" "$@" >"$log" 2>&1 || {
    cat "$log"
    fail "cmake --install $*"
    finish install
  }
}

# check_entries TREE PREFIX: the tree an install to PREFIX wrote (TREE is PREFIX itself, or
# under a DESTDIR) names the programs and the manual page's files by their paths in PREFIX.
check_entries() {
  local tree=$1 prefix=$2 program entry exec_line
  for program in gyrograph gyrograph-x87; do
    entry=$tree/share/applications/$program.desktop
    desktop-file-validate "$entry" || fail "$entry does not validate"
    exec_line=$(grep '^Exec=' "$entry")
    [ "$exec_line" = "Exec=$prefix/bin/$program %f" ] || fail "$entry: $exec_line"
    grep -qx 'MimeType=application/x-gyrograph;' "$entry" || fail "$entry takes no drawing files"
    grep -qx 'Icon=gyrograph' "$entry" || fail "$entry has no icon"
  done
  grep -qx "\.I $prefix/share/doc/gyrograph/hershey-fonts.txt" "$tree/share/man/man1/gyrograph.1" ||
    fail "the manual page under $tree does not name $prefix/share/doc/gyrograph:" \
      "$(grep hershey-fonts.txt "$tree/share/man/man1/gyrograph.1")"
  grep -qx 'application/x-gyrograph=gyrograph.desktop;' "$tree/share/applications/mimeapps.list" ||
    fail "$tree/share/applications/mimeapps.list does not make the 6-byte program the default"
}

DESTDIR=$root cmake_install "$work/install.log"
installed=$root$prefix
[ -x "$installed/bin/gyrograph" ] || fail "nothing installed under DESTDIR and the prefix $prefix"
check_entries "$installed" "$prefix"
for program in gyrograph gyrograph-x87; do
  version=$("$installed/bin/$program" --version) || fail "$program --version exits with $?"
  echo "$version" | grep -q "^$program [0-9]" || fail "$program --version printed: $version"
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

manual=$installed/share/man/man1
warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 "$manual/gyrograph.1" 2>&1)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
MANWIDTH=80 man -l "$manual/gyrograph.1" 2>/dev/null | grep -q -- '--export OUT' ||
  fail "the manual page does not show --export"
(cd "$installed/share/man" && MANWIDTH=80 man -l man1/gyrograph-x87.1 2>/dev/null) |
  grep -q 'gyrograph-x87' || fail "gyrograph-x87.1 does not lead to the manual page"

grep -q 'A. V. Hershey' "$installed/share/doc/gyrograph/hershey-fonts.txt" ||
  fail "the fonts' acknowledgement is not installed"

# Straight into a prefix given at install time, with no DESTDIR: the MIME database and the
# desktop's list of what opens drawings there are brought up to date, and GIO (what file
# managers ask) opens drawings with the 6-byte program, offering both.
live=$work/live
cmake_install "$work/live.log" --prefix "$live"
check_entries "$live" "$live"
grep -qx '50:application/x-gyrograph:\*\.gyr' "$live/share/mime/globs2" 2>/dev/null ||
  fail "the MIME database of a live prefix does not know drawing files"
[ ! -e "$root/share/mime/globs2" ] && [ ! -e "$installed/share/mime/globs2" ] ||
  fail "a staged install built a MIME database"
mkdir -p "$work/nothing"
gio_mime() {  # gio_mime PREFIX: what the desktop of PREFIX opens drawings with
  env -i PATH="$PATH" HOME="$work/nothing" LC_ALL=C.UTF-8 XDG_DATA_HOME="$work/nothing" \
    XDG_CONFIG_HOME="$work/nothing" XDG_CONFIG_DIRS="$work/nothing" XDG_DATA_DIRS="$1/share" \
    gio mime application/x-gyrograph
}
handlers=$(gio_mime "$live")
echo "$handlers" | head -n 1 | grep -q ': gyrograph\.desktop$' ||
  fail "the default for drawings is not the 6-byte program: $handlers"
echo "$handlers" | grep -qx $'\tgyrograph-x87.desktop' ||
  fail "the 80-bit program is not offered for drawings: $handlers"

# Staged with a prefix given at install time: everything lands under DESTDIR and the prefix,
# and names the prefix.
DESTDIR=$work/stage cmake_install "$work/stage.log" --prefix /opt/gyrograph
check_entries "$work/stage/opt/gyrograph" /opt/gyrograph
[ "$(ls "$work/stage")" = opt ] ||
  fail "a staged install wrote beside its prefix: $(ls "$work/stage")"

# A mimeapps.list already in the prefix (in ~/.local, the user's) keeps all it says, and its
# own default for drawings when it has one. NAME.before is the list before the install into
# the prefix NAME, NAME.after the list after it.
cat >"$work/other-defaults.before" <<'EOF'
[Added Associations]
text/plain=vim.desktop;
[Default Applications]
text/plain=vim.desktop;
[Removed Associations]
image/png=gimp.desktop;
EOF
cat >"$work/other-defaults.after" <<'EOF'
[Added Associations]
text/plain=vim.desktop;
[Default Applications]
application/x-gyrograph=gyrograph.desktop;
text/plain=vim.desktop;
[Removed Associations]
image/png=gimp.desktop;
EOF
cat >"$work/own-default.before" <<'EOF'
[Default Applications]
text/plain=vim.desktop;
application/x-gyrograph=gyrograph-x87.desktop;
EOF
cp "$work/own-default.before" "$work/own-default.after"
printf '[Added Associations]\ntext/plain=vim.desktop;' >"$work/no-defaults-no-newline.before"
cat >"$work/no-defaults-no-newline.after" <<'EOF'
[Added Associations]
text/plain=vim.desktop;

[Default Applications]
application/x-gyrograph=gyrograph.desktop;
EOF
for name in other-defaults own-default no-defaults-no-newline; do
  list=$work/$name/share/applications/mimeapps.list
  mkdir -p "$(dirname "$list")"
  cp "$work/$name.before" "$list"
  cmake_install "$work/$name.log" --prefix "$work/$name"
  cmp -s "$list" "$work/$name.after" || fail "$name: mimeapps.list became: $(cat "$list")"
done
[ "$(gio_mime "$work/own-default" | head -n 1 | sed 's/.*: //')" = gyrograph-x87.desktop ] ||
  fail "the user's own default for drawings was not kept: $(gio_mime "$work/own-default")"

finish install
