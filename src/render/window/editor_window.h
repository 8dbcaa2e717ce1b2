#pragma once
// The editor's main screen: the surface, the icon column and row, the window
// frame with the name strip, the scroll buttons and the three status fields.
// The caller hides the mouse cursor around every call.
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/settings.h"
#include "render/primitives/fast_graphics.h"
#include "render/window/screen_metrics.h"

namespace tavo {

struct WindowCanvas {
  GraphicsOutput& out;
  const ScreenMetrics& metrics;
  const Settings& settings;
};

// What the status fields show.
struct WindowStatus {
  std::size_t free_bytes = 0;
  int hierarchy = 1;                   // depth of the procedure call stack
  std::string dimensions = "??? x ???";
};

// The scroll and corner buttons by field number (21 to 32).
enum class ButtonPicture { kUp, kDown, kLeft, kRight, kTopLeft, kBottomRight, kTopRight, kBottomLeft };
struct ButtonPlace {
  int x = 0;
  int y = 0;
  ButtonPicture picture = ButtonPicture::kUp;
};
// The button of field 21..32; false for other numbers.
bool button_of_field(const ScreenMetrics& m, int field, ButtonPlace& place);

void draw_screen(WindowCanvas& w, const std::string& program_name, const std::string& file_name,
                 const WindowStatus& status);
void draw_window_frame(WindowCanvas& w, const std::string& program_name, const std::string& file_name,
                       const WindowStatus& status);
// "Programm : NAME - FILE.EXT", cut to the strip.
std::string window_title(const ScreenMetrics& m, const std::string& program_name, const std::string& file_name);
// The name strip with the title alone (after the program name changed).
void draw_name_strip(WindowCanvas& w, const std::string& program_name, const std::string& file_name);
// One scroll or corner button, raised or pressed.
void draw_button(WindowCanvas& w, const ButtonPlace& place, bool pressed);

void show_free_memory(WindowCanvas& w, std::size_t free_bytes);
void show_hierarchy(WindowCanvas& w, int depth);
void show_dimensions(WindowCanvas& w, const std::string& text);

// What the dimensions field is computed from.
struct DimensionsInput {
  bool printer = false;      // a printer driver is loaded
  std::uint16_t w_p = 0;     // the root's print-metric size
  std::uint16_t h_p = 0;
  double print_scale = 1.0;
  double horizontal_dpi = 300;
  double vertical_dpi = 300;
  bool turned = false;       // printed turned: H_p across, W_p along
  bool inch = false;         // inches, else centimetres
};
// "??? x ???" without a printer; else "8.00cm \x1D 5.00cm" (code 18 when turned).
std::string dimensions_text(const DimensionsInput& in);

// XOR marks over every icon of both groups; a second call removes them.
void mark_icons(WindowCanvas& w);

// The 200 x 100 picture in the work area's bottom right corner that tells
// what the mouse buttons do; `monochrome` swaps its colours.
void draw_mouse_button_picture(WindowCanvas& w, bool monochrome);
// Whether (x, y) lies inside that picture.
bool in_mouse_button_picture(const ScreenMetrics& m, int x, int y);

}  // namespace tavo
