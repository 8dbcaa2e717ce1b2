/*
 * Connects the drawing to the BIOS keyboard and to the text size code, which takes its inputs as
 * one settings struct.
 */
#include "render/drawing/draw_context.h"

#include "platform/input/bios.h"

namespace tavo {

// Both functions capture `pc` by reference, so it must outlive the returned keys.
DrawKeys pc_draw_keys(Pc& pc) {
  return DrawKeys{[&pc] { return bios_key_available(pc); }, [&pc] { return bios_read_key(pc); }};
}

void set_draw_text_size(DrawContext& context, double size_factor) {
  TextSizeSettings settings;
  settings.print_image = vector_text(context);
  settings.text_factor = context.settings.text_factor;
  settings.line_thickness_factor = context.printer.line_thickness_factor;
  settings.case_label_text = context.settings.symbol_defaults.texts.case_default_text;
  set_text_size(context.text_size, context.font, settings, size_factor);
}

}  // namespace tavo
