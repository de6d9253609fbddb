# The two commands a newcomer needs: `make run` and `make test`. Both install what is
# missing first (Debian packages by name, the page's npm packages from its lock file).

BUILD ?= build
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
APT_PACKAGES := $(shell grep -v '^\s*\#' tools/deps/debian-packages.txt)

.PHONY: all deps deps-apt deps-npm configure build test unit native run bench sanitize fuzz format format-check clean

all: build

deps: deps-apt deps-npm

# Node.js comes first: Debian 12's own nodejs is too old for the page's tools, and installing it
# would only fail later in `npm ci`. A package counts as present when an installed one provides
# it (a Node.js package that brings its own npm).
deps-apt:
	@tools/deps/check-node.sh before
	@missing=$$(tools/deps/missing-packages.sh); \
	if [ -n "$$missing" ]; then \
	  echo "installing: $$missing"; \
	  $(SUDO) apt-get update -qq && tools/deps/check-node.sh before && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi
	@tools/deps/check-node.sh after

deps-npm:
	@if [ ! -f gui/node_modules/.package-lock.json ] || [ gui/package-lock.json -nt gui/node_modules/.package-lock.json ]; then \
	  cd gui && npm ci --no-audit --no-fund; \
	fi

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The edit loop: the native test programs, then the page's jsdom tests that the uncommitted
# change reaches (Vitest follows the imports from the changed files; a change to its config or
# the packages runs them all). `make unit PAGE=all` runs every page test, as `make test` does.
PAGE ?= changed
unit: native
	cd gui && npx vitest run $(if $(filter all,$(PAGE)),,--changed HEAD --passWithNoTests)

# The native half's loop: its test programs only, without the page's tests.
native: configure
	cmake --build $(BUILD) -j $(JOBS) --target native_tests
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L unit -E '^gui_'

# Only what the window needs: the application (with the built page in it) and the stand-in.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target zelk stand_in_daemon
	tools/run-with-stand-in.sh $(BUILD)

# The benchmarks run with HOME in a scratch folder of the build and without ZELK_HOME; the
# guard fails the run when the real home's .zelk folder changed all the same.
BENCH_HOME = $(abspath $(BUILD))/bench-home
BENCH_ENV = env -u ZELK_HOME HOME=$(BENCH_HOME)

bench: build
	@tools/real-home-guard.sh snapshot $(BUILD)/bench-real-home.snapshot $(BENCH_HOME) || exit 1; status=0; \
	for b in $(BUILD)/*_bench; do echo "== $$b"; $(BENCH_ENV) $$b || status=1; done; \
	for s in bench/*.sh; do [ -f "$$s" ] || continue; echo "== $$s"; $(BENCH_ENV) bash "$$s" $(BUILD) || status=1; done; \
	tools/real-home-guard.sh check $(BUILD)/bench-real-home.snapshot || status=1; \
	exit $$status

# The native tests under sanitizers (not part of `make test`): address and undefined
# behaviour by default, `make sanitize SANITIZE=thread SANITIZE_BUILD=build-tsan` for races.
SANITIZE ?= address,undefined
SANITIZE_BUILD ?= build-asan
# Left out besides the page's tests: the proxy run out of descriptors on purpose, where the
# sanitizers' own runtime (not the code under test) fails for want of a descriptor of its own;
# `make test` runs it.
# The undefined-behaviour checks leave out only what tools/sanitize/ubsan.supp names and says why.
SANITIZE_SKIP ?= gui_unit|stand_in_daemon|xvfb|browser|YelnAcceptLoop\.WaitsWhileOutOfDescriptors

sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DZELK_SANITIZE=$(SANITIZE)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$(CURDIR)/tools/sanitize/ubsan.supp TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
	  ctest --output-on-failure -j $(JOBS) -E '$(SANITIZE_SKIP)'

# Fuzzing (not part of `make test`, which replays the kept corpora): each fuzz/<name>_fuzz.cpp
# runs SECONDS seconds under libFuzzer with the address and undefined-behaviour sanitizers; the
# inputs that reached new code (edges, not hit counts) are merged into fuzz/corpus/<name>/
# (commit them), crashes are kept in $(FUZZ_BUILD)/crashes/.
#   make fuzz SECONDS=600 FUZZ_TARGETS="ipc_answer credential_file"
SECONDS ?= 60
FUZZ_BUILD ?= build-fuzz
FUZZ_CC ?= clang-16
FUZZ_CXX ?= clang++-16
FUZZ_TARGETS ?= $(patsubst fuzz/%_fuzz.cpp,%,$(wildcard fuzz/*_fuzz.cpp))
FUZZ_SYMBOLIZER ?= /usr/lib/llvm-16/bin/llvm-symbolizer

fuzz: deps-apt
	@[ -f $(FUZZ_BUILD)/build.ninja ] || cmake -S . -B $(FUZZ_BUILD) -G Ninja -DZELK_FUZZ=ON \
	  -DCMAKE_C_COMPILER=$(FUZZ_CC) -DCMAKE_CXX_COMPILER=$(FUZZ_CXX)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	@mkdir -p $(FUZZ_BUILD)/crashes; status=0; \
	for t in $(FUZZ_TARGETS); do \
	  echo "== fuzz $$t for $(SECONDS) s"; \
	  found=$(FUZZ_BUILD)/found/$$t; rm -rf $$found; mkdir -p $$found fuzz/corpus/$$t; \
	  ASAN_SYMBOLIZER_PATH=$(FUZZ_SYMBOLIZER) $(FUZZ_BUILD)/$${t}_fuzz -max_total_time=$(SECONDS) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/crashes/$$t- $$found fuzz/corpus/$$t || status=1; \
	  $(FUZZ_BUILD)/$${t}_fuzz -set_cover_merge=1 -use_counters=0 fuzz/corpus/$$t $$found >$(FUZZ_BUILD)/found/$$t.merge.log 2>&1 || status=1; \
	done; exit $$status

# The tree's layout: clang-format (.clang-format) over the native code, Prettier (.prettierrc,
# .prettierignore) over the page and the tools. `make format` rewrites the files in place,
# `make format-check` only lists what it would change and fails when anything would.
FORMAT_NATIVE = $(shell git ls-files 'src/*.cpp' 'src/*.hpp' 'tests/*.cpp' 'tests/*.hpp' 'bench/*.cpp' 'bench/*.hpp' 'fuzz/*.cpp' 'fuzz/*.hpp' 'config/*.cpp' 'config/*.hpp' 'tools/*.cpp' 'tools/*.hpp')
PRETTIER = gui/node_modules/.bin/prettier

format: deps
	clang-format -i $(FORMAT_NATIVE)
	$(PRETTIER) --write --log-level warn gui tools

format-check: deps
	@status=0; \
	clang-format --dry-run -Werror $(FORMAT_NATIVE) || status=1; \
	$(PRETTIER) --check gui tools || status=1; \
	exit $$status

# Everything the build made: the build folder, the sanitizer build and the page's output.
clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) build-tsan gui/dist
