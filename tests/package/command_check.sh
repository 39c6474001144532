# The check of one command line, for the command line tests: sourced after
# setting program (the command to run) and name (how its messages name it).
#   check STATUS EXPECTED_LINE ENV... -- ARGS...
# runs the program with the arguments and environment and no display, and
# wants the exit status and the line in its output (standard output for 0,
# standard error otherwise); a usage error (2) is one line. faults counts the
# cases that went otherwise.
faults=0
check() {
  local status=$1 expected=$2; shift 2
  local environment=()
  while [ "$1" != "--" ]; do environment+=("$1"); shift; done
  shift
  local out err got
  out=$(mktemp) err=$(mktemp)
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${environment[@]}" "$program" "$@" >"$out" 2>"$err"
  got=$?
  local shown=$out
  [ "$status" -ne 0 ] && shown=$err
  if [ "$got" -ne "$status" ] || ! grep -qxF -- "$expected" "$shown"; then
    echo "FAIL: $name $* (${environment[*]}): status $got, wanted $status and the line: $expected" >&2
    sed 's/^/  out: /' "$out" >&2; sed 's/^/  err: /' "$err" >&2
    faults=$((faults + 1))
  elif [ "$status" -eq 2 ] && [ "$(wc -l <"$err")" -ne 1 ]; then
    echo "FAIL: $name $*: the error is not one line" >&2
    faults=$((faults + 1))
  fi
  rm -f "$out" "$err"
}
