#pragma once

// The colour sets of the message boxes and the file selector: one for colour
// screens and one for monochrome screens (or the monochrome palette setting).

namespace tavo {

struct FaceColours {
  int fill = 0;
  int outline = 0;
  int features = 0;
};

struct BoxColours {
  int frame_outer = 0;
  int fill = 7;
  int text = 0;  // also the frame's inner lines
  int button_frame = 0;
  int button_fill = 7;
  int shadow = 8;
  int exclamation = 9;
  int question = 14;
  int stop_octagon = 12;
  int stop_outline = 15;
  int stop_letters = 15;
  FaceColours smiling{6, 0, 0};
  FaceColours frowning{4, 0, 0};
  int warning_flash = 14;
  int warning_triangle = 9;
  int light_outline = 0;
  int light_body = 2;
  int lamp_outline = 0;
  int lamp_fill = 8;
  int lamp_red = 12;
  int lamp_green = 10;
  FaceColours dizzy{14, 0, 0};
  int hourglass_outline = 6;
  int hourglass_glass = 7;
  int hourglass_sand = 14;
  int flag[3] = {0, 4, 14};
};

inline constexpr BoxColours kColourBoxColours{};

inline constexpr BoxColours kMonoBoxColours{
    0, 15, 0, 0, 15, 0,  // frame, fill, text, button frame and fill, shadow
    0, 0,                // "!" and "?"
    0, 15, 15,           // STOP
    {15, 0, 0}, {15, 0, 0},
    0, 15,               // warning flash, triangle
    0, 15, 0, 15, 0, 0,  // traffic light, lamps
    {15, 0, 0},
    0, 0, 15,            // hourglass
    {0, 0, 15},
};

struct SelectorColours {
  int panel = 7;
  int title_frame = 0;
  int text = 0;  // also the frames
  int title = 15;
  int list_text = 15;
  int list_background = 7;
  int shadow = 8;
};

inline constexpr SelectorColours kColourSelectorColours{};
inline constexpr SelectorColours kMonoSelectorColours{15, 0, 0, 15, 15, 0, 0};

}  // namespace tavo
