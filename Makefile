.PHONY: play test build clean web serve package install
play:
	scripts/wordspine.sh play
test:
	scripts/wordspine.sh test
build:
	scripts/wordspine.sh build
clean:
	rm -rf build build-package build-install
web:
	scripts/web-build.sh game
serve: web
	scripts/web-serve.sh
# The desktop game as a Debian package (build-package/package/wordspine_*.deb), or installed
# under PREFIX (default /usr/local; DESTDIR is honoured).
package:
	scripts/package.sh deb
PREFIX ?= /usr/local
install:
	scripts/package.sh install "$(PREFIX)"
