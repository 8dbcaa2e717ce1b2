#pragma once
// What the layout reads besides the tree: the font and the text size state,
// the settings, the page of the active printer definition and the print
// scale, and the hooks to the screen. The caller builds one and passes it by
// reference; the layout keeps nothing of its own between calls.
#include <cstdint>
#include <functional>

#include "config/printer_settings.h"
#include "config/settings.h"
#include "platform/error_code.h"
#include "render/fonts/text_size.h"
#include "render/fonts/vector_font.h"

namespace tavo {

// The page of the active printer definition, as widening to the page needs
// it. Without a printer definition (`present` false) nothing is widened.
struct PageGeometry {
  bool present = false;
  std::uint16_t page_width = 0;  // printable width at full density, dots
  double horizontal_dpi = 0;     // full horizontal density after equalisation
};

// The screen side of the layout; either may be empty.
struct LayoutHooks {
  std::function<void(bool busy)> busy_cursor;   // hourglass on (true) and arrow again (false)
  std::function<void(ErrorCode)> report_error;  // the error reporter (1657 of the hit test)
};

struct LayoutContext {
  const VectorFont& font;
  TextSizeState& text_size;
  const Settings& settings;         // print image, OBJ_OUT, TEXTFAKTOR, case label text
  const PrinterSettings& printer;   // ANPASSUNG, RAND LINKS / RECHTS, LINIENDICKE
  PageGeometry page{};
  double print_scale = 4.0;         // the current print scale (dots per layout unit)
  LayoutHooks hooks{};
};

// While the print image is on the screen metric equals the print metric.
inline bool print_image_on(const LayoutContext& context) { return !context.settings.print_image_off; }

}  // namespace tavo
