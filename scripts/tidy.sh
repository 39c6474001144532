#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the project's C++ files
# and fails on any warning.
#
#   scripts/tidy.sh [BUILD]            every file BUILD compiles (default
#                                      build/default), with the project's
#                                      headers they include
#   scripts/tidy.sh --changed [BUILD]  only the .cpp and .h files that differ
#                                      from where the branch left main (its
#                                      merge base), committed or not
#   scripts/tidy.sh --files FILE...    the files named, against build/default
#
# It needs BUILD's compile database (CMAKE_EXPORT_COMPILE_COMMANDS, which
# CMakeLists.txt sets) and the files the build generates, so build first.
# A header is checked as part of the files that include it (HeaderFilterRegex
# in .clang-tidy); a changed header alone is checked through the .cpp file of
# the same name, or else the first file that includes it. TIDY_JOBS sets how many run
# at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

mode=all
case "${1:-}" in
  --changed) mode=changed; shift ;;
  --files) mode=files; shift ;;
esac
build=build/default
if [ "$mode" != files ] && [ $# -gt 0 ]; then build=$1; fi
database=$build/compile_commands.json
tidy=${CLANG_TIDY:-clang-tidy}
if ! command -v "$tidy" >/dev/null 2>&1; then
  echo "tidy.sh: $tidy is missing (scripts/setup.sh installs it)" >&2
  exit 1
fi
if [ ! -f "$database" ]; then
  echo "tidy.sh: no $database; configure and build that folder first" >&2
  exit 1
fi

# The sources the database compiles, as paths under the project. A source
# that two programs compile (the GUI tests' fixture) is checked once: the
# database handed to clang-tidy keeps its first entry only.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mapfile -t compiled < <(python3 - "$database" "$root" "$scratch/compile_commands.json" <<'PY'
import json, os, sys
root = sys.argv[2]
kept, seen = [], set()
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if path in seen:
        continue
    seen.add(path)
    kept.append(entry)
    if path.startswith(root + "/") and not path.startswith(root + "/build"):
        print(os.path.relpath(path, root))
json.dump(kept, open(sys.argv[3], "w"))
PY
)

files=()
case $mode in
  all) files=("${compiled[@]}") ;;
  files) files=("$@") ;;
  changed)
    base=$(git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null || true)
    if [ -z "$base" ]; then
      echo "tidy.sh: no merge base with main; checking every file" >&2
      files=("${compiled[@]}")
    else
      mapfile -t changed < <({ git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h'
                               git ls-files --others --exclude-standard -- '*.cpp' '*.h'; } | sort -u)
      for file in "${changed[@]}"; do
        case $file in
          *.h)
            # A header is checked where it is included: in its own .cpp file
            # when the build has one, else in the first file that includes it.
            if printf '%s\n' "${compiled[@]}" | grep -qx "${file%.h}.cpp"; then
              files+=("${file%.h}.cpp")
            else
              includer=$(printf '%s\n' "${compiled[@]}" |
                xargs -r grep -l -F "$(basename "$file")\"" 2>/dev/null | head -n 1 || true)
              [ -n "$includer" ] && files+=("$includer")
            fi ;;
          *) printf '%s\n' "${compiled[@]}" | grep -qx "$file" && files+=("$file") ;;
        esac
      done
    fi ;;
esac
mapfile -t files < <(printf '%s\n' "${files[@]}" | sed '/^$/d' | sort -u)
if [ ${#files[@]} -eq 0 ]; then
  echo "tidy.sh: no C++ file to check"
  exit 0
fi

# The database is GCC's; clang does not know some of its warning options.
log=$scratch/tidy.log
status=0
printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "${TIDY_JOBS:-$(nproc)}" "$tidy" -p "$scratch" --quiet \
    --extra-arg=-Wno-unknown-warning-option >"$log" 2>&1 || status=$?
# clang-tidy counts the warnings it hid in other people's headers on stderr.
grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter=|^Error while processing ' "$log" || true
if [ "$status" -ne 0 ]; then
  echo "tidy.sh: clang-tidy found faults in the ${#files[@]} files checked (the lines above)" >&2
  exit 1
fi
echo "tidy.sh: ${#files[@]} files checked, no warning"
