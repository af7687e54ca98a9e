# Which test program builds a file of tests/, given its path under tests/: sets <out> to "engine;<folder>"
# (test_<folder>_engine: the engine alone), "screens;<folder>" (test_<folder>: Qt and the screens), "none" (the
# support library, built as such, the fuzz project's drivers, and what is no C++ source: headers, fixtures),
# "ending" for a C++ source that does not end in ".cpp" (no program would build it: ".cc", ".CPP", ".cxx"...),
# or "" when no program would build it.
function(kv_test_program_of file out)
  if(NOT file MATCHES "\\.cpp$")
    if(file MATCHES "\\.([cC]|[cC][cC]|[cC][pP]|[cC][pP][pP]|[cC][xX][xX]|[cC]\\+\\+)$")
      set(${out} "ending" PARENT_SCOPE)
    else()
      set(${out} "none" PARENT_SCOPE)
    endif()
  elseif(file MATCHES "^support/[^/]+\\.cpp$" OR file MATCHES "^fuzz/fuzz_[^/]+\\.cpp$")
    set(${out} "none" PARENT_SCOPE)
  elseif(file MATCHES "^(support|fuzz)/" OR NOT file MATCHES "^([^/]+)/.+\\.cpp$")
    set(${out} "" PARENT_SCOPE)
  else()
    string(REGEX MATCH "^[^/]+" folder "${file}")
    if(file MATCHES "^[^/]+/screens/")
      set(${out} "screens;${folder}" PARENT_SCOPE)
    else()
      set(${out} "engine;${folder}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

# Whether the text of a support file defines a test (a line that begins with a GoogleTest test macro): the
# support library is linked into every program but no test of it is run, so such a test would pass unseen.
function(kv_defines_tests text out)
  if(text MATCHES "(^|\n)[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P|GTEST_TEST)[ \t]*\\(")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()
