# tavo_module(NAME [DEPS lib...] [PRIVATE_DEPS lib...])
# One static library per source folder, built from every .cpp below it.
function(tavo_module name)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A folder's main.cpp belongs to its program, not to the library.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(tavo_${name} STATIC ${sources})
    target_include_directories(tavo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tavo_${name} PUBLIC ${M_DEPS} PRIVATE tavo_warnings ${M_PRIVATE_DEPS})
  else()
    add_library(tavo_${name} INTERFACE)
    target_include_directories(tavo_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tavo_${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# tavo_test_suite(NAME LIBS lib...): tests/NAME/*.cpp as one GoogleTest program,
# with the shared helpers of tests/support (tavo_test_support).
function(tavo_test_suite name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${T_LIBS} tavo_test_support GTest::gtest GTest::gtest_main GTest::gmock tavo_warnings)
  target_compile_definitions(test_${name} PRIVATE
    TAVO_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    TAVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TAVO_BIN_DIR="${TAVO_BIN_DIR}")
  gtest_discover_tests(test_${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()
