# The words of `./qlv.sh run` and tools/run.sh, checked before anything is installed or built.
# Sourced by both. parse_run_words [engine] [SAMPLE | PROJECT.TJ2] sets
#   run_mode     main or engine
#   run_sample   the sample's folder name under examples/ (default caisson), or empty
#   run_project  the project's conditions file as an absolute path, or empty
#   run_words    the same words, normalised, for a later call of tools/run.sh
#   run_named    true when a SAMPLE or PROJECT.TJ2 was given, else false
# or says on standard error what is wrong and returns 2. A relative PROJECT.TJ2 is taken from
# the current folder, so call it before changing folder. run_usage prints the usage lines.
# check_answer_variable refuses (return 2, saying why) a QLV_ENGINE_ANSWER that names no answer;
# run_answer_of VALUE prints the answer a value names.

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

# The words QLV_ENGINE_ANSWER takes: those the terminal takes for はい, いいえ and キャンセル, as
# they read after run_answer_normalised; one answer to a line, its English word before the colon.
# A copy of the list in platform/console_answers.cpp (the shell cannot read it before the build),
# which a test holds equal to it.
run_answer_words() {
  echo "yes: y yes はい はい(y)"
  echo "no: n no いいえ いいえ(n)"
  echo "cancel: c cancel キャンセル キャンセル(c)"
}

# A value as the terminal reads a typed answer: full-width letters and parentheses as ASCII, the
# full-width space as a blank, ASCII letters in lower case, the blanks round it dropped. Bytes are
# compared, whatever the locale.
run_answer_normalised() {
  local LC_ALL=C
  local v=$1 i hex upper lower letter
  for ((i = 0; i < 26; i++)); do
    printf -v hex '%x' $((0xa1 + i))
    printf -v upper "\xef\xbc\x$hex"
    printf -v hex '%x' $((0x81 + i))
    printf -v lower "\xef\xbd\x$hex"
    printf -v hex '%x' $((0x61 + i))
    printf -v letter "\x$hex"
    v=${v//"$upper"/"$letter"}
    v=${v//"$lower"/"$letter"}
  done
  v=${v//$'\xef\xbc\x88'/"("}
  v=${v//$'\xef\xbc\x89'/")"}
  v=${v//$'\xe3\x80\x80'/" "}
  v=${v,,}
  v=${v#"${v%%[!$' \t\r']*}"}
  v=${v%"${v##*[!$' \t\r']}"}
  printf '%s' "$v"
}

# Prints the answer (yes, no or cancel) that VALUE names, nothing for a value that counts as
# unset (empty or blanks); returns 1 for a value that names no answer.
run_answer_of() {
  local v line answer words w
  v=$(run_answer_normalised "$1")
  [ -n "$v" ] || return 0
  while IFS= read -r line; do
    answer=${line%%:*}
    read -r -a words <<<"${line#*:}"
    for w in "${words[@]}"; do
      if [ "$w" = "$v" ]; then
        echo "$answer"
        return 0
      fi
    done
  done < <(run_answer_words)
  return 1
}

# A QLV_ENGINE_ANSWER that names no answer would be passed over by the programs: it is refused
# before anything is built or computed.
check_answer_variable() {
  run_answer_of "${QLV_ENGINE_ANSWER-}" >/dev/null && return 0
  local line words i takes=()
  while IFS= read -r line; do
    read -r -a words <<<"${line#*:}"
    takes+=("${line%%:*} (${words[0]}, ${words[2]})")
  done < <(run_answer_words)
  local last=$((${#takes[@]} - 1)) list=
  for ((i = 0; i < last; i++)); do list+="${takes[i]}, "; done
  echo "QLV_ENGINE_ANSWER is \"$QLV_ENGINE_ANSWER\", which names no answer." >&2
  echo "Set it to ${list%, } or ${takes[last]}, in capitals or not, to answer every question;" \
    "leave it empty or unset to be asked at the terminal." >&2
  return 2
}
