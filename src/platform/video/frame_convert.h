#pragma once
#include <cstdint>
#include <vector>

#include "platform/graphics/framebuffer.h"

// Turning the indexed framebuffer into the RGB picture a window shows, and
// noticing whether it changed since the last time.

namespace tavo {

struct PictureSize {
  int width = 0;
  int height = 0;
};

// The shape of the picture on a 4:3 monitor: the 350- and 348-line modes are
// stretched to 4:3; the others have square pixels.
PictureSize picture_size(int fb_width, int fb_height);

// 0xAARRGGBB of each framebuffer pixel: palette[pixel] in the EGA colours;
// two-colour screens show any non-zero pixel white.
void convert_frame(const Framebuffer& fb, std::vector<std::uint32_t>& argb);

// The last frame converted, to present only when something changed.
struct FrameConverter {
  std::vector<std::uint8_t> last_pixels;
  std::array<std::uint8_t, 16> last_palette{};
  int last_width = -1, last_height = -1, last_max_colour = -1;
  std::vector<std::uint32_t> argb;
};

// True, with `argb` holding the new picture, when the framebuffer differs
// from the last frame converted.
bool convert_if_changed(FrameConverter& conv, const Framebuffer& fb);

// Nearest-neighbour scaling of a converted frame to `dst_w` x `dst_h` (the
// software path of a window without a scaling renderer).
void scale_nearest(const std::vector<std::uint32_t>& src, int src_w, int src_h,
                   std::vector<std::uint32_t>& dst, int dst_w, int dst_h);

}  // namespace tavo
