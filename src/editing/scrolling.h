#pragma once
// Scrolling the work area over the active structogram.

namespace tavo {

struct EditorApp;

// The offsets and the sizes the scroll rules compare: the work area (W, H)
// and the structogram as laid out on screen (SW, SH).
struct ScrollView {
  int scroll_x = 0;
  int scroll_y = 0;
  int work_w = 0;
  int work_h = 0;
  int width = 0;
  int height = 0;
};

// The rules alone: a step of the buttons 21 to 28 (large for the left
// button, kinds 0 and 3) and the jumps of the corners 29 to 32. True when an
// offset changed.
bool apply_scroll_step(ScrollView& view, int field, int kind);
bool apply_scroll_jump(ScrollView& view, int field);

// With the editor: a change draws the button pressed and redraws the work
// area; no change, no redraw.
void scroll_step(EditorApp& app, int field, int kind);
void scroll_jump(EditorApp& app, int field);

}  // namespace tavo
