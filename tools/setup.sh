#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmark need; does nothing when
# all are present.
set -euo pipefail
# clang and its runtime libraries (libFuzzer) build the fuzz targets of tests/fuzz; hyperfine and
# time serve the benchmark; python3-ezdxf reads back the DXF drawings in the converter tests and
# poppler-utils the viewer's PDF pages. The windows are drawn in the IPA Gothic and Mincho faces
# with Qt's own Japanese texts for the standard buttons and dialogs; the engine's message boxes
# draw their Greek letters in DejaVu Sans, whose ψ the Gothic face would draw like φ; ccache
# speeds up rebuilds; clang-format keeps the layout of the sources, which a test checks.
# libxcb1-dev (with libXau) and pkg-config build the X display check program; xvfb is the real X
# server its tests ask.
pkgs=(cmake ninja-build g++ qt6-base-dev libxcb1-dev pkg-config libgtest-dev libgmock-dev fonts-ipafont-gothic
  fonts-ipafont-mincho fonts-dejavu-core qt6-translations-l10n locales hyperfine time clang libclang-rt-dev
  python3-ezdxf poppler-utils ccache clang-format xvfb)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A fresh machine often runs its own package updates at boot. apt-get waits for the dpkg lock
# when told to, but "update" gives up at once on the lock of the package lists: that one is
# tried again every 5 s, for at most 10 minutes.
apt_get() {
  local err waited=0 rc
  err=$(mktemp)
  while :; do
    rc=0
    $SUDO env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout=600 "$@" 2>"$err" || rc=$?
    if [ "$rc" -ne 0 ] && [ "$waited" -lt 600 ] && grep -q 'Could not get lock' "$err"; then
      [ "$waited" -gt 0 ] || echo "Another program is installing packages; waiting for it ..." >&2
      sleep 5
      waited=$((waited + 5))
      continue
    fi
    cat "$err" >&2
    rm -f "$err"
    return "$rc"
  done
}
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
  apt_get update -qq
  apt_get install -y -qq "${missing[@]}"
fi
# A locale with a decimal comma lets the tests show that numbers ignore the process locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$'; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
  if [ -f /etc/locale.gen ]; then
    $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    $SUDO locale-gen >/dev/null 2>&1 || true
  fi
fi
