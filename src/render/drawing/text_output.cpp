#include "render/drawing/text_output.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "render/fonts/draw_text.h"
#include "render/fonts/screen_line.h"
#include "render/fonts/text_measure.h"

namespace tavo {

namespace {

constexpr int kCell = 8;       // 8x8 character cell
constexpr int kScreenLine = 10;  // 8x8 line step

bool printing(const DrawContext& c) { return c.output.output_mode == OutputTarget::kPrint; }

int string_width(DrawContext& c, std::string_view text) {
  if (!vector_text(c)) return kCell * static_cast<int>(text.size());
  return text_width(c.text_size, c.font, text);
}

// A layout length at print resolution is divided by the print scale.
int per_print_scale(const DrawContext& c, double v) {
  const double s = c.output.print_scale;
  return s > 0 ? nearest_int(v / s) : nearest_int(v);
}

void draw_print_string(DrawContext& c, int x, int y, std::string_view text, bool turned) {
  if (!vector_text(c)) return;  // the print field takes vector text only
  const double s = c.output.print_scale;
  const int px = c.output.rotated ? nearest_int(x * s) + c.output.origin_x : nearest_int(x * s) - c.output.origin_x;
  const int py = nearest_int(y * s) - c.output.origin_y;
  draw_text(c.text_size, c.font, c.lines.text_strokes(), px, py, text, TextPlacement{turned, false});
}

}  // namespace

int nearest_int(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9)));
}

TextReach text_reach(DrawContext& c, std::string_view text, int width) {
  if (width <= 0 || text.empty()) return {};
  if (!vector_text(c)) {
    const int count = std::min<int>(width / kCell + 1, static_cast<int>(text.size()));
    return {count, kCell * count};
  }
  text_width(c.text_size, c.font, text);  // fit_text works at the glyph scale this leaves
  const FitResult fit = fit_text(c.text_size, c.font, text, width);
  return {fit.count, fit.width};
}

// Screen clipping: horizontal text above the window is left out, text
// starting left of it loses the characters that reach the hidden width, text
// running past the right edge keeps the characters that reach the visible
// width. Turned text starting left of the window is left out; past the
// bottom it loses characters from its start (the bottom end), above the top
// it keeps only those that reach into the window.
void draw_string(DrawContext& c, int x, int y, std::string_view raw, bool turned, const DrawWindow& window) {
  switch (c.output.output_mode) {
    case OutputTarget::kPagePreview:
      return;
    case OutputTarget::kPrint:
      draw_print_string(c, x, y, raw, turned);
      return;
    case OutputTarget::kScreen:
      break;
  }
  const bool cells = !vector_text(c);
  std::string owned;
  std::string_view text = raw;
  if (cells) {
    owned = screen_line(c.text_size, raw);
    text = owned;
  }
  const int sx = c.output.origin_x;
  const int sy = c.output.origin_y;
  if (!turned) {
    if (y < sy) return;
    if (x < sx) {
      const TextReach hidden = text_reach(c, text, sx - x);
      text.remove_prefix(static_cast<std::size_t>(hidden.count));
      x += hidden.width;
    }
    if (text.empty()) return;
    const int visible = sx + window.width - x;
    if (string_width(c, text) > visible) {
      text = text.substr(0, static_cast<std::size_t>(text_reach(c, text, visible).count));
    }
  } else {
    if (x < sx) return;
    int w = string_width(c, text);
    const int bottom = sy + window.height;
    if (y + w > bottom) {
      const TextReach hidden = text_reach(c, text, y + w - bottom);
      text.remove_prefix(static_cast<std::size_t>(hidden.count));
      w = string_width(c, text);
    }
    if (y < sy && !text.empty()) {
      const TextReach kept = text_reach(c, text, y + w - sy);
      text = text.substr(0, static_cast<std::size_t>(kept.count));
      y += w - kept.width;
    }
  }
  if (text.empty()) return;
  if (cells) {
    // Vertical 8x8 text is placed with the cell's right edge at x - 1.
    text_out(c.screen, (turned ? x - kCell : x) - sx, y - sy, std::string(text));
  } else {
    draw_text(c.text_size, c.font, c.lines.text_strokes(), x - sx, y - sy, text, TextPlacement{turned, false});
  }
}

void draw_name(DrawContext& c, int x, int y, std::string_view name, const DrawWindow& window) {
  if (name.empty()) return;
  if (!vector_text(c)) {
    draw_string(c, x, y + 1, name, false, window);
    return;
  }
  const double top = c.font.top * c.text_size.current_scale;
  const int baseline = printing(c) ? y + per_print_scale(c, top) : y + nearest_int(top);
  draw_string(c, x, baseline, name, false, window);
}

void draw_text_block(DrawContext& c, int x, int y, const TextLineList& text, bool rotated, int box_height,
                     const DrawWindow& window) {
  if (c.output.output_mode == OutputTarget::kPagePreview) return;
  const bool cells = !vector_text(c);
  const bool print = printing(c);
  const double top = c.font.top * c.text_size.current_scale;
  const int line_height = c.text_size.line_height;
  const bool switch_direction = rotated && c.screen.platform != nullptr;
  if (switch_direction) set_text_style(c.screen, 0, kVertDir, 1);
  int i = 1;
  for (const TextLine* line = text.first; line != nullptr; line = line->next, ++i) {
    const std::string_view s = line->text();
    if (s.empty()) continue;
    if (!rotated) {
      int ly;
      if (cells) {
        ly = y + kScreenLine * (i - 1);
      } else if (print) {
        ly = y + per_print_scale(c, top) + per_print_scale(c, static_cast<double>(i - 1) * line_height);
      } else {
        ly = y + nearest_int(top) + (i - 1) * line_height;
      }
      draw_string(c, x, ly, s, false, window);
      continue;
    }
    int lx;
    int ly;
    if (cells) {
      lx = x + kScreenLine * i - 2;
      ly = y + box_height - kCell * static_cast<int>(screen_line(c.text_size, s).size());
    } else if (print) {
      lx = x + per_print_scale(c, top) + per_print_scale(c, static_cast<double>(i - 1) * line_height);
      ly = y + box_height - per_print_scale(c, text_width(c.text_size, c.font, s)) - 2;
    } else {
      lx = x + nearest_int(top) + (i - 1) * line_height;
      ly = y + box_height - text_width(c.text_size, c.font, s) - 1;
    }
    draw_string(c, lx, ly, s, true, window);
  }
  if (switch_direction) set_text_style(c.screen, 0, kHorizDir, 1);
}

}  // namespace tavo
