#!/usr/bin/env bash
# A manual page names every option its program's help prints, and no other:
# the tags of its OPTIONS section against the options of HELP_OPTION's output
# (--help, or --help-all for the game, which lists Qt's options too). An option
# counts by its name, with one dash or two.
#   manual_options.sh PAGE PROGRAM HELP_OPTION
set -euo pipefail
page=$1 program=$2 help=$3

names() { sed 's/^-*//' | sort -u; }
env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$help" |
  sed -n 's/^  \(-[^ ].*\)$/\1/p' | sed 's/  .*//; s/ <[^>]*>//g; s/, /\n/g' | names >"${TMPDIR:-/tmp}/help.$$"
# The line after each .TP of OPTIONS is its tag.
sed -n '/^\.SH OPTIONS/,/^\.SH [^O]/p' "$page" | sed -n '/^\.TP/{n;p}' | sed 's/\\-/-/g' |
  grep -o -- '-\{1,2\}[a-zA-Z][a-zA-Z-]*' | names >"${TMPDIR:-/tmp}/page.$$"
trap 'rm -f "${TMPDIR:-/tmp}/help.$$" "${TMPDIR:-/tmp}/page.$$"' EXIT
if ! diff -u --label "$(basename "$program") $help" --label "$(basename "$page")" \
     "${TMPDIR:-/tmp}/help.$$" "${TMPDIR:-/tmp}/page.$$" >&2; then
  echo "$(basename "$page") and $(basename "$program") $help name other options" >&2
  exit 1
fi
echo "$(basename "$page") names the $(wc -l <"${TMPDIR:-/tmp}/help.$$") options of $(basename "$program") $help"
