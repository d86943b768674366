#!/usr/bin/env bash
# setup.sh on machines made of stubs on the PATH: apt answering as Debian 12 or 13 would,
# dpkg-query telling what is installed, apt-get and sudo noting what they are asked, and
# cmake "building" a program that shows its arguments. The packages chosen follow the
# release; `run` installs and builds only the program and hands it its arguments and exit
# code. Last, the choice against this machine's own apt and clang.
# Usage: setup_test.sh SOURCE-DIR
source_dir=$(realpath "$1")
. "$(dirname "$0")/../support/script_checks.sh"
work=$WORK
stubs=$work/stubs
unset GYRO_JOBS
mkdir -p "$stubs"

# STUB_INSTALLED: the packages installed; STUB_CLANG: the N of clang-N that clang depends on;
# STUB_LISTS=absent: apt knows nothing until apt-get update; STUB_BUILD=fail: the build fails.
cat >"$stubs/dpkg-query" <<'EOF'
#!/bin/bash
for p in $STUB_INSTALLED; do [ "$p" = "${!#}" ] && { echo "install ok installed"; exit 0; }; done
exit 1
EOF
cat >"$stubs/apt-cache" <<'EOF'
#!/bin/bash
echo "apt-cache $*" >>"$STUB_CALLS"
[ "$*" = "depends clang" ] || exit 100
if [ "${STUB_LISTS:-}" = absent ] && ! grep -qx 'apt-get update -qq' "$STUB_CALLS"; then
  echo "E: No packages found" >&2
  exit 100
fi
printf 'clang\n  Depends: clang-%s\n' "$STUB_CLANG"
EOF
cat >"$stubs/apt-get" <<'EOF'
#!/bin/bash
echo "apt-get $*" >>"$STUB_CALLS"
[ "$1" != install ] || [ "${STUB_INSTALL:-}" != stop ]
EOF
cat >"$stubs/sudo" <<'EOF'
#!/bin/bash
echo "sudo" >>"$STUB_CALLS"
exec "$@"
EOF
cat >"$stubs/cmake" <<'EOF'
#!/bin/bash
echo "cmake $*" >>"$STUB_CALLS"
[ "${STUB_BUILD:-}" != fail ] || { echo "error: the compiler stopped"; exit 1; }
if [ "$1" = --build ]; then
  echo "[ 50%] Building CXX object"
  mkdir -p build/src/app
  printf '#!/bin/bash\nprintf "argument: %%s\\n" "$@"\nexit 3\n' >build/src/app/gyrograph
  chmod +x build/src/app/gyrograph
fi
EOF
chmod +x "$stubs"/*

# setup NAME MODE-AND-ARGUMENTS...: setup.sh in a fresh copy of the tree (it builds beside
# itself), with a configured build/ when BUILT_BEFORE is set; its output in NAME.out, its
# exit code in $status, the stubs' calls in NAME.calls.
setup() {
  local name=$1
  shift
  rm -rf "$work/tree" && mkdir "$work/tree"
  cp "$source_dir/setup.sh" "$work/tree/"
  if [ -n "${BUILT_BEFORE:-}" ]; then
    mkdir "$work/tree/build" && echo "GYRO_TESTS:BOOL=ON" >"$work/tree/build/CMakeCache.txt"
  fi
  : >"$work/$name.calls"
  STUB_CALLS=$work/$name.calls PATH=$stubs:$PATH "$work/tree/setup.sh" "$@" \
    >"$work/$name.out" 2>&1 </dev/null
  status=$?
}
installed() {  # installed NAME: the packages that apt-get was asked to install, one a line
  sed -n 's/^apt-get install -y -qq //p' "$work/$1.calls" | tr ' ' '\n'
}
test_only=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool clang)

# The fuzzer runtime is the one of the release's clang.
for release in 12:14 13:19; do
  STUB_CLANG=${release#*:} STUB_INSTALL=stop setup "debian-${release%:*}" test
  list=$(installed "debian-${release%:*}")
  for p in cmake libsdl2-dev libgtest-dev xvfb clang "libclang-rt-${release#*:}-dev"; do
    echo "$list" | grep -qx -- "$p" ||
      fail "Debian ${release%:*}: $p is not installed: $(echo $list)"
  done
  [ "$(echo "$list" | grep -c '^libclang-rt-')" -eq 1 ] ||
    fail "Debian ${release%:*}: not one fuzzer runtime: $(echo $list)"
done

# A fresh machine's apt knows no packages before its lists are fetched: fetched once, first.
STUB_CLANG=19 STUB_LISTS=absent STUB_INSTALL=stop setup fresh-lists test
installed fresh-lists | grep -qx libclang-rt-19-dev ||
  fail "with no lists yet: $(cat "$work/fresh-lists.out")"
updates=$(grep -c '^apt-get update' "$work/fresh-lists.calls")
[ "$updates" -eq 1 ] || fail "with no lists yet, apt-get update ran $updates times"
STUB_CLANG= STUB_INSTALL=stop setup no-clang test
[ "$status" -ne 0 ] && ! grep -q '^apt-get install' "$work/no-clang.calls" ||
  fail "with no clang in the lists, setup.sh went on: $(cat "$work/no-clang.out")"

# Running installs what the program needs and nothing of the tests', and asks nothing of apt
# when all is there.
STUB_INSTALL=stop setup run-fresh run
list=$(installed run-fresh)
for p in cmake g++ libsdl2-dev hershey-fonts-data libpng-dev; do
  echo "$list" | grep -qx -- "$p" || fail "run: $p is not installed: $(echo $list)"
done
for p in "${test_only[@]}"; do
  ! echo "$list" | grep -qx -- "$p" || fail "run installs $p, which only the tests need"
done

# run builds only the program, without the tests, says so, and passes its arguments on;
# the program's exit code is the script's.
everything="cmake g++ make pkg-config libsdl2-dev hershey-fonts-data libpng-dev"
STUB_INSTALLED=$everything setup run run --no-title "MY FIGURE.GYR" ''
[ "$status" -eq 3 ] || fail "run: exit $status, the program's was 3: $(cat "$work/run.out")"
passed=$(grep '^argument: ' "$work/run.out")
[ "$passed" = $'argument: --no-title\nargument: MY FIGURE.GYR\nargument: ' ] ||
  fail "run did not pass its arguments on: $(cat "$work/run.out")"
grep -q '^Building' "$work/run.out" || fail "run says nothing while it builds"
! grep -qE '^(apt-get|sudo)' "$work/run.calls" || fail "run asked apt with all installed"
grep -q '^cmake -S .* -DGYRO_TESTS=OFF' "$work/run.calls" || fail "run configures the tests"
built=$(grep '^cmake --build' "$work/run.calls")
[ "$built" = "cmake --build build --parallel $(nproc) --target gyrograph" ] ||
  fail "run builds more than the program: $built"
STUB_INSTALLED=$everything BUILT_BEFORE=yes setup run-after-test run
! grep -q -- '-DGYRO_TESTS=OFF' "$work/run-after-test.calls" ||
  fail "run took the tests out of a build that has them"
STUB_INSTALLED=$everything STUB_BUILD=fail setup run-broken run
[ "$status" -eq 1 ] && grep -q 'the compiler stopped' "$work/run-broken.out" &&
  ! grep -q '^argument' "$work/run-broken.out" ||
  fail "a failed build: exit $status: $(cat "$work/run-broken.out")"
STUB_INSTALLED=$everything setup test-with-arguments test now
[ "$status" -eq 2 ] || fail "test with arguments: exit $status"

# This machine's own apt, where clang is installed: the runtime chosen is that clang's.
if command -v clang >/dev/null && command -v apt-cache >/dev/null; then
  version=$(clang -dumpversion | cut -d. -f1)
  mkdir "$work/stubs-here" && cp "$stubs"/* "$work/stubs-here/" && rm "$work/stubs-here/apt-cache"
  stubs=$work/stubs-here STUB_INSTALL=stop setup here test
  installed here | grep -qx "libclang-rt-$version-dev" ||
    fail "here, with clang $version: $(cat "$work/here.out")"
else
  echo "no clang or no apt-cache here: the choice against this machine's apt is not checked"
fi

finish setup
