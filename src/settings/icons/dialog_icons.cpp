/*
 * Paints the two-plane pictures of the settings dialogs and hands them out by reference. The make
 * functions each build a canvas and return its packed bytes; the public functions at the end call
 * them on first use and keep the results in static storage, so the references stay valid and later
 * calls draw nothing. Within a picture the order of strokes matters, since a later stroke replaces
 * the pixels of an earlier one.
 */
#include "settings/icons/dialog_icons.h"

#include <algorithm>

namespace tavo {

namespace {

// A printer: paper sheet (second plane) coming out of the body.
DialogIconCanvas printer_body() {
  DialogIconCanvas c;
  c.frame(8, 1, 16, 12, 2);
  c.hline(10, 21, 4, 2);
  c.hline(10, 21, 7, 2);
  // Row 12 is also the sheet's bottom edge; drawn second, the body replaces it and the paper seems
  // to come out of the slot.
  c.fill(1, 12, 30, 2, 1);
  c.frame(1, 12, 30, 16, 1);
  c.hline(3, 28, 28, 1);
  c.hline(4, 27, 29, 1);
  c.set(27, 15, 2);
  c.set(25, 15, 2);
  return c;
}

// A floppy disk with a label.
DialogIconCanvas disk(std::string_view label) {
  DialogIconCanvas c;
  c.frame(2, 2, 28, 28, 1);
  c.line(26, 2, 29, 5, 1);
  c.fill(9, 3, 14, 8, 1);
  // Plane 0 cuts columns 17 to 19, rows 4 to 9 out of the block just filled, so this must follow
  // that fill.
  c.fill(17, 4, 3, 6, 0);
  c.frame(6, 15, 20, 13, 2);
  // A character is 8 pixels wide, so half the text is 4 per character: "PCX" starts at 16 - 12 = 4
  // and ends at column 27.
  c.text(16 - 4 * static_cast<int>(label.size()), 18, label, 2);
  return c;
}

// A sheet of paper with a structogram of the given size on it.
DialogIconCanvas sheet_with(int width, int height) {
  DialogIconCanvas c;
  c.frame(6, 1, 20, 30, 1);
  c.line(21, 1, 25, 5, 1);
  // The minimum of 3 keeps a pixel free between the edges. With 16 by 8 the frame covers columns 8
  // to 23 and rows 4 to 11, and the dividing line falls on row 4 + 8 / 3 = 6.
  c.frame(8, 4, std::max(3, width), std::max(3, height), 2);
  c.hline(8, 8 + std::max(3, width) - 1, 4 + std::max(3, height) / 3, 2);
  return c;
}

// The tip is at x2, with two short strokes running back from it. x1 must not exceed x2, or hline
// draws no shaft.
void arrow_right(DialogIconCanvas& c, int x1, int x2, int y, int plane) {
  c.hline(x1, x2, y, plane);
  c.line(x2, y, x2 - 2, y - 2, plane);
  c.line(x2, y, x2 - 2, y + 2, plane);
}

IconBytes make_printer_icon(int type) {
  static constexpr std::string_view kLabels[] = {"LAS", "24", "9"};
  switch (type) {
    case 0:
    case 1:
    case 2: {
      DialogIconCanvas c = printer_body();
      const std::string_view label = kLabels[type];
      c.text(16 - 4 * static_cast<int>(label.size()), 17, label, 2);
      return c.bytes();
    }
    case 3: {  // plotter: a pen drawing a curve on a sheet
      DialogIconCanvas c;
      c.frame(1, 8, 30, 22, 1);
      c.hline(1, 30, 4, 1);
      c.vline(1, 4, 8, 1);
      c.vline(30, 4, 8, 1);
      c.fill(18, 5, 4, 3, 2);
      c.line(19, 8, 19, 14, 2);
      c.line(20, 8, 20, 14, 2);
      // A parabola in whole pixels: the integer division keeps it on row 22 up to x = 9, then it
      // climbs to 22 - 196 / 28 = 15 at x = 18, beside the pen's tip at column 19, row 14.
      for (int x = 4; x < 19; ++x) c.set(x, 22 - ((x - 4) * (x - 4)) / 28, 2);
      c.line(4, 26, 27, 26, 1);
      return c.bytes();
    }
    case 4: {  // PostScript: a page with "PS"
      DialogIconCanvas c;
      c.frame(5, 1, 22, 30, 1);
      c.line(21, 1, 26, 6, 1);
      c.text(8, 12, "PS", 2);
      c.hline(8, 23, 23, 1);
      c.hline(8, 19, 26, 1);
      return c.bytes();
    }
    case 5:
      return disk("PCX").bytes();
    case 6:
      return disk("TIF").bytes();
    case 8: {  // PDF file: a page with a folded corner, "PDF" and a small structogram
      DialogIconCanvas c;
      c.frame(3, 1, 26, 30, 1);
      c.line(23, 1, 28, 6, 1);
      c.text(4, 6, "PDF", 2);
      c.frame(8, 16, 16, 12, 1);
      // The slanted lines meet at (16, 21), where the vertical line starts, so the small box shows
      // a symbol with two branches.
      c.line(8, 16, 16, 21, 1);
      c.line(23, 16, 16, 21, 1);
      c.vline(16, 21, 27, 1);
      return c.bytes();
    }
    default: {  // no printer: the body crossed out
      DialogIconCanvas c = printer_body();
      // Each diagonal is drawn twice, one pixel apart, for a thicker stroke that replaces the
      // printer's pixels where it crosses them.
      c.line(0, 0, 31, 31, 2);
      c.line(1, 0, 31, 30, 2);
      c.line(31, 0, 0, 31, 2);
      c.line(30, 0, 0, 30, 2);
      return c.bytes();
    }
  }
}

IconBytes make_resolution_icon(bool half_v, bool half_h) {
  DialogIconCanvas c;
  c.frame(0, 0, 32, 32, 1);
  // The dots run from 3 to 27 on both axes: step 3 gives 9 of them, step 6 gives 5, so a halved
  // resolution looks coarser in its own direction only.
  const int step_x = half_h ? 6 : 3;
  const int step_y = half_v ? 6 : 3;
  for (int y = 3; y < 29; y += step_y) {
    for (int x = 3; x < 29; x += step_x) c.set(x, y, 2);
  }
  return c.bytes();
}

IconBytes make_alignment_icon(bool h, bool v) {
  DialogIconCanvas c;
  c.frame(1, 1, 30, 30, 1);
  const int lengths[] = {14, 10, 12};
  for (int i = 0; i < 3; ++i) {
    const int len = lengths[i];
    const int x = h ? 16 - len / 2 : 4;
    // Two-pixel lines, four rows apart. Centred vertically they span rows 11 to 20; centred
    // horizontally the line of 14 starts at 16 - 7 = 9, otherwise all three start at column 4.
    const int y = (v ? 11 : 4) + 4 * i;
    c.hline(x, x + len - 1, y, 2);
    c.hline(x, x + len - 1, y + 1, 2);
  }
  return c.bytes();
}

IconBytes make_margin_icon(bool object_aligned) {
  // A loop symbol: its text starts at the object's edge or at the body's.
  DialogIconCanvas c;
  c.frame(1, 2, 30, 28, 1);
  c.frame(8, 12, 23, 18, 1);
  // Column 3 is just inside the outer frame, column 10 just inside the body's frame at 8. The
  // lower text stays at 10, so the upper text lines up with it only when object_aligned is false.
  const int x = object_aligned ? 3 : 10;
  c.hline(x, x + 12, 6, 2);
  c.hline(x, x + 12, 7, 2);
  c.hline(10, 24, 17, 2);
  c.hline(10, 24, 18, 2);
  // Drawn after the text, so the marker replaces its first column in rows 6 and 7.
  c.vline(x, 4, 10, 1);
  return c.bytes();
}

IconBytes make_on_off_icon(bool on) {
  // A slide switch: the knob right and filled when on.
  DialogIconCanvas c;
  c.frame(2, 9, 28, 14, 1);
  c.frame(3, 10, 26, 12, 1);
  if (on) {
    c.fill(17, 12, 10, 8, 2);
    c.text(5, 12, "I", 1);
  } else {
    c.frame(5, 12, 10, 8, 2);
    c.text(18, 12, "0", 1);
  }
  return c.bytes();
}

IconBytes make_hardware_icon() {
  // One character is one pixel, so the leading blanks of a row place its picture and must be kept.
  static constexpr std::array<std::string_view, 32> kArt = {
      "                                ",
      "        XXXXXXXXXXXX            ",
      "       X      X     X           ",
      "      X  OOO  X OOO  X          ",
      "      X  OOO  X OOO  X          ",
      "      X  OOO  X OOO  X          ",
      "      X       X      X          ",
      "      XXXXXXXXXXXXXXXX          ",
      "      X              X          ",
      "      X              X          ",
      "      X              X          ",
      "      X              X          ",
      "      X              X          ",
      "       X            X           ",
      "        XXXXXXXXXXXX            ",
      "             X                  ",
      "              X                 ",
      "               XX               ",
      "                 XX      X      ",
      "                   X    XX   O  ",
      "                   X  XX X  O   ",
      "                 XXXXX   X O  O ",
      "                 X   X   X   O  ",
      "                 X   X   X  O  O",
      "                 X   X   X O  O ",
      "                 XXXXX   X  O   ",
      "                    XX   X   O  ",
      "                      XX X      ",
      "                        XX      ",
      "                         X      ",
      "                                ",
      "                                ",
  };
  return DialogIconCanvas::from_art(kArt).bytes();
}

IconBytes make_centred_placement(bool centred) {
  DialogIconCanvas c;
  c.frame(4, 1, 24, 30, 1);
  const int w = 12;
  // The sheet covers columns 4 to 27. Centred, x = 10 leaves six columns on either side; otherwise
  // 6 puts the box near the left edge.
  const int x = centred ? 16 - w / 2 : 6;
  c.frame(x, 5, w, 14, 2);
  c.hline(x, x + w - 1, 9, 2);
  c.vline(x + 3, 9, 18, 2);
  if (centred) {
    arrow_right(c, 5, 9, 24, 1);
    // arrow_right has its tip on the right, so the mirrored arrow is made of single lines.
    c.line(26, 24, 22, 24, 1);
    c.line(22, 24, 24, 22, 1);
    c.line(22, 24, 24, 26, 1);
  }
  return c.bytes();
}

IconBytes make_orientation_icon(bool rotated) {
  DialogIconCanvas c;
  c.frame(4, 1, 24, 30, 1);
  if (rotated) {
    // The heading strip moves from the top to the right side, as in a clockwise quarter turn; the
    // cross line stops at column 16 because the strip's edge is at 17.
    c.frame(7, 5, 14, 20, 2);
    c.vline(17, 5, 24, 2);
    c.hline(7, 16, 9, 2);
  } else {
    c.frame(7, 5, 18, 12, 2);
    c.hline(7, 24, 8, 2);
    c.vline(10, 8, 16, 2);
  }
  return c.bytes();
}

IconBytes make_fit_icon(int mode) {
  switch (mode) {
    case 1: {  // small ones widened to the sheet's width
      DialogIconCanvas c = sheet_with(16, 8);
      arrow_right(c, 9, 22, 20, 1);
      return c.bytes();
    }
    case 2: {  // ask when needed
      DialogIconCanvas c = sheet_with(16, 8);
      c.text(12, 17, "?", 2);
      return c.bytes();
    }
    case 3: {  // shrink when needed
      DialogIconCanvas c = sheet_with(16, 8);
      c.text(12, 17, "A", 2);
      return c.bytes();
    }
    case 4: {  // always fitted: the structogram fills the sheet
      DialogIconCanvas c = sheet_with(16, 24);
      return c.bytes();
    }
    default: {  // never: a structogram running over the sheet
      DialogIconCanvas c;
      c.frame(6, 1, 20, 30, 1);
      // The sheet ends at column 25 and this frame at 29; drawn second, it stays visible across
      // the sheet's edge.
      c.frame(10, 6, 20, 12, 2);
      c.hline(10, 29, 9, 2);
      return c.bytes();
    }
  }
}

IconBytes make_page_picture() {
  DialogIconCanvas c;
  c.frame(4, 0, 24, 32, 1);
  // Steps of 2 give dotted lines. The far edges, row 27 and column 23, are odd and would not be
  // reached by even steps, so they are set directly.
  for (int x = 8; x < 24; x += 2) {
    c.set(x, 4, 2);
    c.set(x, 27, 2);
  }
  for (int y = 4; y < 28; y += 2) {
    c.set(8, y, 2);
    c.set(23, y, 2);
  }
  c.frame(10, 7, 12, 8, 1);
  c.hline(10, 21, 10, 1);
  return c.bytes();
}

IconBytes make_edit_icon() {
  DialogIconCanvas c;
  c.frame(2, 2, 20, 28, 1);
  for (int y = 7; y < 27; y += 4) c.hline(5, 18, y, 1);
  // Three parallel strokes form the pencil, and the outer two are joined at its point (13, 25). It
  // is drawn last to lie over the text lines and the sheet's edge.
  c.line(29, 4, 15, 22, 2);
  c.line(30, 5, 16, 23, 2);
  c.line(28, 3, 14, 21, 2);
  c.line(14, 21, 13, 25, 2);
  c.line(16, 23, 13, 25, 2);
  return c.bytes();
}

// Returns slot i and calls make only the first time. i must be below N, and cache and made must
// belong together. The flag is set after the store, so a make that throws leaves the slot to be
// tried again.
template <std::size_t N, typename Make>
const IconBytes& cached(std::array<IconBytes, N>& cache, std::array<bool, N>& made, std::size_t i, Make make) {
  if (!made[i]) {
    cache[i] = make();
    made[i] = true;
  }
  return cache[i];
}

}  // namespace

const IconBytes& printer_type_icon(int type) {
  static std::array<IconBytes, 9> cache;
  static std::array<bool, 9> made{};
  // Types 0 to 6 and 8 have their own slot; others, such as -1 or 12, share slot 7, which
  // make_printer_icon draws in its default case.
  const int t = (type >= 0 && type <= 6) || type == 8 ? type : 7;
  return cached(cache, made, static_cast<std::size_t>(t), [t] { return make_printer_icon(t); });
}

const IconBytes& resolution_icon(bool half_vertical, bool half_horizontal) {
  static std::array<IconBytes, 4> cache;
  static std::array<bool, 4> made{};
  // The flags act as bits: half_vertical alone gives slot 2, both give 3, so the four pictures
  // never share a slot.
  const std::size_t i = (half_vertical ? 2u : 0u) + (half_horizontal ? 1u : 0u);
  return cached(cache, made, i, [=] { return make_resolution_icon(half_vertical, half_horizontal); });
}

const IconBytes& output_target_icon(bool to_file) {
  // The first call builds both pictures, whichever one is asked for.
  static const IconBytes file = disk("").bytes();
  static const IconBytes printer = printer_body().bytes();
  return to_file ? file : printer;
}

const IconBytes& page_picture_icon() {
  static const IconBytes icon = make_page_picture();
  return icon;
}

const IconBytes& fit_mode_icon(int mode) {
  static std::array<IconBytes, 5> cache;
  static std::array<bool, 5> made{};
  // A mode outside 0 to 4 becomes 0, which make_fit_icon draws in its default case.
  const int m = (mode >= 0 && mode <= 4) ? mode : 0;
  return cached(cache, made, static_cast<std::size_t>(m), [m] { return make_fit_icon(m); });
}

const IconBytes& alignment_icon(bool horizontal, bool vertical) {
  static std::array<IconBytes, 4> cache;
  static std::array<bool, 4> made{};
  // Here the horizontal flag is the low bit; the numbering matters only inside this function, as
  // the cache is local to it.
  const std::size_t i = (horizontal ? 1u : 0u) + (vertical ? 2u : 0u);
  return cached(cache, made, i, [=] { return make_alignment_icon(horizontal, vertical); });
}

const IconBytes& margin_alignment_icon(bool object_aligned) {
  static const IconBytes object = make_margin_icon(true);
  static const IconBytes children = make_margin_icon(false);
  return object_aligned ? object : children;
}

const IconBytes& on_off_icon(bool on) {
  static const IconBytes on_icon = make_on_off_icon(true);
  static const IconBytes off_icon = make_on_off_icon(false);
  return on ? on_icon : off_icon;
}

const IconBytes& hardware_icon() {
  static const IconBytes icon = make_hardware_icon();
  return icon;
}

const IconBytes& placement_icon(bool centred) {
  static const IconBytes c = make_centred_placement(true);
  static const IconBytes l = make_centred_placement(false);
  return centred ? c : l;
}

const IconBytes& orientation_icon(bool rotated) {
  static const IconBytes r = make_orientation_icon(true);
  static const IconBytes n = make_orientation_icon(false);
  return rotated ? r : n;
}

const IconBytes& edit_definition_icon() {
  static const IconBytes icon = make_edit_icon();
  return icon;
}

}  // namespace tavo
