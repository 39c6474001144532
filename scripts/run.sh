#!/usr/bin/env bash
# Opens the Zeffik3D launcher: installs what is missing, builds build/default
# when it is not built or out of date, then starts the game from its folder.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Zeffik3D needs a display to open its windows." >&2
  exit 1
fi

scripts/setup.sh
[ -f build/default/build.ninja ] || cmake --preset default
cmake --build --preset default --target zeffik3d
exec build/default/Zeffik3D/zeffik3d
