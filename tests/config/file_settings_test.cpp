// The settings a structogram file keeps: a change of any value of the
// settings block is seen, and a change elsewhere is not.
#include <functional>

#include <gtest/gtest.h>

#include "config/file_settings.h"

namespace tavo {
namespace {

// One value of the block and a way to change it. The keyword only labels a failure.
struct Change {
  const char* keyword;
  std::function<void(Settings&, PrinterSettings&)> apply;
};

TEST(FileSettings, EveryValueOfTheSettingsBlockIsSeen) {
  // Toggled, added or multiplied values move away from the default by themselves. The fixed ones,
  // such as a margin of 30 or GOTH.CHR, prove something only while the default is different, so a
  // changed default may need another value here.
  const Change changes[] = {
      {"THCENTER", [](Settings& s, PrinterSettings&) { s.THCENTER = !s.THCENTER; }},
      {"TVCENTER", [](Settings& s, PrinterSettings&) { s.TVCENTER = !s.TVCENTER; }},
      {"DOFF", [](Settings& s, PrinterSettings&) { s.DOFF = !s.DOFF; }},
      {"OBJ_OUT", [](Settings& s, PrinterSettings&) { s.OBJ_OUT = !s.OBJ_OUT; }},
      {"PREVIEW", [](Settings& s, PrinterSettings&) { s.print_image_off = !s.print_image_off; }},
      {"TEXTFAKTOR", [](Settings& s, PrinterSettings&) { s.text_factor += 0.01; }},
      {"CHAR_FILE", [](Settings& s, PrinterSettings&) { s.font_file_name = "GOTH.CHR"; }},
      {"AUSDRUCKSVERGROESSERUNG", [](Settings&, PrinterSettings& p) { p.print_scale_setting *= 2; }},
      {"ANPASSUNG", [](Settings&, PrinterSettings& p) { p.fit_mode = FitMode::IMMER; }},
      {"LINIENDICKE", [](Settings&, PrinterSettings& p) { p.line_thickness_factor += 1; }},
      {"RAND LINKS", [](Settings&, PrinterSettings& p) { p.margin_left_mm = 30; }},
      {"RAND RECHTS", [](Settings&, PrinterSettings& p) { p.margin_right_mm = 30; }},
      {"RAND OBEN", [](Settings&, PrinterSettings& p) { p.margin_top_mm = 30; }},
      {"RAND UNTEN", [](Settings&, PrinterSettings& p) { p.margin_bottom_mm = 30; }},
      {"NEUE SEITE", [](Settings&, PrinterSettings& p) { p.one_per_page = !p.one_per_page; }},
      {"ABSTAND", [](Settings&, PrinterSettings& p) { p.gap_mm += 1; }},
  };
  for (const Change& c : changes) {
    // Fresh objects for each row, so that a difference comes from this change alone and not from
    // an earlier row.
    Settings s;
    PrinterSettings p;
    // Taken before apply runs. The settings are condensed a second time afterwards and the two
    // results compared.
    const FileSettings before = file_settings_of(s, p);
    c.apply(s, p);
    EXPECT_NE(file_settings_of(s, p), before) << c.keyword;
  }
  // What the settings files keep and the file does not is no change of it.
  Settings s;
  PrinterSettings p;
  const FileSettings before = file_settings_of(s, p);
  // Both changes are made before the one comparison, so a failure here means that at least one of
  // them reached FileSettings.
  s.editor_tab_width += 1;
  p.half_vertical = !p.half_vertical;
  EXPECT_EQ(file_settings_of(s, p), before);
}

}  // namespace
}  // namespace tavo
