.PHONY: play test build clean web serve
play:
	scripts/wordspine.sh play
test:
	scripts/wordspine.sh test
build:
	scripts/wordspine.sh build
clean:
	rm -rf build
web:
	scripts/web-build.sh game
serve: web
	scripts/web-serve.sh
