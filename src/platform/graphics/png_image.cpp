// PNG files of the framebuffer through libpng.
#include "platform/graphics/png_image.h"

#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/dos/host_output.h"

namespace tavo {

namespace {

constexpr std::uint32_t kEgaRgb[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

constexpr ErrorCode kCannotCreate = 5;
constexpr ErrorCode kWriteFault = 29;
constexpr ErrorCode kFileNotFound = 2;
constexpr ErrorCode kInvalidData = 13;

// Lets unique_ptr close the file on each early return of read_png; it is not called for a null
// pointer.
struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

}  // namespace

// The mask keeps the index inside the table, so 17 gives the same colour as 1.
std::uint32_t ega_colour_rgb(int colour) { return kEgaRgb[colour & 15]; }

ErrorCode write_png(const Framebuffer& fb, const std::string& path) {
  // As every file the program writes: a device or FIFO as it is, a file
  // only once complete (links followed), anything else refused.
  const HostOutputTarget target = find_output_target(path);
  if (const ErrorCode refused = output_refusal(target.kind); refused != 0) return refused;
  int fd = -1;
  std::string temp;
  // A stream target leaves temp empty, and the test after the write relies on that to skip the
  // commit.
  if (target.kind == OutputKind::kStream) {
    if (const ErrorCode opened = open_output_stream(target, fd); opened != 0) return opened;
  } else if (open_replacement(target, temp, fd) != 0) {
    return kCannotCreate;
  }
  FILE* stream = ::fdopen(fd, "wb");
  if (stream == nullptr) {
    ::close(fd);
    drop_replacement(temp);
    return kCannotCreate;
  }
  ErrorCode result = write_png(fb, stream);
  // Buffered data may reach the disk only at fclose, so its failure counts as a write fault, but
  // an earlier error is kept. The stream must be closed before the replacement is committed.
  if (std::fclose(stream) != 0 && result == 0) result = kWriteFault;
  if (temp.empty()) return result;
  if (result != 0) {
    drop_replacement(temp);
    return result;
  }
  return commit_replacement(temp, target.path, false) == 0 ? 0 : kCannotCreate;
}

ErrorCode write_png(const Framebuffer& fb, std::FILE* stream) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return kWriteFault;
  }
  // Decides how pixels are mapped below: two-colour screens ignore the framebuffer's palette and
  // use only entries 0 and 15.
  const bool two_colour = fb.max_colour == 1;
  std::vector<std::uint8_t> row(static_cast<std::size_t>(fb.width));
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return kWriteFault;
  }
  png_init_io(png, stream);
  // The time stamp is left out so the same screen gives the same file.
  png_set_IHDR(png, info, static_cast<png_uint_32>(fb.width), static_cast<png_uint_32>(fb.height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  // PLTE holds the 16 standard colours in fixed order. The framebuffer's own palette is applied to
  // the pixel values instead, so read_png can find the shown colours again.
  for (int i = 0; i < 16; ++i) {
    palette[i].red = static_cast<png_byte>(kEgaRgb[i] >> 16);
    palette[i].green = static_cast<png_byte>((kEgaRgb[i] >> 8) & 0xFF);
    palette[i].blue = static_cast<png_byte>(kEgaRgb[i] & 0xFF);
  }
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (int y = 0; y < fb.height; ++y) {
    const std::uint8_t* src = fb.row(y);
    for (int x = 0; x < fb.width; ++x) {
      const std::uint8_t p = src[x];
      // With palette[0] set to 1, a pixel of value 0 is written as 1 and shows blue.
      row[static_cast<std::size_t>(x)] = two_colour ? (p ? 15 : 0) : fb.palette[p & 15u];
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The stream stays open for the caller, so it is flushed here to bring out errors still hidden
  // in its buffer.
  if (std::fflush(stream) != 0 || std::ferror(stream)) return kWriteFault;
  return 0;
}

ErrorCode read_png(const std::string& path, Framebuffer& out) {
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return kFileNotFound;
  png_byte sig[8];
  if (std::fread(sig, 1, 8, file.get()) != 8 || png_sig_cmp(sig, 0, 8) != 0) return kInvalidData;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return kInvalidData;
  }
  std::vector<png_byte> pixels;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return kInvalidData;
  }
  png_init_io(png, file.get());
  // The signature check has already consumed 8 bytes, and libpng must be told or it would look for
  // them again.
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  // The limit keeps the RGB buffer at or below 8192 x 8192 x 3 = 201326592 bytes.
  if (w == 0 || h == 0 || w > 8192 || h > 8192) {
    png_destroy_read_struct(&png, &info, nullptr);
    return kInvalidData;
  }
  // Everything becomes 8-bit RGB.
  png_set_expand(png);
  png_set_strip_16(png);
  // Transparency is dropped, not blended: a transparent pixel is judged by its stored colour.
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  png_read_update_info(png, info);
  // The row pointers below are spaced exactly w * 3 bytes apart, so any other row size is refused
  // before libpng writes through them.
  if (png_get_rowbytes(png, info) != w * 3) {
    png_destroy_read_struct(&png, &info, nullptr);
    return kInvalidData;
  }
  pixels.resize(static_cast<std::size_t>(w) * h * 3);
  std::vector<png_bytep> rows(h);
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixels.data() + static_cast<std::size_t>(y) * w * 3;
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);

  // Built in a local framebuffer, so `out` stays unchanged when a pixel is refused.
  Framebuffer fb;
  fb.resize(static_cast<int>(w), static_cast<int>(h), 15);
  for (std::size_t i = 0; i < fb.pixels.size(); ++i) {
    // Packed as in kEgaRgb: bytes AA, 55, 00 become 0xAA5500, which matches entry 6.
    const std::uint32_t rgb = (static_cast<std::uint32_t>(pixels[3 * i]) << 16) |
                              (static_cast<std::uint32_t>(pixels[3 * i + 1]) << 8) | pixels[3 * i + 2];
    int found = -1;
    for (int c = 0; c < 16 && found < 0; ++c)
      if (kEgaRgb[c] == rgb) found = c;
    // Only exact matches count; a single pixel of another colour rejects the whole picture.
    if (found < 0) return kInvalidData;
    fb.pixels[i] = static_cast<std::uint8_t>(found);
  }
  out = std::move(fb);
  return 0;
}

}  // namespace tavo
