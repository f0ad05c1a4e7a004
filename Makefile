# The everyday commands. Each one installs what is missing, configures and builds.
JOBS ?= $(shell nproc)
BIN := build/release/bin
CTEST_ARGS ?=

.PHONY: play test bench format soak fuzz deps release sanitize content campaign clean

deps:
	@bash tools/deps.sh

# A tree is configured again when the presets change, so that a changed flag reaches a tree made before it.
build/%/build.ninja: CMakePresets.json | deps
	@cmake --preset $* >/dev/null

release: build/release/build.ninja
	@cmake --build build/release -j $(JOBS)

sanitize: build/sanitize/build.ninja
	@cmake --build build/sanitize -j $(JOBS)

# The game's read-only data folder: atlases, sounds, fonts and the rest of content/.
content: release
	@$(BIN)/pantrova-content --source content --out build/content

# The game alone: its program and the data folder, with a line for the build of each and none for each sound.
play: build/release/build.ninja
	@echo "building the game, $(JOBS) jobs at a time (make play JOBS=N to change)..."
	@bash -c 'set -o pipefail; if [ -t 1 ]; then cmake --build build/release -j $(JOBS) --target pantrova pantrova-content; \
	  else cmake --build build/release -j $(JOBS) --target pantrova pantrova-content | { grep -vE "^\[[0-9]+/[0-9]+\] " || true; }; fi'
	@$(BIN)/pantrova-content --quiet --source content --out build/content
	@$(BIN)/pantrova $(ARGS)

test: content
	@cd build/release && ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS) || \
	  { bash ../../tools/check/failed-tests.sh .; exit 8; }

# Plays the levels of every cuisine that has a kitchen scene from a new save, by autoplay alone, buying between
# levels the upgrades the coins earned afford, and prints each level's margin; exits 0 only when every level is won.
# CAMPAIGN_JOBS=8 plays the cuisines side by side, each on a new save of its own. IDLE=1 plays as a player who never
# taps, NO_UPGRADES=1 as one who buys nothing; FROM=last (or a level number) starts each cuisine there.
CAMPAIGN_JOBS ?= 1
campaign: content
	@JOBS=$(CAMPAIGN_JOBS) tools/campaign/campaign.sh

# The engine's own bars, then the game's: each figure beside its bar, with a floor measured in the same run, and the
# instructions of the hub's and the kitchen's frames and of a launch counted under callgrind beside the times.
# BENCH_ARGS=--counts-only measures only those counts, BENCH_ARGS=--no-counts leaves them out.
bench: content
	@$(BIN)/pantrova-bench
	@$(BIN)/pantrova-engine-bench build/content
	@$(BIN)/pantrova-game-bench --content build/content $(BENCH_ARGS)

# The readers of outside input under libFuzzer, each for FUZZ_SECONDS (default 60).
fuzz: deps
	@bash tools/fuzz/fuzz.sh

# Random play (100,000 taps over 40 seeds, from early, middle, late and full saves, the last with every feature
# unlocked and a live event running, the network and the services failing at random), 200 kills at random moments
# and 100 at the claims and purchases, all under the address, leak and undefined-behaviour sanitizers. SOAK_ARGS
# changes the numbers, e.g. SOAK_ARGS="--taps 20000 --kills 50 --claim-kills 20".
SOAK_ARGS ?=
soak: content build/sanitize/build.ninja
	@cmake --build build/sanitize -j $(JOBS) --target pantrova-playtest
	@ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 python3 tools/soak/soak.py \
	  --playtest build/sanitize/bin/pantrova-playtest --content build/content --out build/soak $(SOAK_ARGS)

format: deps
	@git ls-files '*.h' '*.cpp' | xargs clang-format-19 -i

clean:
	@rm -rf build
