#include "render/fonts/font_file.h"

#include "platform/dos/dos_file.h"
#include "render/fonts/font_block.h"
#include "render/fonts/font_errors.h"

namespace tavo {

namespace {

// Closes the handle when the reader leaves.
struct OpenFile {
  DosHandle handle = -1;
  ~OpenFile() {
    if (handle >= 0) (void)dos_close(handle);  // a file only read: closing loses nothing
  }
};

[[nodiscard]] ErrorCode fail(VectorFont& font, ErrorCode code) {
  unload_font(font);
  return code;
}

}  // namespace

ErrorCode read_font_file(VectorFont& font, const std::string& path) {
  // A name cut to the stored length could stand for another file, so only a
  // path that was kept whole takes the short cut.
  if (font.loaded && path.size() <= kMaxFontNameLength && path == font.file_name) return kOk;
  font.loaded = false;

  OpenFile file;
  if (dos_open(path, DosOpenMode::kRead, file.handle) != kOk) {
    file.handle = -1;
    return fail(font, kFontCannotOpen);
  }
  std::uint32_t size = 0;
  if (dos_file_size(file.handle, size) != kOk) return fail(font, kFontCannotOpen);
  if (size > kMaxFontFileBytes) return fail(font, kFontTooLarge);
  // The old block goes back first, so the new one can be had from the budget it held.
  unload_font(font);
  const ErrorCode error = reserve_font_block(font, size);
  if (error != kOk) return error;
  font.data.resize(size);
  std::size_t count = 0;
  // A short read counts as a failure. An empty file skips the read and fails in the parser, which
  // finds no marker.
  if (size > 0 && (dos_read(file.handle, font.data.data(), size, count) != kOk || count != size)) {
    return fail(font, kFontCannotOpen);
  }
  return parse_font_block(font, path);
}

ErrorCode load_vector_font(VectorFont& font, const std::string& path, bool keep_size,
                           double& text_factor, const FontLoadHooks& hooks) {
  const bool had_font = font.loaded;
  // Taken before the read, which overwrites top and bottom.
  const int old_height = font_height(font);
  const ErrorCode error = read_font_file(font, path);
  if (error != kOk) {
    if (hooks.report_error) hooks.report_error(error, path);
    return error;
  }
  const int new_height = font_height(font);
  // Going from height 40 to height 20 doubles the factor; a new height of 0 cannot be divided by.
  if (keep_size && had_font && new_height != 0) {
    text_factor *= static_cast<double>(old_height) / static_cast<double>(new_height);
  }
  if (hooks.relayout) hooks.relayout();
  return kOk;
}

}  // namespace tavo
