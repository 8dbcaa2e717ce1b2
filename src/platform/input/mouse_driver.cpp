/*
 * Emulates a mouse driver whose cursor is painted into the framebuffer itself. Host events update
 * the position, buttons and motion counters in the MouseDriver inside Pc, and the program's calls
 * read or change the same fields. The cursor is drawn only when show_count is 0 and can_draw
 * agrees. Drawing saves the covered pixels and removal puts them back, and the drawn flag makes
 * the two alternate, so a change of position or shape removes the picture first and draws it again
 * afterwards.
 */
#include "platform/input/mouse_driver.h"

#include <algorithm>

#include "platform/pc.h"

namespace tavo {

namespace {

// X outline (black), W white, '.' the screen shows through.
constexpr const char* kArrow[16] = {
    "X...............", "XX..............", "XWX.............", "XWWX............",
    "XWWWX...........", "XWWWWX..........", "XWWWWWX.........", "XWWWWWWX........",
    "XWWWWWWWX.......", "XWWWWWXXXX......", "XWWXWWX.........", "XWX.XWWX........",
    "XX..XWWX........", "X....XWWX.......", ".....XWWX.......", "......XX........",
};

MouseCursorShape make_arrow() {
  MouseCursorShape s;
  for (int r = 0; r < 16; ++r) {
    std::uint16_t screen = 0, cursor = 0;
    for (int c = 0; c < 16; ++c) {
      const auto bit = static_cast<std::uint16_t>(0x8000u >> c);
      // A screen bit keeps the pixel beneath and a cursor bit inverts the result. '.' therefore
      // sets only the first, 'W' only the second, and 'X' neither, which leaves black.
      if (kArrow[r][c] == '.') screen |= bit;
      if (kArrow[r][c] == 'W') cursor |= bit;
    }
    s.screen_mask[static_cast<std::size_t>(r)] = screen;
    s.cursor_mask[static_cast<std::size_t>(r)] = cursor;
  }
  return s;
}

bool is_graphics_mode_byte(std::uint8_t mode) {
  return (mode >= 0x04 && mode <= 0x06) || (mode >= 0x0D && mode <= 0x13) || mode == 0x6A;
}

bool can_draw(const MouseDriver& m) { return m.installed && m.graphics_cursor && m.graphics_mode; }

void draw_cursor(MouseDriver& m, Framebuffer& fb) {
  if (m.drawn || !can_draw(m) || fb.width <= 0 || fb.height <= 0) return;
  const auto all = static_cast<std::uint8_t>(fb.max_colour);
  // The corner is stored because removal needs the place where the picture was drawn, even after
  // the position or hot spot has changed. It can lie outside the screen when the cursor is near an
  // edge.
  m.drawn_x = m.x - m.shape.hot_x;
  m.drawn_y = m.y - m.shape.hot_y;
  m.drawn_width = fb.width;
  m.drawn_height = fb.height;
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 16; ++c) {
      const int px = m.drawn_x + c, py = m.drawn_y + r;
      if (!fb.contains(px, py)) continue;
      const std::uint8_t old = fb.get(px, py);
      m.under[static_cast<std::size_t>(r * 16 + c)] = old;
      const auto bit = static_cast<std::uint16_t>(0x8000u >> c);
      // With max_colour 15, a 'W' pixel becomes (old & 0) ^ 15 = 15, and a '.' pixel stays (old &
      // 15) ^ 0 = old.
      const std::uint8_t keep = (m.shape.screen_mask[static_cast<std::size_t>(r)] & bit) ? all : 0;
      const std::uint8_t flip = (m.shape.cursor_mask[static_cast<std::size_t>(r)] & bit) ? all : 0;
      fb.set(px, py, static_cast<std::uint8_t>((old & keep) ^ flip));
    }
  }
  m.drawn = true;
}

void clamp_position(MouseDriver& m) {
  m.x = std::clamp(m.x, m.min_x, m.max_x);
  m.y = std::clamp(m.y, m.min_y, m.max_y);
}

// Moves the cursor picture after a change of position or shape.
void refresh_cursor(MouseDriver& m, Framebuffer& fb) {
  mouse_cursor_remove(m, fb);
  if (m.show_count == 0) draw_cursor(m, fb);
}

}  // namespace

const MouseCursorShape& default_mouse_cursor() {
  static const MouseCursorShape arrow = make_arrow();
  return arrow;
}

void mouse_cursor_remove(MouseDriver& m, Framebuffer& fb) {
  if (!m.drawn) return;
  // Cleared before the size check, so pixels saved from a screen of another size are dropped and
  // the next draw saves afresh.
  m.drawn = false;
  // A new screen mode has replaced what was beneath.
  if (fb.width != m.drawn_width || fb.height != m.drawn_height) return;
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 16; ++c)
      fb.set(m.drawn_x + c, m.drawn_y + r, m.under[static_cast<std::size_t>(r * 16 + c)]);
}

void mouse_cursor_redraw(MouseDriver& m, Framebuffer& fb) {
  if (m.show_count == 0) draw_cursor(m, fb);
}

bool mouse_driver_installed(const Pc& pc) { return pc.mouse.installed; }

std::uint16_t mouse_driver_reset(Pc& pc, int& buttons) {
  MouseDriver& m = pc.mouse;
  buttons = 0;
  if (!m.installed) return 0;
  Framebuffer& fb = pc.graphics.screen;
  mouse_cursor_remove(m, fb);
  m.show_count = -1;
  // This follows the mode byte, which the program may have written, while the ranges below follow
  // the screen itself. With 7 in the byte the ranges can span a graphics screen and still no
  // cursor is drawn.
  m.graphics_mode = is_graphics_mode_byte(bios_video_mode(pc));
  const bool graphics = pc.graphics.active && fb.width > 0;
  m.min_x = 0;
  m.min_y = 0;
  m.max_x = graphics ? fb.width - 1 : 639;
  m.max_y = graphics ? fb.height - 1 : 199;
  m.x = (m.max_x + 1) / 2;
  m.y = (m.max_y + 1) / 2;
  m.shape = default_mouse_cursor();
  m.mickeys_per_8_x = 8;
  m.mickeys_per_8_y = 16;
  m.motion_x = m.motion_y = 0;
  m.remainder_x = m.remainder_y = 0;
  buttons = m.button_count;
  return 0xFFFF;
}

void mouse_driver_show(Pc& pc) {
  MouseDriver& m = pc.mouse;
  // The count stops at 0, so extra shows are not stored and one hide is enough to hide the cursor.
  // Hides do add up: two of them from 0 give -2, which takes two shows to undo.
  if (!m.installed || m.show_count >= 0) return;
  if (++m.show_count == 0) draw_cursor(m, pc.graphics.screen);
}

void mouse_driver_hide(Pc& pc) {
  MouseDriver& m = pc.mouse;
  if (!m.installed) return;
  // The value before the decrement is compared, so the picture comes off only on the step from 0
  // to -1.
  if (m.show_count-- == 0) mouse_cursor_remove(m, pc.graphics.screen);
}

bool mouse_cursor_shown(const Pc& pc) { return pc.mouse.installed && pc.mouse.show_count == 0; }

MouseStatus mouse_driver_state(Pc& pc) {
  if (!pc.mouse.installed) return {};
  pc_poll(pc, true);
  return {pc.mouse.buttons, pc.mouse.x, pc.mouse.y};
}

void mouse_driver_set_position(Pc& pc, int x, int y) {
  MouseDriver& m = pc.mouse;
  if (!m.installed) return;
  m.x = x;
  m.y = y;
  clamp_position(m);
  refresh_cursor(m, pc.graphics.screen);
}

void mouse_driver_set_x_range(Pc& pc, int a, int b) {
  MouseDriver& m = pc.mouse;
  if (!m.installed) return;
  // The bounds are sorted because std::clamp requires the lower one not to exceed the upper.
  m.min_x = std::min(a, b);
  m.max_x = std::max(a, b);
  clamp_position(m);
  refresh_cursor(m, pc.graphics.screen);
}

void mouse_driver_set_y_range(Pc& pc, int a, int b) {
  MouseDriver& m = pc.mouse;
  if (!m.installed) return;
  m.min_y = std::min(a, b);
  m.max_y = std::max(a, b);
  clamp_position(m);
  refresh_cursor(m, pc.graphics.screen);
}

void mouse_driver_set_cursor(Pc& pc, const MouseCursorShape& shape) {
  MouseDriver& m = pc.mouse;
  if (!m.installed) return;
  mouse_cursor_remove(m, pc.graphics.screen);
  m.shape = shape;
  mouse_cursor_redraw(m, pc.graphics.screen);
}

void mouse_driver_read_motion(Pc& pc, int& dx, int& dy) {
  MouseDriver& m = pc.mouse;
  dx = dy = 0;
  if (!m.installed) return;
  pc_poll(pc, false);
  dx = m.motion_x;
  dy = m.motion_y;
  m.motion_x = m.motion_y = 0;
}

void mouse_driver_set_ratio(Pc& pc, int x_mickeys, int y_mickeys) {
  MouseDriver& m = pc.mouse;
  if (!m.installed) return;
  m.mickeys_per_8_x = std::max(1, x_mickeys);
  m.mickeys_per_8_y = std::max(1, y_mickeys);
}

void mouse_host_move(Pc& pc, int x, int y) {
  MouseDriver& m = pc.mouse;
  // Pixels become mickeys by the ratio (mickeys per 8 pixels); eighths carry over.
  m.remainder_x += (x - m.host_x) * m.mickeys_per_8_x;
  m.remainder_y += (y - m.host_y) * m.mickeys_per_8_y;
  m.motion_x += m.remainder_x / 8;
  m.motion_y += m.remainder_y / 8;
  // The remainder keeps its sign, so slow motion adds up in either direction. At a ratio of 3,
  // single pixel moves bring it to 3, then 6, then 9, which counts one mickey and leaves 1.
  m.remainder_x %= 8;
  m.remainder_y %= 8;
  // The unclamped position is kept, so motion is still counted while the cursor rests against the
  // edge of its range.
  m.host_x = x;
  m.host_y = y;
  if (!m.installed) return;
  const int old_x = m.x, old_y = m.y;
  m.x = x;
  m.y = y;
  clamp_position(m);
  if (m.x != old_x || m.y != old_y) refresh_cursor(m, pc.graphics.screen);
}

void mouse_host_buttons(Pc& pc, unsigned buttons) {
  // With fewer than three buttons the mask 3 drops the middle bit: 5 becomes 1.
  pc.mouse.buttons = buttons & (pc.mouse.button_count >= 3 ? 7u : 3u);
}

}  // namespace tavo
