# Builds that check the code itself.
#
# TAVO_SANITIZE=ON: every target with AddressSanitizer and
# UndefinedBehaviorSanitizer; any report ends the program with a failure, so
# a test that meets one fails. With GCC the programs are also linked with
# link-time optimisation, whose one-definition-rule check (-Werror=odr) finds
# two different types of one name in one program.
#
# TAVO_FUZZ=ON: the fuzz targets in fuzz/. With clang they are libFuzzer
# programs and every library is built with coverage for it; with another
# compiler each target gets a main that runs it on the files it is given
# (a replay program, also usable as an AFL++ harness when built with afl-c++).
if(TAVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-flto=auto -ffat-lto-objects)
    add_link_options(-flto=auto -Werror=odr -Werror=lto-type-mismatch)
  endif()
endif()

set(TAVO_LIBFUZZER OFF)
if(TAVO_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(TAVO_LIBFUZZER ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
