# Holds tests/test_programs.cmake to its word: every test file finds its program, wherever it lies under a
# folder of tests/, and a file no program builds is told apart (the configuration stops on it).
# Usage: cmake -P .ci/check-test-programs.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../tests/test_programs.cmake)
set(failed FALSE)
# <path under tests/> <expected program>
foreach(case
    "analysis/anova_test.cpp|engine;analysis"
    "analysis/noise/noise_test.cpp|engine;analysis"
    "analysis/screens/OP00_test.cpp|screens;analysis"
    "quality/screens/explorers/loss_test.cpp|screens;quality"
    "analysis/screens/noise/deep/n_test.cpp|screens;analysis"
    "newfolder/x_test.cpp|engine;newfolder"
    "newfolder/screens/x_test.cpp|screens;newfolder"
    "support/test_main.cpp|none"
    "fuzz/fuzz_ini_file.cpp|none"
    "x_test.cpp|"
    "support/more/helper.cpp|"
    "fuzz/helper.cpp|"
    "fuzz/corpus/fuzz_x.cpp|")
  string(REGEX REPLACE "\\|.*" "" file "${case}")
  string(REGEX REPLACE "^[^|]*\\|" "" expected "${case}")
  kv_test_program_of(${file} program)
  if(NOT "${program}" STREQUAL "${expected}")
    message(SEND_ERROR "check-test-programs: tests/${file} goes to \"${program}\", not \"${expected}\"")
    set(failed TRUE)
  endif()
endforeach()
if(NOT failed)
  message(STATUS "check-test-programs: every test file finds its program")
endif()
