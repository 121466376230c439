#!/usr/bin/env bash
# The generator's rows over its dictionary (the allow list): generates the pack's hidden words
# with seeds 1 and 7 and prints the share of rows in wamerican-small and the counts of inflected
# forms, abbreviations, Roman numerals and blocked words. Needs a build in BUILD_DIR (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t hidden < <(awk -F'\t' '!/^#/ && $1 ~ /^[0-9]+$/ && $1 > 0 { print $2 }' assets/content/puzzles.tsv)
echo "${#hidden[@]} hidden words from assets/content/puzzles.tsv"
for seed in 1 7; do
  "$BUILD_DIR/tools/puzzlegen" --seed "$seed" --out "$work/$seed" -- "${hidden[@]}" 2>/dev/null >/dev/null
done
"$BUILD_DIR/tools/allowlist" --block assets/wordlist-exclude.txt --review assets/content/offensive-review.tsv \
  --measure "$work/1/Assets/Levels/Levels.csv" "$work/7/Assets/Levels/Levels.csv"
