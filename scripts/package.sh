#!/usr/bin/env bash
# The installed desktop game, behind `make package` and `make install`:
#   scripts/package.sh deb              the .deb (CPack) -> build-package/package/wordspine_*.deb
#   scripts/package.sh install PREFIX   builds for PREFIX and installs there (DESTDIR is honoured)
#   scripts/package.sh test             builds the .deb, unpacks it into a scratch root, checks it
#                                       with lintian and runs the unpacked program's --help; then
#                                       installs into a scratch PREFIX and plays a puzzle there
# An installed game reads its assets from PREFIX/share/wordspine, so each prefix gets a build of
# its own (build-package for /usr, build-install/<prefix> for the others).
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS=${JOBS:-6}
PACKAGES=(help2man gzip python3 python3-pil dpkg-dev lintian file fonts-dejavu-core)

fail() { echo "package: $*" >&2; exit 1; }

. scripts/install-missing.sh

# Configures and builds the installed game for PREFIX in BUILD.
build_for() {
  local prefix=$1 bin=$2
  shift 2
  install_missing "${PACKAGES[@]}"
  cmake -S . -B "$bin" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" \
    ${WORDSPINE_WERROR:+-DWORDSPINE_WERROR=$WORDSPINE_WERROR} \
    -DWORDSPINE_INSTALL=ON -DWORDSPINE_TESTS=OFF -DWORDSPINE_FUZZ=OFF -DWORDSPINE_BENCH=OFF \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
  cmake --build "$bin" -j "$JOBS" --target wordspine wordspine_assets wordspine_install_files
}

# Prints the path of the .deb; the build's output goes to stderr.
deb() {
  build_for /usr build-package -DWORDSPINE_BINDIR=games >&2
  rm -rf build-package/package
  (cd build-package && cpack -G DEB >&2)
  ls build-package/package/wordspine_*.deb
}

install_to() {
  local prefix
  prefix=$(realpath -m "$1")
  local bin="build-install/$(echo "$prefix" | tr / _)"
  build_for "$prefix" "$bin"
  cmake --install "$bin"
}

check() {
  local deb
  deb=$(deb)
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  echo "package: checking $deb"
  dpkg-deb --info "$deb" | grep -E "^ (Package|Version|Depends|Section):"
  dpkg -x "$deb" "$scratch/root"
  for f in usr/games/wordspine usr/share/wordspine/levels.json usr/share/wordspine/ospd.txt \
      usr/share/wordspine/daily.tsv \
      usr/share/applications/wordspine.desktop usr/share/metainfo/wordspine.metainfo.xml \
      usr/share/icons/hicolor/48x48/apps/wordspine.png usr/share/icons/hicolor/512x512/apps/wordspine.png \
      usr/share/man/man6/wordspine.6.gz usr/share/doc/wordspine/copyright; do
    [ -f "$scratch/root/$f" ] || fail "the package lacks $f"
  done
  dpkg-deb --field "$deb" Depends | grep -q "fonts-dejavu-core" || fail "the package does not depend on its font"
  dpkg-deb --field "$deb" Depends | grep -q "libsdl2-2.0-0" || fail "the package's library dependencies were not found"
  "$scratch/root/usr/games/wordspine" --help | grep -q -- "--data-dir" || fail "the unpacked program's --help is wrong"
  zcat "$scratch/root/usr/share/man/man6/wordspine.6.gz" | grep -qF -- "data\\-dir" || fail "the man page lacks the options"
  # Errors fail the check; warnings are printed for a person to read.
  lintian --tag-display-limit 0 --fail-on error "$deb"
  echo "package: lintian reports no error"

  install_to "$scratch/prefix" >/dev/null
  printf 'frames 5\ndump\n' >"$scratch/script"
  local dump
  dump=$(XDG_DATA_HOME="$scratch/xdg" "$scratch/prefix/bin/wordspine" --headless --scene 2 --puzzle 1 \
    --script "$scratch/script") || fail "the installed game does not play"
  echo "$dump" | grep -q '"word":"' || fail "the installed game shows no puzzle (its assets were not found)"
  [ -d "$scratch/xdg/wordspine" ] || fail "the installed game keeps no data in \$XDG_DATA_HOME/wordspine"
  echo "package: the game installed under a prefix plays its first puzzle"
}

case "${1:-}" in
  deb) deb ;;
  install)
    [ -n "${2:-}" ] || fail "usage: $0 install PREFIX"
    install_to "$2"
    ;;
  test) check ;;
  *)
    echo "usage: $0 deb|install PREFIX|test" >&2
    exit 2
    ;;
esac
