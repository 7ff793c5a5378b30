#!/usr/bin/env bash
# Runs the system from the build folder (what ./qlv.sh run starts after the build).
#   tools/run.sh
#       the main program QLV_VU07 in the program folder BUILD/run/program (a copy of BUILD/bin,
#       refreshed from it at each start, with the sample catalogue and the user's bearing charts);
#       its open and save dialogs start in the user's projects folder (QLV_PROJECT_DIR), which
#       keeps the sample projects too. Without a display the engine runs on the sample instead.
#   tools/run.sh SAMPLE | PROJECT.TJ2
#       without a display, the engine on it; refused (usage, exit code 2) when a display answers
#   tools/run.sh engine [SAMPLE | PROJECT.TJ2]
#       the calculation engine QLVCAL in the program folder BUILD/run/engine/program (emptied
#       of the last run's files first), started as the main window starts it: "DT_PATH" and the
#       calculation-input files VNQ*.CAL written from the project first. A sample is copied into
#       BUILD/run/engine/data first (the run says so where the projects folder's copy of the
#       sample differs from it); a project is computed where it lies, so its exports land
#       beside it as after a calculation in the main program. One engine run at a time: the
#       engine folder is held (flock on BUILD/run/engine.lock) from its reset to the end of the
#       listing, and a second run says it is busy and ends with exit code 1. A project whose
#       folder this user cannot write to is not computed (exit code 1): the run says to copy it
#       into the projects folder. The listing tells the results of a run that ended normally
#       from what a failed run left.
#       A terminal run whether or not a display answers: the engine shows no window (it is
#       started with QT_QPA_PLATFORM=offscreen, which its display check takes as no display) and
#       writes its progress and messages to standard error. The questions of the check before the
#       run (make_examples cal) and of the engine are asked on the terminal the script was
#       started from, whose standard input both inherit; when set, QLV_ENGINE_ANSWER answers them
#       instead (platform/console_answers.h); a value that names no answer is refused before
#       anything is done (exit code 2).
# QLV_BUILD_DIR names the build folder (default: build). Without XDG_RUNTIME_DIR the programs get
# BUILD/run/runtime-UID (mode 0700) as their runtime folder. The projects folder is
# ${XDG_DATA_HOME:-~/.local/share}/qlv/projects; its folder "charts" keeps the bearing charts
# FAI*.CSV, which no program writes and which the main program reads in its program folder, and
# its folder "markers" the marker files, put into both program folders at each start.
# For the main program a display counts when build/tools/display_check says so: a display named
# but not answering (a closed remote login, an X server refusing the authorisation after sudo or
# an expired login, one that does not reply within a few seconds) counts as none, and so does a
# Wayland-only session (no Qt Wayland plugin is installed).
set -euo pipefail
. "$(dirname "$0")/run_words.sh"
usage() {
  run_usage "$0" >&2
  exit 2
}
parse_run_words "$@" || usage
check_answer_variable || exit 2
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
charts=$projects/charts
markers=$projects/markers

# The marker files whose presence in the program folder shows optional inputs and commands of the
# main program (the engine reads SETKSNZR.DAT too). They are kept in the projects folder's
# "markers", which outlives every build, and put into each program folder at each start: a marker
# there is in the program folder, one taken out of it is gone from there too. Names in any case.
marker_files=(IMBRSLIT.DAT KSNHACHI.DAT KH_TRIAL.DAT KNTLVROT.DAT SETEKIDO.DAT SETKSNZR.DAT)
put_markers() {
  local name f
  for name in "${marker_files[@]}"; do
    find "$1" -mindepth 1 -maxdepth 1 -iname "$name" -exec rm -rf -- {} +
    [ -d "$markers" ] || continue
    f=$(find "$markers" -maxdepth 1 -type f -iname "$name" -print -quit)
    [ -z "$f" ] || cp --remove-destination -- "$f" "$1/"
  done
}

# A sample word computes the shipped sample. The copy of it in the projects folder is the one the
# main program opens and a user changes: where it differs, the run says so and how to compute it.
say_changed_sample() {
  local f copy have=false differs=false tj2=
  for f in "examples/$run_sample/"*; do
    copy=$projects/$(basename "$f")
    case "$f" in *.TJ2) tj2=$copy ;; esac
    if [ -e "$copy" ]; then
      have=true
      cmp -s "$f" "$copy" || differs=true
    else
      differs=true
    fi
  done
  $have && $differs || return 0
  echo "The projects folder's copy of this sample differs from the sample computed here:"
  echo "  $tj2"
  echo "This run computes the sample as shipped; to compute that copy:"
  echo "  ./qlv.sh run engine \"$tj2\""
}

# The check the window programs make before they start: a display that is named but does not
# answer counts as none. The engine run shows no window, so it asks no display.
display_ok=false
why=
if [ "$run_mode" = main ]; then
  display_ok=true
  why=$("$build/tools/display_check") || display_ok=false
fi

# The main program reads no command line: a word meant for it is refused rather than lost.
if [ "$run_mode" = main ] && $run_named && $display_ok; then
  echo "A display answers, so the main program starts, and it opens no file named on the" \
    "command line: open the project from its File menu, or compute it with run engine." >&2
  usage
fi

# Qt warns in English without a private runtime folder (sudo and su leave XDG_RUNTIME_DIR unset):
# the programs then get one of their own in the run folder, made for this user alone.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime=$build/run/runtime-$(id -u)
  mkdir -p "$build/run"
  mkdir -m 0700 "$runtime" 2>/dev/null || true
  if [ -d "$runtime" ] && [ ! -L "$runtime" ] && [ -O "$runtime" ] && chmod 0700 "$runtime"; then
    export XDG_RUNTIME_DIR=$runtime
  fi
fi

say_projects() {
  echo "projects: $projects"
  if [ -n "${SUDO_USER:-}" ] && [ -z "${XDG_DATA_HOME:-}" ]; then
    echo "  (sudo drops XDG_DATA_HOME; sudo --preserve-env=XDG_DATA_HOME keeps it)"
  fi
}

if [ "$run_mode" = main ]; then
  mkdir -p "$projects" "$charts" "$markers"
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
    # The bearing charts live with the user's files; the program reads them in its folder.
    shopt -s nullglob nocaseglob
    for f in "$charts"/FAI*.CSV; do
      cp --preserve=timestamps --remove-destination "$f" "$program/"
    done
    shopt -u nullglob nocaseglob
    put_markers "$program"
    echo "program folder: $program"
    say_projects
    echo "bearing charts (FAI30.CSV to FAI45.CSV): $charts"
    echo "marker files of the optional commands (README.md): $markers"
    export QLV_PROJECT_DIR=$projects QLV_CHARTS_DIR=$charts
    unset QLV_USAGE_LINE
    exec "$program/QLV_VU07"
  fi
  echo "No display to show a window on: $why"
  echo "The main program QLV_VU07 needs one."
  say_projects
  echo "To compute a project of yours there without a display:"
  echo "  ./qlv.sh run engine \"$projects/NAME.TJ2\""
  if [ -n "$run_project" ]; then
    echo "Running the calculation engine headless on the project \"$run_project\" instead."
  else
    echo "Running the calculation engine headless on the sample \"$run_sample\" instead."
  fi
  echo
fi

# The exports land beside the project: a folder this user cannot write to (a read-only mount,
# another user's folder) would fail them only after the calculation.
if [ -n "$run_project" ] && [ ! -w "$(dirname "$run_project")" ]; then
  where=$(dirname "$run_project")
  name=$(basename "$run_project")
  name=${name%.*}
  files="$name.TJ2, $name.TB2, $name.TK2 and $name.TD2"
  case "${run_project^^}" in *.TJK) files="$name.TJK, $name.TBK and $name.TKT" ;; esac
  echo "The project's folder $where cannot take the exports ($name.SIN, $name.KSN, $name.KL2" \
    "and the DXF drawings): it is read-only for you."
  if [ "$(realpath -m -- "$where")" = "$(realpath -m -- "$projects")" ]; then
    echo "Copy the files $files into a folder you can write to and compute them there."
  else
    echo "Copy the files $files into the projects folder $projects and compute the copy:"
    echo "  ./qlv.sh run engine \"$projects/$(basename "$run_project")\""
  fi
  echo "The project \"$run_project\" was not computed."
  exit 1
fi

# One run at a time in the engine folder: a second run would empty it and rewrite its inputs
# under the first one's engine. The lock file lies outside the folder that is emptied.
run=$build/run/engine
program=$run/program
mkdir -p "$run"
exec {folder_lock}>"$build/run/engine.lock"
if ! flock -n "$folder_lock"; then
  echo "The engine folder $program is busy: another run computes there." >&2
  echo "Try again when it has ended." >&2
  exit 1
fi
reset_program_folder "$program"
put_markers "$program"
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
  say_changed_sample
fi
echo "program folder: $program"
unset QLV_USAGE_LINE
# The window, its boxes and its END box belong to a run started by the main program: at a
# terminal the questions are asked there and QLV_ENGINE_ANSWER answers them.
export QT_QPA_PLATFORM=offscreen

# Each file with its modification time, so that a file the run wrote anew counts as written.
listing() { (cd "$1" && find . -mindepth 1 -maxdepth 1 -printf '%P\t%T@\n' | LC_ALL=C sort); }
program_before=$(listing "$program")
data_before=$(listing "$data")
set +e
# The shell's own line on an engine killed by a signal is kept out (the end is said below).
{ (cd "$program" && exec ./QLVCAL 2>&3 3>&-); } 3>&2 2>/dev/null
rc=$?
set -e
flag=$({ tr -d '\r\n' <"$program/mode.flg"; } 2>/dev/null) || flag=missing
# The end in words; the completion code the engine leaves in mode.flg is named only where it
# does not say what the exit code says. The shell gives 128 + n for an end by signal n.
if [ "$rc" -gt 128 ] && signal=$(kill -l "$rc" 2>/dev/null); then
  echo "QLVCAL was ended by signal $((rc - 128)) (SIG$signal) before it finished."
elif [ "$rc" -eq 0 ] && [ "$flag" = 0 ]; then
  echo "QLVCAL ended normally."
elif [ "$rc" -ne 0 ] && [ "$flag" = -1 ]; then
  echo "QLVCAL stopped (exit code $rc)."
else
  echo "QLVCAL ended with exit code $rc, its completion code (mode.flg) $flag."
fi

# Files that were not there before the run or were written again.
new_files() { LC_ALL=C comm -13 <(printf '%s\n' "$2") <(listing "$1") | cut -f1; }
# A title, then one name to a line under it: a name may hold blanks ("新 岸壁 A.KSN").
show() {
  local title=$1; shift
  [ $# -gt 0 ] || return 0
  echo "  $title"
  printf '    %s\n' "$@"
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
beside=()
while IFS= read -r f; do
  [ -n "$f" ] || continue
  beside+=("$f")
done < <(new_files "$data" "$data_before")
# The files beside the data path under its line, or "(nothing)" on it.
show_beside() {
  if [ ${#beside[@]} -eq 0 ]; then
    echo "$1 beside the data path $data: (nothing)"
  else
    echo "$1 beside the data path $data:"
    printf '    %s\n' "${beside[@]}"
  fi
}
if [ "$rc" -eq 0 ]; then
  echo "written in the program folder $program:"
  show "reports (.PDT):" "${reports[@]}"
  show "figures:" "${figures[@]}"
  show "results and exports:" "${results[@]}"
  show "other:" "${other[@]}"
  show_beside written
else
  echo "The calculation failed: what it wrote before it stopped is no result."
  echo "left in the program folder $program:"
  show "files:" "${reports[@]}" "${figures[@]}" "${results[@]}" "${other[@]}"
  show_beside left
fi
exit "$rc"
