#pragma once
// The mapping of each language's syntax tree to structograms.
#include <string>

#include "files/source_import/imported_program.h"
#include "files/source_import/import_notes.h"
#include "files/source_import/source_text.h"
#include "files/source_import/syntax_tree.h"

namespace tavo::source_import {

struct MappingResult {
  ImportedProgram program;
  long too_deep_line = 0;  // not 0: the nesting went past the limit there
};

// `file_stem` names the structogram of what stands outside every function
// when the language has no main function of its own (UTF-8).
MappingResult map_python(const SourceText& source, TSNode root, const std::string& file_stem, SourceNotes& notes);
MappingResult map_c(const SourceText& source, TSNode root, const std::string& file_stem, SourceNotes& notes);
MappingResult map_java(const SourceText& source, TSNode root, const std::string& file_stem, SourceNotes& notes);

}  // namespace tavo::source_import
