# Thin front of the CMake presets. Every target first makes sure the Debian packages are there.
.PHONY: deps play test bench soak format tidy clean

JOBS ?= $(shell nproc)
PLAY_ARGS ?=
SOAK_KILLS ?= 1000

deps:
	@scripts/install-deps

# Builds everything, the stand-in backend (kestrun-backend) with the game: scripts/play starts it when no
# real backend host is configured.
play: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target all
	scripts/play $(PLAY_ARGS)

test: deps
	cmake --preset debug-asan >/dev/null
	cmake --build --preset debug-asan -j $(JOBS)
	ctest --test-dir build/debug-asan --output-on-failure -j 8

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	scripts/run-benchmarks

# Kills the release game at random moments while it saves, SOAK_KILLS times, checking the save after each.
soak: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target kestrun kestrun-soak
	scripts/soak $(SOAK_KILLS)

format:
	find src tests bench tools -name '*.h' -o -name '*.cpp' | xargs clang-format -i

tidy: deps
	cmake --preset debug-asan >/dev/null
	find src -name '*.cpp' | xargs clang-tidy -p build/debug-asan --quiet

clean:
	rm -rf build
