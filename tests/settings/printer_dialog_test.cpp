#include "settings/printer/printer_dialog.h"

#include "dialog_fixture.h"
#include "settings/printer/printer_rules.h"
#include "support/scratch_file.h"

// The printer settings dialog, driven through its fields by a scripted user
// and checked through the settings file it saves.

namespace tavo {
namespace {

class PrinterDialogTest : public test::DialogFixture {
 protected:
  // Field places relative to the work area.
  static std::string resolution() { return click(100, 150); }
  static std::string fit_mode() { return click(300, 190); }
  static std::string scale() { return click(300, 162); }
  static std::string margin_left() { return click(300, 46); }
  static std::string margin_right() { return click(300, 60); }
  static std::string redirect() { return click(60, 210); }
  static std::string one_per_page() { return click(300, 95); }
  static std::string type_area() { return click(40, 40); }
  // Replaces the text of an open input line.
  static std::string retype(const std::string& text) { return "key Ctrl+Y\ntype " + text + "\nkey Enter\n"; }
  static std::string save() { return click_icon(15) + "key Enter\n"; }
};

TEST_F(PrinterDialogTest, NeedleResolutionCycleWithoutHalfVerticalDensity) {
  install_printer("LQ24.PRT", {{"DICHTE HALB VERTIKAL:", " 0"}});
  ASSERT_TRUE(load_printer("LQ24.PRT"));
  script(resolution() + save() + resolution() + click_ok());
  printer_settings_dialog(context(), true);
  const PrinterSettings saved = saved_printer_settings();
  EXPECT_FALSE(saved.half_vertical);
  EXPECT_TRUE(saved.half_horizontal);  // full vertical with half horizontal first
  EXPECT_EQ(saved.printer_type, kTypeNeedle24);
  EXPECT_FALSE(printer_settings.half_vertical);  // then full/full again
  EXPECT_FALSE(printer_settings.half_horizontal);
}

TEST_F(PrinterDialogTest, LeftMarginBelowThePrintersOwnAsksWithItsMillimetres) {
  install_printer("LASER.PRT", {{"RAND_LINKS:", " 100"}});
  ASSERT_TRUE(load_printer("LASER.PRT"));
  // 5 mm is below 100 dots at 300 dpi; "OK" shows the input again, Escape ends it.
  script(margin_left() + retype("5") + "key Enter\nkey Esc\n" + click_ok());
  printer_settings_dialog(context(), true);
  EXPECT_TRUE(box_shown("druckbare Rand von 8.47 mm!"));
  EXPECT_DOUBLE_EQ(printer_settings.margin_left_mm, 20.0);
}

TEST_F(PrinterDialogTest, MarginsTogetherWiderThanTheSheetAreRefused) {
  install_printer("LASER.PRT");
  ASSERT_TRUE(load_printer("LASER.PRT"));
  script(margin_left() + retype("200") + "key Enter\nkey Esc\n" + click_ok());
  printer_settings_dialog(context(), true);
  EXPECT_TRUE(box_shown("Die Summe der R"));
  EXPECT_DOUBLE_EQ(printer_settings.margin_left_mm, 20.0);
}

TEST_F(PrinterDialogTest, MagnificationOf100IsRefusedAnd9999Accepted) {
  install_printer("LASER.PRT");
  ASSERT_TRUE(load_printer("LASER.PRT"));
  script(scale() + retype("100") + save() + scale() + retype("99.99") + click_ok());
  printer_settings_dialog(context(), true);
  EXPECT_DOUBLE_EQ(saved_printer_settings().print_scale_setting, 4.0);
  EXPECT_DOUBLE_EQ(printer_settings.print_scale_setting, 99.99);
  EXPECT_DOUBLE_EQ(print_scale, 99.99);
}

TEST_F(PrinterDialogTest, ANumberTypedIntoTheMagnificationReplacesIt) {
  install_printer("LASER.PRT");
  ASSERT_TRUE(load_printer("LASER.PRT"));
  // The field opens on "4.00": "12.5" is the new value; "100" is refused
  // whole (out of range) instead of becoming 4.001.
  script(scale() + "type 12.5\nkey Enter\n" + save() + scale() + "type 100\nkey Enter\n" + click_ok());
  printer_settings_dialog(context(), true);
  EXPECT_DOUBLE_EQ(saved_printer_settings().print_scale_setting, 12.5);
  EXPECT_DOUBLE_EQ(printer_settings.print_scale_setting, 12.5);
}

TEST_F(PrinterDialogTest, FromImmerToNieAt360DpiTheMagnificationBecomes4) {
  install_printer("LQ24.PRT");
  ASSERT_TRUE(load_printer("LQ24.PRT"));
  printer_settings.fit_mode = FitMode::IMMER;
  printer_settings.print_scale_setting = 1.5;
  script(fit_mode() + save() + click_ok());
  printer_settings_dialog(context(), true);
  const PrinterSettings saved = saved_printer_settings();
  EXPECT_EQ(saved.fit_mode, FitMode::NIE);
  EXPECT_DOUBLE_EQ(saved.print_scale_setting, 4.0);
}

TEST_F(PrinterDialogTest, ChoosingAPcxDefinitionForcesDiskOutput) {
  install_printer("LASER.PRT");
  install_printer("PCX.PRT");
  ASSERT_TRUE(load_printer("LASER.PRT"));
  // The selector lists "..", LASER.PRT, PCX.PRT; the margin hint is confirmed.
  script(type_area() + click_selector_row(3) + "key Enter\n" + redirect() + save() + click_ok());
  printer_settings_dialog(context(), true);
  EXPECT_TRUE(box_shown("Bitte \x81" "berpr\x81" "fen Sie"));
  const PrinterSettings saved = saved_printer_settings();
  EXPECT_EQ(saved.printer_type, kTypePcx);
  EXPECT_TRUE(saved.redirect_to_file);
  EXPECT_EQ(saved.printer_file_name, "PCX.PRT");
  EXPECT_TRUE(printer.definition.printer_ready);
}

TEST_F(PrinterDialogTest, AbbruchRestoresTheRightMarginAndThePrinter) {
  install_printer("LASER.PRT");
  install_printer("PCX.PRT");
  ASSERT_TRUE(load_printer("LASER.PRT"));
  script(margin_right() + retype("30") + one_per_page() + type_area() + click_selector_row(3) + "key Enter\n" +
         click_cancel());
  printer_settings_dialog(context(), true);
  EXPECT_DOUBLE_EQ(printer_settings.margin_right_mm, 20.0);
  EXPECT_FALSE(printer_settings.one_per_page);
  EXPECT_EQ(printer_settings.printer_type, kTypeLaser);
  EXPECT_EQ(printer_settings.printer_file_name, "LASER.PRT");
  EXPECT_EQ(printer.definition.printer_type, kTypeLaser);
}

TEST(PrinterRules, ResolutionCyclesPerType) {
  PrinterDefinition d;
  d.printer_type = kTypeNeedle24;
  d.density_half_vertical = 180;
  d.density_half_horizontal = 180;
  PrinterSettings s;
  std::vector<std::pair<bool, bool>> seen;
  for (int i = 0; i < 4; ++i) {
    cycle_resolution(d, s);
    seen.emplace_back(s.half_vertical, s.half_horizontal);
  }
  const std::vector<std::pair<bool, bool>> needle = {{true, false}, {true, true}, {false, true}, {false, false}};
  EXPECT_EQ(seen, needle);
  d.printer_type = kTypeLaser;
  cycle_resolution(d, s);
  EXPECT_TRUE(s.half_vertical && s.half_horizontal);
  cycle_resolution(d, s);
  EXPECT_FALSE(s.half_vertical || s.half_horizontal);
  d.density_half_horizontal = 0;  // half/half needs both half densities
  cycle_resolution(d, s);
  EXPECT_FALSE(s.half_vertical || s.half_horizontal);
}

TEST(PrinterRules, PortsAndRedirection) {
  PrinterSettings s;
  s.bios_output = false;
  s.port_number = 4;
  toggle_bios_output(s);  // the BIOS has no PRN
  EXPECT_TRUE(s.bios_output);
  EXPECT_EQ(s.port_number, 0);
  for (int i = 0; i < 4; ++i) cycle_port(s);
  EXPECT_EQ(s.port_number, 0);  // LPT1..LPT4 with the BIOS
  s.bios_output = false;
  for (int i = 0; i < 4; ++i) cycle_port(s);
  EXPECT_EQ(s.port_number, 4);
  s.printer_type = kTypeTiff;
  s.redirect_to_file = true;
  toggle_redirection(s);
  EXPECT_TRUE(s.redirect_to_file);
}

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

// The PDF file: chosen from the type area, it writes to disk and is saved
// as type byte 10; the type area shows its own icon and name.
TEST_F(PrinterDialogTest, ChoosingThePdfFileForcesDiskOutputAndShowsItsIcon) {
  install_printer("LASER.PRT");
  install_printer("PDF.PRT");
  ASSERT_TRUE(load_printer("LASER.PRT"));
  const std::string shot = test::scratch_file("printer_dialog_pdf.png");
  // The selector lists "..", LASER.PRT, PDF.PRT; the margin hint is confirmed;
  // clicking the output target keeps it on disk.
  script(type_area() + click_selector_row(3) + "key Enter\n" + redirect() + "move 620 470\nshot " + shot + "\n" +
         save() + click_ok());
  printer_settings_dialog(context(), true);
  const PrinterSettings saved = saved_printer_settings();
  EXPECT_EQ(saved.printer_type, kTypePdf);
  EXPECT_TRUE(saved.redirect_to_file);
  EXPECT_EQ(saved.printer_file_name, "PDF.PRT");
  EXPECT_TRUE(printer.definition.printer_ready);
  Framebuffer taken;
  ASSERT_EQ(read_png(shot, taken), 0);
  // The type area: the icon, the name "PDF" and the definition's lines.
  expect_golden_area(taken, "printer_type_pdf", 55 + 20, 16 + 20, 180, 48);
}

TEST_F(PrinterDialogTest, PictureWithALaserPrinter) {
  install_printer("LASER.PRT");
  ASSERT_TRUE(load_printer("LASER.PRT"));
  const std::string shot = test::scratch_file("printer_dialog.png");
  script("move 620 470\nshot " + shot + "\n" + click_ok());
  printer_settings_dialog(context(), true);
  Framebuffer taken;
  ASSERT_EQ(read_png(shot, taken), 0);
  expect_golden_area(taken, "printer_dialog", 55, 16, 579, 408);
}

}  // namespace
}  // namespace tavo
