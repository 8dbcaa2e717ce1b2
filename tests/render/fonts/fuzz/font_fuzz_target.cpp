// Fuzz target: any bytes as a font file, then measuring and drawing with it.
// Built as a libFuzzer program by the CMake project in this folder; inside
// the render test suite the regression test replays the kept inputs through it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/heap_budget.h"
#include "render/fonts/draw_text.h"
#include "render/fonts/text_measure.h"
#include "render/fonts/vector_font.h"

namespace {

// Takes the lines; the sanitizers watch every read the drawing makes.
class CheckingSink : public tavo::LineSink {
 public:
  void line(int x1, int y1, int x2, int y2, int width) override {
    (void)x1, (void)y1, (void)x2, (void)y2, (void)width;
    ++lines;
  }
  long lines = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tavo::VectorFont font;
  // The first byte picks the scale and the tab width, the rest is the file.
  const int knob = size > 0 ? data[0] : 0;
  std::vector<std::uint8_t> bytes(data + (size > 0 ? 1 : 0), data + size);
  if (tavo::take_font_bytes(font, std::move(bytes), "FUZZ.CHR") != tavo::kOk) return 0;
  tavo::TextSizeState text;
  text.current_scale = 0.1 + (knob & 0x0F) * 0.7;
  text.tab_width = knob >> 4;
  std::string all;
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  CheckingSink sink;
  tavo::draw_text(text, font, sink, 10, 10, all, {});
  tavo::draw_text(text, font, sink, 10, 10, all, {true, false});
  tavo::draw_text(text, font, sink, 10, 10, all, {false, true});
  const int width = tavo::text_width(text, font, all);
  (void)tavo::fit_text(text, font, all, width / 2 + 1);
  tavo::unload_font(font);
  return 0;
}
