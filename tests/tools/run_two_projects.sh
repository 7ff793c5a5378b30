#!/usr/bin/env bash
# Two runs of tools/run.sh engine on two different projects, started at once, share one engine
# folder: each run that says it computed its project computed that one (its own exports beside
# it, its own name in the listing), and a run that found the folder busy says so, ends with a
# non-zero code and leaves its project untouched. While the folder is held, a run touches
# nothing of it. The second project's name holds blanks: each file it wrote is listed whole, on a
# line of its own.
#   run_two_projects.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1
build_dir=$2
. "$(dirname "$0")/script_test.sh"
start() {
  (cd "$tmp" && env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY= XDG_DATA_HOME="$tmp/share" \
    QLV_BUILD_DIR="$build_dir" bash "$source_dir/tools/run.sh" engine "$1" >"$2" 2>&1)
}

# Project a (the caisson sample) and project "b 岸壁 B" (the L-shaped block wall), each in a
# folder of its name.
names=(a "b 岸壁 B")
declare -A from=([a]=caisson ["b 岸壁 B"]=l_block) title=()
for p in "${names[@]}"; do
  mkdir -p "$tmp/$p"
  title[$p]=$(basename "$source_dir"/examples/"${from[$p]}"/*.TJ2 .TJ2)
  for ext in TJ2 TB2 TK2 TD2; do cp "$source_dir"/examples/"${from[$p]}"/*."$ext" "$tmp/$p/$p.$ext"; done
done
sleep 0.01
touch "$tmp/copied"

start "$tmp/a/a.TJ2" "$tmp/a.out" &
first=$!
start "$tmp/${names[1]}/${names[1]}.TJ2" "$tmp/${names[1]}.out" &
second=$!
wait "$first"
rc_a=$?
wait "$second"
rc_b=$?
declare -A rc=([a]=$rc_a ["${names[1]}"]=$rc_b)
# A computed run of project p: its project named, a normal end and every export of its sample's
# golden run, under its own name, beside it and listed whole on a line of its own.
check_computed() {
  local p=$1 other=${names[0]} f
  [ "$p" = "${names[0]}" ] && other=${names[1]}
  grep -qx "project: $tmp/$p/$p.TJ2" <<<"$out" || fail "$p: its project not named" "$out"
  grep -q '^QLVCAL ended normally\.$' <<<"$out" || fail "$p: no normal end" "$out"
  for f in "$source_dir/tests/e2e/golden/${from[$p]}/data"/*; do
    f=$(basename "$f")
    f=$p${f#"${title[$p]}"}
    [ -f "$tmp/$p/$f" ] || fail "$p: no $f beside it" "$out"
    listed "written beside the data path $tmp/$p:" "$f" || fail "$p: $f not listed" "$out"
  done
  ! grep -qF -e "[${title[$other]}]" -e "$other.SIN" -e "$tmp/$other" <<<"$out" ||
    fail "$p: names $other" "$out"
}
computed=0
for p in "${names[@]}"; do
  out=$(cat "$tmp/$p.out")
  if [ "${rc[$p]}" -eq 0 ]; then
    computed=$((computed + 1))
    check_computed "$p"
  else
    grep -q 'busy' <<<"$out" || fail "$p: exit code ${rc[$p]} without a word of the busy folder" "$out"
    [ -z "$(find "$tmp/$p" -newer "$tmp/copied" -type f)" ] ||
      fail "$p: refused, yet files were written beside it" "$(ls "$tmp/$p")"
  fi
done
[ "$computed" -ge 1 ] || fail "neither project was computed"
if [ "${rc[${names[1]}]}" -ne 0 ]; then
  start "$tmp/${names[1]}/${names[1]}.TJ2" "$tmp/${names[1]}.out"
  out=$(cat "$tmp/${names[1]}.out")
  check_computed "${names[1]}"
fi

# While another run holds the engine folder a run is refused and the folder stays as it is.
program=$(realpath -m "$build_dir")/run/engine/program
before=$(cd "$program" && find . -printf '%P %s %T@\n' | sort)
exec {held}>"$(realpath -m "$build_dir")/run/engine.lock"
flock -n "$held" || fail "the engine folder is held by another"
start "$tmp/a/a.TJ2" "$tmp/held.out"
rc_held=$?
exec {held}>&-
[ "$rc_held" -ne 0 ] || fail "held folder: exit code 0" "$(cat "$tmp/held.out")"
grep -q "The engine folder $program is busy" "$tmp/held.out" ||
  fail "held folder: not said busy" "$(cat "$tmp/held.out")"
[ "$(cd "$program" && find . -printf '%P %s %T@\n' | sort)" = "$before" ] ||
  fail "held folder: its files were changed"
exit "$status"
