#!/usr/bin/env bash
# zeffik-replay's command line: help, version, a script that cannot be read
# and the usage errors, with their status.
#   replay_command_line.sh REPLAY VERSION LEVEL
set -uo pipefail
program=$1 version=$2 level=$3 name=zeffik-replay
. "$(dirname "$0")/command_check.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
script=$scratch/play.txt
printf 'level %s\nupdate\n' "$level" >"$script"

check 0 "Usage: zeffik-replay [options] script" -- --help
check 0 "Usage: zeffik-replay [options] script" -- -h
check 0 "zeffik-replay (Zeffik3D) $version" -- --version
check 2 "zeffik-replay: no script to play (see zeffik-replay --help)" --
check 2 "zeffik-replay: one script at a time, not 2 (see zeffik-replay --help)" -- "$script" "$script"
check 2 "zeffik-replay: Unknown option 'frobnicate'. (see zeffik-replay --help)" -- --frobnicate "$script"
check 2 "zeffik-replay: Missing value after '--data'. (see zeffik-replay --help)" -- "$script" --data
check 1 "Zeffik3D: cannot replay no-such-script.txt: no such file" -- no-such-script.txt
check 1 "Zeffik3D: cannot replay /: / is not a regular file" -- /
# The game's data from --data: a folder without the model ends the game
# while its level loads.
out=$("$program" --data "$scratch" "$script"); got=$?
if [ "$got" -ne 1 ] || [ "$out" != "error File not found: $scratch/zeffik.x" ]; then
  echo "FAIL: zeffik-replay --data $scratch: status $got, output $out" >&2
  faults=$((faults + 1))
fi
out=$("$program" "$script"); got=$?
[ "$got" -eq 0 ] && [ "$(echo "$out" | head -c 4)" = "u 1 " ] ||
  { echo "FAIL: zeffik-replay $script: status $got, output $out" >&2; faults=$((faults + 1)); }

[ "$faults" -eq 0 ] && echo "every case as expected"
exit $((faults > 0))
