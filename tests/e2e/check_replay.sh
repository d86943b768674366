#!/usr/bin/env bash
# Runs a replay script through a replay tool with a trace, in a folder of its own, and
# checks the exit code and the trace: every line of EXPECTED (an extended regular
# expression for a whole trace line; # starts a comment) must match a trace line, in the
# order given, and the trace must end with the program's exit.
# Usage: check_replay.sh TOOL SCRIPT EXPECTED EXIT-CODE
set -u
tool=$(realpath "$1") script=$(realpath "$2") expected=$(realpath "$3") code=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

"$tool" --trace trace.txt "$script" >out.txt 2>&1
got=$?
status=0
if [ "$got" -ne "$code" ]; then
  echo "FAIL: exit code $got, expected $code"
  cat out.txt
  status=1
fi
missing=$(awk '
  NR == FNR { if ($0 !~ /^#/ && $0 != "") wanted[++n] = $0; next }
  k < n && $0 ~ ("^" wanted[k + 1] "$") { k++ }
  END { if (k < n) print wanted[k + 1] }
' "$expected" trace.txt)
if [ -n "$missing" ]; then
  echo "FAIL: the trace has no line, at its place, matching: $missing"
  status=1
fi
last=$(tail -n 1 trace.txt)
if [ "$last" != "exit $code" ]; then
  echo "FAIL: the trace ends with '$last', not 'exit $code'"
  status=1
fi
exit "$status"
