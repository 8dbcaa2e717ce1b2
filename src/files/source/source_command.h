#pragma once
// The source command of the main menu and of the stack window: its
// questions, the two file selectors and the generation.
#include <functional>

#include "config/directories.h"
#include "files/source/generation_state.h"
#include "model/structogram_list.h"

namespace tavo {

struct SourceCommandContext {
  StructogramList& program;
  // ssd_dir and ssd_out_dir become the directories the user chose files in;
  // program_dir (document_home for the output) is where a selector that
  // cannot read its directory starts again.
  Directories& directories;
  // convert_tabs is the default answer of the tab question and keeps the
  // answer; tab_width is the editor's tab width.
  SourceOptions& options;
  // The busy mouse cursor on (true) and off around the generation; empty:
  // nothing to show.
  std::function<void(bool busy)> show_busy;
};

// From the main menu it asks "Alles" or "Aktives"; from the stack window it
// generates all structograms, or the selected ones when some are selected.
// 0 when the command ended without error (also when the user cancelled);
// otherwise the code, which has been reported.
[[nodiscard]] ErrorCode source_command(SourceCommandContext& context, bool from_stack_window);

}  // namespace tavo
