# Tranchel: set-up, build, run, tests, benchmarks and fuzzing.
# `make run` and `make test` work on a fresh Debian 12 machine, as root or as a user with sudo.

BUILD       ?= build
ASAN_BUILD  ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD  ?= build-fuzz
JOBS        ?= $(shell nproc)
# The suite runs as this ordinary user when started as root: root ignores file
# permissions, and the tests of read-only files and folders must see them.
TEST_USER   ?= tranchel-test
FUZZ_SECONDS ?= 20
# Compiler cache hits across clones of the project in other folders.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: all deps configure build run test test-model test-sanitize test-fuzz fuzz-build bench fuzz package package-test clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program alone: the tests are built by `make test`.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tranchel
	$(BUILD)/app/tranchel

# The inner loop: the model tests (plan, schema, formats, files), no display, in seconds.
test-model: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tranchel_model_tests
	@ctest --test-dir $(BUILD) -L model -j $(JOBS) --output-on-failure

test: build
	@scripts/run-tests $(BUILD) $(TEST_USER)
	@$(MAKE) --no-print-directory test-fuzz

# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTRANCHEL_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@scripts/run-tests $(ASAN_BUILD) $(TEST_USER)

bench: deps
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DTRANCHEL_TESTS=OFF -DTRANCHEL_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench/*; do [ -x "$$b" ] && [ -f "$$b" ] && scripts/with-display "$$b"; done; true

fuzz-build: deps
	@CXX=clang++ CC=clang cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRANCHEL_TESTS=OFF -DTRANCHEL_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

# A short run of every fuzz target over its kept corpus (make fuzz FUZZ_SECONDS=600 for a long one).
test-fuzz fuzz: fuzz-build
	@scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The Debian package build/tranchel_<version>_<arch>.deb (CPack; see cmake/Package.cmake).
# CPack's install step first brings every target of the folder up to date, hence `build`.
package: build
	@rm -f $(BUILD)/tranchel_*.deb
	@cd $(BUILD) && umask 022 && cpack -G DEB

# Installs the package on this machine, checks what it installed, and removes it (root or sudo).
package-test: package
	@scripts/test-package $(BUILD) $(TEST_USER)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
