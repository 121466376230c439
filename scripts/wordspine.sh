#!/usr/bin/env bash
# Shared helper behind `make play` and `make test`: installs what is missing from Debian's
# packages, configures and builds, then plays or tests (the tests end with the package's,
# scripts/package.sh test, and the web page's in a browser, scripts/web-test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build}
JOBS=$(nproc 2>/dev/null || echo 2)

PACKAGES=(cmake make g++ pkg-config nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
          scowl wordnet-base mythes-en-us wamerican-small fonts-dejavu-core libfontconfig-dev libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev)

. scripts/install-missing.sh

build() {
  install_missing "${PACKAGES[@]}"
  cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$BUILD_DIR" -j "$JOBS"
}

case "${1:-}" in
  play)
    shift
    build
    exec "$BUILD_DIR/wordspine" "$@"
    ;;
  test)
    # The tests' builds make warnings errors: this one, the package's and the page's.
    export WORDSPINE_WERROR=ON
    build -DWORDSPINE_WERROR=ON
    ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS"
    # The Debian package and an install under a prefix, each a Release build of its own.
    scripts/package.sh test
    # The web page in a real browser: the WebAssembly prefix is built once per machine.
    scripts/web-test.sh
    ;;
  build)
    build
    ;;
  *)
    echo "usage: $0 play|test|build" >&2
    exit 2
    ;;
esac
