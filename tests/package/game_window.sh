# Sourced by the package tests that start the game: they need an X display
# and its tools, and wait for the started game's window.

# Skips the test (status 77) without an X display, xdotool or xprop.
need_display_tools() {
  if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null || ! command -v xprop >/dev/null; then
    echo "needs an X display, xdotool and xprop" >&2
    exit 77
  fi
}

#   wait_for_window PID STDERR_FILE WHAT
# Sets window to the id of PID's visible "Zeffik3D" window, or fails: when the
# process ends first (showing its standard error, "WHAT ended before ...") or
# after 20 seconds. It looks every 50 ms.
wait_for_window() {
  local pid=$1 stderr=$2 what=$3
  local until=$((SECONDS + 20))
  window=
  while [ "$SECONDS" -lt "$until" ]; do
    window=$(xdotool search --onlyvisible --pid "$pid" --name '^Zeffik3D$' 2>/dev/null | head -n1) || true
    [ -n "$window" ] && return 0
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "$what ended before its window opened:" >&2
      cat "$stderr" >&2
      exit 1
    fi
    sleep 0.05
  done
  echo "no window of $what within 20 seconds" >&2
  exit 1
}
