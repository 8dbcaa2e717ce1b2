# Builds that check the code itself.
#
# TAVO_SANITIZE=ON: every target with AddressSanitizer and
# UndefinedBehaviorSanitizer; any report ends the program with a failure, so
# a test that meets one fails.
#
# TAVO_ODR_CHECK=ON (GCC): the objects carry link-time code as well, and the
# two programs are linked with link-time optimisation, whose one-definition
# check (-Werror=odr) refuses two different types of one name in a program.
#
# TAVO_FUZZ=ON: with clang every library is built with libFuzzer's coverage
# and the targets in fuzz/ are libFuzzer programs; with another compiler
# they are replay programs, as in every build with tests.
if(TAVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

option(TAVO_ODR_CHECK "Link the programs with -flto -Werror=odr (GCC)" OFF)
if(TAVO_ODR_CHECK)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "TAVO_ODR_CHECK needs GCC, whose link-time optimisation checks the types")
  endif()
  add_compile_options(-flto=auto -ffat-lto-objects)
endif()
# Called once the programs exist.
function(tavo_odr_check)
  if(TAVO_ODR_CHECK)
    foreach(program tavo tavo-cli)
      set_property(TARGET ${program} APPEND PROPERTY LINK_OPTIONS -flto=auto -Werror=odr -Werror=lto-type-mismatch)
    endforeach()
  endif()
endfunction()

set(TAVO_LIBFUZZER OFF)
if(TAVO_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(TAVO_LIBFUZZER ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
