#!/usr/bin/env bash
# Installs the game into a scratch prefix as a packager would, starts the
# installed command from another folder and checks that the launcher opens
# with its levels; then closes it.
#   installed_launcher.sh CMAKE BUILD_DIR APP_ID
set -euo pipefail
cmake=$1 build=$2 app_id=$3

if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null; then
  echo "needs an X display and xdotool" >&2
  exit 77
fi

scratch=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

prefix=$scratch/prefix
DESTDIR= "$cmake" --install "$build" --prefix "$prefix" >/dev/null

for file in bin/zeffik3d lib/zeffik3d/zeffik3d lib/zeffik3d/title.jpg lib/zeffik3d/zeffik.x \
            share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$app_id.svg share/man/man6/zeffik3d.6; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
ls "$prefix"/lib/zeffik3d/*.txt >/dev/null || { echo "no levels installed" >&2; exit 1; }

# Another folder, which holds nothing of the game.
mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
"$prefix/bin/zeffik3d" 2>"$scratch/stderr" &
pid=$!

window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --pid "$pid" --name '^Zeffik3D$' 2>/dev/null | head -n1) || true
  [ -n "$window" ] && break
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the installed game ended before its launcher opened:" >&2
    cat "$scratch/stderr" >&2
    exit 1
  fi
  sleep 0.2
done
[ -n "$window" ] || { echo "no launcher window within 20 seconds" >&2; exit 1; }

# The launcher's client area is 252 x 344 pixels.
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')
[ "$geometry" = "252x344" ] || { echo "launcher is $geometry, not 252x344" >&2; exit 1; }
echo "the installed launcher opened ($geometry)"
