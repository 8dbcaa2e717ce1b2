/*
 * Turns texts into box sizes for the layout, in a print metric taken from the vector font and a
 * screen metric that either counts 8 x 10 character cells or copies the print one. Both measuring
 * functions first set the text scale in the shared context and leave it changed. A caller that is
 * done measuring therefore has to restore it with reset_text_size.
 */
#include "render/layout/text_box.h"

#include <algorithm>

#include "render/fonts/screen_line.h"
#include "render/fonts/text_measure.h"
#include "render/layout/layout_math.h"

namespace tavo {

namespace {

// The print image flag is a parameter because measuring wants the vector metric even while the
// setting is off.
TextSizeSettings size_settings(const LayoutContext& context, bool print_image) {
  TextSizeSettings s;
  s.print_image = print_image;
  s.text_factor = context.settings.text_factor;
  s.line_thickness_factor = context.printer.line_thickness_factor;
  s.case_label_text = context.settings.symbol_defaults.texts.case_default_text;
  return s;
}

}  // namespace

std::size_t screen_line_length(std::string_view line, int screen_tab_width) {
  // A tab width below 1 counts as 1, which keeps the division below defined.
  const std::size_t tab = static_cast<std::size_t>(std::max(screen_tab_width, 1));
  std::size_t length = 0;
  for (const char ch : line) {
    if (length >= kMaxScreenLine) break;
    ++length;
    if (ch == '\t') {
      // The tab itself is already counted, then the length is rounded up to the next stop. With
      // width 8, "ab" and a tab give 3, rounded to 8; a tab after 8 characters gives 9, rounded to
      // 16.
      const std::size_t stop = std::min((length + tab - 1) / tab * tab, kMaxScreenLine);
      length = std::max(length, stop);
    }
  }
  return length;
}

void set_vector_text_size(LayoutContext& context, double size_factor) {
  set_text_scale(context.text_size, context.font, size_settings(context, true), size_factor);
}

void reset_text_size(LayoutContext& context) {
  set_text_size(context.text_size, context.font, size_settings(context, print_image_on(context)), 1.0);
}

ErrorCode measure_text_box(LayoutContext& context, bool rotated, const TextLineList& text, double size_factor,
                           BoxSize& box) {
  // Has to precede text_width, which measures with the scale set here.
  set_vector_text_size(context, size_factor);
  const bool screen_short_cut = !print_image_on(context);
  std::int64_t lines = 0;
  std::int64_t widest = 0;
  std::int64_t most_chars = 0;
  const TextWidths text_width(context.text_size, context.font);
  for (const TextLine* line = text.first; line != nullptr; line = line->next) {
    ++lines;
    const TextWidths::Measured measured = text_width.measure(line->text());
    widest = std::max<std::int64_t>(widest, measured.width);
    if (screen_short_cut) {
      const std::size_t chars = measured.tab ? screen_line_length(line->text(), context.text_size.screen_tab_width)
                                             : std::min(line->length(), kMaxScreenLine);
      most_chars = std::max<std::int64_t>(most_chars, static_cast<std::int64_t>(chars));
    }
  }
  lines = std::max<std::int64_t>(lines, 1);  // no lines: one empty line

  std::int64_t h_p = context.text_size.line_height * lines;
  std::int64_t w_p = widest;
  // Two lines of at most 12 characters measure 96 x 18 on the screen, and 18 x 96 when rotated.
  std::int64_t h_s = screen_short_cut ? 10 * lines - 2 : h_p;
  std::int64_t w_s = screen_short_cut ? 8 * most_chars : w_p;
  if (rotated) {
    std::swap(w_s, h_s);
    std::swap(w_p, h_p);
  }
  ErrorCode error = kOk;
  layout::store(box.w_s, w_s, error);
  layout::store(box.h_s, h_s, error);
  layout::store(box.w_p, w_p, error);
  layout::store(box.h_p, h_p, error);
  return error;
}

NameLine measure_name(LayoutContext& context, std::string_view name, double name_size) {
  set_vector_text_size(context, name_size);
  NameLine n;
  n.w_p = text_width(context.text_size, context.font, name);
  n.h_p = context.text_size.line_height;
  if (print_image_on(context)) {
    n.w_s = n.w_p;
    n.h_s = n.h_p;
  } else {
    // Counts 8 per byte of the name without expanding tabs. Unlike a text box, the line keeps its
    // full height of 10.
    n.w_s = 8 * static_cast<std::int64_t>(name.size());
    n.h_s = 10;
  }
  return n;
}

}  // namespace tavo
