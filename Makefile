# Entry points for people and CI. CMake does the real work; these targets only pick the build
# directories and flags so that everyone builds the same way.

NPROC := $(shell nproc 2>/dev/null || echo 2)
BUILD := build
ASAN_BUILD := build-asan
HEADLESS_HINT := build/blobsiege --headless --frames 600 --screenshot shot.png

.PHONY: all deps configure build build-all run test sanitize validate bench package clean

all: build

deps:
	@scripts/install-deps

# The presets (CMakePresets.json) hold the build directories and options. Re-running cmake on an existing
# tree is cheap and picks up changed options. Only its status chatter is silenced; warnings and errors go
# to stderr.
configure: deps
	@cmake --preset release >/dev/null

# Only what the game needs: no test suite, no benchmarks.
build: configure
	@cmake --build --preset game -j$(NPROC)

build-all: configure
	@cmake --build --preset release -j$(NPROC)

# Without a display the build still happens, so the headless command printed below works at once.
# $(error) keeps the hint the last line of output; a failing recipe would be followed by make's own
# "Error 1" line.
run: build
	$(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(error make run: no display to open the game window on; run it headless instead: $(HEADLESS_HINT) (DISPLAY and WAYLAND_DISPLAY are unset)))
	@$(BUILD)/blobsiege

test: build-all
	@ctest --preset release -j$(NPROC)

sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j$(NPROC)
	@ctest --preset sanitize -j$(NPROC)

# Checks every authored data asset the game would load; exits non-zero naming the bad files.
validate: build
	@$(BUILD)/blobsiege --validate

# Each benchmark writes build/bench-<name>.json so runs can be compared over time.
bench: configure
	@cmake --build --preset bench -j$(NPROC)
	@set -e; found=0; for b in $(BUILD)/bench_*; do \
	  [ -x "$$b" ] || continue; found=1; name=$${b##*/bench_}; \
	  echo "== $$name"; \
	  "$$b" --benchmark_out=$(BUILD)/bench-$$name.json --benchmark_out_format=json; \
	done; [ $$found -eq 1 ] || echo "make bench: no benchmarks built"

# A .deb of the game whose dependencies dpkg-shlibdeps computes from the program, in build/package/.
package: build
	@cpack --preset deb

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD)
