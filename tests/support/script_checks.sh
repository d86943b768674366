# What the shell-script tests share: a scratch folder (WORK, removed on exit, the current
# folder), failures counted as they are found, and the closing line. Source it first; end
# with `finish NAME`.
set -u
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# expect_exit CODE DESCRIPTION COMMAND...: runs COMMAND with its output in out.txt and
# err.txt of the current folder.
expect_exit() {
  local code=$1 what=$2
  shift 2
  "$@" >out.txt 2>err.txt
  local got=$?
  [ "$got" -eq "$code" ] || fail "$what: exit $got, expected $code ($(cat err.txt))"
}

finish() {
  if [ "$failures" -eq 0 ]; then
    echo "$1: all checks passed"
    exit 0
  fi
  exit 1
}
