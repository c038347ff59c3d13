# Front door over CMake: `make play` to play, `make test` to run every test.
JOBS ?= $(shell nproc)

.PHONY: play test web serve-web test-web deps-web deps deps-play build build-asan build-fuzz bench bench-memory bench-window package package-arm64 test-arm64 pot storm fuzz killtest clean
FUZZ_SECONDS ?= 600
FUZZ_TARGETS = preference_file notification_file automation_script link_opener png_header thumbnail_cache \
  settings_file user_dirs message_catalogue
SEED ?= 1
EVENTS ?= 1000000

# Only the game: no tests, no benchmarks, no test libraries.
play: deps-play
	cmake --preset dev > /dev/null
	cmake --build --preset dev --target zestora -j $(JOBS)
	./build/dev/zestora $(ARGS)

test: deps build build-asan build-fuzz web
	ctest --preset dev -j $(JOBS) --no-tests=error
	ctest --preset asan -j $(JOBS) --no-tests=error
	ctest --preset fuzz -j $(JOBS) --no-tests=error
	/usr/bin/python3 tests/web/PlayInChromium.py build/web

# The game for the browser into build/web (the libraries are built once into ~/.cache).
web: deps-web
	JOBS=$(JOBS) bash tools/web/build.sh

# Plays the browser build at http://127.0.0.1:$(PORT)/.
PORT ?= 8080
serve-web: web
	/usr/bin/python3 tools/web/serve.py build/web $(PORT)

# The browser build in headless Chromium; SHOTS=FOLDER keeps its screenshots.
test-web: web
	/usr/bin/python3 tests/web/PlayInChromium.py build/web $(SHOTS)

deps-web:
	@bash tools/setup/install-deps.sh web

bench: deps build
	./build/dev/zestora_bench
	./build/dev/zestora_memory_bench 10

# Peak resident memory after 1, 10, 50 and 100 whole games in one process; a few minutes.
bench-memory: deps build
	./build/dev/zestora_memory_bench 100

# The Debian package, in build/dev.
package: deps build
	cd build/dev && cpack -G DEB

# The arm64 package for Raspberry Pi class computers, cross-compiled with Debian's multiarch
# into build/arm64 (a few minutes; not part of `make test`).
package-arm64: deps
	bash tools/setup/install-arm64-deps.sh
	cmake --preset arm64 > /dev/null
	cmake --build --preset arm64 -j $(JOBS)
	cd build/arm64 && cpack -G DEB

# Every test of the arm64 build, under qemu-user through binfmt (a few minutes more).
test-arm64: package-arm64
	ctest --preset arm64 -j $(JOBS) --no-tests=error

deps-play:
	@bash tools/setup/install-deps.sh play

# A long random walk over the game under the sanitizers; a failure prints its seed and
# writes storm-replay-SEED.txt, a minimal script for `zestora --headless --script`.
storm: deps build-asan
	ZESTORA_STORM_SEED=$(SEED) ZESTORA_STORM_EVENTS=$(EVENTS) ./build/asan/zestora_tests --gtest_filter=Storm.LongRun

# Each fuzz target for FUZZ_SECONDS, growing its corpus in build/fuzz (the seeds stay as they are).
fuzz: deps build-fuzz
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/found-$$t; \
	  ./build/fuzz/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -print_final_stats=1 \
	    build/fuzz/found-$$t fuzz/corpus/$$t || exit 1; \
	done

# The game killed KILLS times during saves, photos and shares; every kept file must stay whole.
KILLS ?= 1000
killtest: deps build
	ZESTORA_KILLS=$(KILLS) ./build/dev/zestora_tests --gtest_filter=KillTest.*

# CPU and start-up in a real (Xvfb) window against a bare SDL2 window (about two minutes),
# then a game played by real clicks at 1280x720, 1920x1080, 3840x2160 and fullscreen, against
# a same-size floor, RUNS times (about eight minutes a run).
bench-window: deps build
	@bash tools/setup/install-deps.sh window
	bash tools/bench/window-figures.sh
	RUNS=$(or $(RUNS),3) python3 tools/bench/window-tour.py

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

build-fuzz:
	cmake --preset fuzz > /dev/null
	cmake --build --preset fuzz -j $(JOBS)

clean:
	rm -rf build
