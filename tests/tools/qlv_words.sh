#!/usr/bin/env bash
# ./qlv.sh refuses wrong words, and a QLV_ENGINE_ANSWER that names no answer, before it installs
# or builds anything, hands the words it takes on to tools/run.sh as that script needs them (a
# project as an absolute path to a readable .TJ2 or .TJK file), and tools/setup.sh waits while another program holds the package lock instead of
# giving up. The scripts run in a copy of the checkout whose tools/run.sh records its words; the
# package and build commands are stubs first on PATH that record every call.
#   qlv_words.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
. "$(dirname "$0")/script_test.sh"

# stub NAME BODY: a command that records its words in $tmp/calls, then runs BODY.
stubs=$tmp/stubs
mkdir "$stubs"
stub() {
  printf '#!/usr/bin/env bash\necho "%s $*" >> "%s/calls"\n%s\n' "$1" "$tmp" "$2" >"$stubs/$1"
  chmod +x "$stubs/$1"
}
# Every package is there and every build step succeeds, so an accepted word reaches tools/run.sh.
stub dpkg-query 'echo "install ok installed"'
for c in apt-get sudo locale-gen; do stub "$c" 'exit 1'; done
for c in cmake ctest; do stub "$c" 'exit 0'; done
stub locale 'echo de_DE.utf8'

# The checkout: the scripts and samples as they are, tools/run.sh a recorder.
tree=$tmp/tree
mkdir -p "$tree/tools"
cp "$source_dir/qlv.sh" "$tree/"
cp "$source_dir/tools/run_words.sh" "$source_dir/tools/setup.sh" "$tree/tools/"
cp -r "$source_dir/examples" "$tree/"
printf '#!/usr/bin/env bash\n{ printf "%%s\\n" "run.sh $*"; echo "build $QLV_BUILD_DIR"; } >> "%s/calls"\n' \
  "$tmp" >"$tree/tools/run.sh"

# Projects beside the caller, named relative to the caller's folder.
mkdir -p "$tmp/user/walls"
cp "$source_dir"/examples/caisson/*.TJ2 "$tmp/user/walls/wall.TJ2"
cp "$source_dir"/examples/caisson/*.TJ2 "$tmp/user/walls/old.TJK"
cp "$source_dir"/examples/caisson/*.TJ2 "$tmp/user/walls/locked.TJ2"
chmod 000 "$tmp/user/walls/locked.TJ2"
# Root reads every file: the unreadable file is tried by a user it is unreadable to.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chmod -R a+rX "$tmp/tree" "$tmp/stubs" "$tmp/user/walls/wall.TJ2"
  chmod a+rx "$tmp" "$tmp/user" "$tmp/user/walls"
fi
qlv() {
  : >"$tmp/calls"
  chmod a+w "$tmp/calls"
  (cd "$tmp/user" && env -u SUDO_UID PATH="$stubs:$PATH" "$@" bash "$tree/qlv.sh" "${words[@]}" \
    >"$tmp/out" 2>&1)
}

refused=(
  "run nosuch"
  "run caisson/"
  "run catalog"
  "run caisson extra"
  "run engine caisson extra"
  "run engine nosuch"
  "run engine ''"
  "run missing.TJ2"
  "run engine walls/missing.tj2"
  "run engine walls"
  "run ../examples/caisson"
  "run engine walls/locked.TJ2"
  "run walls/locked.TJ2"
  "test extra"
  ""
  "bogus"
)
# Each case is a command line as a shell reads it.
for line in "${refused[@]}"; do
  eval "words=($line)"
  qlv "${as_user[@]}"
  rc=$?
  [ "$rc" -eq 2 ] || fail "\"$line\": exit code $rc, not 2" "$(cat "$tmp/out")"
  grep -q "usage: .*qlv.sh run \[engine\] \[SAMPLE | PROJECT.TJ2\] | test" "$tmp/out" ||
    fail "\"$line\": no usage message" "$(cat "$tmp/out")"
  [ ! -s "$tmp/calls" ] || fail "\"$line\": called before refusing" "$(head -n 3 "$tmp/calls")"
done

# Accepted words go through the package check and the build to tools/run.sh, which gets them
# normalised: a project as the absolute path of its file, a default left to run.sh.
walls=$(cd "$tmp/user/walls" && pwd -P)
accepted=(
  "run|run.sh "
  "run block_wall|run.sh block_wall"
  "run engine|run.sh engine"
  "run engine coverage|run.sh engine coverage"
  "run engine walls/wall.TJ2|run.sh engine $walls/wall.TJ2"
  "run engine ./walls/../walls/old.TJK|run.sh engine $walls/old.TJK"
  "run walls/wall.TJ2|run.sh $walls/wall.TJ2"
  "test|"
)
for case in "${accepted[@]}"; do
  line=${case%%|*}
  want=${case#*|}
  eval "words=($line)"
  qlv
  rc=$?
  [ "$rc" -eq 0 ] || fail "\"$line\": exit code $rc" "$(cat "$tmp/out")"
  grep -q '^dpkg-query ' "$tmp/calls" || fail "\"$line\": no package check" "$(cat "$tmp/out")"
  got=$(grep '^run.sh' "$tmp/calls")
  [ "$got" = "$want" ] || fail "\"$line\": tools/run.sh got \"$got\", not \"$want\"" \
    "$(cat "$tmp/calls")"
  if [ -n "$want" ]; then
    grep -qx "build $tree/build" "$tmp/calls" ||
      fail "\"$line\": tools/run.sh not sent to the build just made" "$(cat "$tmp/calls")"
  fi
done

# QLV_ENGINE_ANSWER: a value naming no answer is refused before anything is installed or built,
# naming the value and the words it takes; the terminal's words in any case, and an empty value,
# go through to tools/run.sh. The tests do not read it.
for value in maybe ok "y es" "yes please"; do
  words=(run engine)
  qlv QLV_ENGINE_ANSWER="$value"
  rc=$?
  [ "$rc" -eq 2 ] || fail "QLV_ENGINE_ANSWER=\"$value\": exit code $rc, not 2" "$(cat "$tmp/out")"
  grep -qF "QLV_ENGINE_ANSWER is \"$value\", which names no answer." "$tmp/out" ||
    fail "QLV_ENGINE_ANSWER=\"$value\": the value not named" "$(cat "$tmp/out")"
  grep -qF "yes (y, はい), no (n, いいえ) or cancel (c, キャンセル)" "$tmp/out" ||
    fail "QLV_ENGINE_ANSWER=\"$value\": the words it takes not named" "$(cat "$tmp/out")"
  [ ! -s "$tmp/calls" ] || fail "QLV_ENGINE_ANSWER=\"$value\": called before refusing" \
    "$(head -n 3 "$tmp/calls")"
done
for value in YES はい N Cancel "" " "; do
  words=(run engine)
  qlv QLV_ENGINE_ANSWER="$value"
  rc=$?
  [ "$rc" -eq 0 ] && grep -qx 'run.sh engine' "$tmp/calls" ||
    fail "QLV_ENGINE_ANSWER=\"$value\": refused ($rc)" "$(cat "$tmp/out")"
done
words=(test)
qlv QLV_ENGINE_ANSWER=maybe
rc=$?
[ "$rc" -eq 0 ] || fail "test with QLV_ENGINE_ANSWER=maybe: exit code $rc" "$(cat "$tmp/out")"

# The package lock: "update" finds the lists locked twice, then gets them; a failure of another
# kind ends the set-up at once.
stub apt-get "$(
  cat <<EOF
case " \$* " in
  *" update "*)
    n=\$(grep -c ' update ' "$tmp/calls")
    if [ "\$(cat "$tmp/mode")" = locked ] && [ "\$n" -le 2 ]; then
      echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
      echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
      exit 100
    fi
    if [ "\$(cat "$tmp/mode")" = broken ]; then
      echo "E: The repository 'http://deb.example/ bookworm Release' does not have a Release file." >&2
      exit 100
    fi
    ;;
esac
exit 0
EOF
)"
stub sudo 'exec "$@"'
stub sleep 'exit 0'
# Nothing installed now.
stub dpkg-query 'exit 1'
setup() {
  echo "$1" >"$tmp/mode"
  : >"$tmp/calls"
  env PATH="$stubs:$PATH" bash "$source_dir/tools/setup.sh" >"$tmp/out" 2>&1
}
setup locked
rc=$?
calls=$(grep -v '^sudo ' "$tmp/calls")
[ "$rc" -eq 0 ] || fail "locked package lists: exit code $rc" "$(cat "$tmp/out")"
[ "$(grep -c '^apt-get .*update' <<<"$calls")" -eq 3 ] ||
  fail "locked package lists: update not tried again until the lock was free" "$calls"
[ "$(grep -c '^sleep ' <<<"$calls")" -eq 2 ] || fail "locked package lists: no wait between" "$calls"
install=$(grep '^apt-get .*install' <<<"$calls")
grep -q 'install .*fonts-ipafont-gothic' <<<"$install" || fail "no install after the wait" "$calls"
# apt-get waits for the dpkg lock itself when given a time.
grep -q -- '-o DPkg::Lock::Timeout=[1-9]' <<<"$install" ||
  fail "the install does not wait for the dpkg lock" "$install"

setup broken
rc=$?
[ "$rc" -ne 0 ] || fail "broken repository: set-up ended normally" "$(cat "$tmp/out")"
grep -q "does not have a Release file" "$tmp/out" || fail "apt's message not shown" "$(cat "$tmp/out")"
! grep -q '^sleep ' "$tmp/calls" || fail "waited on a failure that is no lock" "$(cat "$tmp/calls")"
! grep -q '^apt-get .*install' "$tmp/calls" || fail "installed after a failed update" "$(cat "$tmp/calls")"
exit "$status"
