#pragma once
// Exact comparison of a framebuffer with a reviewed PNG in the test data.
// TAVO_REGENERATE_GOLDEN=1 writes the references instead; a mismatch writes
// NAME.actual.png and NAME.diff.png (differing pixels red) to golden_failures/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/graphics/framebuffer.h"
#include "platform/graphics/png_image.h"

namespace tavo::test {

inline void expect_golden(const Framebuffer& actual, const std::string& data_dir, const std::string& name) {
  const std::string golden = data_dir + "/" + name + ".png";
  const char* regenerate = std::getenv("TAVO_REGENERATE_GOLDEN");
  if (regenerate && std::string(regenerate) == "1") {
    std::filesystem::create_directories(data_dir);
    ASSERT_EQ(write_png(actual, golden), 0) << golden;
    return;
  }
  // Compare what the screen shows, as the PNG stores it.
  Framebuffer shown;
  shown.resize(actual.width, actual.height, 15);
  for (int y = 0; y < actual.height; ++y)
    for (int x = 0; x < actual.width; ++x)
      shown.set(x, y, actual.max_colour == 1 ? (actual.get(x, y) ? 15 : 0) : actual.shown(x, y));
  Framebuffer expected;
  ASSERT_EQ(read_png(golden, expected), 0) << golden << " is missing: run with TAVO_REGENERATE_GOLDEN=1";
  int differing = 0;
  Framebuffer diff;
  diff.resize(actual.width, actual.height, 15);
  const bool same_size = expected.width == shown.width && expected.height == shown.height;
  if (same_size)
    for (int y = 0; y < shown.height; ++y)
      for (int x = 0; x < shown.width; ++x) {
        const bool differs = expected.get(x, y) != shown.get(x, y);
        differing += differs;
        diff.set(x, y, differs ? 12 : (shown.get(x, y) ? 8 : 0));
      }
  if (same_size && differing == 0) return;
  std::filesystem::create_directories("golden_failures");
  write_png(shown, "golden_failures/" + name + ".actual.png");
  if (same_size) write_png(diff, "golden_failures/" + name + ".diff.png");
  ADD_FAILURE() << name << ": " << (same_size ? std::to_string(differing) + " pixels differ" : "size differs")
                << " (see golden_failures/" << name << ".*.png)";
}

}  // namespace tavo::test
