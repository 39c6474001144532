#!/usr/bin/env bash
# Installs what is missing, builds from scratch in build/default and runs every
# test (under Xvfb when there is no display), then replays the fuzz corpora.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
rm -rf build/default
cmake --preset default
cmake --build --preset default

ctest_cmd=(ctest --preset default --output-on-failure -j "$(nproc)")
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${ctest_cmd[@]}"
else
  "${ctest_cmd[@]}"
fi

if [ -x scripts/fuzz.sh ]; then scripts/fuzz.sh ci; fi
