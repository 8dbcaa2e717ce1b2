#pragma once
// File names on tavo-cli's command line: host names, used exactly as given
// (no case folding, no DOS limits); "-" is standard input for a file that is
// read and standard output for one that is written.
#include <string>

#include "platform/error_code.h"
#include "platform/graphics/framebuffer.h"

namespace tavo::cli {

// The name as the editor's file operations take it (reading and writing).
std::string cli_file_name(const std::string& argument);

// The framebuffer as PNG into the file named `argument` (or stdout for "-").
[[nodiscard]] ErrorCode write_png_output(const Framebuffer& fb, const std::string& argument);

}  // namespace tavo::cli
