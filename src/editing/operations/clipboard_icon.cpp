/*
 * Composes the clipboard icon for what the clipboard holds and draws it in its place on the
 * screen. The picture starts from the icon set's clipboard, and small boxes are painted on it for
 * an object or a list. The face last shown is kept in the editing state, because the clipboard's
 * content alone cannot tell a list of one object from a single object.
 */
#include "editing/operations/clipboard_icon.h"

#include <algorithm>

#include "platform/heap_budget.h"
#include "render/primitives/primitives.h"
#include "render/window/icons.h"
#include "ui/events/mouse.h"

namespace tavo {

namespace {

constexpr int kClipboardSlot = 3;

// Sets a bit in the second plane. A row takes 4 bytes, with the lowest bit first: x 10, y 13 is
// byte 13 * 4 + 1 = 53 of that plane, bit 2.
void set_line_pixel(IconImage& image, int x, int y) {
  const std::size_t i = kIconPlaneBytes + static_cast<std::size_t>(y) * 4 + static_cast<std::size_t>(x / 8);
  image[i] = static_cast<std::uint8_t>(image[i] | (1u << (x % 8)));
}

void clear_pixel(IconImage& image, int x, int y) {
  for (std::size_t plane = 0; plane < 2; ++plane) {
    const std::size_t i = plane * kIconPlaneBytes + static_cast<std::size_t>(y) * 4 + static_cast<std::size_t>(x / 8);
    image[i] = static_cast<std::uint8_t>(image[i] & ~(1u << (x % 8)));
  }
}

// A small symbol box on the sheet: a frame with a body inside.
void small_box(IconImage& image, int x, int y, int w, int h) {
  for (int r = y; r < y + h; ++r) {
    for (int c = x; c < x + w; ++c) {
      // Both planes are cleared first, so that neither the sheet nor a box painted earlier shows
      // through.
      clear_pixel(image, c, r);
      const std::size_t i = static_cast<std::size_t>(r) * 4 + static_cast<std::size_t>(c / 8);
      image[i] = static_cast<std::uint8_t>(image[i] | (1u << (c % 8)));
      // The second plane gets the border only, while the first is filled across the whole box.
      if (r == y || r == y + h - 1 || c == x || c == x + w - 1) set_line_pixel(image, c, r);
    }
  }
}

}  // namespace

IconImage clipboard_icon(ClipboardFace face) {
  IconImage image{};
  const auto base = command_icon(CommandIcon::kClipboard);
  // The smaller of both sizes limits the copy; bytes beyond it stay zero.
  std::copy_n(base.begin(), std::min(base.size(), image.size()), image.begin());
  switch (face) {
    case ClipboardFace::kEmpty: break;
    case ClipboardFace::kObject: small_box(image, 10, 13, 12, 9); break;
    case ClipboardFace::kList:
      small_box(image, 10, 9, 12, 6);
      // Each box is 6 rows high but starts 5 below the last, so neighbours share a border row:
      // rows 9 to 14, then 14 to 19, then 19 to 24.
      small_box(image, 10, 14, 12, 6);
      small_box(image, 10, 19, 12, 6);
      break;
  }
  return image;
}

ClipboardFace clipboard_face(const EditorApp& app, const EditingState& state) {
  if (!app.editor.clipboard) return ClipboardFace::kEmpty;
  // A remembered face wins over the guess from the chain below.
  if (state.clipboard_face != ClipboardFace::kEmpty) return state.clipboard_face;
  return app.editor.clipboard->next != nullptr ? ClipboardFace::kList : ClipboardFace::kObject;
}

void show_clipboard_icon(EditorApp& app, EditingState& state, ClipboardFace face) {
  // The face is kept before the check for a screen, so the state is right even when nothing can be
  // drawn.
  state.clipboard_face = face;
  if (app.out.platform == nullptr) return;
  HiddenCursor hidden(app.ui);
  const ScreenMetrics& m = app.metrics;
  const Settings& s = app.settings;
  const int x = m.row_x + m.row_step * kClipboardSlot, y = m.row_y;
  set_view_port(app.out, 0, 0, m.screen_max_x, m.screen_max_y, true);
  set_fill_style(*app.out.platform, kSolidFill, s.surface_bg);
  // The background is cleared over the icon and its shadow together; the corners are inclusive,
  // hence the -1.
  bar(*app.out.platform, x, y, x + kIconSize + kIconShadowOffset - 1, y + kIconSize + kIconShadowOffset - 1);
  const IconImage icon = clipboard_icon(face);
  draw_icon_shadow(app.out, icon, x + kIconShadowOffset, y + kIconShadowOffset, s.surface_fg, kIconShadowOffset);
  // The icon comes after its shadow, as the two overlap.
  draw_icon(app.out, icon, x, y, s.control_bg, s.control_fg);
}

void refresh_clipboard(EditorApp& app, EditingState& state) {
  ClipboardFace face = ClipboardFace::kEmpty;
  if (app.editor.clipboard) {
    face = state.clipboard_face == ClipboardFace::kEmpty ? ClipboardFace::kObject : state.clipboard_face;
  }
  show_clipboard_icon(app, state, face);
  if (app.out.platform == nullptr) return;
  HiddenCursor hidden(app.ui);
  WindowCanvas w = app.canvas();
  show_free_memory(w, heap_budget().free_bytes());
}

}  // namespace tavo
