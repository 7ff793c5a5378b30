#!/usr/bin/env bash
# Runs the most complete program there is, in a fresh copy of the program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d /tmp/qlv-run-XXXXXX)
cp -r build/bin/. "$work/"
echo "program folder: $work"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then export QT_QPA_PLATFORM=offscreen; fi
cd "$work"
set +e
./QLVCAL
rc=$?
set -e
echo "QLVCAL exit code: $rc, mode.flg: $(tr -d '\r\n' < mode.flg 2>/dev/null || echo missing)"
echo "files written in $work:"
ls -1 "$work"
