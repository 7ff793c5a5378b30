# The words of `./qlv.sh run` and tools/run.sh, checked before anything is installed or built.
# Sourced by both. parse_run_words [engine] [SAMPLE | PROJECT.TJ2] sets
#   run_mode     main or engine
#   run_sample   the sample's folder name under examples/ (default caisson), or empty
#   run_project  the project's conditions file as an absolute path, or empty
#   run_words    the same words, normalised, for a later call of tools/run.sh
# or says on standard error what is wrong and returns 2. A relative PROJECT.TJ2 is taken from
# the current folder, so call it before changing folder.

run_words_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The sample projects: the folders of examples/ that hold a conditions file.
run_sample_names() {
  local d
  for d in "$run_words_root"/examples/*/; do
    compgen -G "$d*.TJ2" >/dev/null && basename "$d"
  done
  return 0
}

parse_run_words() {
  run_mode=main
  run_sample=caisson
  run_project=
  if [ "${1:-}" = engine ]; then
    run_mode=engine
    shift
  fi
  if [ $# -gt 1 ]; then
    echo "too many words: $*" >&2
    return 2
  fi
  if [ $# -eq 1 ]; then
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
  run_words+=("${run_project:-$run_sample}")
  return 0
}
