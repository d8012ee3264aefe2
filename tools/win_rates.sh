#!/bin/sh
# Plays levels headless with the test bot (a human-handed one, then one with perfect aim) and prints one line
# per level: win rates, blobs left at the wins, how much of the enemy stood at the losses, and whether
# throwing every blob away still loses. It also draws the lines as a PNG chart of the difficulty curve
# (tools/win_rates_chart.py, with Debian's matplotlib).
#   tools/win_rates.sh BUILD_DIR [FIRST [LAST]]     (levels 0..12 unless given)
# BLOBSIEGE_WINRATE_SEEDS (default 8) and BLOBSIEGE_WINRATE_LOSE_SEEDS (default 2) set the runs per level;
# BLOBSIEGE_WINRATE_JOBS (default: the processor count) how many levels play at once;
# BLOBSIEGE_WINRATE_PNG (default win_rates.png) where the chart goes.
set -eu
build=${1:?usage: tools/win_rates.sh BUILD_DIR [FIRST [LAST]]}
first=${2:-0}
last=${3:-12}
jobs=${BLOBSIEGE_WINRATE_JOBS:-$(nproc)}
png=${BLOBSIEGE_WINRATE_PNG:-win_rates.png}
tools=$(dirname "$0")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
seq "$first" "$last" | xargs -P "$jobs" -I{} sh -c \
    "'$build/blobsiege_tests' --gtest_also_run_disabled_tests --gtest_filter='*LevelWinRates*/{}' \
     > '$out/{}.log' 2>&1 || true"
for level in $(seq "$first" "$last"); do
    grep -h '^level' "$out/$level.log" || echo "level $level: no result (see the test output)"
    grep -h 'Failure' -A2 "$out/$level.log" || true
done | tee "$out/lines"
"$tools/win_rates_chart.py" "$out/lines" "$png" || echo "win_rates: no chart drawn"
