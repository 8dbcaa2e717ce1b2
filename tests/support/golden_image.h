#pragma once
// Golden images: a framebuffer compared exactly with a reviewed PNG.
//
//   EXPECT_TRUE(matches_golden(screen, TAVO_TEST_DATA_DIR, "name"));
//
// compares with TAVO_TEST_DATA_DIR/name.png. With TAVO_REGENERATE_GOLDEN=1 in
// the environment the reference is written instead. On a mismatch the actual
// picture (name.actual.png) and, when the sizes agree, a diff (name.diff.png:
// differing pixels red, the rest dark) go to golden_failures/ in the build
// directory.
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/framebuffer.h"

namespace tavo::test {

// The rectangle (x, y, w, h) of `fb` as a framebuffer of its own, with the
// same palette and colour count.
Framebuffer area_of(const Framebuffer& fb, int x, int y, int w, int h);

// The standard colours that `fb` shows, as its PNG holds them: the palette
// applied, every non-zero pixel of a two-colour screen white.
Framebuffer shown_colours(const Framebuffer& fb);

::testing::AssertionResult matches_golden(const Framebuffer& actual, const std::string& data_dir,
                                          const std::string& name);

}  // namespace tavo::test
