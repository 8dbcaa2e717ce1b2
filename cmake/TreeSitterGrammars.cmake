# tavo_grammars: the generated parsers of the pinned tree-sitter grammars
# (scripts/grammars.txt), fetched by scripts/fetch-grammars into
# TAVO_GRAMMAR_DIR, with Debian's tree-sitter runtime.
pkg_check_modules(TREE_SITTER REQUIRED IMPORTED_TARGET tree-sitter)
set(TAVO_GRAMMAR_DIR ${PROJECT_SOURCE_DIR}/build-cache/grammars CACHE PATH
    "folder holding the unpacked tree-sitter grammars")

set(tavo_grammar_names tree-sitter-python tree-sitter-c tree-sitter-java)
set(tavo_grammars_missing FALSE)
foreach(grammar IN LISTS tavo_grammar_names)
  if(NOT EXISTS ${TAVO_GRAMMAR_DIR}/${grammar}/src/parser.c)
    set(tavo_grammars_missing TRUE)
  endif()
endforeach()
if(tavo_grammars_missing)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch-grammars ${TAVO_GRAMMAR_DIR}
                  RESULT_VARIABLE fetched)
  if(NOT fetched EQUAL 0)
    message(FATAL_ERROR "the tree-sitter grammars are missing in ${TAVO_GRAMMAR_DIR}: run scripts/setup-debian")
  endif()
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scripts/grammars.txt)

# The runtime's accepted range of language ABI versions.
find_file(TAVO_TREE_SITTER_API tree_sitter/api.h HINTS ${TREE_SITTER_INCLUDE_DIRS} REQUIRED)
file(STRINGS ${TAVO_TREE_SITTER_API} abi_lines REGEX "#define TREE_SITTER_(MIN_COMPATIBLE_)?LANGUAGE_VERSION ")
string(REGEX MATCH "TREE_SITTER_LANGUAGE_VERSION ([0-9]+)" _ "${abi_lines}")
set(abi_max ${CMAKE_MATCH_1})
string(REGEX MATCH "TREE_SITTER_MIN_COMPATIBLE_LANGUAGE_VERSION ([0-9]+)" _ "${abi_lines}")
set(abi_min ${CMAKE_MATCH_1})

set(grammar_sources)
foreach(grammar IN LISTS tavo_grammar_names)
  set(src ${TAVO_GRAMMAR_DIR}/${grammar}/src)
  file(STRINGS ${src}/parser.c abi_line REGEX "#define LANGUAGE_VERSION ")
  string(REGEX MATCH "[0-9]+" abi "${abi_line}")
  if(abi LESS abi_min OR abi GREATER abi_max)
    message(FATAL_ERROR "${grammar}: language ABI ${abi}, the tree-sitter runtime accepts ${abi_min} to ${abi_max}")
  endif()
  list(APPEND grammar_sources ${src}/parser.c)
  if(EXISTS ${src}/scanner.c)
    list(APPEND grammar_sources ${src}/scanner.c)
  endif()
endforeach()

# Generated code: built as it comes, without the project's warnings. Each
# parser.c finds its own tree_sitter/parser.h beside it.
add_library(tavo_grammars STATIC ${grammar_sources})
set_target_properties(tavo_grammars PROPERTIES C_STANDARD 11 POSITION_INDEPENDENT_CODE ON)
target_compile_options(tavo_grammars PRIVATE -w)
target_link_libraries(tavo_grammars PUBLIC PkgConfig::TREE_SITTER)
