#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ file differs from .clang-format.
# Fix with: clang-format-14 -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=$(command -v clang-format-14 || command -v clang-format || true)
if [[ -z $clang_format ]]; then
  echo "clang-format-14 is missing: run scripts/install-deps.sh" >&2
  exit 2
fi

# Tracked files only, so build trees and scratch files never count.
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.hpp' '*.cc')

# One run over every file; each difference is reported as "FILE:LINE:COL: error: ...".
report=$("$clang_format" --dry-run --Werror "${files[@]}" 2>&1) && status=0 || status=$?
mapfile -t unformatted < <(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u)
if ((status != 0 && ${#unformatted[@]} == 0)); then
  echo "$report" >&2
  exit "$status"
fi

if ((${#unformatted[@]})); then
  echo "${#unformatted[@]} of ${#files[@]} C++ files differ from .clang-format:"
  printf '  %s\n' "${unformatted[@]}"
  echo "Fix with: $clang_format -i FILE..."
  exit 1
fi
echo "All ${#files[@]} C++ files match .clang-format."
