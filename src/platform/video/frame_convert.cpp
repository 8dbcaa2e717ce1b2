/*
 * Turns palette-indexed pixels into 32-bit colours and skips that work when the frame equals the
 * last one. convert_if_changed compares against the copies kept in the caller's FrameConverter and
 * calls convert_frame only on a difference, while scale_nearest works on pixels already converted.
 */
#include "platform/video/frame_convert.h"

#include <cstring>

#include "platform/graphics/png_image.h"

namespace tavo {

PictureSize picture_size(int fb_width, int fb_height) {
  // For example, 640x350 becomes 640x480.
  if (fb_height == 350 || fb_height == 348) return {fb_width, fb_width * 3 / 4};
  return {fb_width, fb_height};
}

void convert_frame(const Framebuffer& fb, std::vector<std::uint32_t>& argb) {
  std::uint32_t lut[256];
  const bool two_colours = fb.max_colour <= 1;
  for (int p = 0; p < 256; ++p) {
    std::uint32_t rgb;
    if (two_colours) rgb = p != 0 ? 0xFFFFFF : 0x000000;
    else rgb = ega_colour_rgb(fb.palette[static_cast<std::size_t>(p & 15)]);
    lut[p] = 0xFF000000u | rgb;
  }
  argb.resize(fb.pixels.size());
  const std::uint8_t* src = fb.pixels.data();
  std::uint32_t* dst = argb.data();
  for (std::size_t i = 0, n = fb.pixels.size(); i < n; ++i) dst[i] = lut[src[i]];
}

bool convert_if_changed(FrameConverter& conv, const Framebuffer& fb) {
  // The buffer sizes are compared before memcmp, which would otherwise read past the shorter one.
  if (conv.last_width == fb.width && conv.last_height == fb.height && conv.last_max_colour == fb.max_colour &&
      conv.last_palette == fb.palette && conv.last_pixels.size() == fb.pixels.size() &&
      std::memcmp(conv.last_pixels.data(), fb.pixels.data(), fb.pixels.size()) == 0)
    return false;
  conv.last_pixels = fb.pixels;
  conv.last_palette = fb.palette;
  conv.last_width = fb.width;
  conv.last_height = fb.height;
  conv.last_max_colour = fb.max_colour;
  convert_frame(fb, conv.argb);
  return true;
}

void scale_nearest(const std::vector<std::uint32_t>& src, int src_w, int src_h,
                   std::vector<std::uint32_t>& dst, int dst_w, int dst_h) {
  dst.resize(static_cast<std::size_t>(dst_w) * static_cast<std::size_t>(dst_h));
  if (src_w <= 0 || src_h <= 0) return;
  std::vector<int> column(static_cast<std::size_t>(dst_w));
  // Source columns are worked out once for all rows: scaling 320 to 640 wide, x = 5 reads column
  // 2.
  for (int x = 0; x < dst_w; ++x) column[static_cast<std::size_t>(x)] = x * src_w / dst_w;
  for (int y = 0; y < dst_h; ++y) {
    const std::uint32_t* s = src.data() + static_cast<std::size_t>(y * src_h / dst_h) * src_w;
    std::uint32_t* d = dst.data() + static_cast<std::size_t>(y) * dst_w;
    for (int x = 0; x < dst_w; ++x) d[x] = s[column[static_cast<std::size_t>(x)]];
  }
}

}  // namespace tavo
