# Front door: `make run` builds and starts the program, `make test` checks the formatting, builds the program,
# its tests and its benchmarks with sanitizers and warnings as errors, checks the source rules, runs each test
# program (once in order, once shuffled; engine programs in shards) and, when clang is there, the fuzz drivers
# for a short while. `ctest -R <name>` in build-asan runs
# single cases.
# `make test` refuses the make flags under which a failing stage would end in a pass: -i (--ignore-errors:
# make goes on after a stage that failed and ends in success), -n (--dry-run) and -t (--touch), under which no
# stage runs, and a makefile read before this one (MAKEFILES, --eval: a `.IGNORE:` in it ignores every error),
# and what chooses how a stage's bash starts when it does not come from the environment (BASH_ENV, PATH...).
# Make takes them from its command line or from MAKEFLAGS or GNUMAKEFLAGS of the environment (as on a CI
# machine) alike, and puts its one-letter flags in the first word of MAKEFLAGS, which begins with a space when
# there are none: with a dash put before it, that first word is then "-", never a long option
# (--jobserver-auth=fifo:...) or a variable of the command line (NAME=it).
# Make takes every variable of its command line, of MAKEFLAGS and of the environment as its own, over this
# file's: so the guard's variables are `override` (make_letters=- beside i would hide the -i), and the recipes
# run in /bin/sh -c whatever was passed (SHELL=/bin/true or .SHELLFLAGS='-c true' would run no stage and
# pass). Whether test is made is make's own to say, not a variable's: the guard is the first prerequisite of
# the test target (test-guard, below), which make reaches whenever it makes test, whatever MAKECMDGOALS says.
# What make runs before it reads this file is out of its reach: the make text of an --eval or of MAKEFILES
# could take away what the guard reads (--eval='override MAKEFLAGS:=' beside -i). The guard refuses either as
# long as it sees it; .ci/run, which runs make with neither, judges every run.
# A variable of the command line given with := or ::= (of MAKEFLAGS or GNUMAKEFLAGS too) is make text that
# make expands before it reads this file: 'X:=$(eval test: override SHELL:=/bin/true)' leaves X empty and
# gives the test target a SHELL that beats this file's; such an eval could as well make .IGNORE or take away
# what the guard reads (override MAKEFLAGS:= beside -i). A target's variables are out of this file's sight,
# but what the text leaves among the variables is judged here, before this file makes one of its own: the
# variable itself, simple where one given with = is recursive; the same made override by its own eval
# ('X:=$(eval override X:=)...'), as only make text read before this file makes one (make's own .SHELLSTATUS
# too, once a NAME!= ran its command); and the list all this is read from, which such an eval could undefine
# and make anew (its origin then undefined, file, override or command line), where make's own has the
# default's or the environment's origin. A NAME!= whose command is empty leaves a variable like NAME='s: it is
# out of this file's reach, as what the command of a NAME!= does is.
ifeq ($(filter default environment%,$(origin .VARIABLES)),)
$(error make takes no .VARIABLES of its command line or made by make text read before this Makefile (its origin is $(origin .VARIABLES)): the guard reads the variables from make's own)
endif
override override_before := $(strip $(foreach v,$(.VARIABLES),$(if $(findstring |override|,|$(origin $v)|),$v)))
ifneq ($(override_before),)
$(error make takes no variable made override before this Makefile, not $(firstword $(override_before)): make text of its command line ('X:=$$(eval override ...)', NAME!=command) or of a makefile read before this one made it)
endif
override expanded_before := $(strip $(foreach v,$(.VARIABLES),$(if $(filter command line,$(origin $v)),$(if $(filter simple,$(flavor $v)),$v))))
ifneq ($(expanded_before),)
$(error a variable of make's command line (of MAKEFLAGS or GNUMAKEFLAGS too) is given with =, not with := or ::= as $(firstword $(expanded_before)) is: make expands its text before it reads this Makefile, where an $$(eval) could give the test target a SHELL of its own)
endif
override SHELL := /bin/sh
override .SHELLFLAGS := -c
# JOBS is a whole number from 1 to 256 (as the gate's scripts take it), the number of cores when unset or
# empty. A JOBS of the environment or the command line is make text, expanded wherever it is used, before any
# recipe line runs: JOBS='2$(eval override SHELL:=/bin/true)' would run no stage and pass. So its text is
# judged as it stands ($(value JOBS), which expands nothing) before anything uses it, and anything but the
# digits of such a number is refused. The numbers are made here, not by a shell: a $(shell) of a newer make
# puts the command line's variables in its environment, expanded.
override digits := 1 2 3 4 5 6 7 8 9
override jobs_allowed := $(wordlist 1,256,$(digits) $(foreach a,$(digits),$(foreach b,0 $(digits),$a$b)) \
  $(foreach a,1 2,$(foreach b,0 $(digits),$(foreach c,0 $(digits),$a$b$c))))
ifneq ($(value JOBS),)
ifneq ($(firstword $(filter $(jobs_allowed),$(value JOBS))),$(value JOBS))
$(error JOBS must be a whole number from 1 to 256, not "$(value JOBS)")
endif
endif
# Make expands on its own, after this file's SHELL, more text than JOBS: the variables of its command line
# (and the NAME=value words of MAKEFLAGS and GNUMAKEFLAGS), which it puts into the environment of every recipe
# line; VPATH and GPATH, where it looks for a target's files; and .EXTRA_PREREQS, every target's extra
# prerequisites. Any of them holding $(eval override SHELL:=/bin/true) would run no stage and pass. A variable
# of the command line may give a stage its environment (make KV_SHUFFLE_SEED=5 test), as text: one that holds
# a $ is refused, and so is such text in a MAKEOVERRIDES of the environment (the list of the command line's
# variables a make hands to the makes of its recipes, which holds its own reference to them,
# ${-*-command-variables-*-}: make expands it into MAKEFLAGS). This file looks for nothing through the other
# three: any of them set is refused. All are read as they stand.
override make_text := $(strip $(foreach v,$(.VARIABLES),$(if $(filter command line,$(origin $v)),$(if $(findstring $$,$(value $v)),$v))) \
  $(if $(findstring $$,$(subst $${-*-command-variables-*-},,$(value MAKEOVERRIDES))),MAKEOVERRIDES))
ifneq ($(make_text),)
$(error a variable of make's command line (of MAKEFLAGS, GNUMAKEFLAGS or MAKEOVERRIDES too) holds no $$, not $(firstword $(make_text))="$(value $(firstword $(make_text)))": make would expand it as make text in every recipe line's environment)
endif
override make_paths := $(strip $(foreach v,VPATH GPATH .EXTRA_PREREQS,$(if $(value $v),$v)))
ifneq ($(make_paths),)
$(error make takes no $(firstword $(make_paths)) ("$(value $(firstword $(make_paths)))") from the environment or the command line: make would expand it after this Makefile's SHELL, and the Makefile looks for nothing through it)
endif
ifeq ($(value JOBS),)
override JOBS := $(shell nproc)
else
override JOBS := $(value JOBS)
endif
# What make test refuses is judged for every goal and refused where test is made (test-guard, below): the flags
# under which a failing stage would end in a pass, a makefile read before this one, and what decides how a
# stage's bash starts, or which bash and tools it runs, when it does not come from the environment. BASH_ENV
# (a file bash reads first: one that ends in exit 0 passes every stage), ENV (sh's), SHELLOPTS and BASHOPTS
# (bash's options: noexec runs no line) and exported functions (BASH_FUNC_name%%, each standing in for the
# command of its name) act before a stage's first line, and PATH chooses the bash itself (a folder with a bash
# that ends in success passes every stage): each is the caller's, given through the environment, or refused
# from make's command line, MAKEFLAGS or GNUMAKEFLAGS (its origin is then command line) or make text read
# before this file (file). A PATH of none is refused too: a stage's shell would choose the folders itself.
override make_letters := $(firstword -$(MAKEFLAGS))
override other_makefiles := $(strip $(if $(value MAKEFILES),MAKEFILES=$(value MAKEFILES)) $(filter --eval=%,$(MAKEFLAGS)))
override caller_names := BASH_ENV ENV PATH SHELLOPTS BASHOPTS
override not_callers := $(strip $(foreach v,$(caller_names) $(filter BASH_FUNC_%,$(.VARIABLES)),$(if \
  $(filter environment%,$(origin $v)),,$(if $(filter PATH,$v)$(filter-out undefined,$(origin $v)),$v))))
# Each of those is handed to every stage again below, as make text: one holding a line break, or a backslash
# before a #, make text cannot hold as it stands.
override hash := \#
override define line_break


endef
override unkept_text = $(findstring $(line_break),$1)$(findstring \$(hash),$1)
override unkept_callers := $(strip $(foreach v,$(caller_names),$(if $(call unkept_text,$(value $v)),$v)))
ifneq ($(findstring i,$(make_letters)),)
override gate_refusal := make test runs without -i (--ignore-errors, also in MAKEFLAGS or GNUMAKEFLAGS): with it a stage that fails would not fail the test
else ifneq ($(findstring n,$(make_letters))$(findstring t,$(make_letters)),)
override gate_refusal := make test runs without -n (--dry-run) and -t (--touch), also in MAKEFLAGS or GNUMAKEFLAGS: with either no stage would run and make would end in success
else ifneq ($(other_makefiles),)
override gate_refusal := make test reads no makefile but this one, not $(other_makefiles): a .IGNORE in it would ignore the errors of every stage
else ifneq ($(not_callers),)
override gate_refusal := make test takes $(firstword $(not_callers)) from the environment only (its origin is $(origin $(firstword $(not_callers)))): it decides how a stage's bash starts, or which bash and tools run, before the stage's first line
else ifneq ($(unkept_callers),)
override gate_refusal := make test takes no $(firstword $(unkept_callers)) that holds a line break or a backslash before a $(hash): the Makefile could not hand it to the stages as it stands
else
override gate_refusal :=
endif
# Where make was given test as a goal (MAKECMDGOALS as make made it), before anything else; the guard itself is
# test-guard, which does not read the goals.
ifneq ($(gate_refusal),)
ifneq ($(filter default,$(origin MAKECMDGOALS)),)
ifneq ($(filter test,$(MAKECMDGOALS)),)
$(error $(gate_refusal))
endif
endif
endif
# The name of a variable of the command line (of MAKEFLAGS or GNUMAKEFLAGS too) is make text as well, which make
# expands before it reads this file and which leaves nothing the guard could see: '$(eval test: override
# SHELL:=/bin/true)X=1' leaves X=1 and gives the test target a SHELL of its own, which beats this file's global
# one (a pattern's, '%: override SHELL:=...', too), so that no stage would run and make would pass; a JOBS of
# the target's own ('$(eval test: override JOBS:=1 exit 0;)X=1') would end two stages' lines before their
# commands. A target's own variable beats every other, and of two made override on one target the later holds:
# so every target whose recipe is a stage of the gate is given here its shell, its flags and JOBS. The values
# are written into the assignment by $(eval), as text: a target's := is expanded among that target's own
# variables, where $(JOBS) would be the one the command line gave it.
override gate_targets := test deps format-check
$(eval $(gate_targets): override SHELL := /bin/sh)
$(eval $(gate_targets): override .SHELLFLAGS := -c)
$(eval $(gate_targets): override JOBS := $(JOBS))
# Such text can give those targets, or a pattern, an exported BASH_ENV, ENV, PATH, SHELLOPTS or BASHOPTS of its
# own too ('$(eval test: export BASH_ENV:=exits-0)X=1'), which would reach every stage as the command line's
# would: each target is given the global one again, exported (where test is made, the environment's: any other
# is refused above), or an empty one where there is none (an empty one acts as none does). A target's own
# variable hides a pattern's in a recipe's environment only where it is exported itself. Make text of the
# value's own (a $, a #) is written so that it stays text.
override make_text_of = $$()$(subst $(hash),\$(hash),$(subst $$,$$$$,$1))$$()
$(foreach v,$(filter-out $(unkept_callers),$(caller_names)),$(if $(filter-out undefined,$(origin $v)),$(eval \
  $(gate_targets): export override $v := $(call make_text_of,$(value $v))),$(if $(filter-out PATH,$v),$(eval \
  $(gate_targets): export override $v :=))))
# shell_word <text>: the text as one word of the shell, whatever it holds (a path with a blank or a quote).
override shell_word = '$(subst ','\'',$(1))'
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: all deps run build test test-guard bench format format-check clean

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
test: test-guard deps format-check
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

# The guard: test's first prerequisite, which make reaches before any stage of test whenever it makes test (a
# goal named as make was given it, or one that MAKECMDGOALS no longer names, or the default goal a makefile read
# before this one chose), and whatever the goals' variable says. Its one line is expanded before it would run
# and stops make, whatever -i, -k, -n or -t say ($(error) is no failure of a command: make ends at once, in
# failure); the + runs it under -n and -t too, which run no other line. Without a refusal it has no line; with
# one, the line stops make whatever a variable of test-guard's own (make text of a name) makes of the message.
test-guard:
ifneq ($(gate_refusal),)
	+@$(error $(gate_refusal))
endif

clean:
	rm -rf build build-asan build-bench
