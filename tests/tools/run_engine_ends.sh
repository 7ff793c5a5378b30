#!/usr/bin/env bash
# tools/run.sh engine when the engine ends badly: an end by a signal is named with the signal (and
# no shell complaint about the missing mode.flg), and what a failed run wrote is listed as what it
# left, not as results; a normal end lists the results, its end said in words. Without XDG_RUNTIME_DIR the engine is
# given a runtime folder of its own, private to the user. The build is a stand-in whose QLVCAL
# writes a report and ends as told; the calculation input is written by the real make_examples.
#   run_engine_ends.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1
build_dir=$(realpath -m "$2")
. "$(dirname "$0")/script_test.sh"

build=$tmp/build
mkdir -p "$build/tools" "$build/bin"
printf '#!/usr/bin/env bash\necho "no display here"\nexit 1\n' >"$build/tools/display_check"
ln -s "$build_dir/tools/make_examples" "$build/tools/make_examples"
# The engine: a report, then the end named in $tmp/end; what it was given goes to $tmp/given.
cat >"$build/bin/QLVCAL" <<EOF
#!/usr/bin/env bash
printf 'report\r\n' >01SHOUSA.PDT
r=\${XDG_RUNTIME_DIR:-}
echo "runtime \$r \$([ -n "\$r" ] && stat -c '%a %u' "\$r")" >"$tmp/given"
echo "files \$(ls | tr '\n' ' ')" >>"$tmp/given"
case "\$(cat "$tmp/end")" in
  kill) kill -9 \$\$ ;;
  fail) printf -- '-1\r\n' >mode.flg; exit 1 ;;
  silent) exit 0 ;;
  *) printf '0\r\n' >mode.flg ;;
esac
EOF
chmod +x "$build/tools/display_check" "$build/bin/QLVCAL"
run() {
  echo "$1" >"$tmp/end"
  shift
  out=$(cd "$tmp" && env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY= XDG_DATA_HOME="$tmp/share" \
    QLV_BUILD_DIR="$build" "$@" bash "$source_dir/tools/run.sh" engine block_wall 2>&1)
}
results_listed() { grep -qE '^written in the program folder|^  reports \(\.PDT\):' <<<"$out"; }
failure_listed() {
  grep -q '^The calculation failed: what it wrote before it stopped is no result\.$' <<<"$out" &&
    listed "  files:" 01SHOUSA.PDT && grep -q '^left beside the data path ' <<<"$out"
}

# Killed: the signal by its number and name, mode.flg missing, said without shell noise.
run kill env -u XDG_RUNTIME_DIR
rc=$?
[ "$rc" -ne 0 ] || fail "killed: exit code 0"
grep -qx 'QLVCAL was ended by signal 9 (SIGKILL) before it finished.' <<<"$out" ||
  fail "killed: the signal is not named"
! grep -qE 'No such file|line [0-9]+:' <<<"$out" || fail "killed: the shell complains"
failure_listed || fail "killed: what it left is not listed as a failed run's"
! results_listed || fail "killed: listed as results"
# The runtime folder of its own: in the run folder, mode 0700, the user's.
runtime=$build/run/runtime-$(id -u)
grep -qx "runtime $runtime 700 $(id -u)" "$tmp/given" ||
  fail "no runtime folder of its own" "$(cat "$tmp/given")"

# A stop of the engine's own (mode.flg -1, exit code 1).
run fail env
rc=$?
[ "$rc" -eq 1 ] || fail "engine stop: exit code $rc"
grep -qx 'QLVCAL stopped (exit code 1).' <<<"$out" || fail "engine stop: the end is not said"
failure_listed || fail "engine stop: what it left is not listed as a failed run's"
! results_listed || fail "engine stop: listed as results"

# A normal end lists its results; a runtime folder that is set is handed on as it is. The marker
# files kept in the projects folder's markers are in the engine's folder (it reads SETKSNZR.DAT).
mkdir -m 0700 "$tmp/own-runtime"
mkdir -p "$tmp/share/qlv/projects/markers"
touch "$tmp/share/qlv/projects/markers/SETKSNZR.DAT"
run ok env XDG_RUNTIME_DIR="$tmp/own-runtime"
rc=$?
[ "$rc" -eq 0 ] || fail "normal end: exit code $rc"
grep -qx 'QLVCAL ended normally.' <<<"$out" || fail "normal end: the end is not said"
# What a person reads: no empty line, and the completion code only where it says something more.
! grep -qx '' <<<"$out" && ! grep -q 'mode\.flg:' <<<"$out" || fail "normal end: an empty line or a mode.flg line"
listed "  reports (.PDT):" 01SHOUSA.PDT || fail "normal end: the report not listed"
! grep -q 'failed' <<<"$out" || fail "normal end: said to have failed"
grep -q "^runtime $tmp/own-runtime " "$tmp/given" || fail "the set runtime folder was replaced"
grep -q '^files .*SETKSNZR.DAT' "$tmp/given" || fail "the marker is not in the engine's folder"

# An exit code 0 without the completion code of a normal end: both are named.
run silent env
grep -qx 'QLVCAL ended with exit code 0, its completion code (mode.flg) missing.' <<<"$out" ||
  fail "exit code 0 without mode.flg: not said"
exit "$status"
