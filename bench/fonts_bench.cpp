// Measuring and drawing vector text with the generated SANS.CHR from the
// build's bin directory (or TAVO_FONT=FILE.CHR).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/cp437.h"
#include "render/fonts/draw_text.h"
#include "render/fonts/font_file.h"
#include "render/fonts/text_measure.h"

#include "bench_support.h"

using tavo::bench::must;

namespace {

using namespace tavo;
using namespace tavo::literals;

// Times text_width and draw_text on one fixed line of vector text. Both benchmarks take the font
// from sans(), which reads it once into a static object, and set their own scale in a local
// TextSizeState. Drawing goes into a sink that only counts its line calls, so no graphics output
// is timed.
std::string font_path() {
  if (const char* env = std::getenv("TAVO_FONT")) return env;
  return std::string(TAVO_BIN_DIR) + "/SANS.CHR";
}

VectorFont& sans() {
  static VectorFont font;
  if (!font.loaded) must(read_font_file(font, font_path()));
  return font;
}

// CP437 holds one byte per character, so kLine.size() is the number of characters and the items
// per second are characters per second.
const std::string kLine = "Solange Zähler < Größe: Wert ändern und\tweiter zählen"_cp437;

class CountingSink : public LineSink {
 public:
  void line(int, int, int, int, int) override { ++count; }
  long count = 0;
};

void bm_text_width(benchmark::State& state) {
  VectorFont& font = sans();
  if (!font.loaded) {
    state.SkipWithError("SANS.CHR not found");
    return;
  }
  TextSizeState size;
  size.current_scale = 0.37;
  for (auto _ : state) benchmark::DoNotOptimize(text_width(size, font, kLine));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kLine.size()));
}
BENCHMARK(bm_text_width);

void bm_draw_text(benchmark::State& state) {
  VectorFont& font = sans();
  if (!font.loaded) {
    state.SkipWithError("SANS.CHR not found");
    return;
  }
  TextSizeState size;
  size.current_scale = 1.3;
  CountingSink sink;
  const TextPlacement placement{state.range(0) != 0, false};
  for (auto _ : state) draw_text(size, font, sink, 10, 100, kLine, placement);
  // The count runs on over all passes; using it here keeps the drawing from being optimized away.
  benchmark::DoNotOptimize(sink.count);
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kLine.size()));
}
BENCHMARK(bm_draw_text)->Arg(0)->Arg(1);

}  // namespace
