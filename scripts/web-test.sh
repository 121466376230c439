#!/usr/bin/env bash
# The browser tests in one command: installs what is missing, builds the WebAssembly prefix
# (cached per machine) and the pages, installs the test packages (npm ci in web/), then runs the
# tests in Debian's chromium. Screenshots of each step land in build-web/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/web-build.sh empty
scripts/web-build.sh game
(cd web && npm ci --no-audit --no-fund)
cd web
exec node --test tests/
