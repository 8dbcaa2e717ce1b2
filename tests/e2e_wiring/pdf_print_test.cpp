// The PDF printer in the real tavo, from a script: the printer settings
// file names PDF.PRT (type byte 10), the page preview shows the sheet, and
// the print icon prints every structogram into one PDF file, a structogram
// wider than the sheet in columns on several pages.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "config/printer_settings.h"
#include "config/settings_files.h"
#include "editor_run.h"
#include "support/golden_image.h"

namespace tavo::e2e {
namespace {

std::string point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
const std::string kPrintIcon = point(command_icon_x(7), kRowY);
const std::string kSelectorName = point(176 + 184, 140 + 118);

int pdf_pages(const std::string& pdf, std::string& info) {
  Launch l;
  l.args = {"/usr/bin/pdfinfo", pdf};
  info = run_program(l).output;
  std::smatch m;
  return std::regex_search(info, m, std::regex("Pages: +([0-9]+)")) ? std::stoi(m[1]) : -1;
}

TEST(PdfPrinterRun, PreviewAndPrintOfEveryStructogramIntoOneFile) {
  EditorRun run;
  // The example at a print scale of 10: "Notenrechner" takes three columns of
  // two sheets each, "Einlesen" one sheet of its own after them.
  std::string program = read_file(std::string(TAVO_BIN_DIR) + "/BEISPIEL.SMD");
  program = std::regex_replace(program, std::regex("(AUSDRUCKSVERGR..?.?.?ERUNG\r\n) 4\\.0+E\\+0000"),
                               "$1 1.00000000000000E+0001");
  ASSERT_NE(program.find(" 1.00000000000000E+0001"), std::string::npos);
  run.write("PROG.SMD", program);
  PrinterSettings printer;
  printer.printer_type = kPdfPrinterType;
  printer.printer_file_name = "PDF.PRT";
  printer.redirect_to_file = true;
  printer.print_scale_setting = 10.0;
  for (const bool colour : {true, false}) {
    ASSERT_EQ(write_printer_settings_file(dos_dir(run.dir), colour, printer), 0);
  }
  const std::string cfg = run.read("TAVO_CP.CFG");
  ASSERT_GT(cfg.size(), 6u);
  EXPECT_EQ(cfg[6], 10) << "the PDF file's type byte";

  // F9 and Esc: the page preview; then the print icon, "Alles", OK for each
  // structogram's question, and the file name in the selector.
  const std::string script = "wait 1\nkey F9\nwait 1\nshot preview.png\nkey Esc\nwait 1\nclick left " + kPrintIcon +
                             "\nclick left " + box_button(0, 3) + "\nclick left " + kSelectorName +
                             "\ntype SHEETS\nkey Enter\nwait 1\nshot q1.png\nkey Enter\nwait 1\nshot q2.png\nkey Enter\nwait 1\nshot after.png\n";
  ASSERT_EQ(run.run(script, {"/MD", "PROG"}).status, 0) << run.result.output;
  EXPECT_TRUE(test::matches_golden(test::area_of(run.shot("preview.png"), 55, 16, 579, 408), TAVO_TEST_DATA_DIR,
                                   "preview_pdf"));

  ASSERT_TRUE(run.exists("SHEETS.PDF")) << run.result.output;
  const std::string pdf = run.read("SHEETS.PDF");
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  std::string info;
  EXPECT_EQ(pdf_pages(run.file("SHEETS.PDF"), info), 7) << info;
  EXPECT_NE(info.find("595.2 x 841.92 pts (A4)"), std::string::npos) << info;
  Launch render;
  render.args = {"/usr/bin/pdftoppm", "-r", "20", "-gray", run.file("SHEETS.PDF"), run.file("page")};
  const Finished rendered = run_program(render);
  EXPECT_EQ(rendered.status, 0);
  EXPECT_EQ(rendered.output, "") << "poppler warns";
  EXPECT_TRUE(run.exists("page-7.pgm"));
}

}  // namespace
}  // namespace tavo::e2e
