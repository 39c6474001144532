#!/usr/bin/env bash
# Runs a command as a client of a private headless Weston (a Wayland
# compositor with no screen), with Qt's wayland platform, and no X display.
# usage: scripts/with-weston.sh COMMAND [ARGS...]   (exit status is the command's)
# Works as root too: the runtime folder is the script's own.
set -euo pipefail

runtime=$(mktemp -d "${TMPDIR:-/tmp}/zeffik-weston.XXXXXX")  # 0700, ours
socket=wayland-zeffik-$$
log="$runtime/weston.log"

# Weston 10 draws nothing without a renderer option; pixman gives the output
# real pixels. No idle timeout: nothing here ever touches a seat.
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  --width=1280 --height=1024 --use-pixman --no-config --log="$log" &
weston_pid=$!

stop_weston() {
  kill "$weston_pid" 2>/dev/null || true
  wait "$weston_pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap stop_weston EXIT

# Ready once a client can connect and list the globals (10 s at most).
ready=false
for _ in $(seq 100); do
  if ! kill -0 "$weston_pid" 2>/dev/null; then
    cat "$log" >&2
    echo "with-weston.sh: weston ended before it took clients" >&2
    exit 1
  fi
  if [ -S "$runtime/$socket" ] &&
     XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" timeout 5 weston-info >/dev/null 2>&1; then
    ready=true
    break
  fi
  sleep 0.1
done
if ! $ready; then
  cat "$log" >&2
  echo "with-weston.sh: weston did not start" >&2
  exit 1
fi

status=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@" || status=$?
exit "$status"
