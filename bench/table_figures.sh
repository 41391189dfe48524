#!/usr/bin/env bash
# The performance table in one run: each figure of the game beside its floor (the bare
# Material window or raw SQLite reads of the same rows), measured in the same run, with the
# ratio and the goal, one line per figure, as a Markdown table.
#
#   bench/table_figures.sh BUILD_DIR [--game PATH] [--store-bench PATH] [--runs N]
#                          [--scale-repeat N] [--players N] [--cache DIR] [--out DIR]
#
# BUILD_DIR holds the benchmarks (build/release: bench_bare_window, bench_local_store,
# bench_scale) and, unless --game names another, the game. For a "before" figure, point
# --game at an older build's game and --store-bench at that build's bench_local_store (the
# store's deliveries are measured in process, so they need the older library): the floors
# stay this build's. --players 0 leaves out the two bench_scale runs (the 100,000-player store
# is made once, under --cache, and takes many minutes the first time). Every child draws
# offscreen; each one's output is kept in --out (default BUILD_DIR/table-figures).
set -euo pipefail

usage() {
    sed -n '6,7p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

[[ $# -ge 1 && -d $1 ]] || usage
build=$(cd "$1" && pwd)
shift
game=$build/src/hookwarden
store_bench=$build/bench/bench_local_store
runs=11
scale_repeat=5
players=100000
cache=$build/bench-scale
out=$build/table-figures
while [[ $# -gt 0 ]]; do
    [[ $# -ge 2 ]] || usage
    case $1 in
    --game) game=$2 ;;
    --store-bench) store_bench=$2 ;;
    --runs) runs=$2 ;;
    --scale-repeat) scale_repeat=$2 ;;
    --players) players=$2 ;;
    --cache) cache=$2 ;;
    --out) out=$2 ;;
    *) usage ;;
    esac
    shift 2
done
bare=$build/bench/bare_window/bench_bare_window
scale=$build/bench/bench_scale

[[ -x /usr/bin/time ]] || { echo "/usr/bin/time is missing: install the Debian package 'time'" >&2; exit 1; }
for program in "$game" "$bare" "$store_bench" "$scale"; do
    [[ -x $program ]] || { echo "$program is missing: build it first (cmake --build --preset release --target bench_scale bench_local_store)" >&2; exit 1; }
done
export QT_QPA_PLATFORM=offscreen
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One start of PROGRAM ARGS... with the data folders of HOME: prints "wall_ms cpu_ms peak_MiB".
# /usr/bin/time gives CPU time and peak memory as wait4 reports them; the wall time is taken
# here in nanoseconds.
timed() {
    local home=$1
    shift
    local t0 t1
    t0=$(date +%s%N)
    XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
        /usr/bin/time -f '%U %S %M' -o "$work/time" "$@" >>"$out/children.log" 2>&1 \
        || { echo "failed: $*" >&2; return 1; }
    t1=$(date +%s%N)
    awk -v ns=$((t1 - t0)) '{ printf "%.1f %.1f %.1f\n", ns / 1e6, ($1 + $2) * 1000, $3 / 1024 }' "$work/time"
}

# The medians of the columns of "wall cpu peak" lines.
medians() {
    local column
    for column in 1 2 3; do
        cut -d' ' -f$column "$1" | sort -g | awk '{ v[NR] = $1 } END { printf "%s ", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
    done
    echo
}

row() { # figure, game's value, floor's value, ratio, goal
    printf '| %s | %s | %s | %s | %s |\n' "$@"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f×", a / b; else printf "–" }'; }

echo "Game: $game"
echo "Floors: $bare, $store_bench; $runs runs of each start, medians"
echo "Load before: $(uptime)"

# Starts, the bare window's runs between the game's so both see the same load.
: >"$out/children.log"
later=$work/later
timed "$later" "$game" --quit-after-first-frame >/dev/null # the first start: the catalogue is imported
for ((i = 0; i < runs; i++)); do
    timed "$work/bare" "$bare" >>"$work/bare-later"
    timed "$later" "$game" --quit-after-first-frame >>"$work/game-later"
    rm -rf "$work/first"
    timed "$work/first" "$game" --quit-after-first-frame >>"$work/game-first"
    timed "$work/bare" "$bare" >>"$work/bare-first"
done
read -r bl_wall bl_cpu bl_peak < <(medians "$work/bare-later")
read -r gl_wall gl_cpu gl_peak < <(medians "$work/game-later")
read -r bf_wall _ _ < <(medians "$work/bare-first")
read -r gf_wall gf_cpu _ < <(medians "$work/game-first")

# The store's deliveries beside raw SQLite reads of the same rows, in the same process.
"$store_bench" --benchmark_filter='^(catalogueOfOneLanguage|answersOfOnePlayerAtOneLevel)/' \
    --benchmark_format=json >"$out/local_store.json" 2>>"$out/children.log"
# Prints "cold_ms raw_ms cold_x_raw" of one benchmark from Google Benchmark's JSON.
store_case() {
    awk -v name="\"$1/" '
        $1 == "\"name\":" { inside = (index($2, name) == 1) }
        inside && $1 ~ /^"(cold_ms|raw_ms|cold_x_raw)":$/ { gsub(/[",:]/, "", $1); gsub(/,/, "", $2); v[$1] = $2 }
        END { if (v["cold_x_raw"] == "") print "– – –"; else printf "%.3f %.3f %.2f\n", v["cold_ms"], v["raw_ms"], v["cold_x_raw"] }' "$out/local_store.json"
}
read -r mail_ms mail_raw mail_x < <(store_case catalogueOfOneLanguage)
read -r ans_ms ans_raw ans_x < <(store_case answersOfOnePlayerAtOneLevel)

# bench_scale: a small store (a usual organisation) and, unless --players 0, the large one.
scale_run() { # players, e-mails per language, output file
    "$scale" --players "$1" --answers-per-player 10 --emails-per-language "$2" --repeat "$scale_repeat" \
        --cache "$cache" --game "$game" --bare "$bare" >"$3" 2>>"$out/children.log"
}
# Prints value and ratio of one line of bench_scale's output: "  <label> <value> <unit> [<ratio> x <floor>]".
scale_figure() {
    awk -v label="$2" 'substr($0, 3, length(label)) == label {
            split(substr($0, 61), f, " "); printf "%s %s\n", f[1], (f[3] == "" ? "-" : f[3]) }' "$1"
}
scale_run 20 0 "$out/scale-small.txt"
read -r small_dash_peak small_dash_x < <(scale_figure "$out/scale-small.txt" "signed-in dashboard: peak memory")
read -r small_dash_wall _ < <(scale_figure "$out/scale-small.txt" "signed-in dashboard: wall")
read -r small_rank_peak _ < <(scale_figure "$out/scale-small.txt" "ranking page: peak memory")
read -r small_bare_peak _ < <(scale_figure "$out/scale-small.txt" "bare window: peak memory")

echo "Load after the starts and the small store: $(uptime)"
echo
row "Figure" "Game" "Floor" "Ratio" "Goal"
row "---" "---" "---" "---" "---"
row "Later start to first frame, signed out: wall" "$gl_wall ms" "$bl_wall ms bare window" "$(ratio "$gl_wall" "$bl_wall")" "≤ 1.3×"
row "Later start to first frame, signed out: CPU" "$gl_cpu ms" "$bl_cpu ms bare window" "$(ratio "$gl_cpu" "$bl_cpu")" "≤ 1.3×"
row "First start (imports the bundled catalogue): wall" "$gf_wall ms (CPU $gf_cpu ms)" "$bf_wall ms bare window" "$(ratio "$gf_wall" "$bf_wall")" "≤ 1.5×"
row "One language's 1,000 e-mails, first delivery" "$mail_ms ms" "$mail_raw ms raw SQLite" "${mail_x}×" "≤ 2×"
row "One player's 25 answers" "$ans_ms ms" "$ans_raw ms raw SQLite" "${ans_x}×" "≤ 2×"
row "Peak memory at the dashboard (signed in, 20 players)" "$small_dash_peak MiB" "$small_bare_peak MiB bare window" "${small_dash_x}×" "≤ 1.5×"
row "Peak memory at start, signed out" "$gl_peak MiB" "$bl_peak MiB bare window" "$(ratio "$gl_peak" "$bl_peak")" "(for reference)"

if [[ $players -gt 0 ]]; then
    scale_run "$players" 1000 "$out/scale-large.txt"
    f=$out/scale-large.txt
    read -r bare_wall _ < <(scale_figure "$f" "bare window: wall")
    read -r bare_peak _ < <(scale_figure "$f" "bare window: peak memory")
    read -r dash_wall dash_x < <(scale_figure "$f" "signed-in dashboard: wall")
    read -r dash_peak dash_peak_x < <(scale_figure "$f" "signed-in dashboard: peak memory")
    read -r rank_open _ < <(scale_figure "$f" "ranking page: from opening it to its frame")
    read -r rank_drawn _ < <(scale_figure "$f" "ranking page: from opening it to its first frame with rows")
    read -r rank_peak rank_peak_x < <(scale_figure "$f" "ranking page: peak memory")
    read -r old_update _ < <(scale_figure "$f" "before: one answer's update, users list bound (CPU)")
    read -r old_update_wall _ < <(scale_figure "$f" "before: one answer's update, users list bound (wall)")
    read -r new_update _ < <(scale_figure "$f" "now: one answer's update, ranking page open (CPU)")
    read -r new_update_wall _ < <(scale_figure "$f" "now: one answer's update, ranking page open (wall)")
    n=$(printf "%'d" "$players" 2>/dev/null || echo "$players")
    row "Signed-in dashboard, $n players: wall" "$dash_wall ms (20 players: $small_dash_wall ms)" "$bare_wall ms bare window" "${dash_x}×" "≤ 1.5 s, same as with 20 players"
    row "Signed-in dashboard, $n players: peak memory" "$dash_peak MiB" "$bare_peak MiB bare window" "${dash_peak_x}×" "≤ 1.5×"
    row "Answer's score update, $n players, interface thread CPU: users list at sign-in" "$old_update ms (wall $old_update_wall ms)" "–" "–" "< 16 ms"
    row "Answer's score update, $n players, interface thread CPU: ranking page's query" "$new_update ms (wall $new_update_wall ms)" "–" "–" "< 16 ms"
    row "Ranking page, $n players: opening it to its first frame with rows" "$rank_drawn ms" "–" "–" "≤ 300 ms"
    row "Ranking page, $n players: opening it until its 300 ms fade has ended" "$rank_open ms" "–" "–" "(fade + the page's work)"
    row "Ranking page, $n players: peak memory" "$rank_peak MiB (20 players: $small_rank_peak MiB)" "$bare_peak MiB bare window" "${rank_peak_x}×" "same as with 20 players"
fi
echo
echo "Load at the end: $(uptime)"
echo "The children's output and bench_scale's full reports are in $out"
