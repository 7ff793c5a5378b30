#!/usr/bin/env bash
# Set-up, build and run of the quay-wall design system.
#   ./qlv.sh run [SAMPLE]   install what is missing, build, start the main program in a fresh
#                           program folder with the sample projects (without a display: the
#                           engine on SAMPLE, default caisson)
#   ./qlv.sh run engine [SAMPLE]  the same build, then the engine alone on SAMPLE
#   ./qlv.sh test           install what is missing, build with sanitizers, run every test
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc 2>/dev/null || echo 2)

case "${1:-}" in
  run)
    bash tools/setup.sh
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$jobs"
    exec bash tools/run.sh "${@:2}"
    ;;
  test)
    bash tools/setup.sh
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQLV_TESTS=ON -DQLV_SANITIZE=ON >/dev/null
    cmake --build build-test -j "$jobs"
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-test --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: $0 run [engine] [SAMPLE] | test" >&2
    exit 2
    ;;
esac
