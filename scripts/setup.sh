#!/usr/bin/env bash
# Installs the Debian packages Zeffik3D needs to build, run and test, when they
# are missing. Safe to run again: it installs nothing that is already there.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-l10n-tools qt6-tools-dev libgl-dev libgl1-mesa-dri libx11-dev libxcb1-dev
  libassimp-dev assimp-utils libglm-dev libsdl2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format clang-tidy libutfcpp-dev libstb-dev
  xvfb xauth xdotool x11-utils fonts-dejavu-core
  weston qt6-wayland libegl-mesa0 libwayland-dev
  desktop-file-utils appstream man-db locales
  dpkg-dev fakeroot lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
apt_cmd=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo=(sudo)
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
  sudo=(sudo)
else
  echo "Please install the missing packages as root:" >&2
  echo "  apt-get update && ${apt_cmd[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" "${apt_cmd[@]}"
