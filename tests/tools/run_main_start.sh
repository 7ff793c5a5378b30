#!/usr/bin/env bash
# tools/run.sh starting the main program when a display answers: a SAMPLE or PROJECT.TJ2 word,
# which the main program would never see, is refused with the usage line before anything is
# touched; without a word the program starts in its program folder with the user's bearing
# charts copied in from the charts folder beside the projects and the display left to it (the
# engine it starts shows its window there), and the start says where the projects and the charts
# are kept (and, under sudo, that XDG_DATA_HOME was dropped). The marker files README says to keep
# in the projects folder's markers are in the program folder at each start, and only those. The build is a stand-in:
# display_check answers as told and QLV_VU07 records what it was given.
#   run_main_start.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
. "$(dirname "$0")/script_test.sh"

build=$tmp/build
mkdir -p "$build/tools" "$build/bin"
printf '#!/usr/bin/env bash\nexit 0\n' >"$build/tools/display_check"
cat >"$build/bin/QLV_VU07" <<EOF
#!/usr/bin/env bash
{
  echo "args \$#"
  echo "cwd-files \$(cd "\$(dirname "\$0")" && ls | tr '\n' ' ')"
  echo "projects-env \$QLV_PROJECT_DIR"
  echo "charts-env \$QLV_CHARTS_DIR"
  echo "platform-env \${QT_QPA_PLATFORM-unset}"
} >"$tmp/started"
EOF
chmod +x "$build/tools/display_check" "$build/bin/QLV_VU07"
home=$tmp/home
mkdir -p "$home"
run() {
  rm -f "$tmp/started"
  out=$(cd "$tmp" && env -u XDG_DATA_HOME -u QLV_USAGE_LINE -u SUDO_USER -u QT_QPA_PLATFORM HOME="$home" \
    QLV_BUILD_DIR="$build" "$@" 2>&1)
}
projects=$home/.local/share/qlv/projects

# Words for the engine while a display answers.
printf 'x' >"$tmp/own.TJ2"
for word in l_block "$tmp/own.TJ2"; do
  run bash "$source_dir/tools/run.sh" "$word"
  rc=$?
  [ "$rc" -eq 2 ] || fail "\"$word\" with a display: exit code $rc, not 2"
  grep -q '^usage: .*tools/run.sh \[engine\] \[SAMPLE | PROJECT.TJ2\]' <<<"$out" ||
    fail "\"$word\" with a display: no usage line"
  grep -q 'run engine' <<<"$out" || fail "\"$word\" with a display: run engine not named"
  [ ! -e "$tmp/started" ] || fail "\"$word\" with a display: the main program was started"
  [ ! -e "$projects" ] && [ ! -e "$build/run" ] || fail "\"$word\" with a display: files touched"
done

# The charts the user keeps beside the projects reach the program folder at every start.
mkdir -p "$projects/charts"
echo "30" >"$projects/charts/FAI30.CSV"
echo "45" >"$projects/charts/fai45.csv"
run env SUDO_USER=someone bash "$source_dir/tools/run.sh"
rc=$?
[ "$rc" -eq 0 ] || fail "start: exit code $rc"
started=$(cat "$tmp/started" 2>/dev/null)
grep -qx 'args 0' <<<"$started" || fail "start: the main program was not started without words"
grep -q '^cwd-files .*FAI30.CSV .*fai45.csv' <<<"$started" ||
  fail "start: the charts are not in the program folder: $started"
[ "$(cat "$build/run/program/FAI30.CSV")" = 30 ] || fail "start: FAI30.CSV not copied"
grep -qx "projects-env $projects" <<<"$started" || fail "start: projects folder not handed on"
grep -qx "charts-env $projects/charts" <<<"$started" || fail "start: charts folder not handed on"
# The engine the main program starts inherits its display: its window and END box stay.
grep -qx "platform-env unset" <<<"$started" || fail "start: the main program kept off screen"
grep -qx "projects: $projects" <<<"$out" || fail "start: the projects folder not named"
grep -q "$projects/charts" <<<"$out" || fail "start: the charts folder not named"
grep -q 'sudo drops XDG_DATA_HOME; sudo --preserve-env=XDG_DATA_HOME keeps it' <<<"$out" ||
  fail "start under sudo: the dropped XDG_DATA_HOME not named"
# A chart the user replaced is copied again; without sudo nothing is said about it.
echo "30b" >"$projects/charts/FAI30.CSV"
run bash "$source_dir/tools/run.sh"
[ "$(cat "$build/run/program/FAI30.CSV")" = 30b ] || fail "restart: the new FAI30.CSV not copied"
! grep -q 'sudo' <<<"$out" || fail "start without sudo: sudo named"

# A marker file put where README says is in the program folder at the next start, and gone from
# there once it is taken out of that folder. The line is README's own, ~ the test's home.
marker_line=$(sed -n '/^## Optional commands/,/^## /p' "$source_dir/README.md" | sed -n 's/^    \(touch .*\)$/\1/p')
[ -n "$marker_line" ] || fail "README: no line that puts a marker file in place"
(cd "$tmp" && eval "${marker_line//\~/\"\$home\"}") || fail "README's marker line fails: $marker_line"
marker=$(basename "${marker_line##* }")
# The markers the start puts in place are those of README's table.
readme_markers=$(grep -o '^| `[A-Z_]*\.DAT`' "$source_dir/README.md" | tr -d '|` ' | sort)
script_markers=$(sed -n 's/^marker_files=(\(.*\))$/\1/p' "$source_dir/tools/run.sh" | tr ' ' '\n' | sort)
[ -n "$readme_markers" ] && [ "$readme_markers" = "$script_markers" ] ||
  fail "README's marker files are not those tools/run.sh puts in place" $readme_markers -- $script_markers
echo "x" >"$projects/markers/kntlvrot.dat"
run bash "$source_dir/tools/run.sh"
for m in "$marker" kntlvrot.dat; do
  [ -f "$build/run/program/$m" ] || fail "start: the marker $m is not in the program folder"
done
grep -q "$projects/markers" <<<"$out" || fail "start: the markers folder not named"
rm "$projects/markers/$marker"
run bash "$source_dir/tools/run.sh"
[ ! -e "$build/run/program/$marker" ] || fail "restart: the marker taken out stays in the program folder"
[ -f "$build/run/program/kntlvrot.dat" ] || fail "restart: the marker left in place is gone"
exit "$status"
