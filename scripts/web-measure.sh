#!/usr/bin/env bash
# Reports the figures of a built page folder (default build-web/empty; build-web/dist for the
# game), one line each: what a phone downloads (html, js, wasm and data, each gzipped -9, summed),
# the same uncompressed, and the time to the first drawn frame in headless chromium (median of
# RUNS fresh loads, default 5).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:-build-web/empty}
runs=${RUNS:-5}
if [ ! -f "$dir/index.html" ]; then
  echo "web-measure: $dir has no page; build it with scripts/web-build.sh" >&2
  exit 1
fi

gz_total=0 raw_total=0 parts=()
for f in "$dir"/index.html "$dir"/*.js "$dir"/*.wasm "$dir"/*.data; do
  [ -f "$f" ] || continue
  gz=$(gzip -9 -c "$f" | wc -c)
  raw=$(wc -c <"$f")
  gz_total=$((gz_total + gz))
  raw_total=$((raw_total + raw))
  parts+=("$(basename "$f") $gz")
done
joined=$(printf ' + %s' "${parts[@]}")
echo "transfer size: $gz_total bytes gzipped -9 (${joined:3})"
echo "uncompressed size: $raw_total bytes"

[ -d web/node_modules/playwright-core ] || (cd web && npm ci --no-audit --no-fund >&2)
node web/tests/measure-first-frame.js "$dir" "$runs"
