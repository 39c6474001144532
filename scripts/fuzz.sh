#!/usr/bin/env bash
# Builds the libFuzzer targets (the "fuzz" preset: clang, ASan, UBSan) and runs them.
#
#   scripts/fuzz.sh ci              replays every committed corpus, then fuzzes each
#                                   target briefly with a fixed seed and run count
#   scripts/fuzz.sh long [SECONDS]  fuzzes each target for SECONDS (default 600)
#
# Target fuzz/fuzz_NAME.cpp builds bin/fuzz_NAME. Its corpus is fuzz/corpus/NAME/
# or, when there is none, the folder named by the longest leading part of NAME
# that ends before an underscore: fuzz_level_reader uses fuzz/corpus/level/.
# A dictionary fuzz/NAME.dict, when there is one, is handed to the fuzzer, and
# so are the options in fuzz/NAME.options (one a line), such as the longest
# input, which must fit the real files: libFuzzer's own limit is the longest
# seed, or 4096 bytes.
# The game's own data files are seeds too, as the data generator makes them
# (the model and block meshes for fuzz_xfile) and as data/levels holds them
# (the levels for fuzz_level_reader).
# The .x reader behind fuzz_xfile is Assimp's, built from Debian's source
# with the same instrumentation as the targets (scripts/fuzz-assimp.sh), so
# that the fuzzer sees its coverage and the sanitizers check its memory.
# New inputs go to a temporary folder, so fuzzing writes nothing into the
# repository; an input that fails is kept in BUILD/fuzz-artifacts/NAME/.
#
# FUZZ_BUILD_DIR picks the build folder (default build/fuzz); FUZZ_RUNS the
# run count of the ci mode (default 20000).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-ci}
case "$mode" in
  ci) ;;
  long) seconds=${2:-600} ;;
  *) echo "usage: $0 ci | long [SECONDS]" >&2; exit 2 ;;
esac
build=${FUZZ_BUILD_DIR:-build/fuzz}
runs=${FUZZ_RUNS:-20000}

targets=()
for source in fuzz/fuzz_*.cpp; do
  [ -e "$source" ] && targets+=("$(basename "$source" .cpp)")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz.sh: no fuzz targets in fuzz/"
  exit 0
fi

scripts/fuzz-assimp.sh "$build/assimp"
cmake --preset fuzz -B "$build" -DCMAKE_PREFIX_PATH="$PWD/$build/assimp/install" >/dev/null
cmake --build "$build" --target "${targets[@]}" zeffik_data
for target in "${targets[@]}"; do
  if ldd "$build/bin/$target" | grep -q 'libassimp\.so'; then
    echo "fuzz.sh: $target uses the system's Assimp, not the instrumented one" >&2
    exit 1
  fi
done

# Undefined behaviour stops a run like a crash does.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

corpus_of() {
  local name=${1#fuzz_}
  while :; do
    if [ -d "fuzz/corpus/$name" ]; then echo "fuzz/corpus/$name"; return; fi
    [[ $name == *_* ]] || return 0
    name=${name%_*}
  done
}

# The game's own files a target reads, as a folder of seeds.
game_seeds_of() {
  case $1 in
    fuzz_xfile)
      mkdir -p "$scratch/game-x"
      cp "$build"/Zeffik3D/*.x "$scratch/game-x/"
      echo "$scratch/game-x" ;;
    fuzz_level_reader) echo data/levels ;;
  esac
}

# Runs one target with its output in a log, shown only when it fails.
run_logged() {
  local log=$1; shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz.sh: FAILED: $*" >&2
    exit 1
  fi
}

for target in "${targets[@]}"; do
  binary=$build/bin/$target
  corpus=$(corpus_of "$target")
  artifacts=$build/fuzz-artifacts/$target
  fresh=$scratch/$target
  mkdir -p "$artifacts" "$fresh"
  seeds=()
  [ -n "$corpus" ] && seeds=("$corpus")
  game=$(game_seeds_of "$target")
  [ -n "$game" ] && seeds+=("$game")
  options=(-artifact_prefix="$artifacts/")
  [ -f "fuzz/${target#fuzz_}.dict" ] && options+=(-dict="fuzz/${target#fuzz_}.dict")
  if [ -f "fuzz/${target#fuzz_}.options" ]; then
    mapfile -t listed < "fuzz/${target#fuzz_}.options"
    options+=("${listed[@]}")
  fi

  if [ "$mode" = ci ]; then
    replayed=0
    if [ -n "$corpus" ]; then
      mapfile -t inputs < <(find "$corpus" -type f | sort)
      replayed=${#inputs[@]}
      if [ "$replayed" -gt 0 ]; then
        run_logged "$scratch/$target-replay.log" "$binary" "${inputs[@]}"
      fi
    fi
    run_logged "$scratch/$target-fuzz.log" "$binary" -seed=1 -runs="$runs" "${options[@]}" \
      "$fresh" "${seeds[@]}"
    echo "$target: replayed $replayed corpus inputs, fuzzed $runs runs (seed 1): ok"
  else
    echo "$target: fuzzing for $seconds s (corpus ${corpus:-none})"
    "$binary" -max_total_time="$seconds" -print_final_stats=1 "${options[@]}" "$fresh" "${seeds[@]}"
    echo "$target: $(find "$fresh" -type f | wc -l) new inputs found (not kept)"
  fi
done
