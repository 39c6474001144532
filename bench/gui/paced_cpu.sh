#!/usr/bin/env bash
# How much of one core the real game takes while Zeffik stands still: the game's
# program in its own folder under a private Xvfb (60 Hz), a level chosen in the
# launcher with the keyboard, then the process's CPU time (all its threads,
# llvmpipe's included) over SECONDS, as a share of one core.
# Usage: paced_cpu.sh BUILD_DIR [SECONDS] [DOWN_PRESSES]
#   BUILD_DIR holds the game folder Zeffik3D/ (e.g. build/default); DOWN_PRESSES
#   moves down the launcher's level list (default 10: the last level, the grand tour).
set -euo pipefail
build=$(cd "$1" && pwd); seconds=${2:-10}; downs=${3:-10}
command -v xdotool >/dev/null || { echo "install xdotool first" >&2; exit 1; }
for d in $(seq 140 180); do [ -e /tmp/.X$d-lock ] || break; done
Xvfb :$d -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
trap 'kill "${game:-}" "$xvfb" 2>/dev/null || true' EXIT
sleep 1; export DISPLAY=:$d
cd "$build/Zeffik3D"
./zeffik3d & game=$!
xdotool search --sync --name '.' >/dev/null; sleep 1
for _ in $(seq 1 "$downs"); do xdotool key Down; done
xdotool key Return
xdotool search --sync --name '^Zeffik3D$' >/dev/null
# Past the start-up frames.
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); s0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks); s1=$(date +%s.%N)
python3 -c "import sys; t0,t1,s0,s1,hz=map(float,sys.argv[1:]); print('cpu %.1f %% of one core over %.1f s' % (100*(t1-t0)/hz/(s1-s0), s1-s0))" \
  "$t0" "$t1" "$s0" "$s1" "$hz"
