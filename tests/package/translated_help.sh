#!/usr/bin/env bash
# zeffik3d --help in each of the game's languages, chosen by LANGUAGE or LANG
# as a player's desktop sets them: its usage line is the translators', and no
# heading or description of the English help is left in it.
#   translated_help.sh GAME LANGUAGE...
set -uo pipefail
game=$1; shift
faults=0
english=$(env -u LANGUAGE LC_ALL=C "$game" --help)
# The English texts: the game's description, the headings, and the start of
# each option's and argument's description.
texts=$(echo "$english" | sed -n '2,/^$/{/^$/!p}; s/^\([A-Z][a-z]*:\).*/\1/p
  s/^  [^ ]\([^ ]\| [^ ]\)*  \+\([A-Z].\{0,24\}\).*/\2/p')
for language in "$@"; do
  for variable in LANGUAGE LANG; do
    shown=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$variable=$language.UTF-8" "$game" --help)
    if [ "$(echo "$shown" | head -1)" = "$(echo "$english" | head -1)" ]; then
      echo "FAIL: $variable=$language: the usage line is English: $(echo "$shown" | head -1)" >&2
      faults=$((faults + 1))
    fi
    while IFS= read -r text; do
      [ -n "$text" ] || continue
      if echo "$shown" | grep -qF -- "$text"; then
        echo "FAIL: $variable=$language: still English: $text" >&2
        faults=$((faults + 1))
      fi
    done <<<"$texts"
  done
done
[ "$faults" -eq 0 ] && echo "--help is translated in $*"
exit $((faults > 0))
