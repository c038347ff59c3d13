# Front door over CMake: `make play` to play, `make test` to run every test.
JOBS ?= $(shell nproc)

.PHONY: play test deps build build-asan bench clean

play: deps build
	./build/dev/zestora $(ARGS)

test: deps build build-asan
	ctest --preset dev -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: deps build
	./build/dev/zestora_bench

deps:
	@bash tools/setup/install-deps.sh

build:
	cmake --preset dev > /dev/null
	cmake --build --preset dev -j $(JOBS)

build-asan:
	cmake --preset asan > /dev/null
	cmake --build --preset asan -j $(JOBS)

clean:
	rm -rf build
