// Presenting a frame: change detection, palette conversion and the software
// nearest-neighbour scaling of the headless path.
#include <benchmark/benchmark.h>

#include "platform/video/frame_convert.h"

namespace {

// Paints 8x8 blocks whose colour rises by one per block to the right and down, modulo 16: pixel
// (8,8) gets 2, pixel (120,8) gets 0.
tavo::Framebuffer make_screen(int w, int h) {
  tavo::Framebuffer fb;
  fb.resize(w, h, 15);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) fb.set(x, y, static_cast<std::uint8_t>((x / 8 + y / 8) & 15));
  return fb;
}

void BM_PresentChangedFrame(benchmark::State& state) {
  tavo::Framebuffer fb = make_screen(640, 480);
  tavo::FrameConverter conv;
  for (auto _ : state) {
    // Flips one bit of a single pixel, at row 120, column 0 with 640 pixels a row. Each frame thus
    // differs from the one before, and a converter that misses it is reported.
    fb.pixels[320 * 240] ^= 1;
    if (!tavo::convert_if_changed(conv, fb)) state.SkipWithError("no change seen");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PresentChangedFrame);

void BM_PresentUnchangedFrame(benchmark::State& state) {
  const tavo::Framebuffer fb = make_screen(640, 480);
  tavo::FrameConverter conv;
  // Shows the frame to the converter once before timing, so the timed calls all meet a frame it
  // already knows.
  tavo::convert_if_changed(conv, fb);
  for (auto _ : state) benchmark::DoNotOptimize(tavo::convert_if_changed(conv, fb));
}
BENCHMARK(BM_PresentUnchangedFrame);

void BM_ScaleEgaToFourThreeTwice(benchmark::State& state) {
  const tavo::Framebuffer fb = make_screen(640, 350);
  std::vector<std::uint32_t> argb, scaled;
  // Converted once outside the loop; only the scaling is timed.
  tavo::convert_frame(fb, argb);
  const tavo::PictureSize pic = tavo::picture_size(640, 350);
  for (auto _ : state) {
    tavo::scale_nearest(argb, 640, 350, scaled, pic.width * 2, pic.height * 2);
    benchmark::DoNotOptimize(scaled.data());
  }
}
BENCHMARK(BM_ScaleEgaToFourThreeTwice);

}  // namespace
