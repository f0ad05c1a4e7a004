# The everyday commands. Each one installs what is missing, configures and builds.
JOBS ?= $(shell nproc)
BIN := build/release/bin
CTEST_ARGS ?=

.PHONY: play test bench format soak deps release sanitize content campaign clean

deps:
	@bash tools/deps.sh

build/%/build.ninja: | deps
	@cmake --preset $* >/dev/null

release: build/release/build.ninja
	@cmake --build build/release -j $(JOBS)

sanitize: build/sanitize/build.ninja
	@cmake --build build/sanitize -j $(JOBS)

# The game's read-only data folder: atlases, sounds, fonts and the rest of content/.
content: release
	@$(BIN)/pantrova-content --source content --out build/content

play: content
	@$(BIN)/pantrova $(ARGS)

test: content
	@cd build/release && ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

# Plays the levels of every cuisine that has a kitchen scene from a new save, by autoplay alone, and prints each
# level's margin; the cuisines without a scene are named at the end.
campaign: content
	@tools/campaign/campaign.sh

bench: content
	@$(BIN)/pantrova-bench
	@$(BIN)/pantrova-engine-bench build/content

format: deps
	@git ls-files '*.h' '*.cpp' | xargs clang-format-19 -i

clean:
	@rm -rf build
