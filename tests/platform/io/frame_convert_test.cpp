/*
 * Checks the way from an indexed framebuffer to a window picture: the display size of a mode, the
 * ARGB copy that is rebuilt when pixels, palette or screen size have changed, and its enlargement
 * by repeated pixels.
 */
#include <gtest/gtest.h>

#include "platform/video/frame_convert.h"

namespace tavo {
namespace {

TEST(PictureSize, LowResolutionModesAreShownAtFourToThree) {
  // The width stays and the height becomes three quarters of it: 640 gives 480, 720 gives 540.
  EXPECT_EQ(picture_size(640, 350).height, 480);
  EXPECT_EQ(picture_size(720, 348).height, 540);
  EXPECT_EQ(picture_size(640, 480).height, 480);
  EXPECT_EQ(picture_size(800, 600).height, 600);
}

TEST(FrameConverter, ConvertsOnlyWhatChanged) {
  Framebuffer fb;
  fb.resize(4, 2, 15);
  fb.set(1, 0, 12);
  FrameConverter conv;
  ASSERT_TRUE(convert_if_changed(conv, fb));
  EXPECT_EQ(conv.argb[0], 0xFF000000u);
  EXPECT_EQ(conv.argb[1], 0xFFFF5555u);  // light red
  EXPECT_FALSE(convert_if_changed(conv, fb));
  fb.set(3, 1, 1);
  EXPECT_TRUE(convert_if_changed(conv, fb));
  // Pixels are stored row by row, so (3, 1) is at 1 * 4 + 3 = 7.
  EXPECT_EQ(conv.argb[7], 0xFF0000AAu);
  fb.palette[0] = 1;  // the background colour changed
  EXPECT_TRUE(convert_if_changed(conv, fb));
  EXPECT_EQ(conv.argb[0], 0xFF0000AAu);
  fb.resize(2, 2, 1);
  fb.set(0, 0, 1);
  EXPECT_TRUE(convert_if_changed(conv, fb));
  EXPECT_EQ(conv.argb[0], 0xFFFFFFFFu);  // two colours: white
}

TEST(FrameConverter, NearestNeighbourScalingRepeatsPixels) {
  const std::vector<std::uint32_t> src = {1, 2, 3, 4};
  std::vector<std::uint32_t> dst;
  // Two rows stretched to three: the first source row appears twice, the second once.
  scale_nearest(src, 2, 2, dst, 4, 3);
  EXPECT_EQ(dst, (std::vector<std::uint32_t>{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4}));
}

}  // namespace
}  // namespace tavo
