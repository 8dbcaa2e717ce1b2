/*
 * Prints small hand-made dot fields through print_rows and compares the bytes that come out with
 * streams worked out by hand, for the laser, 24-pin, 9-pin, PCX and TIFF types. A test that prints
 * first calls make, which fills in the definition, allocates the field and ties the port to a
 * string, then sets single dots and calls rows. The PCX and TIFF tests also open a redirection
 * after make and read the bytes from a string of their own. Dots and collected output outlast a
 * call, so a test that prints again clears the output before comparing it as a whole.
 */
#include <gtest/gtest.h>

#include "output/raster_rows.h"
#include "output_test_support.h"

namespace tavo {
namespace {

using testing::bytes;

std::string crlf(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "\r\n";
  return s;
}

class RasterRows : public ::testing::Test {
 protected:
  // Returns nothing because ASSERT_TRUE needs a void function; a failed allocation leaves only
  // make, not the test that called it.
  void make(std::uint8_t type, std::uint32_t width, std::uint32_t height) {
    PrinterDefinition& d = printer.definition;
    d.printer_type = type;
    d.printer_ready = true;
    // One-letter sequences show in an expected string which density was chosen: the capital for
    // full, the small letter for half.
    d.full_vertical_seq = "V";
    d.half_vertical_seq = "v";
    d.density_full_vertical = d.density_full_horizontal = 300;
    d.density_half_vertical = d.density_half_horizontal = 150;
    if (type == kTypeLaser) {
      // The run of & takes the byte count as decimal digits, so three bytes give "R3:". The run of
      // $ below becomes two binary bytes, low byte first.
      d.full_horizontal_seq = "R&&&&:";
    } else {
      d.full_horizontal_seq = "H$$$$";
      d.half_horizontal_seq = "h$$$$";
    }
    allocate_field(printer.field, type, width, height, false);
    ASSERT_TRUE(printer.field.field_exists);
    testing::connect_to_memory(printer, out);
  }

  RowsResult rows(std::uint32_t width, std::uint32_t count) {
    return print_rows(printer, settings, width, count, keyboard);
  }

  testing::RecordingDialogs dialogs;
  PrinterState printer;
  PrinterSettings settings;
  // Given functions only in the abort test; the other tests print without a key being pressed.
  KeyboardPoll keyboard;
  std::string out;
};

TEST_F(RasterRows, LaserSeventeenColumnsSendsThreeBytesARow) {
  make(kTypeLaser, 17, 8);
  dot(printer.field, 0, 0, kDotSet);
  // Column 16 is the leftmost bit of a third byte, so 17 columns need (17 + 7) div 8 = 3 bytes.
  // Blank bytes at the end of a row are sent too.
  dot(printer.field, 16, 7, kDotSet);
  dot(printer.field, 9, 3, kDotSet);
  ASSERT_EQ(rows(17, 8).code, kOk);
  std::string expected = "V";
  for (int r = 0; r < 8; ++r) {
    std::string row(3, '\0');
    if (r == 0) row[0] = '\x80';
    if (r == 3) row[1] = '\x40';
    if (r == 7) row[2] = '\x80';
    expected += "R3:" + row;
  }
  EXPECT_EQ(out, expected);
}

// A sheet of a structogram that takes several ends inside a band: the rows
// below the count are the next sheet's and are not sent.
TEST_F(RasterRows, LaserSendsExactlyTheRowsAsked) {
  make(kTypeLaser, 8, 24);
  ASSERT_EQ(rows(8, 9).code, kOk);
  // "V" goes out once, then each row is "R1:" and one data byte, four bytes in all.
  EXPECT_EQ(out.size(), 1u + 9u * 4u);
  out.clear();
  // On the laser this one setting halves both directions: "v" replaces "V", and nine rows become
  // (9 + 1) div 2 = 5 pairs, the last holding row 8 alone.
  settings.half_horizontal = true;
  dot(printer.field, 0, 9, kDotSet);   // the row after the count: its pair is sent blank
  ASSERT_EQ(rows(8, 9).code, kOk);
  EXPECT_EQ(out, "v" + std::string("R1:") + bytes({0}) + "R1:" + bytes({0}) + "R1:" + bytes({0}) + "R1:" +
                     bytes({0}) + "R1:" + bytes({0}));
}

TEST_F(RasterRows, LaserHalfDensityOfWidth32SendsTwoBytesARowPair) {
  make(kTypeLaser, 32, 8);
  settings.half_horizontal = true;
  dot(printer.field, 0, 0, kDotSet);
  // Halving puts column 31 into half column 15 and row 1 into pair 0, which is the lowest bit of
  // the second byte. The dot at 3, 6 lands in half column 1 of pair 3, hence 0x40.
  dot(printer.field, 31, 1, kDotSet);
  dot(printer.field, 3, 6, kDotSet);
  ASSERT_EQ(rows(32, 8).code, kOk);
  const std::string expected = "v" + std::string("R2:") + bytes({0x80, 0x01}) + "R2:" + bytes({0, 0}) +
                               "R2:" + bytes({0, 0}) + "R2:" + bytes({0x40, 0});
  EXPECT_EQ(out, expected);
}

TEST_F(RasterRows, Byte26BecomesTwentySevenOnlyAtThePort) {
  make(kTypeLaser, 8, 8);
  // Columns 3, 4 and 6 of row 0 give the row byte 0b00011010 = 26.
  for (int x : {3, 4, 6}) dot(printer.field, x, 0, kDotSet);
  ASSERT_EQ(rows(8, 1).code, kOk);
  EXPECT_EQ(out.substr(0, 5), "VR1:\x1B");

  // The same dots are printed again into a redirection, where the 26 must arrive unchanged because
  // an image file would be damaged by the exchange.
  std::string file;
  ASSERT_EQ(open_redirection(printer.channel, std::make_unique<testing::MemoryDevice>(file)), kOk);
  ASSERT_EQ(rows(8, 1).code, kOk);
  EXPECT_EQ(file.substr(0, 5), "VR1:\x1A");
}

// Pass p of a 24-pin group carries rows g + 16m + 2k + p in bit 7 - k of byte m.
TEST_F(RasterRows, Needle24GroupOfTenRows) {
  make(kTypeNeedle24, 2, 16);
  printer.left_offset = 1;
  dot(printer.field, 0, 0, kDotSet);
  dot(printer.field, 1, 1, kDotSet);
  dot(printer.field, 0, 9, kDotSet);
  ASSERT_EQ(rows(2, 10).code, kOk);
  // The left offset is sent as blank columns of its own, three zero bytes for each, before the
  // data.
  const std::string margin = "H" + bytes({1, 0}) + std::string(3, '\0');
  const std::string pass0 = margin + "H" + bytes({2, 0}) + bytes({0x80, 0, 0, 0, 0, 0}) + std::string(10, '\0') + "\r\n";
  // Both odd rows fall into pass 1: row 9 = 2 * 4 + 1 gives bit 3 of column 0, and row 1 gives bit
  // 7 of column 1, whose three bytes start at index 3.
  const std::string pass1 = margin + "H" + bytes({2, 0}) + bytes({0x08, 0, 0, 0x80, 0, 0}) + std::string(10, '\0') + "\r\n";
  // Each pass ends with one line end, and eight more make up the ten rows, so the paper moves by
  // the rows asked and not by a full group of 48.
  EXPECT_EQ(out, "V" + pass0 + pass1 + crlf(8));
}

TEST_F(RasterRows, Needle24FullGroupAndHalfHorizontal) {
  make(kTypeNeedle24, 3, 48);
  settings.half_horizontal = true;
  dot(printer.field, 2, 46, kDotSet);   // m = 2, k = 7, pass 0
  ASSERT_EQ(rows(3, 48).code, kOk);
  // The margin keeps the full-density "H" even when the data goes out with "h", and it is sent
  // with a count of 0 when there is no offset.
  const std::string margin = "H" + bytes({0, 0});
  const std::string pass0 = margin + "h" + bytes({2, 0}) + bytes({0, 0, 0, 0, 0, 0x01}) + std::string(10, '\0') + "\r\n";
  const std::string pass1 = margin + "h" + bytes({2, 0}) + std::string(6, '\0') + std::string(10, '\0') + "\r\n";
  EXPECT_EQ(out, "V" + pass0 + pass1 + crlf(46));
}

TEST_F(RasterRows, Needle24HalfVerticalOrsRowPairs) {
  make(kTypeNeedle24, 1, 48);
  settings.half_vertical = true;
  dot(printer.field, 0, 1, kDotSet);    // pair 0 of byte 0
  // Row 18 belongs to pair 9, and 9 = 8 * 1 + 1 gives byte 1, bit 6. One pass is enough here,
  // because the pairs fill the 24 pins without interleaving.
  dot(printer.field, 0, 18, kDotSet);   // m = 1, k = 1
  ASSERT_EQ(rows(1, 48).code, kOk);
  EXPECT_EQ(out, "v" + ("H" + bytes({0, 0})) + "H" + bytes({1, 0}) + bytes({0x80, 0x40, 0}) +
                     std::string(10, '\0') + crlf(24));

  out.clear();
  ASSERT_EQ(rows(1, 9).code, kOk);      // (9 + 1) div 2 line ends
  EXPECT_EQ(out.substr(out.size() - 10), crlf(5));
}

TEST_F(RasterRows, Needle9ThreePassesOrOne) {
  make(kTypeNeedle9, 1, 24);
  dot(printer.field, 0, 0, kDotSet);    // set 0, bit 7
  // Row r goes into set r mod 3 at bit 7 - r div 3, so row 4 is set 1, bit 6. A column takes one
  // byte.
  dot(printer.field, 0, 4, kDotSet);    // set 1, bit 6
  dot(printer.field, 0, 23, kDotSet);   // set 2, bit 0
  ASSERT_EQ(rows(1, 24).code, kOk);
  const std::string margin = "H" + bytes({0, 0});
  const auto pass = [&](int value) {
    return margin + "H" + bytes({1, 0}) + bytes({value}) + std::string(10, '\0') + "\r\n";
  };
  EXPECT_EQ(out, "V" + pass(0x80) + pass(0x40) + pass(0x01) + crlf(21));

  out.clear();
  settings.half_vertical = true;
  ASSERT_EQ(rows(1, 24).code, kOk);
  // The three rows of a needle are merged into one pass, 0x80 | 0x40 | 0x01 = 0xC1, and a line end
  // now stands for three rows: 1 + 7 = 24 div 3.
  EXPECT_EQ(out, "v" + pass(0xC1) + crlf(7));

  out.clear();
  ASSERT_EQ(rows(1, 10).code, kOk);     // (max(0, 10 - 24 + 21) + 1) div 3
  EXPECT_EQ(out, "v" + pass(0xC0) + crlf(2));  // row 23 lies below the 10 rows asked
  out.clear();
  settings.half_vertical = false;
  ASSERT_EQ(rows(1, 10).code, kOk);
  // Three line ends from the passes and 10 - 3 = 7 after them make ten; the last pass's own is
  // included in the 16 bytes compared.
  EXPECT_EQ(out.substr(out.size() - 16), "\r\n" + crlf(7));
}

TEST_F(RasterRows, Needle9LeftMarginInBlocksOf250) {
  make(kTypeNeedle9, 1, 8);
  printer.left_offset = 600;
  ASSERT_EQ(rows(1, 1).code, kOk);
  // One command announces all 600 columns (0x58, 0x02) and the zero bytes follow without another
  // header between them, one byte a column.
  const std::string margin = "H" + bytes({600 & 0xFF, 600 >> 8}) + std::string(600, '\0');
  EXPECT_EQ(out.substr(1, margin.size()), margin);
}

TEST_F(RasterRows, PcxRowsAreInvertedEvenAndEncoded) {
  make(kTypePcx, 10, 8);
  std::string file;
  ASSERT_EQ(open_redirection(printer.channel, std::make_unique<testing::MemoryDevice>(file)), kOk);
  // Row 0 inverts to 7F FF and row 2 to FF BF; BF is 191 and stands alone. Runs end with the row:
  // the FF closing row 0 is not joined to the two of row 1.
  dot(printer.field, 0, 0, kDotSet);
  dot(printer.field, 9, 2, kDotSet);
  ASSERT_EQ(rows(10, 3).code, kOk);
  // Two bytes a row; a single byte of 192 or more is written as 193 and the byte.
  EXPECT_EQ(file, bytes({0x7F, 0xC1, 0xFF}) + bytes({0xC2, 0xFF}) + bytes({0xC1, 0xFF, 0xBF}));
}

TEST_F(RasterRows, TiffRowsAreInvertedAndStopAtTheRowCount) {
  make(kTypeTiff, 10, 8);
  std::string file;
  ASSERT_EQ(open_redirection(printer.channel, std::make_unique<testing::MemoryDevice>(file)), kOk);
  dot(printer.field, 1, 1, kDotSet);
  ASSERT_EQ(rows(10, 3).code, kOk);
  // No sequences and no packing: three rows of two bytes. The six unused bits of each second byte
  // are inverted as well and come out as 1.
  EXPECT_EQ(file, bytes({0xFF, 0xFF, 0xBF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(RasterRows, ImageHalfDensityMakesTwoByTwoBlocks) {
  make(kTypeTiff, 20, 8);
  settings.half_horizontal = true;
  std::string file;
  ASSERT_EQ(open_redirection(printer.channel, std::make_unique<testing::MemoryDevice>(file)), kOk);
  dot(printer.field, 19, 3, kDotSet);   // half column 9, half row 1
  ASSERT_EQ(rows(20, 8).code, kOk);
  // Twenty columns become ten half columns, still two bytes, and eight rows become four. Half
  // column 9 is bit 6 of the second byte, so the second row ends in BF.
  EXPECT_EQ(file, bytes({0xFF, 0xFF, 0xFF, 0xBF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(RasterRows, Failures) {
  make(kTypeLaser, 8, 8);
  // Each case puts back what the one before it spoiled, so that only one cause is present at a
  // time.
  printer.definition.printer_ready = false;
  EXPECT_EQ(rows(8, 8).code, 6706);
  printer.definition.printer_ready = true;
  settings.half_vertical = true;
  printer.definition.density_half_vertical = 0;
  EXPECT_EQ(rows(8, 8).code, 6705);
  settings.half_vertical = false;
  printer.field.work.clear();
  EXPECT_EQ(rows(8, 8).code, 6708);
  // The checks come before the first byte is sent; not even the vertical sequence has gone out.
  EXPECT_TRUE(out.empty());
}

TEST_F(RasterRows, ASendErrorStopsTheOutput) {
  make(kTypeTiff, 8, 16);
  std::string file;
  ASSERT_EQ(open_redirection(printer.channel, std::make_unique<testing::MemoryDevice>(file, 29)), kOk);
  EXPECT_EQ(rows(8, 16).code, 29);
}

TEST_F(RasterRows, EscapeAndYesAbortsOtherKeysOnlyAsk) {
  make(kTypeLaser, 8, 24);
  // Both questions are answered with 1, yet only the one raised by key 27 ends the print; after
  // 'x' the output goes on.
  std::deque<int> keys = {'x', 27};
  keyboard.key_available = [&] { return !keys.empty(); };
  keyboard.read_key = [&] {
    const int k = keys.front();
    keys.pop_front();
    return k;
  };
  dialogs.answers = {1, 1};
  const RowsResult result = rows(8, 24);
  // An abort is no error: the code stays kOk and only the flag tells the caller.
  EXPECT_EQ(result.code, kOk);
  EXPECT_TRUE(result.aborted);
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_EQ(dialogs.boxes[0].kind, 2);
  EXPECT_EQ(dialogs.boxes[0].text,
            "Sie haben die Abbruch-Taste|bet\x84tigt.||Wollen Sie den Ausdruck|wirklich abbrechen?");
  EXPECT_EQ(dialogs.boxes[0].buttons, "    Ja|   Nein");
  EXPECT_EQ(out.size(), 1u + 2u * 8u * 4u);   // two bands were sent
}

TEST_F(RasterRows, TurningKeepsUniformBlocks) {
  std::uint8_t band[16] = {0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255};
  std::uint8_t turned[16];
  turn_band(band, turned, 16);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(turned[i], 0);
  for (int i = 8; i < 16; ++i) EXPECT_EQ(turned[i], 255);
  // Byte r holds just bit 7 - r, so exchanging rows and columns leaves the block as it is, while a
  // mirrored turn would give the other diagonal.
  std::uint8_t diagonal[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
  turn_band(diagonal, turned, 8);
  for (int r = 0; r < 8; ++r) EXPECT_EQ(turned[r], 0x80 >> r);
}

}  // namespace
}  // namespace tavo
