#!/usr/bin/env bash
# Set-up, build and run of the quay-wall design system (the words are in README.md).
#   ./qlv.sh run [SAMPLE | PROJECT.TJ2]         build, then tools/run.sh: the main program, or
#                                               without a display the engine on SAMPLE/PROJECT
#   ./qlv.sh run engine [SAMPLE | PROJECT.TJ2]  build, then the engine alone (tools/run.sh engine)
#   ./qlv.sh test                               build with sanitizers (build-test/), run CTest
# The words, and QLV_ENGINE_ANSWER for run, are checked before anything is installed or built
# (tools/run_words.sh); a word that names what the engine computes is refused by tools/run.sh
# after the build when a display answers, since the main program opens no file named on its
# command line.
# tools/setup.sh installs the missing packages (waiting for the package lock as a fresh
# machine's own updates hold it). Under sudo the packages are installed as root and the rest
# runs as the user who called sudo, in that user's checkout, so the build folders and the
# projects stay theirs: a build folder an earlier run as root left behind is given back (chown)
# first. sudo clears the environment, so XDG_DATA_HOME is lost unless kept with
# sudo --preserve-env=XDG_DATA_HOME. Two runs at once share the build folder: the second build
# waits for the first.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tools/run_words.sh"

usage() {
  run_usage "$0" >&2
  exit 2
}

command=${1:-}
case "$command" in
  run)
    parse_run_words "${@:2}" || usage
    check_answer_variable || exit 2
    words=(run "${run_words[@]}")
    ;;
  test)
    [ $# -eq 1 ] || { echo "too many words: ${*:2}" >&2; usage; }
    words=(test)
    ;;
  *)
    usage
    ;;
esac
cd "$here"

# Called through sudo by another user: install as root, then go on as that user in a checkout of
# theirs (a build folder left by an earlier run as root is given back first).
caller=
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_UID:-}" ] && [ "$SUDO_UID" != 0 ] &&
  [ "$(stat -c %u .)" = "$SUDO_UID" ]; then
  caller=$(getent passwd "$SUDO_UID") || caller=
fi
if [ -n "$caller" ]; then
  bash tools/setup.sh
  group=${SUDO_GID:-$(cut -d: -f4 <<<"$caller")}
  for d in build build-test; do
    if [ -e "$d" ]; then chown -R "$SUDO_UID:$group" "$d"; fi
  done
  user=$(cut -d: -f1 <<<"$caller")
  home=$(cut -d: -f6 <<<"$caller")
  runtime=/run/user/$SUDO_UID
  [ -d "$runtime" ] || runtime=
  exec setpriv --reuid="$SUDO_UID" --regid="$group" --init-groups \
    env HOME="$home" USER="$user" LOGNAME="$user" ${runtime:+XDG_RUNTIME_DIR="$runtime"} \
    bash "$here/qlv.sh" "${words[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
bash tools/setup.sh
case "$command" in
  run)
    mkdir -p build
    exec {build_lock}>build/.qlv-build.lock
    flock "$build_lock"
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$jobs"
    exec {build_lock}>&-
    QLV_USAGE_LINE=$(run_usage "$0" | head -n 1) QLV_BUILD_DIR=$here/build \
      exec bash tools/run.sh "${run_words[@]}"
    ;;
  test)
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQLV_TESTS=ON -DQLV_SANITIZE=ON \
      -DQLV_WERROR=ON >/dev/null
    cmake --build build-test -j "$jobs"
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-test --output-on-failure -j "$jobs"
    ;;
esac
