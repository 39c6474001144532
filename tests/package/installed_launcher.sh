#!/usr/bin/env bash
# Installs the game into a scratch prefix as a packager would, starts the
# installed command from another folder and checks that the launcher opens
# with its levels; then closes it.
#   installed_launcher.sh CMAKE BUILD_DIR APP_ID
set -euo pipefail
. "$(dirname "$0")/game_window.sh"
cmake=$1 build=$2 app_id=$3

need_display_tools

scratch=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

prefix=$scratch/prefix
DESTDIR= "$cmake" --install "$build" --prefix "$prefix" >/dev/null

# The Debian games layout: the command in games, its data in share/games.
for file in games/zeffik3d games/zeffik-replay share/man/man6/zeffik-replay.6.gz share/games/zeffik3d/title.jpg share/games/zeffik3d/zeffik.x \
            share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$app_id.svg share/man/man6/zeffik3d.6.gz share/doc/zeffik3d/changelog.gz \
            share/doc/zeffik3d/copyright; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
ls "$prefix"/share/games/zeffik3d/*.txt >/dev/null || { echo "no levels installed" >&2; exit 1; }
# The data folder holds the data only, and the translations.
[ -z "$(find "$prefix/share/games/zeffik3d" -type f ! -name '*.txt' ! -name '*.x' ! -name '*.bmp' ! -name '*.jpg' \
        ! -path '*/translations/zeffik3d_*.qm')" ] ||
  { echo "more than data in the data folder" >&2; exit 1; }
for qm in "$build"/Zeffik3D/translations/zeffik3d_*.qm; do
  cmp -s "$qm" "$prefix/share/games/zeffik3d/translations/$(basename "$qm")" ||
    { echo "not installed: the translation $(basename "$qm")" >&2; exit 1; }
done

# zeffik-replay, installed beside the game, plays a script on the installed
# data.
printf 'level %s\nupdate\n' "$prefix/share/games/zeffik3d/01-first-steps.txt" >"$scratch/script.txt"
"$prefix/games/zeffik-replay" "$scratch/script.txt" >"$scratch/replayed" ||
  { echo "the installed zeffik-replay failed:" >&2; cat "$scratch/replayed" >&2; exit 1; }
grep -q '^u 1 ' "$scratch/replayed" || { echo "the installed zeffik-replay printed no update" >&2; exit 1; }
echo "the installed zeffik-replay plays a script on the installed data"

# Another folder, which holds nothing of the game.
mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data "$prefix/games/zeffik3d" 2>"$scratch/stderr" &
pid=$!

wait_for_window "$pid" "$scratch/stderr" "the installed game"

# The launcher's client area is 252 x 344 pixels.
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')
[ "$geometry" = "252x344" ] || { echo "launcher is $geometry, not 252x344" >&2; exit 1; }
echo "the installed launcher opened ($geometry)"

# The desktop ties the window to its entry by the window class.
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p')
[ "$class" = "\"zeffik3d\", \"$app_id\"" ] || { echo "the window class is $class" >&2; exit 1; }
echo "its window class is $class"
# A PNG file's width and height: bytes 16 to 23, big-endian.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print ($3 * 256 + $4) "x" ($7 * 256 + $8) }'; }
for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -f "$icon" ] && [ "$(png_size "$icon")" = "${size}x${size}" ] || { echo "no ${size}x${size} icon" >&2; exit 1; }
done
xprop -id "$window" _NET_WM_ICON >"$scratch/icon"; grep -q 'Icon (48 x 48)' "$scratch/icon" || { echo "the launcher has no 48 x 48 icon" >&2; exit 1; }
echo "the icons are installed in every size and the launcher carries one"
