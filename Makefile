# Front door over CMake: `make play` to play, `make test` to run every test.
JOBS ?= $(shell nproc)

.PHONY: play test deps deps-play build build-asan bench package pot storm clean
SEED ?= 1
EVENTS ?= 1000000

# Only the game: no tests, no benchmarks, no test libraries.
play: deps-play
	cmake --preset dev > /dev/null
	cmake --build --preset dev --target zestora -j $(JOBS)
	./build/dev/zestora $(ARGS)

test: deps build build-asan
	ctest --preset dev -j $(JOBS) --no-tests=error
	ctest --preset asan -j $(JOBS) --no-tests=error

bench: deps build
	./build/dev/zestora_bench

# The Debian package, in build/dev.
package: deps build
	cd build/dev && cpack -G DEB

deps-play:
	@bash tools/setup/install-deps.sh play

# A long random walk over the game under the sanitizers; a failure prints its seed and
# writes storm-replay-SEED.txt, a minimal script for `zestora --headless --script`.
storm: deps build-asan
	ZESTORA_STORM_SEED=$(SEED) ZESTORA_STORM_EVENTS=$(EVENTS) ./build/asan/zestora_tests --gtest_filter=Storm.LongRun

deps:
	@bash tools/setup/install-deps.sh

build:
	cmake --preset dev > /dev/null
	cmake --build --preset dev -j $(JOBS)

build-asan:
	cmake --preset asan > /dev/null
	cmake --build --preset asan -j $(JOBS)

# Regenerates po/zestora.pot from the sources and merges it into every translation.
pot: deps
	bash tools/i18n/update-pot.sh

clean:
	rm -rf build
