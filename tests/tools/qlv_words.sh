#!/usr/bin/env bash
# ./qlv.sh refuses wrong words before it installs or builds anything, and tools/setup.sh waits
# while another program holds the package lock instead of giving up. The package and build
# commands are stubs first on PATH that record every call.
#   qlv_words.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
fail() {
  echo "$1"
  shift
  printf '  %s\n' "$@"
  status=1
}

# stub NAME BODY: a command that records its words in $tmp/calls, then runs BODY.
stubs=$tmp/stubs
mkdir "$stubs"
stub() {
  printf '#!/usr/bin/env bash\necho "%s $*" >> "%s/calls"\n%s\n' "$1" "$tmp" "$2" >"$stubs/$1"
  chmod +x "$stubs/$1"
}
# Nothing installed; every package and build command fails, so an accepted word ends early.
for c in apt-get dpkg-query cmake ctest sudo locale-gen; do stub "$c" 'exit 1'; done
stub locale 'echo de_DE.utf8'

# A project beside the caller, named relative to the caller's folder.
mkdir -p "$tmp/user/walls"
cp "$source_dir"/examples/caisson/*.TJ2 "$tmp/user/walls/wall.TJ2"
qlv() {
  : >"$tmp/calls"
  (cd "$tmp/user" && env -u SUDO_UID PATH="$stubs:$PATH" bash "$source_dir/qlv.sh" "$@" \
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
  "test extra"
  ""
  "bogus"
)
# Each case is a command line as a shell reads it.
for words in "${refused[@]}"; do
  eval "argv=($words)"
  qlv "${argv[@]}"
  rc=$?
  [ "$rc" -eq 2 ] || fail "\"$words\": exit code $rc, not 2" "$(cat "$tmp/out")"
  grep -q "usage: .*qlv.sh run \[engine\] \[SAMPLE | PROJECT.TJ2\] | test" "$tmp/out" ||
    fail "\"$words\": no usage message" "$(cat "$tmp/out")"
  [ ! -s "$tmp/calls" ] || fail "\"$words\": called before refusing" "$(head -n 3 "$tmp/calls")"
done

# Accepted words go on to the package check (the stubs end them there).
accepted=("run" "run block_wall" "run engine coverage" "run engine walls/wall.TJ2" "test")
for words in "${accepted[@]}"; do
  eval "argv=($words)"
  qlv "${argv[@]}"
  rc=$?
  [ "$rc" -ne 2 ] || fail "\"$words\": refused" "$(cat "$tmp/out")"
  grep -q '^dpkg-query ' "$tmp/calls" || fail "\"$words\": no package check" "$(cat "$tmp/out")"
done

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
