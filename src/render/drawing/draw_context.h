#pragma once
// Everything the drawing walk reads and writes besides the tree: the fast
// graphics layer, the font and the text size state, the settings, the output
// state and its line device, and the keyboard that Escape comes from. The
// caller builds one from the application's state structs.
#include <functional>

#include "config/printer_settings.h"
#include "config/settings.h"
#include "platform/input/bios_keys.h"
#include "render/drawing/line_output.h"
#include "render/drawing/output_state.h"
#include "render/fonts/text_size.h"
#include "render/fonts/vector_font.h"
#include "render/primitives/fast_graphics.h"

namespace tavo {

struct Pc;

// The keyboard buffer as the drawing reads it after every element; either
// may be empty (no keyboard: nothing aborts).
struct DrawKeys {
  std::function<bool()> key_available;
  std::function<BiosKey()> read_key;
};

// The BIOS keyboard of the PC stand-in.
DrawKeys pc_draw_keys(Pc& pc);

struct DrawContext {
  GraphicsOutput& screen;
  const VectorFont& font;
  TextSizeState& text_size;
  const Settings& settings;         // colours, THCENTER, TVCENTER, OBJ_OUT, DOFF, print image
  const PrinterSettings& printer;   // LINIENDICKE, the print magnification
  OutputState& output;
  LineOutput& lines;
  DrawKeys keys{};
};

// The vector text metric applies while the print image is on.
inline bool vector_text(const DrawContext& context) { return !context.settings.print_image_off; }

// set_text_size with the context's settings.
void set_draw_text_size(DrawContext& context, double size_factor);

}  // namespace tavo
