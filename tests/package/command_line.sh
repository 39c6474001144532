#!/usr/bin/env bash
# The command line as a player meets it, without any display: each case is
# the arguments and environment, the exit status, and a line the output must
# hold (standard output for 0, standard error otherwise).
#   command_line.sh GAME VERSION
set -uo pipefail
program=$1 version=$2 name=zeffik3d
. "$(dirname "$0")/command_check.sh"

check 0 "Usage: zeffik3d [options] [level]" -- --help
check 0 "Usage: zeffik3d [options] [level]" -- -h
check 0 "Zeffik3D $version" -- --version
check 2 "zeffik3d: Unknown option 'frobnicate'. (see zeffik3d --help)" -- --frobnicate
check 2 "zeffik3d: Missing value after '--data'. (see zeffik3d --help)" -- --data
check 2 "zeffik3d: one level at a time, not 2 (see zeffik3d --help)" -- one.txt two.txt
# --check needs no display; the levels lie beside the game.
check 0 "01-first-steps.txt: can be won in 2 moves (16 ms)" -- --check --frame-ms 16 "$(dirname "$program")/01-first-steps.txt"
check 2 "zeffik3d: --check needs a level (see zeffik3d --help)" -- --check
check 2 "zeffik3d: --frame-ms goes with --check (see zeffik3d --help)" -- --frame-ms 16 one.txt
check 2 "zeffik3d: --frame-ms needs a whole number of milliseconds from 1 to 1000 (see zeffik3d --help)" -- \
  --check --frame-ms 0 one.txt
# In the player's language, the argument's bytes as given.
check 2 "zeffik3d: Unbekannte Option „frobnicate“. (siehe zeffik3d --help)" LANGUAGE=de -- --frobnicate
check 2 "zeffik3d: Nach „--data“ fehlt ein Wert. (siehe zeffik3d --help)" LANGUAGE=de -- --data
check 2 "zeffik3d: Nieznana opcja „żółw”. (zob. zeffik3d --help)" LANGUAGE=pl -- --żółw
check 2 "zeffik3d: ein Level auf einmal, nicht 2 (siehe zeffik3d --help)" LANGUAGE=de -- one.txt two.txt
check 2 "zeffik3d: un niveau ou une relecture, pas les deux (voir zeffik3d --help)" LANGUAGE=fr -- --replay r.zrun one.txt
# No display: the game's own words and status 1, before anything of Qt.
check 1 "Zeffik3D: no display to open (DISPLAY and WAYLAND_DISPLAY are unset)" --
check 1 "Zeffik3D: no display to open (DISPLAY and WAYLAND_DISPLAY are unset)" -- level.txt
check 1 "Zeffik3D: no display to open (:731)" DISPLAY=:731 --
check 1 "Zeffik3D: no display to open (:731, wayland-none)" DISPLAY=:731 WAYLAND_DISPLAY=wayland-none \
  XDG_RUNTIME_DIR=/tmp --
check 1 "Zeffik3D: no display to open (wayland-none)" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-none \
  XDG_RUNTIME_DIR=/tmp --
# Qt's own options: -display names the X display to check.
check 1 "Zeffik3D: no display to open (:731)" -- -display :731
check 1 "Zeffik3D: no display to open (:731)" DISPLAY=:0 -- -display :731 -style fusion level.txt
check 2 "zeffik3d: Missing value after '-platform'. (see zeffik3d --help)" -- -platform
# A platform that needs no display is Qt's business: --help still comes first.
check 0 "Zeffik3D $version" QT_QPA_PLATFORM=offscreen -- --version

# --help lists the player's own keys, as the settings keep them: J jumps
# here, and a key name the game does not know leaves F1 on its own key.
config=$(mktemp -d)
mkdir -p "$config/zeffik3d"
printf '[keys]\njump=J\nhelp=Hyper\n' >"$config/zeffik3d/zeffik3d.conf"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$config" "$program" --help 2>/dev/null)
for line in '^  J \(A\) +Jump$' '^  F1 +These keys, shown and hidden$'; do
  if ! grep -qE "$line" <<<"$help"; then
    echo "FAIL: $name --help with keys/jump=J: no line $line" >&2
    faults=$((faults + 1))
  fi
done
if grep -qE '^  Space \(A\)' <<<"$help"; then
  echo "FAIL: $name --help lists Space for the jump the player put on J" >&2
  faults=$((faults + 1))
fi
rm -rf "$config"

[ "$faults" -eq 0 ] && echo "every case as expected"
exit $((faults > 0))
