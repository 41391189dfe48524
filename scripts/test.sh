#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/install-emulators.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug
