#!/usr/bin/env bash
# Lays out the project's C++ files as .clang-format says, with clang-format 14.
#
#   scripts/format.sh            formats every file in place
#   scripts/format.sh --check    changes nothing; lists each file that is not
#                                formatted, with the lines that would change,
#                                and fails when there is one
#   scripts/format.sh [--check] FILE...   the same for the files named
#
# The files are the .cpp and .h files that git knows under src, tests, bench,
# tools, fuzz and data (the data generator); outside a git checkout, those
# that are there.
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
if [ "${1:-}" = --check ]; then
  check=true
  shift
fi
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null 2>&1; then
  echo "format.sh: $format is missing (scripts/setup.sh installs it)" >&2
  exit 1
fi
folders=(src tests bench tools fuzz data)

files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- "${folders[@]/%//*.cpp}" "${folders[@]/%//*.h}")
  else
    mapfile -t files < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
  fi
fi

if ! $check; then
  printf '%s\0' "${files[@]}" | xargs -0 -r -n 20 -P "$(nproc)" "$format" -i --style=file
  exit 0
fi

unformatted=0
for file in "${files[@]}"; do
  if ! "$format" --style=file "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - ; then
    unformatted=$((unformatted + 1))
  fi
done
if [ "$unformatted" -gt 0 ]; then
  echo "format.sh: $unformatted of ${#files[@]} files are not formatted; scripts/format.sh formats them" >&2
  exit 1
fi
echo "format.sh: all ${#files[@]} files are formatted"
