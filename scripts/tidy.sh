#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy's checks) over the project's own sources and fails on any
# finding. It reads the compile commands of a configured and built tree, because sources
# include files the build generates (moc output, the version header):
#   cmake --preset clang && cmake --build --preset clang && bash scripts/tidy.sh
# Usage: scripts/tidy.sh [BUILD_DIR] [FILE_REGEX]   (default build/clang, every source)
# TIDY_JOBS sets how many files are checked at once (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd -P)
build_dir=${1:-build/clang}
file_filter=${2:-}
jobs=${TIDY_JOBS:-$(nproc)}

clang_tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [[ -z $clang_tidy ]]; then
  echo "clang-tidy-14 is missing: run scripts/install-deps.sh" >&2
  exit 2
fi
if [[ ! -f $build_dir/compile_commands.json ]]; then
  echo "$build_dir/compile_commands.json is missing: configure and build first" \
    "(cmake --preset clang && cmake --build --preset clang)" >&2
  exit 2
fi

# Our own translation units: everything under the source folders, nothing the build
# generated (moc, QML type registrations, resources), which lives under build/.
mapfile -t files < <(python3 - "$build_dir/compile_commands.json" "$root" "$file_filter" <<'PY'
import json, os, re, sys
db, root, pattern = sys.argv[1], sys.argv[2], sys.argv[3]
own = re.compile('^' + re.escape(root) + '/(src|tools|tests|bench)/')
wanted = re.compile(pattern) if pattern else None
seen = set()
for entry in json.load(open(db)):
    path = os.path.realpath(os.path.join(entry['directory'], entry['file']))
    if own.match(path) and (wanted is None or wanted.search(path)) and path not in seen:
        seen.add(path)
        print(path)
PY
)
if ((${#files[@]} == 0)); then
  echo "No sources to check in $build_dir/compile_commands.json" >&2
  exit 2
fi

# Findings in our own headers count too; headers the build generates and system headers
# do not.
header_filter="^$(printf '%s' "$root" | sed 's/[][\.*^$+?(){}|]/\\&/g')/(src|tools|tests|bench)/"
out_dir=$(mktemp -d)
trap 'rm -rf "$out_dir"' EXIT

echo "clang-tidy: ${#files[@]} files from $build_dir, $jobs at a time"
export clang_tidy build_dir header_filter out_dir
# Each file's report goes to a file of its own so parallel runs never interleave.
# -Wno-unknown-warning-option: a GCC build's commands may carry flags clang does not know.
printf '%s\0' "${files[@]}" | xargs -0 -P "$jobs" -n 1 bash -c '
  log="$out_dir/$(printf "%s" "$1" | md5sum | cut -c1-16).log"
  if ! "$clang_tidy" -p "$build_dir" --quiet --header-filter="$header_filter" \
      --extra-arg=-Wno-unknown-warning-option "$1" >"$log" 2>&1; then
    mv "$log" "$log.failed"
  fi' _ || true

# A header's finding is reported once per file including it; count each place once.
shopt -s nullglob
failed=("$out_dir"/*.failed)
findings=$(cat "$out_dir"/*.log "$out_dir"/*.failed /dev/null |
  grep -E '^/[^ ]+:[0-9]+:[0-9]+: (warning|error): ' | sort -u || true)
if ((${#failed[@]})); then
  echo "$findings"
  echo
  count=$(grep -c . <<<"$findings" || true)
  echo "clang-tidy: $count findings; ${#failed[@]} of ${#files[@]} files failed." \
    "Fix them, or for a false positive add // NOLINT(check-name): reason"
  # A file that failed without a finding failed to parse: show what clang said.
  for f in "${failed[@]}"; do
    grep -qE ': (warning|error): .*\[[a-z-]+.*\]$' "$f" || cat "$f"
  done
  exit 1
fi
echo "clang-tidy: no findings in ${#files[@]} files."
