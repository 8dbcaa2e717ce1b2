#pragma once
// The layout side of `tavo-cli dump --layout`: every structogram laid out
// as the editor lays it out after loading, and the layout's fields of each
// symbol in the JSON.
#include "cli/cli_state.h"
#include "cli/program_json.h"
#include "render/fonts/text_size.h"
#include "render/layout/layout_context.h"

namespace tavo::cli {

struct DumpLayout {
  // Loads the font of the settings as the editor does at start-up (before
  // the file is read, so that a CHAR_FILE of the file replaces it), and lets
  // the reader lay out each structogram it reads, as the editor's does.
  explicit DumpLayout(CliState& cli_state);
  ~DumpLayout();
  DumpLayout(const DumpLayout&) = delete;
  DumpLayout& operator=(const DumpLayout&) = delete;

  // Lays out every structogram with remeasure, with the settings, font and
  // print image now in force; the first error is reported and returned.
  [[nodiscard]] ErrorCode lay_out_all();

  CliState& state;
  TextSizeState text_size;
  ErrorCode pending = kOk;  // the first error of the layouts while reading

 private:
  LayoutContext context();
};

// "screen": [W_s, H_s], "print": [W_p, H_p], "box": [tw_s, th_s, tw_p, th_p],
// "box2" for the second text of a counted loop, and for symbols with
// columns "areas": one [w_s, h_s, x, y, w_p, h_p] per column.
void add_layout_fields(const TreeNode& node, Json& object);

}  // namespace tavo::cli
