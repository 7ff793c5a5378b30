#!/usr/bin/env bash
# tools/run.sh (what `./qlv.sh run` starts) under a display that does not answer and under none:
# it says so and runs the engine headless on the sample, which ends normally. Each start puts
# the sample projects into the user's projects folder, never over a file the user changed, and
# says where that folder is and how to compute a project of one's own there.
#   run_without_display.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1
build_dir=$2
share=$(mktemp -d)
trap 'rm -rf "$share"' EXIT
projects=$share/qlv/projects
status=0
edited="$projects/$(basename "$source_dir"/examples/caisson/*.TJ2)"
round=0
for display in "DISPLAY=/nonexistent/qlv-display:0" "DISPLAY="; do
  round=$((round + 1))
  out=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$display" QLV_BUILD_DIR="$build_dir" \
    XDG_DATA_HOME="$share" bash "$source_dir/tools/run.sh" block_wall 2>&1)
  rc=$?
  fail() {
    echo "$display: $1"
    echo "$out"
    status=1
  }
  [ "$rc" -eq 0 ] || fail "exit code $rc"
  grep -q '^No display to show a window on: ' <<<"$out" || fail "no word about the display"
  grep -q 'Running the calculation engine headless on the sample "block_wall"' <<<"$out" ||
    fail "the engine was not run headless"
  grep -q '^QLVCAL ended normally\.$' <<<"$out" || fail "the engine did not end normally"
  grep -qx "projects: $projects" <<<"$out" || fail "the projects folder is not named"
  grep -qxF "  ./qlv.sh run engine \"$projects/NAME.TJ2\"" <<<"$out" ||
    fail "the command for one's own project is not shown"
  for f in "$source_dir"/examples/*/*.T[JBKD]2; do
    kept=$projects/$(basename "$f")
    if [ "$round" -eq 2 ] && [ "$kept" = "$edited" ]; then
      [ "$(cat "$kept")" = "the user's edit" ] || fail "the user's edit of $kept was overwritten"
    else
      cmp -s "$f" "$kept" || fail "$(basename "$f") not in the projects folder"
    fi
  done
  # Between the two starts the user changes a sample.
  echo "the user's edit" >"$edited"
done
exit "$status"
