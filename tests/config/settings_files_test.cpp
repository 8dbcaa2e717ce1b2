/*
 * Tests the binary settings files at three levels: the single encodings of decimals, flags and
 * strings, the whole byte images of system and printer settings, and the files on disk chosen by
 * the colour flag. The images have no field names, so the meaning of a byte depends on its
 * position and on the lengths of the strings before it. Encoder and decoder must therefore go
 * through the fields in the same order, and the fixed offsets checked here pin that order down.
 */
#include "config/settings_files.h"

#include <gtest/gtest.h>

#include "config/settings_encoding.h"
#include "config_fixture.h"

namespace tavo::test {
namespace {

TEST(SettingsEncoding, DecimalsAreThreeDigitBytes) {
  struct Case {
    double value;
    std::uint8_t i, t, h;
  };
  // Further digits are cut, not rounded: 1.259 gives 1, 2, 5. Values outside the range are clamped
  // as a whole, so 300.0 becomes 255, 9, 9, the largest that fits, and -1.0 becomes 0, 0, 0.
  for (const Case& c : {Case{1.25, 1, 2, 5}, Case{20.0, 20, 0, 0}, Case{0.30, 0, 3, 0}, Case{4.0, 4, 0, 0},
                        Case{0.07, 0, 0, 7}, Case{1.259, 1, 2, 5}, Case{255.99, 255, 9, 9}, Case{300.0, 255, 9, 9},
                        Case{-1.0, 0, 0, 0}}) {
    std::uint8_t i, t, h;
    decimal_bytes(c.value, i, t, h);
    EXPECT_EQ(i, c.i) << c.value;
    EXPECT_EQ(t, c.t) << c.value;
    EXPECT_EQ(h, c.h) << c.value;
  }
  const std::vector<std::uint8_t> bytes = {1, 2, 5};
  SettingsDecoder in(bytes);
  double v = 0;
  // Read back as 1 + 2/10 + 5/100.
  in.decimal(v);
  EXPECT_DOUBLE_EQ(v, 1.25);
}

TEST(SettingsEncoding, FlagsStringsAndTheEndOfTheFile) {
  // Three flags, a complete string of length 3, and a string whose length byte promises more than
  // is there.
  const std::vector<std::uint8_t> bytes = {1, 2, 0, 3, 'a', 'b', 'c', 5, 'x'};
  SettingsDecoder in(bytes);
  bool a = false, b = true, c = true;
  in.flag(a);
  in.flag(b);  // 2 reads as false
  in.flag(c);
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
  EXPECT_FALSE(c);
  std::string s, cut = "kept";
  // All three characters are consumed although two are kept. Otherwise the next read would take
  // 'c' for a length byte.
  in.string(s, 2);  // longer than its limit: the first characters
  EXPECT_EQ(s, "ab");
  in.string(cut, 80);  // says 5 characters, holds 1: unchanged
  EXPECT_EQ(cut, "kept");
  // The string that was cut short uses up the rest, so nothing after it is read from a wrong
  // position.
  EXPECT_TRUE(in.ended());
}

TEST(SettingsFiles, SystemSettingsRoundTripInFileOrder) {
  Settings s;
  s.surface_bg = 1;
  s.surface_fg = 12;
  s.THCENTER = true;
  s.text_factor = 1.25;
  s.font_file_name = "TRIP.CHR";
  s.mouse_speed_y = 9;
  s.symbol_defaults.default_rotated = true;
  s.symbol_defaults.texts.texts[DefaultTexts::kExit] = "raus";
  s.symbol_defaults.texts.case_default_text = "sonst";
  s.editor_mouse = false;
  const std::vector<std::uint8_t> bytes = encode_system_settings(s);
  // The colours take bytes 0 to 11, the flags 12 to 16, text_factor 17 to 19, and the font name
  // starts at 20 with its length.
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[11], 12);
  EXPECT_EQ(bytes[13], 1);  // THCENTER
  EXPECT_EQ(bytes[17], 1);
  EXPECT_EQ(bytes[18], 2);
  EXPECT_EQ(bytes[19], 5);
  EXPECT_EQ(bytes[20], 8);  // length of "TRIP.CHR"
  Settings back;
  decode_system_settings(bytes, back);
  // Encoding again compares all fields at once. A field that decoding missed shows up only if it
  // was set to something other than its default.
  EXPECT_EQ(encode_system_settings(back), bytes);
  EXPECT_EQ(back.font_file_name, "TRIP.CHR");
  EXPECT_DOUBLE_EQ(back.text_factor, 1.25);
  EXPECT_EQ(back.symbol_defaults.texts.texts[DefaultTexts::kExit], "raus");
  EXPECT_EQ(back.symbol_defaults.texts.case_default_text, "sonst");
  EXPECT_FALSE(back.editor_mouse);
  // The defaults' image: 12 colours, 5 flags, a decimal, "SANS.CHR", ... 49 fields.
  const std::vector<std::uint8_t> defaults = encode_system_settings(Settings{});
  // 72 bytes in all. A string counts its length byte too, so "SANS.CHR" takes 9.
  EXPECT_EQ(defaults.size(), 12u + 5 + 3 + 9 + 1 + 5 + 9 + 12 * 2 + 2 + 2);
  EXPECT_EQ(defaults[17], 0);
  EXPECT_EQ(defaults[18], 3);
}

TEST(SettingsFiles, ATruncatedFileLeavesTheRestAlone) {
  Settings s;
  s.work_bg = 4;
  s.hold_ticks = 9;
  std::vector<std::uint8_t> bytes = encode_system_settings(s);
  // The cut falls among the colours, long before hold_ticks.
  bytes.resize(8);  // up to work_fg
  Settings back;
  // Neither the 9 of the encoded settings nor a reset value may replace this 5.
  back.hold_ticks = 5;
  decode_system_settings(bytes, back);
  EXPECT_EQ(back.work_bg, 4);
  EXPECT_EQ(back.hold_ticks, 5);
  // An empty image is accepted and changes nothing.
  decode_system_settings({}, back);
  EXPECT_EQ(back.work_bg, 4);
}

TEST(SettingsFiles, PrinterSettingsAndTheTypeByte) {
  PrinterSettings p;
  p.printer_type = 4;
  p.margin_left_mm = 20.0;
  p.printer_file_name = "PS.PRT";
  p.port_number = 4;
  const std::vector<std::uint8_t> bytes = encode_printer_settings(p);
  EXPECT_EQ(bytes[6], 5);  // type + 1
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 10, bytes.begin() + 13), (std::vector<std::uint8_t>{20, 0, 0}));
  PrinterSettings back;
  decode_printer_settings(bytes, back);
  EXPECT_EQ(back.printer_type, 4);
  EXPECT_EQ(back.printer_file_name, "PS.PRT");
  EXPECT_EQ(back.port_number, 4);
  // Bytes 1 to 7 stand for the types 0 to 6, and these others all read as no printer.
  for (const std::uint8_t b : {0, 8, 9, 11, 255}) EXPECT_EQ(printer_type_from_byte(b), kNoPrinter) << int(b);
  for (std::uint8_t b = 1; b <= 7; ++b) EXPECT_EQ(printer_type_from_byte(b), b - 1);
  EXPECT_EQ(encode_printer_settings(PrinterSettings{})[6], 8);  // no printer is written as 8
  // The PDF file is byte 10, both ways; 0 and 9 keep meaning no printer.
  EXPECT_EQ(printer_type_from_byte(10), kPdfPrinterType);
  p.printer_type = kPdfPrinterType;
  const std::vector<std::uint8_t> pdf = encode_printer_settings(p);
  EXPECT_EQ(pdf[6], 10);
  decode_printer_settings(pdf, back);
  EXPECT_EQ(back.printer_type, kPdfPrinterType);
  // Type + 1 would give 10 here, the byte of the PDF file, and the settings would come back as a
  // PDF printer. It has to be written as 8 instead.
  p.printer_type = 9;  // no type of a definition
  EXPECT_EQ(encode_printer_settings(p)[6], 8);
}

class SettingsFileVariants : public DosDirFixture {};

TEST_F(SettingsFileVariants, TheColourFlagChoosesTheFile) {
  Settings colour;
  colour.work_bg = 1;
  ASSERT_EQ(write_system_settings_file("D:\\START\\", true, colour), kOk);
  EXPECT_FALSE(read("start/TAVO_CS.CFG").empty());
  Settings mono;
  // A missing file returns false and leaves the settings as they were.
  EXPECT_FALSE(read_system_settings_file("D:\\START\\", false, mono));  // not seen there
  EXPECT_EQ(mono.work_bg, Settings{}.work_bg);
  EXPECT_TRUE(read_system_settings_file("D:\\START\\", true, mono));
  EXPECT_EQ(mono.work_bg, 1);
  PrinterSettings p;
  p.one_per_page = true;
  ASSERT_EQ(write_printer_settings_file("D:\\START\\", false, p), kOk);
  EXPECT_FALSE(read("start/TAVO_MP.CFG").empty());
  PrinterSettings back;
  EXPECT_TRUE(read_printer_settings_file("D:\\START\\", false, back));
  EXPECT_TRUE(back.one_per_page);
  // The fixture does not create this directory, and writing reports the failure.
  EXPECT_NE(write_printer_settings_file("D:\\NOWHERE\\", false, p), kOk);
}

}  // namespace
}  // namespace tavo::test
