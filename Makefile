# The two commands that matter: `make run` and `make test`. Both install what they need first.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: run test build deps bench fuzz format contact clean

run: build
	./build/flatmate-dash $(ARGS)

test: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

deps:
	@scripts/install-deps

bench: build
	@for b in build/bench/bench_*; do echo "== $$b"; $$b; done

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@for f in build-fuzz/tests/fuzz/fuzz_*; do echo "== $$f"; $$f -max_total_time=$${FUZZ_SECONDS:-60} tests/fuzz/corpus/$$(basename $$f | sed 's/^fuzz_//'); done

contact: build
	/usr/bin/python3 tools/contact-sheet/contact_sheet.py --assets build/assets --out build/contact

format:
	find engine src host tools tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build build-debug build-asan build-fuzz
