// Speed of the framebuffer operations: lines, bars and 8x8 text, through the
// driver and through the fast layer's direct path.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "platform/graphics/graphics.h"
#include "render/primitives/fast_graphics.h"

namespace {

using namespace tavo;

// The driver files are built into bin/ beside bench/.
std::string driver_dir() {
  // Goes from the executable to its directory, then one up: build/bench/graphics_bench gives
  // build/bin. If the link can't be read, bin is taken relative to the current directory.
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("bin") : (exe.parent_path().parent_path() / "bin").string();
}

// Each benchmark makes its own before its timed loop, so starting the graphics is not measured. A
// failed start aborts the whole program.
struct Vga {
  Graphics g;
  GraphicsOutput out;
  Vga() {
    int driver = kVga, mode = kVgaHi;
    if (start_graphics_output(out, g, driver, mode, driver_dir()) != grOk) std::abort();
  }
};

void BM_DriverLines(benchmark::State& state) {
  Vga v;
  int i = 0;
  for (auto _ : state) {
    set_colour(v.g, i & 15);
    // The slope changes with each pass: i = 0 runs from corner to corner, i = 240 from (0,240) to
    // (639,239), almost level.
    line(v.g, 0, i % 480, 639, 479 - i % 480);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DriverLines);

void BM_DirectHorizontalLines(benchmark::State& state) {
  Vga v;
  int i = 0;
  for (auto _ : state) {
    set_draw_colour(v.out, i & 15);
    hline(v.out, 0, i % 480, 640);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DirectHorizontalLines);

void BM_Bars(benchmark::State& state) {
  Vga v;
  set_fill_style(v.g, static_cast<int>(state.range(0)), 9);
  for (auto _ : state) bar(v.g, 40, 1, 595, 430);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Bars)->Arg(kSolidFill)->Arg(kXHatchFill);

void BM_Text8x8(benchmark::State& state) {
  Vga v;
  const std::string line80(80, 'W');
  const bool direct = state.range(0) != 0;
  // Argument 0 forces the platform path; argument 1 keeps the mode chosen at the start.
  if (!direct) force_output_mode(v.out, OutputMode::kPlatform);
  set_text_background(v.out, 1);
  int row = 0;
  for (auto _ : state) {
    // 60 rows of 8 pixels fill the 480 lines, then row wraps to the top.
    text_out(v.out, 0, (row++ % 60) * 8, line80);
  }
  state.SetItemsProcessed(state.iterations() * 80);
}
BENCHMARK(BM_Text8x8)->Arg(0)->Arg(1);

}  // namespace
