#!/usr/bin/env bash
# Starts the Firebase Authentication emulator by hand, on 127.0.0.1 with a demo project, for
# trying the game or hookwarden --check-backend against it. Stops with Ctrl+C.
#   bash scripts/auth-emulator.sh [PORT]      (default 9099)
# Then, in another terminal:
#   FIREBASE_AUTH_EMULATOR_HOST=127.0.0.1:PORT FIREBASE_API_KEY=any FIREBASE_PROJECT_ID=demo-hookwarden ...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-9099}
project=${HOOKWARDEN_EMULATOR_PROJECT:-demo-hookwarden}

bash "$root/scripts/install-emulators.sh"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat >"$dir/firebase.json" <<JSON
{"emulators": {"auth": {"host": "127.0.0.1", "port": $port},
               "hub": {"host": "127.0.0.1", "port": $((port + 1))},
               "logging": {"host": "127.0.0.1", "port": $((port + 2))},
               "ui": {"enabled": false}}}
JSON
echo "Authentication emulator for project $project on 127.0.0.1:$port (ready when it says so)"
echo "  export FIREBASE_AUTH_EMULATOR_HOST=127.0.0.1:$port"
cd "$dir"
CI=true NO_UPDATE_NOTIFIER=1 XDG_CONFIG_HOME="$dir/config" \
  "$root/tests/emulators/node_modules/.bin/firebase" emulators:start --only auth \
  --project "$project" --config "$dir/firebase.json" --non-interactive
