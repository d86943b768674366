#!/usr/bin/env bash
# The replay tool from the outside: arguments, exit codes, the trace file, shots in the
# current folder. Usage: replay_tool_test.sh PATH-TO-REPLAY-TOOL
tool=$(realpath "$1")
. "$(dirname "$0")/../support/script_checks.sh"

# Bad arguments and bad scripts: exit 2 with a message, before anything runs.
printf 'wait 10\nshot early.png\nmove 5\n' >bad.txt
expect_exit 2 "bad line" "$tool" --trace t.txt bad.txt
grep -q "bad.txt:3: move needs X and Y" err.txt || fail "bad line not reported with its number"
[ ! -e t.txt ] && [ ! -e early.png ] || fail "a bad script ran"
expect_exit 2 "no script" "$tool"
grep -q "usage: .*\[--no-mouse\] \[--trace FILE\] \[--drawing FILE\] SCRIPT" err.txt ||
  fail "no usage message"
expect_exit 2 "unknown option" "$tool" --fast bad.txt
expect_exit 2 "two scripts" "$tool" bad.txt bad.txt
expect_exit 2 "trace without a file" "$tool" bad.txt --trace
expect_exit 2 "drawing without a file" "$tool" bad.txt --drawing
expect_exit 2 "missing script" "$tool" missing.txt
grep -q "cannot read the script missing.txt" err.txt || fail "missing script not named"

# A script that runs out stops the program: exit 0, no exit line; the trace is appended.
printf 'wait 300\nshot title.png\nkey Enter\nwait 2000\n' >run.txt
expect_exit 0 "used-up script" "$tool" --trace trace.txt run.txt
[ -s title.png ] || fail "shot not written in the current folder"
grep -q "^menu 0 0 [0-9]* [0-9]* [0-9]* [0-9]* OPERATIONS$" trace.txt || fail "no main menu title in the trace"
grep -q "^exit" trace.txt && fail "exit traced although the script ran out"
first=$(wc -l <trace.txt)
expect_exit 0 "second run" "$tool" --trace trace.txt run.txt
[ "$(wc -l <trace.txt)" -eq $((2 * first)) ] || fail "trace not appended"

# Without a mouse the program ends by itself after a key on each page.
printf 'wait 300\nkey Enter\nwait 2000\nkey x\nwait 300\nkey x\nwait 300\nkey x\nwait 300\n' >nomouse.txt
expect_exit 0 "no mouse" "$tool" --no-mouse --trace nomouse-trace.txt nomouse.txt
[ "$(tail -n 1 nomouse-trace.txt)" = "exit 0" ] || fail "program's own end not traced"

finish "replay tool"
