#!/usr/bin/env bash
# tools/run.sh engine PROJECT.TJ2 on a project in a read-only folder (a read-only mount: a CD, a
# USB stick, a share): before anything is computed the run says that the folder cannot take the
# exports and to copy the four files into the projects folder, which it names, and ends with exit
# code 1. A project whose export file is read-only in a writable folder fails in the engine: the
# run lists what it left as the output of a failed run, not as results.
# The folders are made read-only by read-only bind mounts in a mount namespace of the test (root
# passes over the mode bits, so chmod would show nothing under CI, which runs as root). A user who
# may not make a mount namespace gets the mode bits, which do hold them.
#   run_read_only.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1
build_dir=$(realpath -m "$2")
. "$(dirname "$0")/script_test.sh"

# How "ro [PATH...] -- COMMAND" runs COMMAND with each PATH read-only.
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
  namespace=(unshare -m)
elif [ "$(id -u)" -ne 0 ] && unshare -rm true 2>/dev/null; then
  namespace=(unshare -rm)
elif [ "$(id -u)" -ne 0 ]; then
  namespace=()
else
  echo "skipped: running as root without a mount namespace (unshare -m), nothing can be made" \
    "read-only for this user"
  exit 77
fi
ro() {
  local paths=()
  while [ "$1" != -- ]; do
    paths+=("$1")
    shift
  done
  shift
  if [ ${#paths[@]} -eq 0 ]; then
    "$@"
  elif [ ${#namespace[@]} -eq 0 ]; then
    chmod a-w "${paths[@]}"
    "$@"
    local rc=$?
    chmod u+w "${paths[@]}"
    return "$rc"
  fi
  "${namespace[@]}" bash -c 'while [ "$1" != -- ]; do mount --bind -o ro "$1" "$1" || exit 99; shift
    done; shift; exec "$@"' _ "${paths[@]}" -- "$@"
}
projects=$tmp/share/qlv/projects
# run PROJECT.TJ2 [PATH...]: the engine run on the project, with each PATH read-only.
run() {
  local project=$1
  shift
  out=$(cd "$tmp/user" && ro "$@" -- env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY= \
    XDG_DATA_HOME="$tmp/share" QLV_BUILD_DIR="$build_dir" bash "$source_dir/tools/run.sh" engine \
    "$project" 2>&1)
  rc=$?
  [ "$rc" -ne 99 ] || fail "$* could not be made read-only"
}
mkdir -p "$tmp/user/cd"
for ext in TJ2 TB2 TK2 TD2; do
  cp "$source_dir"/examples/caisson/*."$ext" "$tmp/user/cd/wall.$ext"
done

# The whole folder read-only.
run cd/wall.TJ2 "$tmp/user/cd"
[ "$rc" -eq 1 ] || fail "read-only folder: exit code $rc"
grep -qF "The project's folder $tmp/user/cd cannot take the exports" <<<"$out" ||
  fail "read-only folder: not said that it cannot take the exports"
copy="Copy the files wall.TJ2, wall.TB2, wall.TK2 and wall.TD2 into the projects folder $projects"
grep -qF "$copy" <<<"$out" || fail "read-only folder: not said what to copy where"
grep -qF "  ./qlv.sh run engine \"$projects/wall.TJ2\"" <<<"$out" ||
  fail "read-only folder: the command for the copy not shown"
grep -q 'was not computed' <<<"$out" || fail "read-only folder: not said that nothing was computed"
! grep -qE 'QLVCAL|written|cannot write|オープンできません' <<<"$out" ||
  fail "read-only folder: the engine ran"
# The copy the run asks for computes (so the advice holds).
mkdir -p "$projects"
cp "$tmp/user/cd"/wall.* "$projects/"
run "$projects/wall.TJ2"
[ "$rc" -eq 0 ] || fail "the copy in the projects folder: exit code $rc"
[ -f "$projects/wall.SIN" ] || fail "the copy in the projects folder: no wall.SIN beside it"

# The folder writable, its export wall.SIN read-only: the engine computes and fails at the export.
touch "$tmp/user/cd/wall.SIN"
run cd/wall.TJ2 "$tmp/user/cd/wall.SIN"
[ "$rc" -ne 0 ] || fail "read-only export: exit code 0"
grep -q '^The calculation failed: what it wrote before it stopped is no result\.$' <<<"$out" ||
  fail "read-only export: not said that the run failed"
listed "  files:" 01SKJKN.PDT || fail "read-only export: what it left is not listed"
! grep -qE '^written|^  reports \(\.PDT\):' <<<"$out" || fail "read-only export: listed as results"
exit "$status"
