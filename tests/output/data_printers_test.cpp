// The shipped printer definitions: each one loads, and the streams it makes
// are valid for its device in every density.
#include <gtest/gtest.h>

#include "output/draw_line.h"
#include "output/image_files.h"
#include "output/positioning.h"
#include "output/raster_rows.h"
#include "output_test_support.h"

namespace tavo {
namespace {

// Walks a PCL stream: escape sequences with their value fields, raster rows
// with exactly the announced bytes, and only form feed, CR and LF between.
// Returns the number of raster rows, or -1 at the first fault.
int pcl_raster_rows(std::string_view s) {
  int rows = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\f' || c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    // Bytes left over from a raster row longer than announced usually end up here as stray
    // characters and fail the walk.
    if (c != '\x1B' || i + 1 >= s.size()) return -1;
    const char parameterised = s[i + 1];
    if (parameterised == 'E') {
      i += 2;
      continue;
    }
    // The two characters after ESC choose the command family. In ESC*p165X they are * and p,
    // followed by the value 165 and the closing X.
    if (parameterised < 0x21 || parameterised > 0x2F || i + 2 >= s.size()) return -1;
    const char group = s[i + 2];
    if (group < 0x60 || group > 0x7E) return -1;
    i += 3;
    for (;;) {
      const std::size_t start = i;
      while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
      // A missing number counts as 0. Only digits are read, so a sign or a decimal point falls
      // through to the letter check below and is reported as a fault.
      const long value = i > start ? std::stol(std::string(s.substr(start, i - start))) : 0;
      if (i >= s.size()) return -1;
      const char p = s[i++];
      // A lower-case letter means that another value follows without a new ESC; an upper-case
      // letter closes the sequence.
      if (p >= 'a' && p <= 'z') continue;   // a further parameter of the same group
      if (p < 'A' || p > 'Z') return -1;
      if (parameterised == '*' && group == 'b' && p == 'W') {
        // The announced length must fit into the rest of the stream. The data is then skipped
        // unread, because a picture byte may well look like ESC.
        if (i + static_cast<std::size_t>(value) > s.size()) return -1;
        i += static_cast<std::size_t>(value);
        ++rows;
      }
      break;
    }
  }
  return rows;
}

// Walks an ESC/P stream: the commands the needle definitions use, graphics
// lines with exactly the announced columns. Returns the graphics lines, or -1.
int escp_graphics_lines(std::string_view s) {
  int lines = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\f' || c == '\r' || c == '\n' || c == '\0') {
      ++i;
      continue;
    }
    if (c != '\x1B' || i + 1 >= s.size()) return -1;
    const char command = s[i + 1];
    if (command == '@') {
      i += 2;
    } else if (command == '+' || command == '3' || command == 'A') {
      // These commands carry one parameter byte, which can have any value and so must not be read
      // as the next command.
      i += 3;
    } else if (command == '*') {
      if (i + 4 >= s.size()) return -1;
      const int mode = static_cast<unsigned char>(s[i + 2]);
      // The column count is stored low byte first: 300 columns come as 44 and 1, since 44 + 256 *
      // 1 = 300.
      const std::size_t columns = static_cast<unsigned char>(s[i + 3]) + 256u * static_cast<unsigned char>(s[i + 4]);
      // Modes from 32 on drive 24 pins and need three bytes per column, the lower ones drive 8
      // pins with one byte. 300 columns are 900 or 300 bytes of data.
      const std::size_t per_column = mode >= 32 ? 3 : 1;
      i += 5 + columns * per_column;
      if (i > s.size()) return -1;
      ++lines;
    } else {
      return -1;
    }
  }
  return lines;
}

// Holds one printer at a time whose channel writes into the string out, so the tests can compare
// or walk the bytes that a device would receive.
class DataPrinters : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::scratch_dir(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    // After a failure the directory stays, so that the files can be looked at.
    if (!HasFailure()) std::filesystem::remove_all(dir_);
  }

  void load(const std::string& name) {
    // Printer and output start afresh with each load, but settings carries over, so density flags
    // remain until the test changes them. A failed ASSERT leaves only this method, not the calling
    // test.
    printer = PrinterState{};
    out.clear();
    ASSERT_TRUE(testing::load_data_printer(name, dir_, printer, settings, directories)) << name;
    testing::connect_to_memory(printer, out);
  }

  // One structogram as the print job sends it to a raster printer.
  void raster_job(std::uint32_t width, std::uint32_t height) {
    const PrinterDefinition& d = printer.definition;
    printer.left_offset = compute_left_offset(d, settings.margin_left_mm);
    // Equal values mark the first structogram on a page, which gets no gap above it.
    printer.page_top = printer.page_pos = gap_dots(d, settings.margin_top_mm);
    EXPECT_EQ(send(printer.channel, d.reset_seq), kOk);
    EXPECT_EQ(position_structogram(printer, settings, {4.0, 10, 10, false}), kOk);
    allocate_field(printer.field, d.printer_type, width, height, false);
    // A horizontal line every seventh row and a diagonal from corner to corner leave some rows
    // nearly empty and others full, and the diagonal reaches the last row and column.
    for (std::int32_t y = 0; y < static_cast<std::int32_t>(height); y += 7) {
      draw_line(printer, 0, y, static_cast<std::int32_t>(width) - 1, y, kDotSet, 0);
    }
    draw_line(printer, 0, 0, static_cast<std::int32_t>(width) - 1, static_cast<std::int32_t>(height) - 1, kDotSet, 0);
    ASSERT_EQ(print_rows(printer, settings, width, height, KeyboardPoll{}).code, kOk);
    // Only the laser type gets the sequence that ends raster graphics; it has to come before the
    // page is ejected.
    if (d.printer_type == kTypeLaser) {
      EXPECT_EQ(send(printer.channel, d.end_graphics_seq), kOk);
    }
    EXPECT_EQ(send(printer.channel, d.new_page_seq), kOk);
    EXPECT_EQ(send(printer.channel, d.reset_seq), kOk);
  }

  std::filesystem::path dir_;
  testing::RecordingDialogs dialogs;
  PrinterState printer;
  PrinterSettings settings;
  Directories directories;
  std::string out;
};

// The two name lines of every shipped definition, as its file holds them
// (the entry after the type and the line after it), fit the dialog's
// 24-character field: the reader shows them uncut.
TEST_F(DataPrinters, EveryNameLineFitsItsField) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TAVO_SOURCE_DIR) / "data" / "printers")) {
    if (entry.path().extension() != ".PRT") continue;
    ++files;
    const std::string name = entry.path().filename().string();
    const std::string text = testing::dos_text(testing::read_bytes(entry.path()));
    std::vector<std::string> entries;
    std::size_t at = 0;
    // The first three entries are enough: the type, the first name line and the second. Lines
    // starting with a semicolon are comments and are skipped, while an empty line counts as an
    // entry. A last line without CR LF runs to the end of the text.
    while (at < text.size() && entries.size() < 3) {
      const std::size_t end = text.find("\r\n", at);
      const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
      at = end == std::string::npos ? text.size() : end + 2;
      if (line.empty() || line.front() != ';') entries.push_back(line);
    }
    ASSERT_EQ(entries.size(), 3u) << name;
    ASSERT_NE(entries[1].find(':'), std::string::npos) << name;
    // The first name line is what follows the first colon of its entry; the second is a whole line
    // without a label.
    const std::string line_1 = entries[1].substr(entries[1].find(':') + 1);
    const std::string& line_2 = entries[2];
    EXPECT_LE(line_1.size(), 24u) << name << ": " << line_1;
    EXPECT_LE(line_2.size(), 24u) << name << ": " << line_2;
    load(name);
    EXPECT_EQ(printer.definition.name_line_1, line_1) << name;
    EXPECT_EQ(printer.definition.name_line_2, line_2) << name;
  }
  // Without a lower limit the test would pass on an empty directory, as the loop would check
  // nothing.
  EXPECT_GE(files, 8);
}

TEST_F(DataPrinters, EveryDefinitionLoads) {
  const std::pair<const char*, std::uint8_t> files[] = {
      {"LASER.PRT", kTypeLaser}, {"LQ24.PRT", kTypeNeedle24}, {"FX9.PRT", kTypeNeedle9},
      {"HPGL.PRT", kTypePlotter}, {"PS.PRT", kTypePostScript}, {"PCX.PRT", kTypePcx}, {"TIFF.PRT", kTypeTiff},
  };
  for (const auto& [name, type] : files) {
    load(name);
    EXPECT_EQ(printer.definition.printer_type, type) << name;
    EXPECT_TRUE(dialogs.boxes.empty()) << name;
  }
  load("PCX.PRT");
  EXPECT_EQ(printer.definition.density_full_horizontal, 300);
  EXPECT_EQ(printer.definition.output_mask, "*.PCX");
  load("PS.PRT");
  EXPECT_LE(printer.definition.reset_seq.size(), 255u);
}

TEST_F(DataPrinters, LaserPositionsInPclUnits) {
  load("LASER.PRT");
  // 20 mm are 236.2 units at 300 per inch; less the 71 units the result is 165.
  printer.left_offset = compute_left_offset(printer.definition, 20.0);
  EXPECT_EQ(printer.left_offset, 165);   // (20 mm - 71/300 inch) at 300 units
  printer.page_top = printer.page_pos = 236;
  ASSERT_EQ(position_structogram(printer, settings, {}), kOk);
  // The vertical position sent is 50 units less than page_pos, 186 for 236. The same difference
  // holds in the two cases below.
  EXPECT_EQ(out, "\x1B*p165X\x1B*p186Y");
  EXPECT_EQ(printer.page_pos, 236);

  out.clear();
  printer.page_pos = 500;   // below another: the gap of 5 mm comes first
  ASSERT_EQ(position_structogram(printer, settings, {}), kOk);
  // 5 mm are 59 units, and 500 + 59 = 559.
  EXPECT_EQ(printer.page_pos, 559);
  EXPECT_EQ(out, "\x1B*p165X\x1B*p509Y");

  out.clear();
  // Only the horizontal move drops out. page_pos still stands at 559 from the step before, so
  // another gap of 59 leads to 618 and the position sent is 618 - 50 = 568.
  printer.definition.margin_x_seq = "\x1B&a0C";   // without a marker nothing is sent
  ASSERT_EQ(position_structogram(printer, settings, {}), kOk);
  EXPECT_EQ(out, "\x1B*p568Y");
}

TEST_F(DataPrinters, NeedlePositionsWithLineEnds) {
  load("LQ24.PRT");
  EXPECT_EQ(compute_left_offset(printer.definition, 20.0), 240);
  printer.page_top = printer.page_pos = gap_dots(printer.definition, 20.0);
  ASSERT_EQ(position_structogram(printer, settings, {}), kOk);
  // ESC + 1 sets the line spacing to 1/360 inch, so each line end moves the paper by a single dot
  // row. 20 mm are 283 such steps, of which 120 are taken off, leaving 163 line ends.
  std::string expected = "\x1B+\x01";
  for (int i = 0; i < 283 - 120; ++i) expected += "\r\n";
  EXPECT_EQ(out, expected);
}

TEST_F(DataPrinters, LaserStreamsAreValidPcl) {
  for (bool half : {false, true}) {
    load("LASER.PRT");
    settings.half_horizontal = half;
    // A width of 513 is one dot more than 64 full bytes, and a height of 37 is odd, so halving has
    // to round up to 19 rows.
    raster_job(513, 37);
    EXPECT_EQ(pcl_raster_rows(out), half ? 19 : 37) << half;   // the rows asked, no more
  }
  settings.half_horizontal = false;
}

TEST_F(DataPrinters, NeedleStreamsAreValidEscP) {
  struct Case {
    const char* file;
    bool half_vertical;
    bool half_horizontal;
    int lines;
  };
  // The expected count is groups times passes times two. 70 rows make 48 + 22 on 24 pins and 24 +
  // 24 + 22 on 9 pins. Full vertical density takes two or three passes per group, half density
  // one, so LQ24 gives 8 or 4 lines and FX9 gives 18 or 6. The horizontal density does not change
  // the count.
  const Case cases[] = {
      {"LQ24.PRT", false, false, 2 * 2 * 2}, {"LQ24.PRT", true, true, 2 * 1 * 2},
      {"FX9.PRT", false, true, 3 * 3 * 2},   {"FX9.PRT", true, false, 3 * 1 * 2},
  };
  for (const Case& c : cases) {
    load(c.file);
    settings.half_vertical = c.half_vertical;
    settings.half_horizontal = c.half_horizontal;
    // 24-pin: two groups of 48 rows; 9-pin: three groups of 24 rows.
    raster_job(300, 70);
    // Each pass is a graphics line and its left margin.
    EXPECT_EQ(escp_graphics_lines(out), c.lines) << c.file << c.half_vertical << c.half_horizontal;
  }
  settings.half_vertical = settings.half_horizontal = false;
}

TEST_F(DataPrinters, ImageDefinitionsMakeFilesTheConsumersRead) {
  for (const char* name : {"PCX.PRT", "TIFF.PRT"}) {
    load(name);
    const bool pcx = printer.definition.printer_type == kTypePcx;
    std::string file;
    // The image goes into a string of its own instead of out. The header has to be written before
    // print_rows, because both append to this same channel.
    ASSERT_EQ(open_redirection(printer.channel, std::make_unique<testing::MemoryDevice>(file)), kOk);
    const Densities dpi = densities_in_force(printer.definition, settings);
    if (pcx) {
      EXPECT_EQ(write_pcx_header(printer.channel, pcx_header(100, 50, dpi.horizontal, dpi.vertical)), kOk);
    } else {
      EXPECT_EQ(write_tiff_header(printer.channel, tiff_header(100, 50, dpi.horizontal, dpi.vertical)), kOk);
    }
    allocate_field(printer.field, printer.definition.printer_type, 100, 50, false);
    // One diagonal sets dots in the first and last row and column, so the image uses its full
    // extent.
    draw_line(printer, 0, 0, 99, 49, kDotSet, 0);
    ASSERT_EQ(print_rows(printer, settings, 100, 50, KeyboardPoll{}).code, kOk);
    const auto path = dir_ / (pcx ? "image.pcx" : "image.tif");
    testing::write_bytes(path, file);
    std::string log;
    const std::string reader = pcx ? "pcxtoppm " : "tifftopnm ";
    // Independent programs judge the file: a converter that cannot read it ends with a status
    // other than 0. The picture itself is thrown away, and the log is shown on failure.
    EXPECT_EQ(testing::run_command(reader + path.string() + " > /dev/null", &log), 0) << log;
    if (!pcx) {
      testing::run_command("tiffinfo " + path.string(), &log);
      // tifftopnm accepting the file does not show that the size is right, so the width and length
      // are also read from what tiffinfo prints.
      EXPECT_NE(log.find("Image Width: 100 Image Length: 50"), std::string::npos) << log;
    }
  }
}

}  // namespace
}  // namespace tavo
