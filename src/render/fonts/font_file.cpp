#include "render/fonts/font_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "render/fonts/font_block.h"
#include "render/fonts/font_errors.h"

namespace tavo {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Size of an open file, or -1.
long file_size(std::FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(f);
  if (std::fseek(f, 0, SEEK_SET) != 0) return -1;
  return size;
}

}  // namespace

ErrorCode read_font_file(VectorFont& font, const std::string& path) {
  // A name cut to the stored length could stand for another file, so only a
  // path that was kept whole takes the short cut.
  if (font.loaded && path.size() <= kMaxFontNameLength && path == font.file_name) return kOk;
  font.loaded = false;

  std::error_code fs_error;
  File file(std::filesystem::is_directory(path, fs_error) ? nullptr : std::fopen(path.c_str(), "rb"));
  if (!file) {
    unload_font(font);
    return kFontCannotOpen;
  }
  const long size = file_size(file.get());
  if (size < 0) {
    unload_font(font);
    return kFontCannotOpen;
  }
  if (static_cast<unsigned long>(size) > kMaxFontFileBytes) {
    unload_font(font);
    return kFontTooLarge;
  }
  unload_font(font);
  const auto bytes = static_cast<std::size_t>(size);
  ErrorCode error = reserve_font_block(font, bytes);
  if (error != kOk) return error;
  font.data.resize(bytes);
  if (bytes > 0 && std::fread(font.data.data(), 1, bytes, file.get()) != bytes) {
    unload_font(font);
    return kFontCannotOpen;
  }
  return parse_font_block(font, path);
}

ErrorCode load_vector_font(VectorFont& font, const std::string& path, bool keep_size,
                           double& text_factor, const FontLoadHooks& hooks) {
  const bool had_font = font.loaded;
  const int old_height = font_height(font);
  const ErrorCode error = read_font_file(font, path);
  if (error != kOk) {
    if (hooks.report_error) hooks.report_error(error);
    return error;
  }
  const int new_height = font_height(font);
  if (keep_size && had_font && new_height != 0) {
    text_factor *= static_cast<double>(old_height) / static_cast<double>(new_height);
  }
  if (hooks.relayout) hooks.relayout();
  return kOk;
}

}  // namespace tavo
