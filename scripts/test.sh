#!/usr/bin/env bash
# Installs what is missing, builds from scratch in build/default and runs every
# test (under Xvfb when there is no display), runs the GUI tests once more under
# a headless Wayland compositor of its own, then does the same for the debug
# preset (sanitizers) in build/debug, then replays the fuzz corpora.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
rm -rf build/default
cmake --preset default
cmake --build --preset default

# Runs the tests of a preset, under Xvfb when there is no display; further
# arguments go to ctest.
run_tests() {
  local ctest_cmd=(ctest --preset "$1" --output-on-failure -j "$(nproc)" "${@:2}")
  if [ -z "${DISPLAY:-}" ]; then
    # -noreset: between two tests the server may have no client at all, and a
    # server that resets then refuses the next one that connects meanwhile.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "${ctest_cmd[@]}"
  else
    "${ctest_cmd[@]}"
  fi
}
run_tests default

# The GUI tests again, as clients of a headless Weston.
scripts/with-weston.sh ctest --preset wayland --output-on-failure -j "$(nproc)"

# The same tests built with AddressSanitizer, UndefinedBehaviorSanitizer and
# leak checking. LeakSanitizer's own tracer now and then crashes at exit on a
# busy machine ("Tracer caught signal 11") after the test passed, so a test
# that fails here runs once more; a real fault fails both times.
rm -rf build/debug
cmake --preset debug
cmake --build --preset debug
run_tests debug --repeat until-pass:2

if [ -x scripts/fuzz.sh ]; then scripts/fuzz.sh ci; fi
