# Front door: `make run` builds and starts the program, `make test` checks the formatting, builds the program,
# its tests and its benchmarks with sanitizers and warnings as errors, checks the source rules, runs each test
# program (once in order, once shuffled; engine programs in shards) and, when clang is there, the fuzz drivers
# for a short while. `ctest -R <name>` in build-asan runs
# single cases.
# `make test` refuses the make flags under which a failing stage would end in a pass: -i (--ignore-errors:
# make goes on after a stage that failed and ends in success), -n (--dry-run) and -t (--touch), under which no
# stage runs, and a makefile read before this one (MAKEFILES, --eval: a `.IGNORE:` in it ignores every error).
# Make takes them from its command line or from MAKEFLAGS or GNUMAKEFLAGS of the environment (as on a CI
# machine) alike, and puts its one-letter flags in the first word of MAKEFLAGS, which begins with a space when
# there are none: with a dash put before it, that first word is then "-", never a long option
# (--jobserver-auth=fifo:...) or a variable of the command line (NAME=it).
# Make takes every variable of its command line, of MAKEFLAGS and of the environment as its own, over this
# file's: so the guard's variables are `override` (make_letters=- beside i would hide the -i), the goals are
# make's own (MAKECMDGOALS=x beside i would take the guard off), and the recipes run in /bin/sh -c whatever
# was passed (SHELL=/bin/true or .SHELLFLAGS='-c true' would run no stage and pass).
ifneq ($(filter command% environment%,$(origin MAKECMDGOALS)),)
$(error make takes its goals from its command line, not from MAKECMDGOALS=$(MAKECMDGOALS): the goal decides what make test refuses)
endif
override SHELL := /bin/sh
override .SHELLFLAGS := -c
# JOBS is a whole number from 1 to 256 (as the gate's scripts take it), the number of cores when unset or
# empty. A JOBS of the environment or the command line is make text, expanded wherever it is used, before any
# recipe line runs: JOBS='2$(eval override SHELL:=/bin/true)' would run no stage and pass. So its text is
# judged as it stands ($(value JOBS), which expands nothing) before anything uses it, and anything but the
# digits of such a number is refused.
override jobs_allowed := $(shell seq 1 256)
ifeq ($(value JOBS),)
override JOBS := $(shell nproc)
else ifneq ($(firstword $(filter $(jobs_allowed),$(value JOBS))),$(value JOBS))
$(error JOBS must be a whole number from 1 to 256, not "$(value JOBS)")
else
override JOBS := $(value JOBS)
endif
ifneq ($(filter test,$(MAKECMDGOALS)),)
override make_letters := $(firstword -$(MAKEFLAGS))
ifneq ($(findstring i,$(make_letters)),)
$(error make test runs without -i (--ignore-errors, also in MAKEFLAGS or GNUMAKEFLAGS): with it a stage that fails would not fail the test)
endif
ifneq ($(findstring n,$(make_letters))$(findstring t,$(make_letters)),)
$(error make test runs without -n (--dry-run) and -t (--touch), also in MAKEFLAGS or GNUMAKEFLAGS: with either no stage would run and make would end in success)
endif
override other_makefiles := $(strip $(if $(MAKEFILES),MAKEFILES=$(MAKEFILES)) $(filter --eval=%,$(MAKEFLAGS)))
ifneq ($(other_makefiles),)
$(error make test reads no makefile but this one, not $(other_makefiles): a .IGNORE in it would ignore the errors of every stage)
endif
endif
# shell_word <text>: the text as one word of the shell, whatever it holds (a path with a blank or a quote).
override shell_word = '$(subst ','\'',$(1))'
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
# The last line leaves the verdict .ci/run asks for (KV_GATE_TOKEN, a token it made for this run, written into
# KV_GATE_VERDICT, the file it chose): make reaches it only when every stage ran and passed. No stage sees
# either, so that a stage that runs make test itself (the runner's self-test) cannot leave it. Both are read
# as they stand ($(value ...)), as JOBS is: expanded, either could rewrite SHELL before the first stage.
unexport KV_GATE_VERDICT KV_GATE_TOKEN
test: deps format-check
	@JOBS=$(JOBS) .ci/build-tests build-asan
	cd ./build-asan && ctest --output-on-failure --no-tests=error -R '^SourceRules'
	@JOBS=$(JOBS) .ci/run-programs build-asan
	@.ci/run-fuzz
	@$(if $(value KV_GATE_VERDICT),printf '%s\n' $(call shell_word,$(value KV_GATE_TOKEN)) >$(call shell_word,$(value KV_GATE_VERDICT)))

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
