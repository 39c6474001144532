#!/usr/bin/env bash
# The version of project() is the one every file names: the changelog's newest
# entry, the metainfo's newest release, the header of each manual page, and
# --version.
#   one_version.sh VERSION CHANGELOG METAINFO GAME MANUAL_PAGE...
set -uo pipefail
version=$1 changelog=$2 metainfo=$3 game=$4; shift 4
faults=0
fault() { echo "FAIL: $*" >&2; faults=$((faults + 1)); }

newest_entry=$(sed -n '1s/^zeffik3d (\([^)]*\)).*/\1/p' "$changelog")
[ "$newest_entry" = "$version" ] || fault "the changelog's newest entry is ${newest_entry:-unreadable}, not $version"
newest_release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | sed 's/.*"\(.*\)"/\1/')
[ "$newest_release" = "$version" ] || fault "the metainfo's newest release is ${newest_release:-missing}, not $version"
for page in "$@"; do
  grep -q "^\.TH .* \"Zeffik3D $version\" " "$page" || fault "$(basename "$page") does not name Zeffik3D $version"
done
shown=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --version)
[ "$shown" = "Zeffik3D $version" ] || fault "--version prints $shown"

[ "$faults" -eq 0 ] && echo "every file names $version"
exit $((faults > 0))
