#!/usr/bin/env bash
# Installs what building, running and testing Hookwarden needs on Debian 12.
# Safe to run again: packages already present are skipped.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ca-certificates ccache
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-svg-dev
  libqt6sql6-sqlite libqt6svg6 libqt6opengl6-dev libgl-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-shapes
  qml6-module-qtqml-workerscript qml6-module-qttest qml6-module-qtquick-dialogs
  qml6-module-qt-labs-platform qml6-module-qtqml
  qcoro-qt6-dev libsodium-dev libsqlite3-dev libbenchmark-dev qtkeychain-qt6-dev
  clang-14 clang-format-14 clang-tidy-14
  fonts-dejavu-core fonts-manrope fonts-ipafont-gothic fonts-material-design-icons-iconfont
  libgl1-mesa-dri xvfb xauth
  libgmime-3.0-dev chromium
)

# The tests run the Firebase Authentication emulator (npm's firebase-tools, installed by
# scripts/install-emulators.sh). Debian's nodejs and npm are taken only where no node is
# installed: a newer Node from elsewhere is kept.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "All build and test packages are installed."
fi
