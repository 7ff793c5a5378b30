#!/usr/bin/env bash
# Runs the system from the build folder.
#   tools/run.sh [SAMPLE | PROJECT.TJ2]
#       the main program QLV_VU07 in the program folder BUILD/run/program (a copy of BUILD/bin,
#       refreshed from it at each start); its open and save dialogs start in the user's projects
#       folder, which keeps the sample projects too. Without a display the engine runs on SAMPLE
#       or PROJECT.TJ2 instead.
#   tools/run.sh engine [SAMPLE | PROJECT.TJ2]
#       the calculation engine QLVCAL in the program folder BUILD/run/engine/program (emptied
#       of the last run's files first), started as the main window starts it: "DT_PATH" and the
#       calculation-input files VNQ*.CAL written from the project first. A sample is copied into
#       BUILD/run/engine/data first; a project is computed where it lies, so its exports land
#       beside it as after a calculation in the main program.
#   SAMPLE: caisson (default), block_wall, l_block, coverage
# QLV_BUILD_DIR names the build folder (default: build). The projects folder is
# ${XDG_DATA_HOME:-~/.local/share}/qlv/projects.
set -euo pipefail
. "$(dirname "$0")/run_words.sh"
parse_run_words "$@" || {
  echo "usage: $0 [engine] [SAMPLE | PROJECT.TJ2]" >&2
  exit 2
}
cd "$run_words_root"
build=$(realpath -m -- "${QLV_BUILD_DIR:-build}")
bin=$build/bin

# A folder made like the program folder: the programs and shipped files newer in bin are copied
# over, and what the user or an earlier run put there stays. A file is replaced, never rewritten,
# so a program still running from the folder keeps its own.
refresh_program_folder() {
  mkdir -p "$1"
  cp -r --preserve=mode,timestamps --update --remove-destination "$bin/." "$1/"
}

# The same with nothing left of an earlier run.
reset_program_folder() {
  mkdir -p "$1"
  local f
  while IFS= read -r -d '' f; do
    [ -e "$bin/$f" ] || rm -rf -- "${1:?}/$f"
  done < <(cd "$1" && find . -mindepth 1 -maxdepth 1 -printf '%P\0')
  refresh_program_folder "$1"
}

# The user's projects outlive every program folder. A sample is put there when none of its four
# files is, so a user's edits of it are never overwritten.
data_home=${XDG_DATA_HOME:-}
case "$data_home" in /*) ;; *) data_home=$HOME/.local/share ;; esac
projects=$data_home/qlv/projects

# The check the window programs make before they start: a display that is named but does not
# answer counts as none.
display_ok=true
why=$("$build/tools/display_check") || display_ok=false

if [ "$run_mode" = main ]; then
  mkdir -p "$projects"
  while IFS= read -r name; do
    have=false
    for f in "examples/$name/"*; do
      [ -e "$projects/$(basename "$f")" ] && have=true
    done
    $have || cp "examples/$name/"* "$projects/"
  done < <(run_sample_names)
  if $display_ok; then
    program=$build/run/program
    refresh_program_folder "$program"
    # The default catalogue folder is the program folder.
    cp --update examples/catalog/* "$program/"
    echo "program folder: $program"
    echo "projects: $projects"
    export QLV_PROJECT_DIR=$projects
    exec "$program/QLV_VU07"
  fi
  echo "No display to show a window on: $why"
  echo "The main program QLV_VU07 needs one."
  if [ -n "$run_project" ]; then
    echo "Running the calculation engine headless on the project \"$run_project\" instead."
  else
    echo "Running the calculation engine headless on the sample \"$run_sample\" instead."
  fi
  echo
fi

run=$build/run/engine
program=$run/program
reset_program_folder "$program"
if [ -n "$run_project" ]; then
  "$build/tools/make_examples" cal "$run_project" "$program" || {
    echo "The project \"$run_project\" was not computed."
    exit 1
  }
  data=$(dirname "$run_project")
  echo "project: $run_project"
else
  data=$run/data
  rm -rf "$data"
  mkdir -p "$data"
  # The sample is copied into $data, so the engine's exports beside the data stay out of examples/.
  project=$("$build/tools/make_examples" prepare "$run_sample" "$program" "$data")
  echo "sample project: $project.TJ2"
fi
echo "program folder: $program"
$display_ok || export QT_QPA_PLATFORM=offscreen

# Each file with its modification time, so that a file the run wrote anew counts as written.
listing() { (cd "$1" && find . -mindepth 1 -maxdepth 1 -printf '%P\t%T@\n' | LC_ALL=C sort); }
program_before=$(listing "$program")
data_before=$(listing "$data")
set +e
(cd "$program" && ./QLVCAL)
rc=$?
set -e
echo
echo "QLVCAL exit code: $rc, mode.flg: $(tr -d '\r\n' < "$program/mode.flg" 2>/dev/null || echo missing)"

# Files that were not there before the run or were written again, one kind to a line.
new_files() { LC_ALL=C comm -13 <(printf '%s\n' "$2") <(listing "$1") | cut -f1; }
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
