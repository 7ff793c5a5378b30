# The words of `./qlv.sh run` and tools/run.sh, checked before anything is installed or built.
# Sourced by both. parse_run_words [engine] [SAMPLE | PROJECT.TJ2] sets
#   run_mode     main or engine
#   run_sample   the sample's folder name under examples/ (default caisson), or empty
#   run_project  the project's conditions file as an absolute path, or empty
#   run_words    the same words, normalised, for a later call of tools/run.sh
#   run_named    true when a SAMPLE or PROJECT.TJ2 was given, else false
# or says on standard error what is wrong and returns 2. A relative PROJECT.TJ2 is taken from
# the current folder, so call it before changing folder. run_usage prints the usage lines.

run_words_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The sample projects: the folders of examples/ that hold a conditions file.
run_sample_names() {
  local d
  for d in "$run_words_root"/examples/*/; do
    compgen -G "$d*.TJ2" >/dev/null && basename "$d"
  done
  return 0
}

# The usage of the caller: "./qlv.sh" (run and test) or "tools/run.sh" (its run words alone).
# QLV_USAGE_LINE, set by qlv.sh for the run.sh it starts, gives qlv.sh's first line instead.
run_usage() {
  local first="usage: $1 [engine] [SAMPLE | PROJECT.TJ2]"
  [ "$(basename "$1")" = qlv.sh ] && first="usage: $1 run [engine] [SAMPLE | PROJECT.TJ2] | test"
  echo "${QLV_USAGE_LINE:-$first}"
  echo "  SAMPLE: $(run_sample_names | tr '\n' ' ')(default caisson); PROJECT.TJ2: a project's" \
    ".TJ2 or .TJK file"
  echo "  run without engine starts the main program, which opens no file named here: SAMPLE or" \
    "PROJECT.TJ2 is computed only with engine or without a display (refused when one answers)"
}

parse_run_words() {
  run_mode=main
  run_sample=caisson
  run_project=
  run_named=false
  if [ "${1:-}" = engine ]; then
    run_mode=engine
    shift
  fi
  if [ $# -gt 1 ]; then
    echo "too many words: $*" >&2
    return 2
  fi
  if [ $# -eq 1 ]; then
    run_named=true
    case "$1" in
      *.[Tt][Jj][2Kk])
        if [ ! -f "$1" ] || [ ! -r "$1" ]; then
          echo "no readable project file: $1" >&2
          return 2
        fi
        run_sample=
        run_project=$(realpath -- "$1")
        ;;
      *)
        if ! run_sample_names | grep -qxF -- "$1"; then
          echo "unknown sample: $1 (samples: $(run_sample_names | tr '\n' ' ')or a project" \
            "file NAME.TJ2)" >&2
          return 2
        fi
        run_sample=$1
        ;;
    esac
  fi
  run_words=()
  [ "$run_mode" = engine ] && run_words+=(engine)
  $run_named && run_words+=("${run_project:-$run_sample}")
  return 0
}
