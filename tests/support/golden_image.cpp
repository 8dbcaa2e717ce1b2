/*
 * Compares a picture with its reference PNG pixel by pixel, or writes that reference when the
 * environment asks for it. For a comparison the picture is first turned into standard colours,
 * since the reference read from disk holds those. Only pictures of equal size are compared by
 * pixel; a missing reference and a different size are failures of their own, each with its own
 * message.
 */
#include "support/golden_image.h"

#include <cstdlib>
#include <filesystem>

#include "platform/graphics/png_image.h"

namespace tavo::test {

namespace {

constexpr std::uint8_t kDiffer = 12;  // light red
constexpr std::uint8_t kInk = 8;      // dark grey

// Only the exact value "1" switches to writing; unset, empty or "0" compares.
bool regenerating() {
  const char* value = std::getenv("TAVO_REGENERATE_GOLDEN");
  return value != nullptr && std::string(value) == "1";
}

// Pixels that differ in red, the ink of the others in grey; both pictures in
// standard colours and of the same size.
Framebuffer difference(const Framebuffer& expected, const Framebuffer& shown, int& differing) {
  // One index serves both pixel arrays, so unequal sizes would read past the end of the smaller
  // one.
  Framebuffer diff;
  diff.resize(shown.width, shown.height, 15);
  differing = 0;
  for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
    const bool differs = expected.pixels[i] != shown.pixels[i];
    differing += differs ? 1 : 0;
    // For expected and shown values, (0, 15) gives 12, (15, 15) gives 8 and (0, 0) stays 0.
    diff.pixels[i] = differs ? kDiffer : shown.pixels[i] != 0 ? kInk : 0;
  }
  return diff;
}

}  // namespace

Framebuffer area_of(const Framebuffer& fb, int x, int y, int w, int h) {
  Framebuffer area;
  area.resize(w, h, fb.max_colour);
  // The loop copies raw pixel values, which mean the same colours only together with this palette.
  area.palette = fb.palette;
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) area.set(c, r, fb.get(x + c, y + r));
  }
  return area;
}

Framebuffer shown_colours(const Framebuffer& fb) {
  Framebuffer shown;
  shown.resize(fb.width, fb.height, 15);
  for (int y = 0; y < fb.height; ++y) {
    for (int x = 0; x < fb.width; ++x) {
      const std::uint8_t colour = fb.max_colour == 1 ? (fb.get(x, y) != 0 ? 15 : 0) : fb.shown(x, y);
      shown.set(x, y, colour);
    }
  }
  return shown;
}

::testing::AssertionResult matches_golden(const Framebuffer& actual, const std::string& data_dir,
                                          const std::string& name) {
  const std::string golden = data_dir + "/" + name + ".png";
  // Returns before any comparison, so a regenerating run passes whenever the file can be written.
  if (regenerating()) {
    std::filesystem::create_directories(data_dir);
    if (write_png(actual, golden) != 0) return ::testing::AssertionFailure() << "cannot write " << golden;
    return ::testing::AssertionSuccess();
  }

  const Framebuffer shown = shown_colours(actual);
  Framebuffer expected;
  const bool found = read_png(golden, expected) == 0;
  const bool same_size = found && expected.width == shown.width && expected.height == shown.height;
  int differing = 0;
  // Without equal sizes the count stays 0 although nothing was compared; that is why the success
  // test below asks for same_size again.
  const Framebuffer diff = same_size ? difference(expected, shown, differing) : Framebuffer{};
  if (same_size && differing == 0) return ::testing::AssertionSuccess();

  const std::string failures = TAVO_GOLDEN_FAILURES_DIR;
  std::filesystem::create_directories(failures);
  (void)write_png(shown, failures + "/" + name + ".actual.png");  // only a picture for the reader of a failure
  if (same_size) (void)write_png(diff, failures + "/" + name + ".diff.png");  // only a picture for the reader of a failure

  auto failure = ::testing::AssertionFailure() << name << ": ";
  if (!found) {
    failure << golden << " is missing or unreadable (TAVO_REGENERATE_GOLDEN=1 writes it)";
  } else if (!same_size) {
    failure << "the picture is " << shown.width << "x" << shown.height << ", the reference " << expected.width
            << "x" << expected.height;
  } else {
    failure << differing << " pixels differ";
  }
  return failure << "; see " << failures << "/" << name << ".*.png";
}

}  // namespace tavo::test
