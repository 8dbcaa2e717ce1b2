#pragma once
#include <cstdio>
#include <string>

#include "platform/error_code.h"
#include "platform/graphics/framebuffer.h"

// PNG files of the screen: unscaled, in the standard 16-colour EGA palette.

namespace tavo {

// RGB of standard colour i (0..15) as 0xRRGGBB.
std::uint32_t ega_colour_rgb(int colour);

// Writes the framebuffer as an indexed PNG. Each pixel shows the standard
// colour palette[pixel]; in a two-colour screen (max_colour 1) every non-zero
// pixel is white. The target is treated as every file the program writes
// (dos/host_output.h): a device or FIFO is written as it is, a file takes its
// place only once complete. Returns 0 or a DOS-style error: 5 when the file
// cannot be created (a directory or a missing one, say), 3 for a dangling
// link, 152 for a FIFO without a reader, 29 when writing fails.
[[nodiscard]] ErrorCode write_png(const Framebuffer& fb, const std::string& path);
// The same PNG into an open stream (standard output, for one), left open.
[[nodiscard]] ErrorCode write_png(const Framebuffer& fb, std::FILE* stream);

// Reads a PNG (any colour type) whose every pixel is one of the 16 standard
// colours into `out` (identity palette, max_colour 15) holding colour numbers.
// Returns 0, 2 when the file is missing, 13 when it is no PNG or holds another
// colour.
[[nodiscard]] ErrorCode read_png(const std::string& path, Framebuffer& out);

}  // namespace tavo
