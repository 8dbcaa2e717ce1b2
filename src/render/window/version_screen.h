#pragma once
// The version screen shown while the editor starts.
#include <string>
#include <vector>

#include "render/fonts/text_size.h"
#include "render/fonts/vector_font.h"
#include "render/primitives/fast_graphics.h"

namespace tavo {

// The title and the identification lines, unscrambled for display: the
// title first, then the four lines naming the product and its maker.
std::vector<std::string> version_texts();
inline constexpr const char* kVersionLine = "Version 2.1";

// Draws the version texts in the vector font, shifted `offset` pixels right
// and down, in `colour`, centred on x = screen_max_x / 2 + offset.
void draw_version_screen(GraphicsOutput& out, const VectorFont& font, int screen_max_x, int offset, int colour);

// The whole screen: on a colour display the checkerboard in colour 7 and the
// shadow first, then the texts in colour 15.
void show_version_screen(GraphicsOutput& out, const VectorFont& font, int screen_max_x, bool colour_display);

}  // namespace tavo
