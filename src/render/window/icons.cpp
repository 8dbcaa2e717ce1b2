/*
 * Paints the icon bitmaps with drawing calls and hands them out as read-only byte spans. A painter
 * function per icon group starts from a canvas, switches on the enum value and returns the
 * finished picture. The template painted runs such a painter for a whole group on the first
 * request and keeps the bitmaps in a static array, which the public functions index by enum value.
 * Symbol, command and error icons keep their two planes apart; preview and mouse hint icons are
 * merged into one. The order of calls matters wherever a picture uses clear, which wipes what was
 * set before in both planes.
 */
#include "render/window/icons.h"

#include <array>

namespace tavo {

namespace {

using P = IconCanvas::Plane;
constexpr P kBody = IconCanvas::kBody;

// A structogram symbol: the white box and its outline.
IconCanvas symbol_box() {
  IconCanvas c;
  c.fill(0, 0, 32, 32);
  c.frame(0, 0, 32, 32);
  return c;
}

// Three short text strokes, as a symbol's text.
void text_strokes(IconCanvas& c, int x, int y, int w) {
  // w is the distance to the end point, and the lower stroke ends 3 pixels sooner: x = 4 and w =
  // 14 give 4 to 18 above and 4 to 15 below.
  c.line(x, y, x + w, y);
  c.line(x, y + 3, x + w - 3, y + 3);
}

// Every symbol starts as a filled, framed square, so the cases add just the inner lines; kExit is
// the one that wipes the square again.
IconCanvas paint_symbol(SymbolIcon icon) {
  IconCanvas c = symbol_box();
  switch (icon) {
    case SymbolIcon::kStatement:
      c.line(6, 11, 25, 11);
      c.line(6, 15, 21, 15);
      c.line(6, 19, 24, 19);
      break;
    case SymbolIcon::kPreTestLoop:
      c.line(7, 9, 31, 9);
      c.line(7, 9, 7, 31);
      text_strokes(c, 4, 3, 14);
      c.fill(8, 10, 23, 21);
      text_strokes(c, 11, 16, 12);
      break;
    case SymbolIcon::kPostTestLoop:
      c.line(7, 22, 31, 22);
      c.line(7, 0, 7, 22);
      text_strokes(c, 11, 8, 12);
      text_strokes(c, 4, 25, 14);
      break;
    case SymbolIcon::kCountedLoop:
      c.line(7, 9, 31, 9);
      c.line(7, 9, 7, 25);
      c.line(7, 25, 31, 25);
      text_strokes(c, 4, 3, 14);
      c.line(11, 16, 24, 16);
      c.line(11, 28, 20, 28);
      break;
    case SymbolIcon::kSimpleAlternative:
      // The slanted lines end side by side at x = 15 and x = 16, because a width of 32 has no
      // single middle column.
      c.line(0, 0, 15, 12);
      c.line(31, 0, 16, 12);
      c.line(0, 12, 31, 12);
      c.line(15, 12, 15, 31);
      // The plus covers rows 6 to 8 and the minus lies on row 7, so both signs share a middle row.
      c.art(3, 6, {".X.", "XXX", ".X."});
      c.line(26, 7, 28, 7);
      text_strokes(c, 3, 19, 8);
      text_strokes(c, 19, 19, 8);
      break;
    case SymbolIcon::kMultipleAlternative:
      c.line(0, 0, 23, 12);
      c.line(23, 12, 31, 0);
      c.line(0, 12, 31, 12);
      c.line(8, 8, 8, 31);
      c.line(15, 12, 15, 31);
      c.line(23, 12, 23, 31);
      // One stroke for each of the four columns that the separators at x = 8, 15 and 23 leave: 3
      // to 5, 11 to 13, 18 to 20 and 26 to 28.
      for (int x : {3, 11, 18, 26}) c.line(x, 20, x + 2, 20);
      break;
    case SymbolIcon::kProcedureCall:
      c.line(4, 0, 4, 31);
      c.line(27, 0, 27, 31);
      c.line(9, 13, 22, 13);
      c.line(9, 18, 19, 18);
      break;
    case SymbolIcon::kParallel:
      c.line(0, 0, 9, 8);
      c.line(31, 0, 22, 8);
      c.line(0, 31, 9, 23);
      c.line(31, 31, 22, 23);
      c.line(9, 8, 22, 8);
      c.line(9, 23, 22, 23);
      c.line(9, 8, 9, 23);
      c.line(15, 8, 15, 23);
      c.line(22, 8, 22, 23);
      break;
    case SymbolIcon::kExit:
      // This symbol is no rectangle: without the clear, the corners of the square would stay
      // visible to the left of the point at (0, 16).
      c.clear(0, 0, 32, 32);
      c.fill_polygon({0, 16, 9, 0, 31, 0, 31, 31, 9, 31});
      c.outline({0, 16, 9, 0, 31, 0, 31, 31, 9, 31});
      c.line(13, 16, 26, 16);
      c.line(13, 16, 17, 12);
      c.line(13, 16, 17, 20);
      break;
  }
  return c;
}

IconCanvas paint_command(CommandIcon icon) {
  IconCanvas c;
  switch (icon) {
    case CommandIcon::kWastebasket:
      c.fill_polygon({5, 8, 26, 8, 23, 31, 8, 31});
      // (x - 15) / 5 gives -1, 0 and 1, so the strokes starting at 10, 15 and 20 end at 9, 15 and
      // 21.
      for (int x : {10, 15, 20}) c.line(x, 11, x + (x - 15) / 5, 28);
      c.fill(3, 4, 26, 4);
      c.frame(3, 4, 26, 4);
      c.fill(12, 1, 8, 3);
      c.frame(12, 1, 8, 4);
      break;
    case CommandIcon::kStack:
      // Painted from back to front, at (12, 2), (7, 7) and (2, 12). The clear before each sheet
      // removes the lines of the sheets behind it, which would otherwise show through, as a body
      // fill sets the other plane.
      for (int i = 2; i >= 0; --i) {
        const int x = 2 + 5 * i, y = 12 - 5 * i;
        c.clear(x, y, 19, 19);
        c.fill(x, y, 19, 19);
        c.frame(x, y, 19, 19);
      }
      text_strokes(c, 5, 17, 11);
      c.line(5, 23, 14, 23);
      break;
    case CommandIcon::kClipboard:
      c.fill(4, 3, 24, 29);
      c.frame(4, 3, 24, 29);
      c.frame(6, 7, 20, 23);
      // The clip is solid in the line plane. Its slot is cleared in both planes and then filled in
      // the body plane again, so that it shows the background colour instead of staying empty.
      c.fill(11, 0, 10, 6, P::kLine);
      c.clear(13, 2, 6, 2);
      c.fill(13, 2, 6, 2, kBody);
      c.line(9, 13, 22, 13);
      c.line(9, 17, 20, 17);
      c.line(9, 21, 22, 21);
      c.line(9, 25, 17, 25);
      break;
    case CommandIcon::kSettings: {
      // A gear: eight teeth round a wheel with a light ring and a hole.
      static constexpr int kTeeth[8][2] = {{16, 3}, {25, 7}, {29, 16}, {25, 25}, {16, 29}, {7, 25}, {3, 16}, {7, 7}};
      // Each tooth is a 5 x 5 square round its centre, so (16, 3) covers 14 to 18 by 1 to 5. The
      // wheel painted next overlaps the inner ends and joins the teeth to it.
      for (const auto& t : kTeeth) c.fill(t[0] - 2, t[1] - 2, 5, 5, P::kLine);
      c.fill_circle(16, 16, 11, P::kLine);
      // From here on the wheel is worked from the outside in: radius 7 is emptied and refilled as
      // body for the light ring, a circle of radius 4 edges the hole, and radius 3 is cleared last
      // so that the hole belongs to neither plane.
      c.clear_circle(16, 16, 7);
      c.fill_circle(16, 16, 7, kBody);
      c.circle(16, 16, 4);
      c.clear_circle(16, 16, 3);
      break;
    }
    case CommandIcon::kLoad:
      // An opened folder with an arrow out of it.
      c.fill_polygon({1, 10, 10, 10, 13, 13, 27, 13, 27, 18, 5, 18, 1, 30});
      c.fill_polygon({5, 18, 31, 18, 27, 30, 1, 30});
      c.line(16, 15, 16, 1);
      c.line(16, 1, 12, 5);
      c.line(16, 1, 20, 5);
      break;
    case CommandIcon::kSave:
      // A floppy disk.
      c.fill_polygon({1, 1, 27, 1, 31, 5, 31, 31, 1, 31});
      c.frame(8, 1, 15, 10);
      c.fill(17, 3, 3, 6, P::kLine);
      c.frame(5, 16, 22, 15);
      c.line(8, 20, 23, 20);
      c.line(8, 24, 23, 24);
      break;
    case CommandIcon::kPrint:
      c.fill(8, 1, 16, 11);
      c.frame(8, 1, 16, 11);
      c.line(11, 5, 20, 5);
      c.line(11, 8, 18, 8);
      // The casing starts on row 11, the last row of the paper above it, so the two frames share
      // that edge. The printed sheet follows later because it lies in front of the casing.
      c.fill(1, 11, 30, 14);
      c.frame(1, 11, 30, 14);
      c.fill(25, 14, 3, 2, P::kLine);
      c.fill(7, 21, 18, 10);
      c.frame(7, 21, 18, 10);
      c.line(10, 25, 21, 25);
      c.line(10, 28, 19, 28);
      break;
    case CommandIcon::kHelp:
      c.fill_circle(16, 16, 15);
      c.circle(16, 16, 15);
      c.art(10, 6, {"..XXXXXX..", ".XXXXXXXX.", "XXX....XXX", "XXX....XXX", "......XXX.", ".....XXX..",
                    "....XXX...", "....XXX...", "....XXX...", "..........", "....XXX...", "....XXX...",
                    "....XXX..."});
      break;
    case CommandIcon::kProgramEnd:
      // An open door and the way out.
      c.fill(2, 1, 18, 30);
      c.frame(2, 1, 18, 30);
      c.fill_polygon({2, 1, 12, 5, 12, 31, 2, 30});
      c.outline({2, 1, 12, 5, 12, 31, 2, 30});
      c.fill(9, 16, 2, 3, P::kLine);
      c.line(17, 16, 30, 16);
      c.line(30, 16, 25, 11);
      c.line(30, 16, 25, 21);
      // These two lines thicken the shaft to three pixels. They stop at x = 28, short of the tip
      // at 30, to keep the arrowhead pointed.
      c.line(17, 15, 28, 15);
      c.line(17, 17, 28, 17);
      break;
  }
  return c;
}

// These pictures are stored through mono_image, so body and line pixels end up alike: a filled
// area becomes solid, and a page is therefore drawn as a bare frame.
IconCanvas paint_preview(PreviewIcon icon) {
  IconCanvas c;
  switch (icon) {
    case PreviewIcon::kPrevious:
      c.fill_polygon({2, 16, 16, 2, 16, 10, 29, 10, 29, 22, 16, 22, 16, 30});
      break;
    case PreviewIcon::kNext:
      // The arrow of kPrevious mirrored by x -> 31 - x, for example 2 -> 29 and 16 -> 15; a change
      // to one shape belongs in both.
      c.fill_polygon({29, 16, 15, 2, 15, 10, 2, 10, 2, 22, 15, 22, 15, 30});
      break;
    case PreviewIcon::kCentred:
      c.frame(5, 1, 22, 30);
      // The page spans x = 5 to 26 and the picture 10 to 21, which leaves 5 pixels on either side.
      // kLeftAligned moves the same picture to x = 8.
      c.fill(10, 6, 12, 14);
      c.line(8, 24, 23, 24);
      break;
    case PreviewIcon::kLeftAligned:
      c.frame(5, 1, 22, 30);
      c.fill(8, 6, 12, 14);
      c.line(8, 24, 23, 24);
      break;
    case PreviewIcon::kTurned:
      c.frame(1, 5, 30, 22);
      c.fill(5, 9, 14, 12);
      c.line(24, 9, 24, 23);
      break;
    case PreviewIcon::kNormal:
      c.frame(5, 1, 22, 30);
      c.fill(8, 5, 14, 12);
      c.line(9, 22, 22, 22);
      c.line(9, 26, 18, 26);
      break;
  }
  return c;
}

// The mouse cursor arrow at (x, y).
void arrow(IconCanvas& c, int x, int y) {
  c.art(x, y, {"X......", "XX.....", "XXX....", "XXXX...", "XXXXX..", "XXXXXX.", "XXX....", "X.XX...",
               "...XX..", "....XX."});
}

IconCanvas paint_mouse_hint(MouseHintIcon icon) {
  IconCanvas c;
  switch (icon) {
    case MouseHintIcon::kPressLeft:
      // A symbol icon carried along: insert by dragging.
      c.frame(1, 1, 16, 12);
      c.line(4, 5, 13, 5);
      c.line(4, 8, 11, 8);
      // The dotted trail runs from (14, 14) to (22, 18), which is the tip of the cursor arrow
      // drawn next.
      for (int x = 14; x <= 22; x += 2) c.dot(x, 14 + (x - 14) / 2);
      arrow(c, 22, 18);
      break;
    case MouseHintIcon::kPressMiddle:
      // Columns moved as a whole.
      c.frame(1, 2, 22, 16);
      c.line(8, 2, 8, 17);
      c.line(15, 2, 15, 17);
      // x takes the values 3, 10 and 17, one stroke in each column between the separators at 8 and
      // 15.
      for (int x = 3; x < 22; x += 7) c.line(x, 8, x + 3, 8);
      arrow(c, 20, 19);
      break;
    case MouseHintIcon::kPressRight:
      // An object moved in the diagram: the four-way arrow.
      c.line(2, 12, 22, 12);
      c.line(12, 2, 12, 22);
      // outline closes the shape itself, so three points are enough for an arrowhead.
      c.outline({2, 12, 5, 9, 5, 15});
      c.outline({22, 12, 19, 9, 19, 15});
      c.outline({12, 2, 9, 5, 15, 5});
      c.outline({12, 22, 9, 19, 15, 19});
      arrow(c, 21, 20);
      break;
    case MouseHintIcon::kClickLeft:
      // A text being typed.
      c.frame(0, 6, 32, 18);
      c.art(3, 10, {".XX..XXX...XX.", "X..X.X..X.X..X", "XXXX.XXX..X...", "X..X.X..X.X..X",
                    "X..X.XXX...XX."});
      c.line(19, 9, 19, 20);
      c.line(17, 9, 21, 9);
      c.line(17, 20, 21, 20);
      break;
    case MouseHintIcon::kClickRight:
      // Text attributes: a small and a large letter.
      c.art(2, 16, {".X.", "X.X", "XXX", "X.X", "X.X"});
      c.art(10, 4, {"....XX....", "...XXXX...", "..XX..XX..", "..XX..XX..", ".XX....XX.", ".XX....XX.",
                    ".XXXXXXXX.", "XXXXXXXXXX", "XX......XX", "XX......XX", "XX......XX", "XX......XX",
                    "XX......XX"});
      c.line(0, 27, 31, 27);
      break;
  }
  return c;
}

IconCanvas paint_error_icon() {
  // A bomb with a burning fuse.
  IconCanvas c;
  // The whole square is body, and the highlight cut out of the bomb below is refilled as body, so
  // no pixel of this icon stays empty.
  c.fill(0, 0, 32, 32);
  c.fill_circle(13, 19, 11, P::kLine);
  c.fill(17, 5, 6, 5, P::kLine);
  c.line(22, 5, 25, 2);
  c.art(24, 0, {".X.X.", "X.X.X", ".XXX.", "X.X.X"});
  c.clear(7, 13, 3, 3);
  c.fill(7, 13, 3, 3, kBody);
  return c;
}

// Paints N images once and returns the same array from then on; initialisation of the local static
// is thread-safe. The cache belongs to the combination of Image, N and Paint. symbol_icon and
// command_icon agree in the first two and are kept apart just by their lambdas having different
// types, so passing both painters as plain function pointers of one type would make them share one
// array.
template <typename Image, std::size_t N, typename Paint>
const std::array<Image, N>& painted(Paint paint) {
  static const std::array<Image, N> images = [&] {
    std::array<Image, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = paint(i);
    return out;
  }();
  return images;
}

}  // namespace

// The span points into the static array and stays valid until the program ends. N has to match the
// number of enumerators, whose values from 0 serve as the index, and the index is not checked.
std::span<const std::uint8_t> symbol_icon(SymbolIcon icon) {
  const auto& set = painted<IconImage, 9>([](std::size_t i) { return paint_symbol(static_cast<SymbolIcon>(i)).image(); });
  return set[static_cast<std::size_t>(icon)];
}

std::span<const std::uint8_t> command_icon(CommandIcon icon) {
  const auto& set = painted<IconImage, 9>([](std::size_t i) { return paint_command(static_cast<CommandIcon>(i)).image(); });
  return set[static_cast<std::size_t>(icon)];
}

// One-plane images, so the span holds 128 bytes where symbol_icon returns 256.
std::span<const std::uint8_t> preview_icon(PreviewIcon icon) {
  const auto& set =
      painted<MonoIconImage, 6>([](std::size_t i) { return paint_preview(static_cast<PreviewIcon>(i)).mono_image(); });
  return set[static_cast<std::size_t>(icon)];
}

std::span<const std::uint8_t> mouse_hint_icon(MouseHintIcon icon) {
  const auto& set = painted<MonoIconImage, 5>(
      [](std::size_t i) { return paint_mouse_hint(static_cast<MouseHintIcon>(i)).mono_image(); });
  return set[static_cast<std::size_t>(icon)];
}

// A single picture needs no index, so a plain local static serves as its cache.
std::span<const std::uint8_t> error_icon() {
  static const IconImage image = paint_error_icon().image();
  return image;
}

}  // namespace tavo
