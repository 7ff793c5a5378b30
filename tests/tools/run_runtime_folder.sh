#!/usr/bin/env bash
# tools/run.sh starting the main program on a real X display (Xvfb) with XDG_RUNTIME_DIR unset, as
# under sudo or su: the program gets a runtime folder of its own (the user's, mode 0700), and Qt
# says nothing about a missing one. The session then ends (SIGTERM) with nothing unsaved.
#   run_runtime_folder.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1
build_dir=$(realpath -m "$2")
. "$(dirname "$0")/script_test.sh"
xpid=
pid=
cleanup() {
  [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null
  [ -z "$xpid" ] || kill "$xpid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

# The server writes its display number once it takes connections.
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (tools/setup.sh installs xvfb)"; exit 1; }
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$tmp/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 300); do
  grep -q '^[0-9]*$' "$tmp/display" 2>/dev/null && [ "$(wc -l <"$tmp/display")" -ge 1 ] && break
  sleep 0.1
done
number=$(head -n 1 "$tmp/display")
[ -n "$number" ] || { echo "Xvfb did not start"; exit 1; }

mkdir -p "$tmp/home"
(cd "$tmp" && exec env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_DATA_HOME \
  -u XDG_CONFIG_HOME DISPLAY=":$number" HOME="$tmp/home" QLV_BUILD_DIR="$build_dir" \
  ASAN_OPTIONS=detect_leaks=0 bash "$source_dir/tools/run.sh") >"$tmp/out" 2>&1 &
pid=$!
# The window is up once the program listens for SIGTERM (its handler in the "SigCgt" mask) for a
# second on end: while the start writes a set of files it holds the signal for a moment too.
catches_term() {
  local mask
  mask=$(sed -n 's/^SigCgt:\s*//p' "/proc/$pid/status" 2>/dev/null) || return 1
  [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = QLV_VU07 ] && [ $(((0x$mask >> 14) & 1)) -eq 1 ]
}
steady=0
for _ in $(seq 600); do
  if catches_term; then
    steady=$((steady + 1))
    [ "$steady" -lt 10 ] || break
  else
    steady=0
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ "$steady" -lt 10 ]; then
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; echo "the program ended with $?"; pid=; }
  fail "the main program did not come up" "$(cat "$tmp/out")"
  exit "$status"
fi
kill -TERM "$pid"
wait "$pid"
rc=$?
pid=
out=$(cat "$tmp/out")
[ "$rc" -eq 0 ] || fail "the main program ended with $rc"
! grep -q 'XDG_RUNTIME_DIR' <<<"$out" || fail "Qt warned about the runtime folder"
runtime=$build_dir/run/runtime-$(id -u)
[ "$(stat -c '%a %u' "$runtime" 2>/dev/null)" = "700 $(id -u)" ] ||
  fail "no private runtime folder $runtime" "$(ls -ld "$runtime" 2>&1)"
exit "$status"
