#!/usr/bin/env bash
# The desktop entry and the metainfo speak each of the game's languages: the
# entry's GenericName, Comment and Keywords, the metainfo's summary and each
# paragraph of its description.
#   translated_entries.sh DESKTOP_ENTRY METAINFO LANGUAGE...
set -uo pipefail
desktop=$1 metainfo=$2; shift 2
faults=0
paragraphs=$(sed -n '/<component/,/<\/description>/p' "$metainfo" | grep -c '^    <p>')
for language in "$@"; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || { echo "FAIL: no $key[$language] in the desktop entry" >&2; faults=$((faults + 1)); }
  done
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" || { echo "FAIL: no $language summary" >&2; faults=$((faults + 1)); }
  got=$(sed -n '/<component/,/<\/description>/p' "$metainfo" | grep -c "^    <p xml:lang=\"$language\">")
  [ "$got" -eq "$paragraphs" ] || { echo "FAIL: $got of $paragraphs paragraphs in $language" >&2; faults=$((faults + 1)); }
done
[ "$faults" -eq 0 ] && echo "the desktop entry and the metainfo speak $*"
exit $((faults > 0))
