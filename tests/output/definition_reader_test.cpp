/*
 * Checks how a printer definition is loaded from its text file and what is left behind when that
 * fails. Most tests take a valid set of 24 lines, change one or two of them, write the result as a
 * DOS text file into a scratch directory and load it. Success shows in the printer state, the
 * settings and the directories. Failure shows in the recorded dialogs: a faulty line is reported
 * by its number, while a value that reads correctly but cannot be used is reported by an error
 * code. The last test loads a printer through the saved settings.
 */
#include <gtest/gtest.h>

#include "config/directories.h"
#include "config/printer_settings.h"
#include "output/printer_loading.h"
#include "output_test_support.h"

namespace tavo {
namespace {

using testing::bytes;
using testing::dos_text;
using testing::RecordingDialogs;

// A valid definition, one entry a line (line i + 1 is lines[i]).
std::vector<std::string> base_lines() {
  // The order is part of the format: each entry is expected at its own line, and the second name
  // line has no key word at all. Tests change entries by index, so inserting or moving one here
  // would shift their targets.
  return {
      "TYP: LASER-DRUCKER",
      "NAME:Testlaser",
      "zweite Zeile",
      "BREITE: 2400",
      "HÖHE: 3300",
      "RAND_OBEN: 50",
      "RAND_UNTEN: 60",
      "RAND_LINKS: 70",
      "RAND_RECHTS: 80",
      "RESET:^[E",
      "RANDX:^[*p&&&&X",
      "RANDY:^[*p&&&&Y",
      "VOLL VERTIKAL:^[*t300R^[*r1A",
      "HALB VERTIKAL:^[*t150R^[*r1A",
      "VOLL HORIZONTAL:^[*b&&&&W",
      "HALB HORIZONTAL:",
      "GRAFIK ENDE:^[*rB",
      "NEUE SEITE:^L",
      "DICHTE VOLL VERTIKAL: 300",
      "DICHTE HALB VERTIKAL: 150",
      "DICHTE VOLL HORIZONTAL: 300",
      "DICHTE HALB HORIZONTAL: 150",
      "DICHTE RAND: 300",
      "EXTENSION: *.PCL",
  };
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  // The last line gets a line end too, while an empty list gives an empty file.
  for (const auto& l : lines) text += l + "\n";
  return text;
}

class DefinitionReader : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testing::scratch_dir(::testing::UnitTest::GetInstance()->current_test_info()->name()); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Writes the lines as a DOS text file and loads it.
  bool load(const std::vector<std::string>& lines, const std::string& name = "TEST.PRT") {
    const auto path = dir_ / name;
    testing::write_bytes(path, dos_text(joined(lines)));
    // The members are passed by reference and kept between calls, so a test that loads several
    // files sees the state the previous load left.
    return load_printer_definition(path.string(), printer, settings, directories);
  }

  // Gives an empty string when no box was shown, so it can be used in a failure message after a
  // successful load.
  std::string last_box() const { return dialogs.boxes.empty() ? "" : dialogs.boxes.back().text; }
  std::string line_message(int n) const {
    // The bar separates the lines of the message box; two in a row make an empty line.
    return "*********** FEHLER ***********||Im Druckerkonfigurationsfile in|Zeile " + std::to_string(n) + "!";
  }

  std::filesystem::path dir_;
  RecordingDialogs dialogs;
  PrinterState printer;
  PrinterSettings settings;
  Directories directories;
};

TEST_F(DefinitionReader, ReadsEveryEntryOfAValidFile) {
  ASSERT_TRUE(load(base_lines()));
  const PrinterDefinition& d = printer.definition;
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(d.printer_type, kTypeLaser);
  EXPECT_TRUE(d.printer_ready);
  EXPECT_EQ(d.name_line_1, "Testlaser");
  EXPECT_EQ(d.name_line_2, "zweite Zeile");
  EXPECT_EQ(d.page_width, 2400);
  EXPECT_EQ(d.page_height, 3300);
  EXPECT_EQ(d.margin_top, 50);
  EXPECT_EQ(d.margin_bottom, 60);
  EXPECT_EQ(d.margin_left, 70);
  EXPECT_EQ(d.margin_right, 80);
  // The literal is split because E is a hex digit and would otherwise become part of the escape.
  EXPECT_EQ(d.reset_seq, "\x1B" "E");
  // Loading decodes ^[ to the escape byte but leaves the &&&& marker in place, to be filled with a
  // number when the sequence is sent.
  EXPECT_EQ(d.margin_x_seq, "\x1B*p&&&&X");
  EXPECT_EQ(d.full_vertical_seq, "\x1B*t300R\x1B*r1A");
  EXPECT_EQ(d.half_horizontal_seq, "");
  EXPECT_EQ(d.new_page_seq, "\f");
  EXPECT_EQ(d.density_full_vertical, 300);
  EXPECT_EQ(d.density_half_vertical, 150);
  EXPECT_EQ(d.margin_density, 300);
  EXPECT_EQ(d.output_mask, "*.PCL");
  EXPECT_EQ(d.printer_file_name, "TEST.PRT");
  EXPECT_EQ(settings.printer_file_name, "TEST.PRT");
  EXPECT_EQ(settings.printer_type, kTypeLaser);
  // The directory is kept with its closing slash, so a file name can be appended directly.
  EXPECT_EQ(directories.printers_dir, dir_.string() + "/");
}

TEST_F(DefinitionReader, EnglishKeyWordsAnywhereInTheLine) {
  // The key words are found in lower or mixed case and behind other words, as in "Printer type".
  // The spelling "densitiy" is what these entries are loaded with, so do not correct it here
  // alone.
  const std::vector<std::string> lines = {
      "Printer type: 24 pin dot matrix printer", "name:Needle", "second", "Page width: 2880",
      "page height: 4000", "upper margin: 1", "lower margin: 2", "left  margin: 3", "right margin: 4",
      "reset:^[@", "marginx:", "marginy:", "full vertical:^[+#1", "half vertical:^[3#1",
      "full horizontal:^[*#40$$$$", "half horizontal:^[*#39$$$$", "end graphics:", "new page:^L",
      "densitiy full vertical: 360", "densitiy half vertical: 180", "densitiy full horizontal: 360",
      "densitiy half horizontal: 180", "margin density: 360", "extension:*.lq"};
  ASSERT_TRUE(load(lines)) << last_box();
  EXPECT_EQ(printer.definition.printer_type, kTypeNeedle24);
  // #40 becomes a single byte, while the $$$$ marker is kept for later.
  EXPECT_EQ(printer.definition.full_horizontal_seq, bytes({27, '*', 40, '$', '$', '$', '$'}));
  EXPECT_EQ(printer.definition.output_mask, "*.LQ");
}

TEST_F(DefinitionReader, LineEighteenTakesNewPageOrEndGraphics) {
  for (const std::string line : {"NEUE SEITE:^L", "NEW PAGE:^L", "END GRAPHICS:^L"}) {
    auto lines = base_lines();
    lines[17] = line;
    EXPECT_TRUE(load(lines)) << line;
    EXPECT_EQ(printer.definition.new_page_seq, "\f") << line;
  }
}

TEST_F(DefinitionReader, FirstTypeNameInTableOrderWins) {
  const std::pair<const char*, std::uint8_t> cases[] = {
      {"TYPE: LASER PRINTER PCX", kTypeLaser},
      {"TYP: PCX LASER-DRUCKER", kTypeLaser},
      {"TYP: 9-NADEL-DRUCKER", kTypeNeedle9},
      {"TYPE: 9  PIN DOT MATRIX PRINTER", kTypeNeedle9},
      {"typ: plotter", kTypePlotter},
      {"TYP: PostScript", kTypePostScript},
      {"TYP: TIFF", kTypeTiff},
      {"TYP: PDF FILE", kTypePdf},
      {"type: pdf file (300 dpi)", kTypePdf},
      // The PDF file's name comes after the seven: a line that names one of
      // them stays that type.
      {"TYP: PDF FILE, PCX", kTypePcx},
      {"TYPE: PDF FILE FOR THE POSTSCRIPT PRINTER", kTypePostScript},
  };
  // The order of the type table decides, not the order in the line: "PCX LASER-DRUCKER" names PCX
  // first and still gives a laser printer.
  for (const auto& [line, type] : cases) {
    auto lines = base_lines();
    lines[0] = line;
    ASSERT_TRUE(load(lines)) << line;
    EXPECT_EQ(printer.definition.printer_type, type) << line;
  }
}

// Each case breaks the base file at one line; the message names that line.
TEST_F(DefinitionReader, FailuresNameTheirLine) {
  struct Case {
    std::size_t index;
    std::string line;
    int reported;
  };
  // The width cases show that trailing blanks, letters inside the digits, an empty value, a too
  // large number and a minus sign are all refused. #300 fails because a decimal code must fit in
  // one byte, and "DICHTE: 300" because part of the key word is absent.
  const Case cases[] = {
      {0, "TYP: MATRIX", 1},
      {0, "TYP: PDF", 1},  // the keyword is "PDF FILE"
      {0, "PRINTER: LASER PRINTER", 1},   // no TYP key word
      {1, "Bezeichnung: x", 2},
      {3, "BREITE: 2400 ", 4},            // a trailing blank
      {3, "BREITE: 24x00", 4},
      {3, "BREITE:", 4},
      {3, "BREITE: 70000", 4},
      {3, "BREITE: -5", 4},
      {4, "HOEHE: 3300", 5},
      {9, "RESET:#300", 10},
      {10, "RANDX ^[*p&&&&X", 11},        // no colon
      {17, "SEITE:^L", 18},
      {22, "DICHTE: 300", 23},
      {23, "ENDUNG: *.PCL", 24},
  };
  for (const Case& c : cases) {
    auto lines = base_lines();
    lines[c.index] = c.line;
    dialogs.boxes.clear();
    EXPECT_FALSE(load(lines)) << c.line;
    // Reading stops at the first fault: one box is shown, and the printer counts as not installed.
    ASSERT_EQ(dialogs.boxes.size(), 1u) << c.line;
    EXPECT_EQ(dialogs.boxes[0].kind, 5);
    EXPECT_EQ(dialogs.boxes[0].text, line_message(c.reported)) << c.line;
    EXPECT_EQ(dialogs.boxes[0].buttons, "    OK");
    EXPECT_EQ(printer.definition.printer_type, kNoPrinter);
    EXPECT_FALSE(printer.definition.printer_ready);
  }
}

TEST_F(DefinitionReader, NumbersAllowLeadingBlanksOnly) {
  for (const std::string value : {"2400", "   2400"}) {
    auto lines = base_lines();
    // Blanks before the number are skipped; a blank behind it is refused, as the failure table
    // above shows with "2400 ".
    lines[3] = "BREITE:" + value;
    ASSERT_TRUE(load(lines)) << value;
    EXPECT_EQ(printer.definition.page_width, 2400);
  }
}

TEST_F(DefinitionReader, CommentsAreSkippedAndCounted) {
  auto lines = base_lines();
  // The comment makes the file 25 lines long and moves the later entries down by one. It fills no
  // entry, but it still counts in the line number of a message.
  lines.insert(lines.begin() + 1, "; Kommentar");
  ASSERT_TRUE(load(lines));
  EXPECT_EQ(printer.definition.name_line_1, "Testlaser");
  EXPECT_EQ(printer.definition.name_line_2, "zweite Zeile");

  // With the comment on line 2 a missing BREITE key word stands on line 5.
  lines[4] = "WIDE: 2400";
  EXPECT_FALSE(load(lines));
  EXPECT_EQ(last_box(), line_message(5));
}

TEST_F(DefinitionReader, CommentOnTheLastLineIsAnEntry) {
  auto lines = base_lines();
  lines[23] = "; EXTENSION: *.XYZ";
  ASSERT_TRUE(load(lines));
  EXPECT_EQ(printer.definition.output_mask, "*.XYZ");

  lines[23] = "; nur ein Kommentar";
  EXPECT_FALSE(load(lines));
  EXPECT_EQ(last_box(), line_message(24));
}

TEST_F(DefinitionReader, AMissingLineIsReportedWhereItShouldStand) {
  auto lines = base_lines();
  lines.resize(20);
  EXPECT_FALSE(load(lines));
  EXPECT_EQ(last_box(), line_message(21));
  EXPECT_FALSE(load({}));
  EXPECT_EQ(last_box(), line_message(1));
}

TEST_F(DefinitionReader, SequenceValuesKeepTheirBlanks) {
  auto lines = base_lines();
  // For a sequence the value starts directly behind the colon, and a blank there is a byte to be
  // sent. Numbers, by contrast, skip it.
  lines[9] = "RESET: #27E";
  ASSERT_TRUE(load(lines));
  EXPECT_EQ(printer.definition.reset_seq, " \x1B" "E");
}

TEST_F(DefinitionReader, ExtensionDefaultsAndIsCut) {
  const std::pair<const char*, const char*> cases[] = {
      {"EXTENSION:", "*.OUT"}, {"EXTENSION:   ", "*.OUT"}, {"EXTENSION: *.tiff", "*.TIF"}, {"Extension:*.OUTPUT", "*.OUT"}};
  for (const auto& [line, mask] : cases) {
    auto lines = base_lines();
    lines[23] = line;
    ASSERT_TRUE(load(lines)) << line;
    EXPECT_EQ(printer.definition.output_mask, mask) << line;
  }
}

TEST_F(DefinitionReader, NameLinesAreCutTo24) {
  auto lines = base_lines();
  // Each name has 26 letters, so the last two are lost. The load still succeeds.
  lines[1] = "NAME:ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  lines[2] = "abcdefghijklmnopqrstuvwxyz";
  ASSERT_TRUE(load(lines));
  EXPECT_EQ(printer.definition.name_line_1, "ABCDEFGHIJKLMNOPQRSTUVWX");
  EXPECT_EQ(printer.definition.name_line_2, "abcdefghijklmnopqrstuvwx");
}

TEST_F(DefinitionReader, ZeroHalfDensitiesTurnTheHalfSwitchesOff) {
  settings.half_vertical = settings.half_horizontal = true;
  auto lines = base_lines();
  // A zero for a half density is accepted and means that the printer has none, so the matching
  // switch goes off. The horizontal switch stays on because its density is still 150, even though
  // its sequence is empty in the base lines.
  lines[19] = "DICHTE HALB VERTIKAL: 0";
  ASSERT_TRUE(load(lines));
  EXPECT_FALSE(settings.half_vertical);
  EXPECT_TRUE(settings.half_horizontal);
}

TEST_F(DefinitionReader, SetUpErrorsAreReportedWithTheirCode) {
  struct Case {
    std::size_t index;
    std::string line;
    ErrorCode code;
  };
  // 33 characters are too many for each of the seven sequences tested below.
  const std::string long_seq(33, 'x');
  // These lines are well formed, so no line number is reported. The fault lies in the value: a
  // sequence that is too long, or a zero where the full density, the width or the height must be
  // positive.
  const Case cases[] = {
      {16, "GRAFIK ENDE:" + long_seq, 6711}, {10, "RANDX:" + long_seq, 6712},
      {11, "RANDY:" + long_seq, 6722},       {12, "VOLL VERTIKAL:" + long_seq, 6713},
      {13, "HALB VERTIKAL:" + long_seq, 6714}, {14, "VOLL HORIZONTAL:" + long_seq, 6715},
      {15, "HALB HORIZONTAL:" + long_seq, 6716}, {18, "DICHTE VOLL VERTIKAL: 0", 6724},
      {20, "DICHTE VOLL HORIZONTAL: 0", 6724}, {3, "BREITE: 0", 6720},
      {4, "HÖHE: 0", 6721},
  };
  for (const Case& c : cases) {
    auto lines = base_lines();
    lines[c.index] = c.line;
    dialogs.boxes.clear();
    // Both recorders are cleared, because each case expects exactly one error code and one box.
    dialogs.errors.clear();
    EXPECT_FALSE(load(lines, "SETUP.PRT")) << c.line;
    ASSERT_EQ(dialogs.errors.size(), 1u) << c.line;
    EXPECT_EQ(dialogs.errors[0], c.code) << c.line;
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, 2);
    EXPECT_EQ(dialogs.boxes[0].text,
              "*********** FEHLER ***********|Fehler im Druckerkonfigurations-|file!!||Kein Drucker installiert!");
    EXPECT_EQ(printer.definition.printer_type, kNoPrinter);
    // The type in the settings is reset as well, so they no longer name a printer that failed to
    // load.
    EXPECT_EQ(settings.printer_type, kNoPrinter);
    // The file that was tried is still named.
    EXPECT_EQ(printer.definition.printer_file_name, "SETUP.PRT");
    EXPECT_EQ(directories.printers_dir, dir_.string() + "/");
  }
}

TEST_F(DefinitionReader, AMissingFileSaysSo) {
  // A recognisable old value shows that a missing file leaves the directory alone. A file that
  // exists but cannot be used does replace it, as the next test shows.
  directories.printers_dir = "C:\\OLD\\";
  EXPECT_FALSE(load_printer_definition((dir_ / "NONE.PRT").string(), printer, settings, directories));
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].kind, 5);
  // The file named after the text, in place of the empty line under the banner.
  const std::string text = dialogs.boxes[0].text;
  const std::string lines =
      "*********** FEHLER ***********|Datei nicht vorhanden oder|nicht gefunden!|TAVO.INI-Datei fehlerhaft?|";
  // The text is compared in two parts, since the path at its end depends on the scratch directory.
  EXPECT_EQ(text.substr(0, lines.size()), lines);
  EXPECT_TRUE(text.ends_with("/NONE.PRT")) << text;
  EXPECT_EQ(printer.definition.printer_type, kNoPrinter);
  EXPECT_EQ(directories.printers_dir, "C:\\OLD\\");
}

TEST_F(DefinitionReader, FailedReadStillNamesTheFile) {
  auto lines = base_lines();
  lines[0] = "TYP: MATRIX";
  EXPECT_FALSE(load(lines, "BAD.PRT"));
  EXPECT_EQ(printer.definition.printer_file_name, "BAD.PRT");
  EXPECT_EQ(directories.printers_dir, dir_.string() + "/");
}

TEST_F(DefinitionReader, SettingsFollowUpsLoadTheNamedPrinter) {
  testing::write_bytes(dir_ / "LAST.PRT", dos_text(joined(base_lines())));
  directories.printers_dir = dir_.string() + "/";
  settings.printer_file_name = "LAST.PRT";
  settings.printer_type = kTypeLaser;
  settings.margin_left_mm = 25.4;
  // The file is found by joining the directory and the name in the settings. The left offset is
  // worked out in the same call from the margin in millimetres and the loaded definition.
  apply_printer_settings(printer, settings, directories);
  EXPECT_TRUE(printer.definition.printer_ready);
  // (1 inch - 70/300 inch) x 300 units.
  EXPECT_EQ(printer.left_offset, 230);

  // With no printer selected, the loaded definition is dropped even though the settings still hold
  // the file name.
  settings.printer_type = kNoPrinter;
  apply_printer_settings(printer, settings, directories);
  EXPECT_EQ(printer.definition.printer_type, kNoPrinter);
  EXPECT_FALSE(printer.definition.printer_ready);
}

}  // namespace
}  // namespace tavo
