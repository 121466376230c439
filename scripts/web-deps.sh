#!/usr/bin/env bash
# Installs what the web build needs (Debian's emscripten, node, chromium) and builds SDL2,
# freetype, SDL2_ttf, SDL2_mixer and SDL2_image from Debian's source packages into a static
# WebAssembly prefix, cached once per machine under ~/.cache/wordspine/wasm-prefix-<key>. The key
# is made of the source package versions and the emscripten version, so the prefix is rebuilt
# only when one changes. Progress goes to stderr; the prefix path alone is printed on stdout.
set -euo pipefail

# Bump when the build options below change, so that old prefixes are not reused.
RECIPE=r5
CACHE_DIR=${WORDSPINE_CACHE_DIR:-$HOME/.cache/wordspine}
JOBS=${JOBS:-4}
[ "$JOBS" -gt 4 ] && JOBS=4
SOURCES=(libsdl2 freetype libsdl2-ttf libsdl2-mixer libsdl2-image)

say() { echo "web-deps: $*" >&2; }
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

apt_updated=0
apt_update() {
  [ $apt_updated -eq 1 ] && return 0
  as_root apt-get update -qq >&2
  apt_updated=1
}

. "$(dirname "${BASH_SOURCE[0]}")/install-missing.sh"

# apt-get source needs deb-src entries; derive them from the machine's own deb entries.
ensure_deb_src() {
  if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 0
  fi
  say "adding deb-src entries"
  local f
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      as_root tee /etc/apt/sources.list.d/wordspine-deb-src.sources >/dev/null
  else
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$f" ] && sed -n 's/^deb /deb-src /p' "$f"
    done | as_root tee /etc/apt/sources.list.d/wordspine-deb-src.list >/dev/null
  fi
  apt_updated=0
  apt_update
}

# "name version" of each source package as apt-get source would fetch it, read from the .dsc
# file names without downloading anything.
source_versions() {
  apt-get source --print-uris -qq "${SOURCES[@]}" 2>/dev/null |
    awk '$2 ~ /\.dsc$/ { n = $2; sub(/\.dsc$/, "", n); i = index(n, "_")
                         print substr(n, 1, i - 1), substr(n, i + 1) }'
}

mkdir -p "$CACHE_DIR"
exec 9>"$CACHE_DIR/wasm-prefix.lock"
flock 9  # one install or build at a time on this machine; the next one reuses its prefix

# brotli and python3-pil publish the page (web/publish.py: precompressed files, drawn icons).
packages=(emscripten chromium fonts-dejavu-core fonttools wamerican cmake make dpkg-dev nlohmann-json3-dev
          brotli python3 python3-pil)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
install_missing "${packages[@]}"
ensure_deb_src

# Debian's emcc needs its JavaScript helpers (acorn) from the system node modules.
export NODE_PATH=/usr/share/nodejs
emver=$(dpkg-query -W -f='${Version}' emscripten | sed -e 's/[^A-Za-z0-9.-]/_/g')
versions=$(source_versions)
if [ "$(echo "$versions" | grep -c .)" -ne ${#SOURCES[@]} ]; then  # stale or missing source lists
  apt_updated=0
  apt_update
  versions=$(source_versions)
fi
version_of() {
  local v
  v=$(echo "$versions" | awk -v p="$1" '$1 == p { print $2 }')
  [ -n "$v" ] || { say "cannot find the source package $1"; exit 1; }
  echo "$v" | sed -e 's/[^A-Za-z0-9.-]/_/g'  # a plain file name: no '+', '~' or epoch ':'
}
v_sdl=$(version_of libsdl2)
v_ft=$(version_of freetype)
v_ttf=$(version_of libsdl2-ttf)
v_mix=$(version_of libsdl2-mixer)
v_img=$(version_of libsdl2-image)
key="sdl2-${v_sdl}_ft-${v_ft}_ttf-${v_ttf}_mix-${v_mix}_img-${v_img}_em-${emver}_${RECIPE}"
prefix="$CACHE_DIR/wasm-prefix-$key"

if [ -f "$prefix/.complete" ]; then
  say "prefix up to date: $prefix"
  echo "$prefix"
  exit 0
fi

# Anything half built by an interrupted run (we hold the lock, so nobody else is building).
rm -rf "$CACHE_DIR"/wasm-prefix-*.tmp "$CACHE_DIR"/wasm-build.tmp
stage="$prefix.tmp"
work="$CACHE_DIR/wasm-build.tmp"
trap 'rm -rf "$stage" "$work"' EXIT
mkdir -p "$stage" "$work/src"

say "building the WebAssembly prefix (SDL2's configure alone takes about 4 minutes)"
start=$SECONDS
(cd "$work/src" && apt-get source -q "${SOURCES[@]}") >"$work/sources.log" 2>&1 ||
  { tail -20 "$work/sources.log" >&2; exit 1; }

src_dir() {
  local d
  for d in "$work/src/$1"-[0-9]*; do
    [ -d "$d" ] && { echo "$d"; return 0; }
  done
  say "no unpacked source for $1"
  exit 1
}

build_one() {
  local name=$1 dir
  dir=$(src_dir "$name")
  shift
  say "$name: configure"
  emcmake cmake -S "$dir" -B "$work/build-$name" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="-ffile-prefix-map=$work/=" \
    -DCMAKE_INSTALL_PREFIX="$stage" -DCMAKE_PREFIX_PATH="$stage" -DCMAKE_FIND_ROOT_PATH="$stage" \
    "$@" >"$work/$name.log" 2>&1 || { tail -40 "$work/$name.log" >&2; exit 1; }
  say "$name: build"
  cmake --build "$work/build-$name" -j "$JOBS" >>"$work/$name.log" 2>&1 ||
    { tail -40 "$work/$name.log" >&2; exit 1; }
  cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 ||
    { tail -40 "$work/$name.log" >&2; exit 1; }
}

# The page draws with SDL's GLES2 renderer and uploads 32-bit pixels as they are, and it reads no
# game controller: SDL's software renderer, its blitters between pixel formats, YUV, joysticks,
# haptics and sensors are code a phone would download for nothing (SDL_LEAN_AND_MEAN drops the
# first three, leaving the copy between equal formats).
build_one libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DCMAKE_C_FLAGS="-ffile-prefix-map=$work/= -DSDL_LEAN_AND_MEAN=1" \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF
# FreeType with only what the game's plain TrueType faces need (the build compiles every module;
# the link keeps the ones ftmodule.h registers): no zlib or LZW (compressed PCF, WOFF), Mac
# resource forks, SVG or colour glyphs, bitmap strikes, font variations, BDF properties, and an
# autohinter for Latin text only, not CJK or Indic scripts.
ft=$(src_dir freetype)
cat >"$ft/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
MODULES
sed -i -E 's,^#define ((FT_CONFIG_OPTION_(USE_ZLIB|USE_LZW|MAC_FONTS|SVG))|(TT_CONFIG_OPTION_(EMBEDDED_BITMAPS|COLOR_LAYERS|GX_VAR_SUPPORT|BDF))|(AF_CONFIG_OPTION_(CJK|INDIC)))$,/* #undef \1 */,' \
  "$ft/include/freetype/config/ftoption.h"
build_one freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_one libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
# The game synthesises its sounds and plays them as raw chunks: no decoder is needed, and each
# one opening the audio device pulls in would be bytes a phone downloads for nothing.
build_one libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=OFF
# stb_image and miniz come with SDL2_image: PNG and JPEG without libpng or libjpeg.
build_one libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF

# SDL2_image's config asks for libjpeg and libpng even when stb_image stands in for them (2.6.3),
# so a project finding it here would fail; the library itself links neither.
sed -i -E 's/^if\(SDL2IMAGE_(JPG|PNG) AND NOT SDL2IMAGE_VENDORED/& AND NOT SDL2IMAGE_BACKEND_STB/' \
  "$stage/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"

# Config files record the staging path; point them at the final place before moving there.
grep -rlI --null -F "$stage" "$stage" | xargs -0 -r sed -i "s|$stage|$prefix|g"
echo "$key" >"$stage/.complete"
rm -rf "$prefix"
mv "$stage" "$prefix"
say "prefix built in $((SECONDS - start)) s: $prefix"
echo "$prefix"
