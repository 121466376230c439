#!/usr/bin/env bash
# Serves a built page on 127.0.0.1 for a person to open in a browser: the game (build-web/dist)
# by default, or the folder given; PORT picks the port (default 8080).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:-build-web/dist}
if [ ! -f "$dir/index.html" ]; then
  echo "web-serve: $dir has no page; build it with scripts/web-build.sh" >&2
  exit 1
fi
exec node web/tests/static-server.js "$dir" "${PORT:-8080}"
