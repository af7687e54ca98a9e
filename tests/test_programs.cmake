# Which test program builds a file of tests/, given its path under tests/: sets <out> to "engine;<folder>"
# (test_<folder>_engine: the engine alone), "screens;<folder>" (test_<folder>: Qt and the screens), "none" (the
# support library, built as such, and the fuzz project's drivers), or "" when no program would build it.
function(kv_test_program_of file out)
  if(file MATCHES "^support/[^/]+\\.cpp$" OR file MATCHES "^fuzz/fuzz_[^/]+\\.cpp$")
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
