# Thin front of the CMake presets. Every target first makes sure the Debian packages are there.
.PHONY: deps play test bench soak fuzz fuzz-ci format tidy clean

JOBS ?= $(shell nproc)
PLAY_ARGS ?=
SOAK_KILLS ?= 1000
BENCH_ARGS ?=
# Seconds each fuzz target runs: `make fuzz FUZZ_SECONDS=60`.
FUZZ_SECONDS ?= 600
FUZZ_CI_SECONDS ?= 3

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

# Runs every benchmark (flags for each program in BENCH_ARGS, e.g. BENCH_ARGS=--benchmark_repetitions=3),
# then prints the table of figure, bare-loop reference and ratio. A benchmark joins the table by reporting
# the counters `<figure>` and `reference_<figure>` (seconds per item) and `ratio`: bench/bare_reference.h.
bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	BENCH_ARGS="$(BENCH_ARGS)" scripts/run-benchmarks

# Kills the release game at random moments while it saves, SOAK_KILLS times, checking the save after each.
soak: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target kestrun kestrun-soak
	scripts/soak $(SOAK_KILLS)

# Builds the fuzz preset (clang, libFuzzer, ASan and UBSan) and runs every target for FUZZ_SECONDS; the
# corpus each finds is kept in build/fuzz/corpus/, crash files go to build/fuzz/crashes/.
fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS) --target fuzz_targets
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/run-fuzzers

# CI's bounded run: every target for FUZZ_CI_SECONDS over its seeds, under a minute in all.
fuzz-ci: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS) --target fuzz_targets
	FUZZ_SECONDS=$(FUZZ_CI_SECONDS) scripts/run-fuzzers --ci

format:
	find src tests bench tools fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

tidy: deps
	cmake --preset debug-asan >/dev/null
	find src -name '*.cpp' | xargs clang-tidy -p build/debug-asan --quiet

clean:
	rm -rf build
