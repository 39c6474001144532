#!/usr/bin/env bash
# Installs what is missing, checks the layout of the code, builds from scratch
# in build/default, checks the code with clang-tidy, runs every test (under
# Xvfb when there is no display), runs the GUI tests once more under a
# headless Wayland compositor of its own, then does the same for the debug
# preset (sanitizers) in build/debug, then replays the fuzz corpora.
# Each stage's time is printed as it ends and all of them at the end, with the
# slowest tests of each run, so that the next slow test is seen the day it
# lands.
set -euo pipefail
cd "$(dirname "$0")/.."

stages=()
# Runs a command as a named stage and keeps how long it took.
stage() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  stages+=("$(printf '%6d s  %s' $((SECONDS - start)) "$name")")
  echo "== $name: $((SECONDS - start)) s"
}

# The ten slowest tests of the last ctest run in a build folder.
slowest=()
keep_slowest() {
  local log=$2/Testing/Temporary/LastTest.log
  [ -f "$log" ] || return 0
  slowest+=("slowest tests of the $1 run:")
  while IFS= read -r line; do slowest+=("$line"); done < <(
    awk '/^[0-9]+\/[0-9]+ Test: /{sub(/^[0-9]+\/[0-9]+ Test: /, ""); name=$0}
         /^Test time =/{printf "%8.2f s  %s\n", $4, name}' "$log" | sort -rn | head -n 10)
}

# How many tests passed in all the runs, from ctest's own closing line.
passed=0
count_passed() {
  local n
  n=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$1" | tail -n 1)
  passed=$((passed + ${n:-0}))
}

# Runs the tests of a preset, under Xvfb when there is no display; further
# arguments go to ctest.
run_tests() {
  local ctest_cmd=(ctest --preset "$1" --output-on-failure -j "$(nproc)" "${@:2}")
  local log
  log=$(mktemp)
  if [ -z "${DISPLAY:-}" ]; then
    # -noreset: between two tests the server may have no client at all, and a
    # server that resets then refuses the next one that connects meanwhile.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "${ctest_cmd[@]}" | tee "$log"
  else
    "${ctest_cmd[@]}" | tee "$log"
  fi
  count_passed "$log"
  rm -f "$log"
}

# Debian 12's Qt Wayland plugin now and then aborts a client in
# libwayland-client ("wl_proxy_unref: Assertion `proxy->refcount > 0'
# failed"), a race between its threads that later Qt releases mend; so a
# test that fails here runs once more, and a real fault fails both times.
wayland_tests() {
  local log
  log=$(mktemp)
  scripts/with-weston.sh ctest --preset wayland --output-on-failure -j "$(nproc)" --repeat until-pass:2 | tee "$log"
  count_passed "$log"
  rm -f "$log"
}

release_build() {
  rm -rf build/default
  cmake --preset default
  cmake --build --preset default
}

debug_build() {
  rm -rf build/debug
  cmake --preset debug
  cmake --build --preset debug
}

stage setup scripts/setup.sh
# Every C++ file laid out as .clang-format says (scripts/format.sh formats).
stage format scripts/format.sh --check
stage "release build" release_build
# clang-tidy over every file the release build compiles (it reads that
# build's compile database); TIDY_SCOPE=changed checks only what the branch
# changed against main.
if [ "${TIDY_SCOPE:-all}" = changed ]; then
  stage clang-tidy scripts/tidy.sh --changed build/default
else
  stage clang-tidy scripts/tidy.sh build/default
fi
stage "release tests" run_tests default
keep_slowest release build/default

# The GUI tests again, as clients of a headless Weston.
stage "Wayland tests" wayland_tests
keep_slowest Wayland build/default

# The same tests built with AddressSanitizer, UndefinedBehaviorSanitizer and
# leak checking. LeakSanitizer's tracer used to crash at exit now and then
# ("Tracer caught signal 11") after the test passed, both times in a row for
# one test: GCC 12's runtime takes a block of thread-local memory that
# happens to start at a certain offset in its page for the header that glibc
# dropped long ago, and reads past it. The debug presets turn that reading
# off (ASAN_OPTIONS intercept_tls_get_addr=0, CMakePresets.json). A test that
# fails here still runs once more; a real fault fails both times.
stage "debug build (sanitizers)" debug_build
stage "debug tests (sanitizers)" run_tests debug --repeat until-pass:2
keep_slowest "debug (sanitizers)" build/debug

if [ -x scripts/fuzz.sh ]; then stage "fuzz corpora" scripts/fuzz.sh ci; fi

echo
echo "Time of each stage:"
printf '%s\n' "${stages[@]}"
printf '%6d s  all\n' "$SECONDS"
echo
printf '%s\n' "${slowest[@]}"
echo
# Every run above stopped the script at its first failure.
echo "tests: $passed passed, 0 failed"
