#!/usr/bin/env bash
# The command line as a player meets it, without any display: each case is
# the arguments and environment, the exit status, and a line the output must
# hold (standard output for 0, standard error otherwise).
#   command_line.sh GAME VERSION
set -uo pipefail
game=$1 version=$2
faults=0

check() {  # STATUS EXPECTED_LINE ENV... -- ARGS...
  local status=$1 expected=$2; shift 2
  local environment=()
  while [ "$1" != "--" ]; do environment+=("$1"); shift; done
  shift
  local out err got
  out=$(mktemp) err=$(mktemp)
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${environment[@]}" "$game" "$@" >"$out" 2>"$err"
  got=$?
  local shown=$out
  [ "$status" -ne 0 ] && shown=$err
  if [ "$got" -ne "$status" ] || ! grep -qxF -- "$expected" "$shown"; then
    echo "FAIL: zeffik3d $* (${environment[*]}): status $got, wanted $status and the line: $expected" >&2
    sed 's/^/  out: /' "$out" >&2; sed 's/^/  err: /' "$err" >&2
    faults=$((faults + 1))
  elif [ "$status" -eq 2 ] && [ "$(wc -l <"$err")" -ne 1 ]; then
    echo "FAIL: zeffik3d $*: the error is not one line" >&2
    faults=$((faults + 1))
  fi
  rm -f "$out" "$err"
}

check 0 "Usage: zeffik3d [options] [level]" -- --help
check 0 "Usage: zeffik3d [options] [level]" -- -h
check 0 "Zeffik3D $version" -- --version
check 2 "zeffik3d: Unknown option 'frobnicate'. (see zeffik3d --help)" -- --frobnicate
check 2 "zeffik3d: Missing value after '--data'. (see zeffik3d --help)" -- --data
check 2 "zeffik3d: one level at a time, not 2 (see zeffik3d --help)" -- one.txt two.txt
# No display: the game's own words and status 1, before anything of Qt.
check 1 "Zeffik3D: no display to open (DISPLAY and WAYLAND_DISPLAY are unset)" --
check 1 "Zeffik3D: no display to open (DISPLAY and WAYLAND_DISPLAY are unset)" -- level.txt
check 1 "Zeffik3D: no display to open (:731)" DISPLAY=:731 --
check 1 "Zeffik3D: no display to open (:731, wayland-none)" DISPLAY=:731 WAYLAND_DISPLAY=wayland-none \
  XDG_RUNTIME_DIR=/tmp --
check 1 "Zeffik3D: no display to open (wayland-none)" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-none \
  XDG_RUNTIME_DIR=/tmp --
# A platform that needs no display is Qt's business: --help still comes first.
check 0 "Zeffik3D $version" QT_QPA_PLATFORM=offscreen -- --version

[ "$faults" -eq 0 ] && echo "every case as expected"
exit $((faults > 0))
