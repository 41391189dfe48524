#!/usr/bin/env bash
# Installs the Firebase emulators the tests start (tests/emulators: firebase-tools from the
# npm registry, at the version its lock file pins). Skipped when the installed folder
# already matches the lock file. Needs node and npm (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/../tests/emulators"

if ! command -v npm >/dev/null 2>&1; then
  echo "npm is missing: run scripts/install-deps.sh first" >&2
  exit 1
fi

stamp=node_modules/.hookwarden-lock.sha256
wanted=$(sha256sum package-lock.json | cut -d' ' -f1)
if [[ -x node_modules/.bin/firebase && -f $stamp && $(cat "$stamp") == "$wanted" ]]; then
  echo "The Firebase emulators are installed ($(node -p 'require("./node_modules/firebase-tools/package.json").version'))."
  exit 0
fi

echo "Installing the Firebase emulators (npm ci in tests/emulators)"
start=$SECONDS
# An interrupted install leaves no usable folder; npm ci starts from an empty one.
npm ci --no-audit --no-fund
echo "$wanted" >"$stamp"
echo "Installed in $((SECONDS - start)) s: $(du -sh node_modules | cut -f1)"
