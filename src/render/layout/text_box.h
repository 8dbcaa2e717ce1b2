#pragma once
#include <cstdint>
#include <string_view>

#include "model/default_texts.h"
#include "model/text_lines.h"
#include "render/layout/layout_context.h"

namespace tavo {

// Characters of `line` on the 8x8 screen after tab expansion (what
// screen_line would give), counted without building the line.
std::size_t screen_line_length(std::string_view line, int screen_tab_width);

// The text box of a text list at `size_factor` in both metrics: the print
// metric with the vector font; the screen metric 8 x 10 per character and line
// (less 2) while the print image is off, else the print metric. Rotated text
// swaps width and height. A list without lines measures as one empty line.
// 1649 when a size does not fit 16 bits (it is cut to 65535).
[[nodiscard]] ErrorCode measure_text_box(LayoutContext& context, bool rotated, const TextLineList& text, double size_factor,
                           BoxSize& box);

// The vector metric at `size_factor`, whatever the print image setting
// says: the scales and line height of set_text_scale, all that measuring
// reads (the default boxes are left to reset_text_size).
void set_vector_text_size(LayoutContext& context, double size_factor);
// set_text_size(1.0) with the settings as they are: the state the layout
// leaves behind.
void reset_text_size(LayoutContext& context);

// The name of a Root, ProcedureCall or Exit: its width and the height of its
// line in both metrics at the name size factor.
struct NameLine {
  std::int64_t w_s = 0;
  std::int64_t h_s = 0;
  std::int64_t w_p = 0;
  std::int64_t h_p = 0;
};
NameLine measure_name(LayoutContext& context, std::string_view name, double name_size);

}  // namespace tavo
