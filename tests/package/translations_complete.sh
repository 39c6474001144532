#!/usr/bin/env bash
# Every text the game shows has a translation in every language: lupdate,
# run over the game's code as `cmake --build --target update_translations`
# runs it, finds no new text, none gone and none unfinished in any .ts file.
# The outcome messages are never among them: recordings and scripts hold
# them as the game writes them.
#   translations_complete.sh LUPDATE SOURCE_DIR "LUPDATE OPTIONS" TS_FILE...
set -uo pipefail
lupdate=$1 source=$2 options=$3; shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mapfile -t sources < <(find "$source/src" -name '*.cpp' -o -name '*.h' | sort)
faults=0
for ts in "$@"; do
  copy=$scratch/$(basename "$ts")
  cp "$ts" "$copy"
  # shellcheck disable=SC2086
  "$lupdate" $options -I "$source/src" "${sources[@]}" -ts "$copy" >"$scratch/log" 2>&1 ||
    { cat "$scratch/log" >&2; exit 1; }
  if grep -q '<source>\(You landed on the win Block!\|Radioactive Block\|You Win\|You Lose\)' "$copy"; then
    echo "FAIL: $(basename "$ts") translates an outcome message" >&2
    faults=$((faults + 1))
  elif grep -q 'type="unfinished"\|<translation></translation>' "$copy"; then
    echo "FAIL: $(basename "$ts") lacks translations of:" >&2
    grep -B1 'type="unfinished"\|<translation></translation>' "$copy" | sed -n 's/.*<source>\(.*\)<\/source>.*/  \1/p' >&2
    faults=$((faults + 1))
  elif ! diff -q "$ts" "$copy" >/dev/null; then
    echo "FAIL: $(basename "$ts") is not up to date with the code:" >&2
    diff -u "$ts" "$copy" >&2
    faults=$((faults + 1))
  fi
done
[ "$faults" -eq 0 ] && echo "every text is translated in $# languages"
exit $((faults > 0))
