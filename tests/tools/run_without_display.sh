#!/usr/bin/env bash
# tools/run.sh (what `./qlv.sh run` starts) under a display that does not answer and under none:
# it says so and runs the engine headless on the sample, which ends normally.
#   run_without_display.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1
build_dir=$2
status=0
for display in "DISPLAY=/nonexistent/qlv-display:0" "DISPLAY="; do
  out=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$display" QLV_BUILD_DIR="$build_dir" \
    bash "$source_dir/tools/run.sh" block_wall 2>&1)
  rc=$?
  program=$(sed -n 's/^program folder: //p' <<<"$out" | head -n 1)
  case "$program" in /tmp/qlv-run-*/program) rm -rf "$(dirname "$program")" ;; esac
  fail() {
    echo "$display: $1"
    echo "$out"
    status=1
  }
  [ "$rc" -eq 0 ] || fail "exit code $rc"
  grep -q '^No display to show a window on: ' <<<"$out" || fail "no word about the display"
  grep -q 'Running the calculation engine headless on the sample "block_wall"' <<<"$out" ||
    fail "the engine was not run headless"
  grep -q '^QLVCAL exit code: 0, mode.flg: 0$' <<<"$out" || fail "the engine did not end normally"
done
exit "$status"
