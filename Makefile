.PHONY: play test build clean
play:
	scripts/wordspine.sh play
test:
	scripts/wordspine.sh test
build:
	scripts/wordspine.sh build
clean:
	rm -rf build
