#pragma once
// Small file operations the copy and extract commands share.
#include <string>
#include <string_view>

#include "platform/error_code.h"

namespace tavo {

// Makes a DOS directory and every missing one above it.
[[nodiscard]] ErrorCode make_dir_chain(std::string_view dos_dir);

// Copies one file (contents, modification time and mode bits); `verify` reads both
// back and compares them. A copy whose writing failed is removed again.
// 0, or the DOS error (101 when verifying fails).
[[nodiscard]] ErrorCode copy_dos_file(const std::string& from, const std::string& to, bool verify);

// A directory path with exactly one trailing backslash.
std::string with_backslash(std::string path);

}  // namespace tavo
