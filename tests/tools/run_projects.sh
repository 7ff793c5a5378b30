#!/usr/bin/env bash
# tools/run.sh engine PROJECT.TJ2 (what `./qlv.sh run engine PROJECT.TJ2` starts): the user's
# own project is computed where it lies, as the main window's calculation command computes it,
# and a project that the input check or the loader stops is not computed.
#   run_projects.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1
build_dir=$2
. "$(dirname "$0")/script_test.sh"
run() {
  out=$(cd "$tmp/user" && env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY= \
    XDG_DATA_HOME="$tmp/share" QLV_BUILD_DIR="$build_dir" bash "$source_dir/tools/run.sh" "$@" 2>&1)
}

# The caisson sample as a project of the user's, named from the user's folder.
walls=$tmp/user/walls
mkdir -p "$walls"
for ext in TJ2 TB2 TK2 TD2; do cp "$source_dir"/examples/caisson/*."$ext" "$walls/wall.$ext"; done
run engine walls/wall.TJ2
rc=$?
[ "$rc" -eq 0 ] || fail "own project: exit code $rc"
# The program folder as run.sh names it; the runs below that stop early use the same folder.
program=$(sed -n 's/^program folder: //p' <<<"$out" | tail -n 1)
[ -n "$program" ] || fail "own project: no program folder named"
grep -q '^QLVCAL ended normally\.$' <<<"$out" || fail "own project: the engine did not end normally"
# The data path is the project's own, so the exports land beside it.
[ "$(cat "$program/DT_PATH" 2>/dev/null)" = "$walls/wall"$'\r' ] ||
  fail "own project: DT_PATH is \"$(cat "$program/DT_PATH" 2>/dev/null)\""
for f in wall.SIN wall.KSN; do [ -f "$walls/$f" ] || fail "own project: no $f beside it"; done
cmp -s "$program/VNQRES.DAT" "$source_dir/tests/e2e/golden/caisson/program/VNQRES.DAT" ||
  fail "own project: results differ from those of the same data as the caisson sample"

# Rule 1 of the check: none of the four check-pattern flags is on. Line 219 of the conditions
# file holds the number NM of embankment layers; the flags are on line 222 + NM.
nm=$(sed -n 219p "$walls/wall.TJ2" | tr -d '\r')
sed -i "$((222 + nm))s/.*/0,0,0,0\r/" "$walls/wall.TJ2"
run engine "$walls/wall.TJ2"
rc=$?
[ "$rc" -eq 1 ] || fail "check fails: exit code $rc"
grep -q '検討パターンが未設定です。設定を確認して下さい。' <<<"$out" || fail "check fails: no message"
grep -q 'was not computed' <<<"$out" || fail "check fails: not said that nothing was computed"
[ ! -e "$program/mode.flg" ] && [ ! -e "$program/VNQJKN.CAL" ] ||
  fail "check fails: the engine ran or its input was written"

# A project missing one of its files: the message names it among the project's four files, and
# says what writes them; the engine does not run.
for missing in TB2:壁体構成 TK2:検討点 TD2:土圧強度; do
  ext=${missing%%:*}
  for e in TJ2 TB2 TK2 TD2; do cp "$source_dir"/examples/caisson/*."$e" "$walls/wall.$e"; done
  rm "$walls/wall.$ext"
  run engine "$walls/wall.TJ2"
  rc=$?
  [ "$rc" -eq 1 ] || fail "missing $ext: exit code $rc"
  grep -qF "このうち wall.$ext (${missing#*:}) がありません。" <<<"$out" || fail "missing $ext: not named"
  grep -qF 'プロジェクトは同じ名前の4つのファイル' <<<"$out" || fail "missing $ext: the four files not named"
  grep -qF 'メインプログラムでプロジェクトを保存すると' <<<"$out" || fail "missing $ext: what writes it not said"
  [ ! -e "$program/mode.flg" ] || fail "missing $ext: the engine ran"
done
exit "$status"
