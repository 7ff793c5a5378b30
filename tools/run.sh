#!/usr/bin/env bash
# Runs the system in a fresh copy of the program folder (/tmp/qlv-run-XXXXXX/program).
#   tools/run.sh [SAMPLE]         the main program QLV_VU07, with every sample project in the
#                                 folder "DATA" of the program folder (where its open dialog
#                                 starts); without a display the engine on SAMPLE instead
#   tools/run.sh engine [SAMPLE]  the calculation engine QLVCAL on a sample project, started as
#                                 the main window starts it: "DT_PATH" and the calculation-input
#                                 files VNQ*.CAL written from the sample first
#   SAMPLE: caisson (default), block_wall, l_block, coverage
# QLV_BUILD_DIR names the build folder (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QLV_BUILD_DIR:-build}
mode=main
if [ "${1:-}" = engine ]; then
  mode=engine
  shift
fi
sample=${1:-caisson}
if [ ! -d "examples/$sample" ] || [ "$sample" = catalog ]; then
  echo "unknown sample: $sample (caisson, block_wall, l_block, coverage)" >&2
  exit 2
fi
work=$(mktemp -d /tmp/qlv-run-XXXXXX)
program="$work/program"
mkdir -p "$program"
cp -r "$build/bin/." "$program/"

# The check the window programs make before they start: a display that is named but does not
# answer counts as none.
display_ok=true
why=$("$build/tools/display_check") || display_ok=false

if [ "$mode" = main ]; then
  if $display_ok; then
    mkdir -p "$program/DATA"
    for d in examples/*/; do
      case "$d" in examples/catalog/) continue ;; esac
      cp "$d"* "$program/DATA/"
    done
    # The default catalogue folder is the program folder.
    cp examples/catalog/* "$program/"
    echo "program folder: $program (sample projects in $program/DATA)"
    exec "$program/QLV_VU07"
  fi
  echo "No display to show a window on: $why"
  echo "The main program QLV_VU07 needs one."
  echo "Running the calculation engine headless on the sample \"$sample\" instead."
  echo
fi

data="$work/data"
mkdir -p "$data"
# The sample is copied into $data, so the engine's exports beside the data stay out of examples/.
project=$("$build/tools/make_examples" prepare "$sample" "$program" "$data")
echo "sample project: $project.TJ2"
echo "program folder: $program"
$display_ok || export QT_QPA_PLATFORM=offscreen

listing() { (cd "$1" && ls -1A | LC_ALL=C sort); }
program_before=$(listing "$program")
data_before=$(listing "$data")
set +e
(cd "$program" && ./QLVCAL)
rc=$?
set -e
echo
echo "QLVCAL exit code: $rc, mode.flg: $(tr -d '\r\n' < "$program/mode.flg" 2>/dev/null || echo missing)"

# Files that were not there before the run, one kind to a line.
new_files() { LC_ALL=C comm -13 <(printf '%s\n' "$2") <(listing "$1"); }
show() {
  local title=$1; shift
  [ $# -gt 0 ] && printf '  %-22s %s\n' "$title" "$*"
  return 0
}
reports=() figures=() results=() other=()
while IFS= read -r f; do
  [ -n "$f" ] || continue
  case "${f^^}" in
    *.PDT) reports+=("$f") ;;
    *.PZA | *.PZK | *.PLT | *.DXF) figures+=("$f") ;;
    *.DAT | *.CSV | *.PPP) results+=("$f") ;;
    *) other+=("$f") ;;
  esac
done < <(new_files "$program" "$program_before")
echo "written in the program folder $program:"
show "reports (.PDT):" "${reports[@]}"
show "figures:" "${figures[@]}"
show "results and exports:" "${results[@]}"
show "other:" "${other[@]}"
beside=$(new_files "$data" "$data_before" | tr '\n' ' ')
echo "written beside the data path $data: ${beside:-(nothing)}"
exit "$rc"
