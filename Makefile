# Front door: `make run` builds and starts the program, `make test` checks the formatting, builds the program,
# its tests and its benchmarks with sanitizers and warnings as errors, checks the source rules, runs each test
# program (once in order, once shuffled; engine programs in shards) and, when clang is there, the fuzz drivers
# for a short while. `ctest -R <name>` in build-asan runs
# single cases.
JOBS      ?= $(shell nproc)

# `make test` refuses the make flags under which a failing stage would end in a pass: -i (--ignore-errors:
# make goes on after a stage that failed and ends in success), -n (--dry-run) and -t (--touch), under which no
# stage runs, and a makefile read before this one (MAKEFILES, --eval: a `.IGNORE:` in it ignores every error).
# Make takes them from its command line or from MAKEFLAGS or GNUMAKEFLAGS of the environment (as on a CI
# machine) alike, and puts its one-letter flags in the first word of MAKEFLAGS, which begins with a space when
# there are none: with a dash put before it, that first word is then "-", never a long option
# (--jobserver-auth=fifo:...) or a variable of the command line (NAME=it).
ifneq ($(filter test,$(MAKECMDGOALS)),)
make_letters := $(firstword -$(MAKEFLAGS))
ifneq ($(findstring i,$(make_letters)),)
$(error make test runs without -i (--ignore-errors, also in MAKEFLAGS or GNUMAKEFLAGS): with it a stage that fails would not fail the test)
endif
ifneq ($(findstring n,$(make_letters))$(findstring t,$(make_letters)),)
$(error make test runs without -n (--dry-run) and -t (--touch), also in MAKEFLAGS or GNUMAKEFLAGS: with either no stage would run and make would end in success)
endif
other_makefiles := $(strip $(if $(MAKEFILES),MAKEFILES=$(MAKEFILES)) $(filter --eval=%,$(MAKEFLAGS)))
ifneq ($(other_makefiles),)
$(error make test reads no makefile but this one, not $(other_makefiles): a .IGNORE in it would ignore the errors of every stage)
endif
endif
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: all deps run build test bench format format-check clean

all: build

deps:
	@scripts/install-deps

build/CMakeCache.txt: | deps
	cmake -S . -B build $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_BUILD_TESTS=OFF

build: deps build/CMakeCache.txt
	cmake --build build --target kestrava4 -j $(JOBS)

run: build
	@scripts/install-user-files
	./build/kestrava4

# The test build always holds sanitizers and warnings as errors, also in a build folder configured before that
# was so, and takes no compiler, flag or CMake variable from the shell (.ci/build-tests).
test: deps format-check
	@JOBS=$(JOBS) .ci/build-tests build-asan
	cd build-asan && ctest --output-on-failure --no-tests=error -R '^SourceRules'
	@JOBS=$(JOBS) .ci/run-programs build-asan
	@.ci/run-fuzz

build-bench/CMakeCache.txt: | deps
	cmake -S . -B build-bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=ON

bench: deps build-bench/CMakeCache.txt
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/*; do [ -x "$$b" ] && [ -f "$$b" ] && "$$b"; done; true

format:
	@find src tests tools bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

# Fails on a file that `make format` would change.
format-check: deps
	@.ci/check-format

clean:
	rm -rf build build-asan build-bench
