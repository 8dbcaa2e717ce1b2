#pragma once
// Writing a source file from the structogram list.
#include <string>

#include "files/source/generation_state.h"
#include "files/source/language_definition.h"
#include "model/structogram_list.h"

namespace tavo {

// What a generation reads.
struct SourceJob {
  const LanguageDefinition& definition;
  const StructogramList& program;
  SourceOptions options;
  // The language definition directory, where included files are found.
  std::string include_dir;
};

// The prologue, then every structogram from the first; from the stack
// window with `only_selected` and at least one structogram selected, only
// the selected ones. Opens the file with the overwrite question and the
// backup, stops at the first error and reports it. `written` tells whether
// a file was written at all (the user may decline to overwrite it).
[[nodiscard]] ErrorCode generate_all(const SourceJob& job, const std::string& file_name, bool from_stack_window,
                       bool only_selected, bool* written = nullptr);
// One structogram, without the prologue.
[[nodiscard]] ErrorCode generate_one(const SourceJob& job, TreeNode* root, const std::string& file_name,
                       bool* written = nullptr);

// The same into a sink of lines, without file, questions or reports.
[[nodiscard]] ErrorCode generate_all_lines(const SourceJob& job, SourceLineSink& sink, bool only_selected);
[[nodiscard]] ErrorCode generate_one_lines(const SourceJob& job, TreeNode* root, SourceLineSink& sink);

}  // namespace tavo
