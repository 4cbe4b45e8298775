# The two commands that matter: `make run` and `make test`. Both install what they need first.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: run test build deps bench soak determinism-hashes fuzz format contact layouts tour clean

run: build
	./build/flatmate-dash $(ARGS)

test: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	scripts/run-ctest --preset asan -j $(JOBS)

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

deps:
	@scripts/install-deps

bench: build
	@for b in build/bench/bench_*; do echo "== $$b"; $$b; done

# The game plays itself headless for SOAK_MINUTES of game time (SOAK_BUILD=build-asan after
# `make test` soaks the sanitised build).
SOAK_MINUTES ?= 10
SOAK_BUILD ?= build
soak: build
	/usr/bin/python3 bench/soak.py --minutes $(SOAK_MINUTES) --binary $(SOAK_BUILD)/flatmate-dash

# After a change meant to alter how the game plays (a rule, the autoplay): the determinism test's
# hashes, regenerated from the release build; commit tests/determinism/autoplay.hashes with it.
determinism-hashes: build
	/usr/bin/python3 tools/determinism/state_hashes.py --write --game build/flatmate-dash

fuzz: deps
	cmake --preset fuzz -DFD_FUZZ_SECONDS=$${FUZZ_SECONDS:-60}
	cmake --build --preset fuzz -j $(JOBS) --target fuzzers
	scripts/run-ctest --test-dir build-fuzz -R '^fuzz[.]' --output-on-failure

contact: build
	/usr/bin/python3 tools/contact-sheet/contact_sheet.py --assets build/assets --out build/contact

# Every layout of assets/gui drawn headless: build/layouts/NAME.png and NAME.widgets.png (outlined).
layouts: build
	rm -rf build/layouts
	./build/flatmate-layouts --assets build/assets --out build/layouts
	/usr/bin/python3 tools/layouts/annotate.py build/layouts

# One picture per screen of the game, driven by the replays tools/tour/N-*.txt (headless, fixed
# step, fixed clock, a fresh save): build/tour/NN-name.png and build/tour/index.html. A new screen
# joins the tour with a few lines in a launch script (how: the top of 1-first-launch.txt).
tour: build
	/usr/bin/python3 tools/tour/make_tour.py --game build/flatmate-dash --out build/tour

format: deps
	find engine src host tools tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i
	black -q tools

clean:
	rm -rf build build-debug build-asan build-fuzz
