# The two commands of the README. Each installs what is missing on a Debian 12 machine,
# configures, builds, and then runs the game or the whole test suite.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
PACKAGES := build-essential cmake ninja-build pkg-config libsdl2-dev libglew-dev libgl-dev \
	libimgui-dev libbullet-dev libglm-dev nlohmann-json3-dev libsqlite3-dev libcli11-dev \
	libfmt-dev libspdlog-dev libstb-dev xvfb xauth mesa-utils fonts-dejavu-core libgtest-dev \
	libbenchmark-dev clang-format libplplot-dev plplot-driver-cairo

.PHONY: run test build deps configure format bench

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		echo "Opening the game window. Drag with the mouse (or a finger) to steer, click to tap;"; \
		echo "close the window to quit (the game saves)."; \
		$(BUILD_DIR)/monster-runner; \
	else \
		echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): running the headless game"; \
		echo "(boot scene, then the saved level). For a picture: xvfb-run -a $(BUILD_DIR)/monster-runner screenshot --frames 120 --out shot.png"; \
		$(BUILD_DIR)/monster-runner headless --frames 600; \
	fi

test: build
	ctest --preset $(PRESET) --output-on-failure -j2

build: configure
	cmake --build --preset $(PRESET)

configure: deps
	@test -f $(BUILD_DIR)/build.ninja || cmake --preset $(PRESET)

deps:
	@./scripts/install-deps.sh $(PACKAGES)

bench: build
	$(BUILD_DIR)/bench/monster-runner-bench
	@# The window's frame cost on Mesa's software renderer in a virtual X server.
	@if command -v xvfb-run >/dev/null; then \
		LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" \
			$(BUILD_DIR)/monster-runner bench render --data bench/render-scene; \
	else \
		echo "xvfb-run missing (package xvfb): no render bench"; \
	fi

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i
