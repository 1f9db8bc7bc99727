# The two commands of the README. Each installs what is missing on a Debian 12 machine,
# configures, builds, and then runs the game or the whole test suite.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
# The game and the benchmarks run from the fully optimised build (a scripted level 1 runs in
# 75 ms there against 120 ms in the default build); the tests use PRESET.
RUN_PRESET ?= release
RUN_DIR := build/$(RUN_PRESET)
# Compile jobs: one per core, as many as the free memory holds (scripts/jobs.sh); JOBS=N overrides.
JOBS ?= $(shell ./scripts/jobs.sh)
export JOBS
PACKAGES := build-essential cmake ninja-build pkg-config libsdl2-dev libglew-dev libgl-dev \
	libimgui-dev libbullet-dev libglm-dev nlohmann-json3-dev libsqlite3-dev libcli11-dev \
	libfmt-dev libspdlog-dev libstb-dev xvfb xauth mesa-utils fonts-dejavu-core libgtest-dev \
	libbenchmark-dev clang-format libplplot-dev plplot-driver-cairo

.PHONY: run test test-sanitize test-sanitize-engine fuzz soak soak-levels build build-game deps configure format bench

run: build-game
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		echo "Opening the game window. Drag with the mouse (or a finger) to steer, click to tap;"; \
		echo "close the window to quit (the game saves)."; \
		$(RUN_DIR)/monster-runner; \
	else \
		echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): playing level 1 headless with"; \
		echo "the built-in input script data/input/FirstLevel.jsonl, in a throwaway saved game."; \
		rm -f $(RUN_DIR)/first-run.db*; \
		$(RUN_DIR)/monster-runner headless --frames 3600 --input data/input/FirstLevel.jsonl \
			--narrate --store $(RUN_DIR)/first-run.db; \
		echo "To see it: xvfb-run -a $(RUN_DIR)/monster-runner screenshot --frames 600 \
--input data/input/FirstLevel.jsonl --out shot.png (then open shot.png)"; \
	fi

test: build
	ctest --preset $(PRESET) --output-on-failure -j2

# The whole suite built with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer
# (the sanitize preset); any report fails its test.
test-sanitize: deps
	@test -f build/sanitize/build.ninja || cmake --preset sanitize
	@./scripts/build.sh sanitize
	ctest --preset sanitize --output-on-failure -j2

# The engine's suite alone (tests/platform: the scene, template, resource, saved-value and
# input readers and the engine under them) under the same sanitizers; it builds only the engine
# layer, so it fits the CI run, which also runs the whole suite without sanitizers.
SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0
test-sanitize-engine: deps
	@test -f build/sanitize/build.ninja || cmake --preset sanitize
	@MAKECMDGOALS_HINT=test-sanitize-engine ./scripts/build.sh sanitize monster-runner-engine-tests
	$(SANITIZE_ENV) build/sanitize/tests/monster-runner-engine-tests --gtest_brief=1

# Crash safety: the game killed 200 times at random moments of a long run and 200 times right
# after a level change of the autoplayer's run, the store checked after every kill (KillTest;
# the normal suite runs a few of each).
soak: build
	MR_KILL_COUNT=200 $(BUILD_DIR)/tests/monster-runner-tests --gtest_filter='KillTest.*'

# Memory over a long game: the autoplayer plays SOAK_LEVELS consecutive levels in the sanitized
# build; the peak memory after them must stay within 10 % of the peak after the first 100.
SOAK_LEVELS ?= 1000
soak-levels: deps
	@test -f build/sanitize/build.ninja || cmake --preset sanitize
	@MAKECMDGOALS_HINT=soak-levels ./scripts/build.sh sanitize monster-runner
	./scripts/soak_levels.sh $(SOAK_LEVELS)

# The libFuzzer harnesses (clang), each run for FUZZ_SECONDS from its seeds (CI runs
# `make fuzz FUZZ_SECONDS=10`, a short run of each).
FUZZ_SECONDS ?= 60
fuzz: deps
	@./scripts/install-deps.sh clang libclang-rt-14-dev
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	@./scripts/build.sh fuzz fuzzers
	@./scripts/fuzz.sh $(FUZZ_SECONDS)

build: configure
	@./scripts/build.sh $(PRESET)

# The game alone, without the tests and benchmarks.
build-game: deps
	@test -f $(RUN_DIR)/build.ninja || cmake --preset $(RUN_PRESET)
	@MAKECMDGOALS_HINT=run ./scripts/build.sh $(RUN_PRESET) monster-runner

configure: deps
	@test -f $(BUILD_DIR)/build.ninja || cmake --preset $(PRESET)

deps:
	@./scripts/install-deps.sh $(PACKAGES)

bench: deps
	@test -f $(RUN_DIR)/build.ninja || cmake --preset $(RUN_PRESET)
	@./scripts/build.sh $(RUN_PRESET) monster-runner monster-runner-bench
	$(RUN_DIR)/bench/monster-runner-bench
	@# The window's frame cost on Mesa's software renderer in a virtual X server.
	@if command -v xvfb-run >/dev/null; then \
		LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" \
			$(RUN_DIR)/monster-runner bench render --data bench/render-scene; \
	else \
		echo "xvfb-run missing (package xvfb): no render bench"; \
	fi

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i
