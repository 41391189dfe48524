#!/usr/bin/env bash
# Builds the Debian package of the game in Release: build/release/hookwarden_<version>_<arch>.deb
# Checks the menu entry and the AppStream file the package carries before packing.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
packaging_tools=(dpkg-dev librsvg2-bin desktop-file-utils appstream)
missing=()
for p in "${packaging_tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

desktop-file-validate packaging/com.quellmark.hookwarden.desktop
appstreamcli validate --no-net packaging/com.quellmark.hookwarden.metainfo.xml

cmake --preset release -DHOOKWARDEN_BUILD_TESTS=OFF -DHOOKWARDEN_BUILD_BENCH=OFF >/dev/null
cmake --build --preset release --target hookwarden hookwarden-admin hookwarden_icons
(cd build/release && cpack -G DEB)
ls -1 build/release/hookwarden_*.deb
