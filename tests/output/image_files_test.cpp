/*
 * Pins down the image output from three sides: the PCX and TIFF header bytes at fixed offsets, the
 * PCX run encoding, and the size and density that image_geometry derives. The ImageConsumers tests
 * then go end to end. write_image draws a figure into a print field, sends a header and the rows
 * through one redirected channel into a string, and the test saves that string and hands it to
 * command line readers. Header and rows must agree on width, height and density, because the
 * readers see only the finished bytes.
 */
#include <gtest/gtest.h>

#include "output/image_files.h"
#include "output/raster_rows.h"
#include "output_test_support.h"

namespace tavo {
namespace {

using testing::bytes;

// Joins two header bytes, low byte first: 176 and 11 give 176 + 11 * 256 = 2992. The caller keeps
// at + 1 inside the header.
std::uint16_t word(const PcxHeader& h, std::size_t at) { return static_cast<std::uint16_t>(h[at] | h[at + 1] << 8); }

TEST(ImageFiles, PcxRowBytesAndHeader) {
  // Row lengths are rounded up to an even number of bytes: 17 dots need 3 bytes and take 4.
  EXPECT_EQ(pcx_row_bytes(1), 2);
  EXPECT_EQ(pcx_row_bytes(16), 2);
  EXPECT_EQ(pcx_row_bytes(17), 4);
  const PcxHeader h = pcx_header(1, 5, 300, 150);
  EXPECT_EQ(h[0], 10);
  EXPECT_EQ(h[1], 5);
  EXPECT_EQ(h[2], 1);
  EXPECT_EQ(h[3], 1);
  // The x maximum follows the padded row, not the width of 1: 2 bytes hold 16 dots, so the last
  // one is 15. The y maximum is simply 5 - 1.
  EXPECT_EQ(word(h, 8), 15);
  EXPECT_EQ(word(h, 10), 4);
  EXPECT_EQ(word(h, 12), 300);
  EXPECT_EQ(word(h, 14), 150);
  // Black is the first palette entry and white the second, so a clear bit is a black dot.
  EXPECT_EQ(std::string(h.begin() + 16, h.begin() + 22), bytes({0, 0, 0, 255, 255, 255}));
  EXPECT_EQ(std::string(h.begin() + 22, h.begin() + 64), "TAVO from MERVA" + std::string(27, ' '));
  EXPECT_EQ(h[65], 1);
  EXPECT_EQ(word(h, 66), 2);
  EXPECT_EQ(word(h, 68), 2992);
  for (std::size_t i = 70; i < 128; ++i) EXPECT_EQ(h[i], 0);
}

TEST(ImageFiles, PcxRunRules) {
  // A count byte is 192 plus the run length, and a run holds at most 63. The 80 equal bytes
  // therefore split into 63 (255) and 17 (209).
  EXPECT_EQ(encode_pcx_row(std::string(80, '\xFF')), bytes({255, 255, 209, 255}));
  // Values from 192 up would read as a count, so a lone 200 needs a run of one, 193 200. A lone 1
  // stays as it is.
  EXPECT_EQ(encode_pcx_row(bytes({1, 200, 1})), bytes({1, 193, 200, 1}));
  EXPECT_EQ(encode_pcx_row(bytes({5, 5})), bytes({194, 5}));
  EXPECT_EQ(encode_pcx_row(std::string(63, '\0')), bytes({255, 0}));
  // One byte past the longest run is left over and goes out plain, as 0 is below 192.
  EXPECT_EQ(encode_pcx_row(std::string(64, '\0')), bytes({255, 0, 0}));
  EXPECT_EQ(encode_pcx_row(std::string(126, 'A')), bytes({255, 'A', 255, 'A'}));
}

TEST(ImageFiles, TiffHeaderLayout) {
  const TiffHeader h = tiff_header(17, 9, 300, 300);
  const auto u16 = [&](std::size_t at) { return h[at] | h[at + 1] << 8; };
  const auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
  EXPECT_EQ(std::string(h.begin(), h.begin() + 2), "II");
  EXPECT_EQ(u16(2), 42);
  EXPECT_EQ(u32(4), 8);
  EXPECT_EQ(u16(8), 13);
  // The tags must ascend, as TIFF demands. Entry i starts at 10 + 12 * i, with its count at + 4
  // and its value or offset at + 8.
  const int tags[13] = {254, 256, 257, 258, 259, 262, 273, 277, 278, 282, 283, 296, 305};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(u16(10 + 12 * static_cast<std::size_t>(i)), tags[i]);
  EXPECT_EQ(u32(10 + 12 * 1 + 8), 17);
  EXPECT_EQ(u32(10 + 12 * 2 + 8), 9);
  // The strip offset: the rows start at 258, right behind the text that fills bytes 186 to 257.
  EXPECT_EQ(u32(10 + 12 * 6 + 8), 258);
  // The count includes the closing zero byte: 15 characters, 56 blanks and 1 make 72.
  EXPECT_EQ(u32(10 + 12 * 12 + 4), 72);
  // No further directory follows. The field sits right after the 13 entries, at 10 + 12 * 13 =
  // 166.
  EXPECT_EQ(u32(166), 0);
  EXPECT_EQ(u32(170), 300);
  EXPECT_EQ(u32(174), 1);
  EXPECT_EQ(std::string(h.begin() + 186, h.begin() + 258), "TAVO from MERVA" + std::string(56, ' ') + '\0');
}

// An image written as the print job writes it, read back by netpbm and libtiff.
class ImageConsumers : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::scratch_dir(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    // After a failure the images stay on disk for inspection.
    if (!HasFailure()) std::filesystem::remove_all(dir_);
  }

  // A W x H field with a frame and a diagonal, written as one file.
  std::string write_image(std::uint8_t type, std::uint32_t w, std::uint32_t h, bool half) {
    PrinterState printer;
    PrinterDefinition& d = printer.definition;
    d.printer_type = type;
    d.printer_ready = true;
    d.density_full_horizontal = d.density_full_vertical = 300;
    d.density_half_horizontal = d.density_half_vertical = 150;
    PrinterSettings settings;
    settings.half_horizontal = half;
    allocate_field(printer.field, type, w, h, false);
    for (std::uint32_t x = 0; x < w; ++x) {
      dot(printer.field, static_cast<int>(x), 0, kDotSet);
      dot(printer.field, static_cast<int>(x), static_cast<int>(h - 1), kDotSet);
    }
    for (std::uint32_t y = 0; y < h; ++y) {
      dot(printer.field, 0, static_cast<int>(y), kDotSet);
      dot(printer.field, static_cast<int>(w - 1), static_cast<int>(y), kDotSet);
      // Since y is below h, y * w / h stays below w and the diagonal remains inside the field.
      dot(printer.field, static_cast<int>(y * w / h), static_cast<int>(y), kDotSet);
    }
    std::string file;
    EXPECT_EQ(open_redirection(printer.channel, std::make_unique<testing::MemoryDevice>(file)), kOk);
    // Halving rounds up so that an odd last column or row keeps a dot: 17 becomes 9 and 21 becomes
    // 11. The header has to announce these sizes, not the field's.
    const std::uint32_t iw = half ? (w + 1) / 2 : w;
    const std::uint32_t ih = half ? (h + 1) / 2 : h;
    if (type == kTypePcx) {
      EXPECT_EQ(write_pcx_header(printer.channel, pcx_header(iw, ih, half ? 150 : 300, half ? 150 : 300)), kOk);
    } else {
      EXPECT_EQ(write_tiff_header(printer.channel, tiff_header(iw, ih, half ? 150 : 300, half ? 150 : 300)), kOk);
    }
    EXPECT_EQ(print_rows(printer, settings, w, h, KeyboardPoll{}).code, kOk);
    return file;
  }

  std::filesystem::path dir_;
};

TEST_F(ImageConsumers, PcxtoppmReadsAwkwardWidths) {
  // None of these widths fills its row: 10 is padded to 16 dots, 17 to 32 and 513 to 528. Halved,
  // they become 5, 9 and 257, padded to 16, 16 and 272.
  for (std::uint32_t w : {10u, 17u, 513u}) {
    for (bool half : {false, true}) {
      const auto path = dir_ / "image.pcx";
      testing::write_bytes(path, write_image(kTypePcx, w, 21, half));
      std::string log;
      // The shell reports the status of pamtopnm, the last command, so trouble earlier in the pipe
      // has to show in the size and dot checks below.
      ASSERT_EQ(testing::run_command("pcxtoppm " + path.string() + " | ppmtopgm | pamthreshold -simple | pamtopnm > " +
                                         (dir_ / "image.pbm").string(), &log),
                0)
          << log;
      const std::string pbm = testing::read_bytes(dir_ / "image.pbm");
      const std::uint32_t iw = half ? (w + 1) / 2 : w;
      const std::uint32_t ih = half ? 11 : 21;
      // The header's x maximum covers whole row bytes; the padding is white.
      const std::uint32_t padded = 8u * pcx_row_bytes(iw);
      EXPECT_EQ(pbm.rfind("P4\n" + std::to_string(padded) + " " + std::to_string(ih) + "\n", 0), 0u) << w << half;
      // The frame alone is 2 (w + h) - 4 dots.
      EXPECT_GE(testing::count_black_pbm(dir_ / "image.pbm"), 2 * (iw + ih) - 4) << w << half;
    }
  }
}

TEST_F(ImageConsumers, LibtiffReadsTheImage) {
  for (std::uint32_t w : {10u, 513u}) {
    const auto path = dir_ / "image.tif";
    testing::write_bytes(path, write_image(kTypeTiff, w, 21, false));
    std::string info;
    // The exit status is not looked at; the searches below decide, and an empty output fails them.
    testing::run_command("tiffinfo " + path.string(), &info);
    EXPECT_NE(info.find("Image Width: " + std::to_string(w) + " Image Length: 21"), std::string::npos) << info;
    EXPECT_NE(info.find("Resolution: 300, 300 pixels/inch"), std::string::npos) << info;
    EXPECT_NE(info.find("min-is-black"), std::string::npos) << info;
    std::string log;
    ASSERT_EQ(testing::run_command("tifftopnm " + path.string() + " > " + (dir_ / "image.pbm").string(), &log), 0)
        << log;
    // min-is-black: a set dot (bit 0) comes out black.
    EXPECT_GE(testing::count_black_pbm(dir_ / "image.pbm"), 2 * (w + 21) - 4);
  }
}

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

TEST(ImageFiles, HeaderGeometryFollowsTheRows) {
  PrinterDefinition d;
  d.printer_type = kTypePcx;
  d.density_full_horizontal = 300;
  d.density_full_vertical = 240;
  d.density_half_horizontal = 150;
  d.density_half_vertical = 120;
  PrinterSettings settings;
  ImageGeometry g = image_geometry(d, settings, 101, 51, false);
  EXPECT_EQ(g.width, 101u);
  EXPECT_EQ(g.height, 51u);
  EXPECT_EQ(g.horizontal_dpi, 300);
  EXPECT_EQ(g.vertical_dpi, 240);
  // The last argument swaps the axes: the width comes from the 51 rows, and the horizontal density
  // from the vertical 240.
  g = image_geometry(d, settings, 101, 51, true);
  EXPECT_EQ(g.width, 51u);
  EXPECT_EQ(g.horizontal_dpi, 240);
  // The half density setting rounds up as the rows do, 101 to 51 and 51 to 26, and selects the
  // half densities with it.
  settings.half_horizontal = true;
  g = image_geometry(d, settings, 101, 51, false);
  EXPECT_EQ(g.width, 51u);
  EXPECT_EQ(g.height, 26u);
  EXPECT_EQ(g.horizontal_dpi, 150);
  EXPECT_EQ(g.vertical_dpi, 120);
}

}  // namespace
}  // namespace tavo
