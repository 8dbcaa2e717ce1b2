/*
 * Holds the texts of the start screen in scrambled form and draws them in the vector font.
 * version_texts decodes them into a list with the title first, and draw_version_screen relies on
 * that order when it sets the title large and the other lines smaller. show_version_screen puts
 * the background and a shifted dark copy beneath the final text.
 */
#include "render/window/version_screen.h"

#include <algorithm>
#include <array>

#include "platform/cp437.h"
#include "render/fonts/draw_text.h"
#include "render/fonts/screen_line_sink.h"
#include "render/fonts/text_measure.h"

namespace tavo {

namespace {

using namespace tavo::literals;

// The texts are kept scrambled in the program: each byte XORed with a key
// that moves on with its position, undone only for display.
constexpr char scramble_key(std::size_t i) { return static_cast<char>((0x5A + 7 * i) & 0xFF); }

// The length is stored because a scrambled byte may itself be 0 and so cannot mark the end.
template <std::size_t N>
struct Scrambled {
  std::array<char, N> bytes{};
  std::size_t size = 0;
};

// Runs at compile time, so a text of more than N characters fails to compile instead of
// overflowing the array. A '-' (0x2D) at position 0 is XORed with 0x5A and stored as 0x77.
template <std::size_t N>
consteval Scrambled<N> scramble(const char* plain) {
  Scrambled<N> out;
  while (plain[out.size] != '\0') {
    out.bytes[out.size] = static_cast<char>(plain[out.size] ^ scramble_key(out.size));
    ++out.size;
  }
  return out;
}

// XOR with the same key sequence a second time restores the text.
template <std::size_t N>
std::string unscramble(const Scrambled<N>& s) {
  std::string plain(s.size, ' ');
  for (std::size_t i = 0; i < s.size; ++i) plain[i] = static_cast<char>(s.bytes[i] ^ scramble_key(i));
  return plain;
}

constexpr auto kTitle = scramble<16>("- T  A  V  O -");
constexpr auto kLine1 = scramble<40>("Struktogramme nach Nassi-Shneiderman");
// The one text here with a character outside ASCII, hence the _cp437 literal.
constexpr auto kLine2 = scramble<40>("entwerfen, prüfen und drucken."_cp437);
constexpr auto kLine3 = scramble<40>("Ein Produkt der Firma MERVA");
constexpr auto kLine4 = scramble<40>("Alle Rechte bei MERVA");

// A vector text centred on x, its baseline put so the text's middle lies on y.
void centred_text(GraphicsOutput& out, const VectorFont& font, TextSizeState& size, int x, int y,
                  const std::string& text) {
  ScreenLineSink sink(out);
  // Depends on the current scale, so set_text_size must have run before. With top 20, bottom -4
  // and scale 1.0 the baseline moves 8 pixels down from y.
  const int middle = static_cast<int>((font.top + font.bottom) * size.current_scale / 2);
  draw_text(size, font, sink, x, y + middle, text, TextPlacement{false, true});
}

}  // namespace

std::vector<std::string> version_texts() {
  return {unscramble(kTitle), unscramble(kLine1), unscramble(kLine2), unscramble(kLine3), unscramble(kLine4)};
}

void draw_version_screen(GraphicsOutput& out, const VectorFont& font, int screen_max_x, int offset, int colour) {
  if (!font.loaded) return;
  Graphics& g = *out.platform;
  const std::vector<std::string> texts = version_texts();
  const int x = screen_max_x / 2 + offset;
  // The line style is changed twice below and put back at the end; the drawing colour is not
  // restored.
  const LineSettings saved = g.line;
  set_draw_colour(out, colour);
  TextSizeState size;
  TextSizeSettings settings;
  settings.print_image = true;
  settings.text_factor = 1.0;
  set_text_size(size, font, settings, 2.0);
  set_line_style(g, kSolidLn, 0xFFFF, kThickWidth);
  // Four passes, each shifted by at most one pixel, make the title bolder than the thick line
  // alone.
  for (int dy : {75, 74})
    for (int dx : {0, -1}) centred_text(out, font, size, x + dx, offset + dy, texts[0]);
  set_line_style(g, kSolidLn, 0xFFFF, kNormWidth);
  // Factor 1.0, or less where the font would run a line off the screen.
  double factor = 1.0;
  set_text_size(size, font, settings, factor);
  // Widths are measured at factor 1.0, and the widest line sets one factor for all. With
  // screen_max_x = 639 the limit is 619, so a width of 700 gives about 0.88.
  for (std::size_t i = 1; i < texts.size(); ++i) {
    const int width = text_width(size, font, texts[i]);
    if (width > screen_max_x - 20) factor = std::min(factor, (screen_max_x - 20) * 1.0 / width);
  }
  set_text_size(size, font, settings, factor);
  const int ys[] = {120, 170, 220, 250};
  for (int i = 0; i < 4; ++i)
    for (int dx : {0, 1}) centred_text(out, font, size, x + dx, offset + ys[i], texts[static_cast<std::size_t>(i) + 1]);
  for (int dx : {0, 1}) centred_text(out, font, size, x + dx, offset + 310, kVersionLine);
  set_line_style(g, saved.style, saved.pattern, saved.thickness);
}

void show_version_screen(GraphicsOutput& out, const VectorFont& font, int screen_max_x, bool colour_display) {
  Graphics& g = *out.platform;
  if (colour_display) {
    // Alternating 0xAA and 0x55 rows set every other pixel, offset by one from row to row.
    set_fill_pattern(g, {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, 7);
    bar(g, 0, 0, get_max_x(g), get_max_y(g));
    draw_version_screen(out, font, screen_max_x, 10, 0);
  }
  // Drawn last so that the bright text covers its shadow.
  draw_version_screen(out, font, screen_max_x, 0, 15);
}

}  // namespace tavo
