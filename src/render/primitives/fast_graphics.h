#pragma once
#include <cstdint>
#include <string>

#include "platform/graphics/graphics.h"

// The thin output layer over the graphics driver. On Hercules, EGA and VGA
// screens it writes lines, pixels and 8x8 text straight into the screen
// memory; otherwise every call goes to the driver. Both paths draw alike: the
// layer mirrors the driver's view port, drawing colour, text background and
// text direction, and hands a line to the driver whenever the driver's line
// style is not solid and thin or its write mode is not copy.
//
// Set view port, colour and text style through this layer (not the driver's
// operations directly) so that the mirror stays true.

namespace tavo {

enum class OutputMode { kPlatform, kEgaVgaDirect, kHerculesDirect };

inline constexpr int kTextBackgroundNone = 255;

struct GraphicsOutput {
  Graphics* platform = nullptr;
  OutputMode mode = OutputMode::kPlatform;
  ViewPortSettings view;            // mirrored view port (screen coordinates)
  int draw_colour = 15;
  int text_background = kTextBackgroundNone;  // 255: glyph pixels only
  int text_direction = kHorizDir;
  // Glyph tables of the direct paths: EGA/VGA use the BIOS 8x8 set (all 256
  // codes); Hercules the ROM set for 0..127 and the interrupt 1Fh table for
  // 128..255 (null without GRAFTABL: those codes then go to the driver).
  const std::uint8_t* char_table = nullptr;
  const std::uint8_t* upper_char_table = nullptr;
};

// Starts the driver (init_graph with driver, mode and the host driver
// directory) and chooses the output mode: Hercules with at most 2 colours:
// Hercules direct; EGA or VGA with 16 colours and fewer than 524288 pixels:
// EGA/VGA direct with a view port over the whole screen; otherwise, and on any
// failure, platform only. Returns the driver's result (grOk or negative);
// `driver` and `mode` are updated as init_graph does.
int start_graphics_output(GraphicsOutput& out, Graphics& g, int& driver, int& mode, const std::string& path);

// Attaches the layer to a driver that is already started, choosing the mode
// as above; or forces a mode (tests compare the paths).
void attach_graphics_output(GraphicsOutput& out, Graphics& g);
void force_output_mode(GraphicsOutput& out, OutputMode mode);

void set_view_port(GraphicsOutput& out, int x1, int y1, int x2, int y2, bool clip);
void set_draw_colour(GraphicsOutput& out, int colour);
int get_draw_colour(const GraphicsOutput& out);
// Background of the 8x8 cells text_out draws; 255 leaves it untouched.
void set_text_background(GraphicsOutput& out, int colour);
// As the driver's set_text_style; the layer keeps the direction.
void set_text_style(GraphicsOutput& out, int font, int direction, int char_size);

// 8x8 text with the text box's top left corner at (x, y) (view-port relative),
// in the drawing colour, over the text background; vertical text reads upwards.
void text_out(GraphicsOutput& out, int x, int y, const std::string& text);
// (x, y) to (x + length - 1, y), and down to (x, y + length - 1); length <= 0: nothing.
void hline(GraphicsOutput& out, int x, int y, int length);
void vline(GraphicsOutput& out, int x, int y, int length);
// A one-pixel rectangle (x, y)-(x + width - 1, y + height - 1).
void rect(GraphicsOutput& out, int x, int y, int width, int height);
void line(GraphicsOutput& out, int x1, int y1, int x2, int y2);
void put_pixel(GraphicsOutput& out, int x, int y, int colour);

}  // namespace tavo
