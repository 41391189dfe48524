#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it on the embedded store.
# Extra arguments go to the game (for example --quit-after-first-frame).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target hookwarden hookwarden-admin
exec build/release/src/hookwarden "$@"
