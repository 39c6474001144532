#!/usr/bin/env bash
# Makes the Debian package of the build as a packager would (cpack -G DEB),
# has lintian check it (no hardening tag at all), makes it again for the same
# bytes, unpacks it into a scratch folder and starts the game
# from there with one of its levels: the game finds its data beside the
# unpacked command and shows the level's window, with the desktop id as its
# window class and the game's icon.
#   debian_package.sh CPACK BUILD_DIR APP_ID
set -euo pipefail
. "$(dirname "$0")/game_window.sh"
cpack=$1 build=$2 app_id=$3

need_display_tools
for tool in lintian dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh" >&2; exit 1; }
done

scratch=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

env -u SOURCE_DATE_EPOCH "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; exit 1; }
deb=$(ls "$scratch"/cpack/*.deb)
echo "made $(basename "$deb")"

# No error and no warning. lintian says it prefers not to run as root,
# which CI does.
if ! lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1; then
  grep -v 'root privileges' "$scratch/lintian.log" >&2
  exit 1
fi
echo "lintian finds no error and no warning"
# Nor any hardening tag, even among the pedantic and informational ones, in a
# build hardened in full (ZEFFIK_HARDENED=ON: not the debug or sanitized ones,
# which go without the checked functions).
if [ "${ZEFFIK_HARDENED:-ON}" = ON ]; then
  lintian --pedantic -I "$deb" >"$scratch/lintian.log" 2>&1 || true
  if grep -q 'hardening-' "$scratch/lintian.log"; then
    grep 'hardening-' "$scratch/lintian.log" >&2
    exit 1
  fi
  echo "lintian --pedantic -I finds no hardening tag"
fi

# A second build of the same tree gives the same bytes, its files all of one
# time (the changelog's newest entry, without SOURCE_DATE_EPOCH).
env -u SOURCE_DATE_EPOCH "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/again" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; exit 1; }
cmp "$deb" "$scratch/again/$(basename "$deb")" || { echo "two builds of one tree differ" >&2; exit 1; }
times=$(dpkg-deb -c "$deb" | awk '{print $4, $5}' | sort -u)
[ "$(echo "$times" | wc -l)" -eq 1 ] || { echo "the package's files have several times: $times" >&2; exit 1; }
echo "two builds are the same bytes, every file at $times"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || { echo "section $(field Section)" >&2; exit 1; }
for needed in libqt6gui6 libqt6widgets6 libassimp5 libsdl2-2.0-0 qt6-qpa-plugins; do
  field Depends | grep -qw -- "$needed" || { echo "Depends lacks $needed: $(field Depends)" >&2; exit 1; }
done
[ "$(field Recommends)" = qt6-wayland ] || { echo "Recommends: $(field Recommends)" >&2; exit 1; }

root=$scratch/root
dpkg-deb -x "$deb" "$root"
mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data \
  "$root/usr/games/zeffik3d" "$root/usr/share/games/zeffik3d/01-first-steps.txt" 2>"$scratch/stderr" &
pid=$!

wait_for_window "$pid" "$scratch/stderr" "the unpacked game"

geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')
[ "$geometry" = "643x586" ] || { echo "the game window is $geometry, not 643x586" >&2; exit 1; }
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p')
[ "$class" = "\"zeffik3d\", \"$app_id\"" ] || { echo "the window class is $class" >&2; exit 1; }
xprop -id "$window" _NET_WM_ICON >"$scratch/icon"; grep -q 'Icon (48 x 48)' "$scratch/icon" || { echo "the window has no 48 x 48 icon" >&2; exit 1; }
echo "the unpacked game plays its level ($geometry, class $class, with its icon)"
