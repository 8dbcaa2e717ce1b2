#pragma once
#include <functional>
#include <string>

#include "platform/error_code.h"
#include "render/fonts/vector_font.h"

namespace tavo {

// Reads the stroke font at `path` (a DOS path; a host path works as well)
// into `font`. The font already
// loaded from the same path is kept and 0 returned without reading. Otherwise
// the loaded font is dropped first, so any failure leaves no font loaded:
// 2002 the file cannot be opened or read, 2005 it is larger than 30000 bytes,
// 2001 the budget has no block for it, 2003/2004/2006/2007 it is damaged.
[[nodiscard]] ErrorCode read_font_file(VectorFont& font, const std::string& path);

// What load_vector_font calls around it; either may be empty.
struct FontLoadHooks {
  std::function<void(ErrorCode, const std::string& file)> report_error;  // the error reporter
  std::function<void()> relayout;               // lays out every structogram anew
};

// Reads the font (as read_font_file). A failure is reported through the hook
// and returned, nothing else changes. On success with `keep_size`, the text
// factor is multiplied by old height / new height so texts keep their size in
// pixels (only when a font was loaded before); then the relayout hook runs.
[[nodiscard]] ErrorCode load_vector_font(VectorFont& font, const std::string& path, bool keep_size,
                           double& text_factor, const FontLoadHooks& hooks);

}  // namespace tavo
