#pragma once
// The geometry of the editor's main screen, computed once from the screen
// size when the graphics mode is set.

namespace tavo {

struct ScreenMetrics {
  int screen_max_x = 639;
  int screen_max_y = 479;
  // The icon column of the symbols.
  int symbol_x = 3;
  int symbol_y = 3;
  int symbol_step = 37;
  // The bottom icon row of the commands.
  int row_x = 40;
  int row_y = 443;
  int row_step = 43;
  // Scroll and corner buttons.
  int button_w = 14;
  int button_h = 14;
  // The frame around the work area, and the program name strip in it.
  int frame_x = 40;
  int frame_y = 1;
  int frame_w = 595;
  int frame_h = 438;
  int strip_h = 16;
  // Where the active structogram is drawn.
  int work_x = 55;
  int work_y = 16;
  int work_w = 579;
  int work_h = 408;

  // The top of the bottom button row.
  int button_row_y() const { return frame_y + frame_h - button_h; }
};

inline constexpr int kIconSize = 32;
inline constexpr int kIconShadowOffset = 4;

ScreenMetrics screen_metrics(int screen_max_x, int screen_max_y);

}  // namespace tavo
