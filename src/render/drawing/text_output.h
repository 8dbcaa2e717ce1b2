#pragma once
// Texts of the structogram drawing: blocks of lines, names, and single
// strings with the work area's clipping rules.
#include <string_view>

#include "model/text_lines.h"
#include "render/drawing/draw_context.h"

namespace tavo {

// The size of the visible window in layout units (the work area, or the
// page in print output).
struct DrawWindow {
  int width = 0;
  int height = 0;
};

// The characters from the start of `text` that reach `width`, and their
// width: in the 8x8 set width div 8 + 1 characters, with the vector font
// fit_text. Nothing for a width of 0 or less.
struct TextReach {
  int count = 0;
  int width = 0;
};
TextReach text_reach(DrawContext& context, std::string_view text, int width);

// One string at layout point (x, y): the top left corner of 8x8 text (for
// turned 8x8 text the cell's right edge lies at x - 1, as the graphics
// platform of the original places vertical text), the baseline start of
// vector text. On the screen the work area clips: see text_output.cpp. In
// print output the string goes unclipped to the print strokes; the page
// preview draws no text.
void draw_string(DrawContext& context, int x, int y, std::string_view text, bool turned, const DrawWindow& window);

// A name (Root, ProcedureCall, Exit) at the current text size; nothing for
// an empty name.
void draw_name(DrawContext& context, int x, int y, std::string_view name, const DrawWindow& window);

// The lines of `text` in a text box at (x, y) whose height is `box_height`,
// horizontal or turned (reading upwards, all lines ending at the box's
// bottom); empty lines keep their place.
void draw_text_block(DrawContext& context, int x, int y, const TextLineList& text, bool rotated, int box_height,
                     const DrawWindow& window);

// nearest: halves to the even neighbour.
int nearest_int(double v);

}  // namespace tavo
