#pragma once
// A grey picture as PNG bytes, for drawings of black ink on white paper.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/error_code.h"

namespace tavo {

// `ink` holds each pixel's ink, 0 (paper) to 255 (black), rows `stride`
// bytes apart; `out` receives a grey PNG of `bits` bits (4: sixteen greys;
// 1: black where the ink is at least half) that records `pixels_per_inch`
// (a document places it at its true size), compressed for speed. 29 when
// libpng fails.
[[nodiscard]] ErrorCode encode_grey_png(const std::uint8_t* ink, int width, int height, std::ptrdiff_t stride,
                                        double pixels_per_inch, int bits, std::string& out);

}  // namespace tavo
