#!/usr/bin/env bash
# Builds the browser pages with Debian's emscripten against the cached SDL2 prefix (web-deps.sh):
#   scripts/web-build.sh empty   the empty comparison page -> build-web/empty/
#   scripts/web-build.sh game    the game page             -> build-web/dist/
# Each output folder holds index.html and the page's files, ready to serve (see publish below).
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS=${JOBS:-4}
[ "$JOBS" -gt 4 ] && JOBS=4
BUILD_TYPE=${WEB_BUILD_TYPE:-MinSizeRel}  # phones pay for every byte; the game needs little speed

fail() { echo "web-build: $*" >&2; exit 1; }

what=${1:-}
case "$what" in
  empty | game) ;;
  *) echo "usage: $0 empty|game" >&2; exit 2 ;;
esac

prefix=$(scripts/web-deps.sh)
export NODE_PATH=/usr/share/nodejs  # Debian's emcc finds acorn there

configure() {
  local src=$1 bin=$2
  shift 2
  # The cache remembers where it found SDL2 and the others; a new prefix needs a fresh cache.
  if [ "$(cat "$bin/wasm-prefix.txt" 2>/dev/null)" != "$prefix" ]; then
    rm -rf "$bin/CMakeCache.txt" "$bin/CMakeFiles"
    mkdir -p "$bin"
    echo "$prefix" >"$bin/wasm-prefix.txt"
  fi
  emcmake cmake -S "$src" -B "$bin" -DCMAKE_BUILD_TYPE="$BUILD_TYPE" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@"
}

# Publishes page NAME from build folder BIN to OUT: index.html, the content-hashed program files
# (and the files after OUT, which the program fetches when it first reads them), icons, manifest
# and service worker, each beside its .br and .gz (web/publish.py).
publish() {
  local bin=$1 name=$2 out=$3
  [ -f "$bin/$name.html" ] || fail "$bin/$name.html was not built"
  /usr/bin/python3 web/publish.py "$bin" "$name" "$out" "${@:4}"
}

start=$SECONDS
if [ "$what" = empty ]; then
  configure web/empty build-web/empty-build
  cmake --build build-web/empty-build -j "$JOBS"
  publish build-web/empty-build empty build-web/empty
  echo "web-build: empty page in build-web/empty ($((SECONDS - start)) s)"
  exit 0
fi

compgen -G "src/frontend/sdl/*.cpp" >/dev/null ||
  fail "the game page needs the SDL front end (src/frontend/sdl), which this tree does not have yet"
configure . build-web -DWORDSPINE_TESTS=OFF -DWORDSPINE_BENCH=OFF ${WORDSPINE_WERROR:+-DWORDSPINE_WERROR=$WORDSPINE_WERROR}
cmake --build build-web --target help | grep -w wordspine_sdl >/dev/null ||
  fail "the SDL front end was not configured for the web build (see the configure messages above)"
cmake --build build-web --target wordspine -j "$JOBS"
# Without a main loop the browser would run main() once and leave a still page.
grep -qE "function _emscripten_set_main_loop(_arg)?\(" build-web/wordspine.js ||
  fail "the page links, but the front end does not drive its frames with emscripten_set_main_loop"
# The daily bank is not in the page's data: the page fetches it when the first daily is played.
publish build-web wordspine build-web/dist build-web/assets/daily.tsv
echo "web-build: game page in build-web/dist ($((SECONDS - start)) s)"
