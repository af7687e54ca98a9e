# Holds tests/test_programs.cmake to its word: every test file finds its program, wherever it lies under a
# folder of tests/, and a file no program builds is told apart (the configuration stops on it): one in the wrong
# place, a C++ source with another ending than ".cpp", and a test defined in the support library.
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
    "fuzz/corpus/fuzz_x.cpp|"
    "analysis/x_test.cc|ending"
    "analysis/deep/X_TEST.CPP|ending"
    "design/screens/x_test.Cpp|ending"
    "core/x_test.cxx|ending"
    "core/x_test.c++|ending"
    "core/x_test.C|ending"
    "support/helper.cc|ending"
    "analysis/optimum_report_fixture.h|none"
    "fixtures/Molding.kvw|none")
  string(REGEX REPLACE "\\|.*" "" file "${case}")
  string(REGEX REPLACE "^[^|]*\\|" "" expected "${case}")
  kv_test_program_of(${file} program)
  if(NOT "${program}" STREQUAL "${expected}")
    message(SEND_ERROR "check-test-programs: tests/${file} goes to \"${program}\", not \"${expected}\"")
    set(failed TRUE)
  endif()
endforeach()
# <text of a support file> <whether it defines a test>
foreach(case
    "TEST(Suite, Name) {}|TRUE"
    "#include <x>\n  TEST_F(Fixture, Name) {\n}|TRUE"
    "namespace {\n\tTEST_P (Fixture, Name) {}|TRUE"
    "TYPED_TEST(Suite, Name) {}|TRUE"
    "// ADD_FAILURE_AT or a word TEST( in a comment\nvoid TEST_helper();|FALSE"
    "class ExpectedQtWarnings {};|FALSE")
  string(REGEX REPLACE "\\|[^|]*$" "" text "${case}")
  string(REGEX REPLACE "^.*\\|" "" expected "${case}")
  kv_defines_tests("${text}" defines)
  if(NOT defines STREQUAL expected)
    message(SEND_ERROR "check-test-programs: a support file holding \"${text}\" defines a test: ${defines}, "
      "not ${expected}")
    set(failed TRUE)
  endif()
endforeach()
if(NOT failed)
  message(STATUS "check-test-programs: every test file finds its program")
endif()
