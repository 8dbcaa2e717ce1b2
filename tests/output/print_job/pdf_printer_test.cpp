// The PDF printer through the print job (tavo-cli print): every sheet a
// page. A PDF twin of the laser definition (the same sheet, margins and
// density) must give as many pages as the laser ejects, each holding the
// laser page's dots, for structograms on one sheet, in columns and pieces on
// several, fitted, turned and centred.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "../output_test_support.h"
#include "stream_decoders.h"

namespace tavo {
namespace {

namespace fs = std::filesystem;
using testing::run_command;

const std::string kBin = TAVO_BIN_DIR;

// The laser's printable area starts RAND_LINKS and RAND_OBEN dots into the
// sheet; the PDF page is the whole sheet.
constexpr int kLaserLeft = 71;
constexpr int kLaserTop = 50;

// The share of `a`'s dots with a dot of `b` within one dot.
double share_near(const std::set<testing::Dot>& a, const std::set<testing::Dot>& b) {
  if (a.empty()) return 1.0;
  long near = 0;
  for (const auto& [x, y] : a) {
    bool found = false;
    for (int j = -1; j <= 1 && !found; ++j) {
      for (int i = -1; i <= 1 && !found; ++i) found = b.contains({x + i, y + j});
    }
    near += found ? 1 : 0;
  }
  return static_cast<double>(near) / static_cast<double>(a.size());
}

class PdfPrinter : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string suffix = test.substr(test.rfind('/') + 1);
    dir_ = fs::path(TAVO_BIN_DIR).parent_path() / "print_job_output" / ("PDF" + suffix.substr(0, 5));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The twin: LASER.PRT with the type line of the PDF file.
    std::string laser = testing::read_bytes(kBin + "/LASER.PRT");
    laser = std::regex_replace(laser, std::regex("TYP: LASER-DRUCKER"), "TYP: PDF FILE");
    std::ofstream(dir_ / "TWIN.PRT", std::ios::binary) << laser;
  }

  std::string print(const std::string& smd, const std::string& device, const std::string& out,
                    const std::string& extra) const {
    std::string log;
    EXPECT_EQ(run_command("cd " + dir_.string() + " && " + kBin + "/tavo-cli print " + smd + " " + device + " " +
                              out + " " + extra + " 2>/dev/null",
                          &log),
              0)
        << log;
    return testing::read_bytes(dir_ / out);
  }

  int pages(const std::string& pdf) const {
    std::string info;
    EXPECT_EQ(run_command("pdfinfo " + (dir_ / pdf).string(), &info), 0) << info;
    std::smatch m;
    return std::regex_search(info, m, std::regex("Pages: +([0-9]+)")) ? std::stoi(m[1]) : -1;
  }

  // Page `n` of the PDF rendered at 300 dpi, in laser dots.
  std::set<testing::Dot> page_dots(const std::string& pdf, int n) const {
    const fs::path pbm = dir_ / "page.pbm";
    std::string log;
    // Grey levels cut at half, as the anti-aliased edges are meant.
    EXPECT_EQ(run_command("pdftoppm -r 300 -gray -singlefile -f " + std::to_string(n) + " -l " + std::to_string(n) +
                              " " + (dir_ / pdf).string() + " " + (dir_ / "page").string(),
                          &log),
              0)
        << log;
    EXPECT_EQ(log, "") << "poppler warns";
    EXPECT_EQ(run_command("pamthreshold -simple " + (dir_ / "page.pgm").string() + " | pamtopnm > " + pbm.string()), 0);
    std::set<testing::Dot> dots;
    int w = 0;
    int h = 0;
    EXPECT_TRUE(testing::read_pbm_dots(pbm, dots, w, h));
    // The sheet with the printer's margins (poppler rounds up to whole dots).
    EXPECT_NEAR(w, 2480 + 2 * kLaserLeft, 1);
    EXPECT_NEAR(h, 3508 + 2 * kLaserTop, 1);
    std::set<testing::Dot> shifted;
    for (const auto& [x, y] : dots) shifted.insert({x - kLaserLeft, y - kLaserTop});
    return shifted;
  }

  fs::path dir_;
};

struct SheetCase {
  const char* name;
  const char* smd;  // beside the programs, or from the cli tests' data
  const char* flags;
  int sheets;
};

const SheetCase kSheetCases[] = {
    {"BothOnOneSheet", "BEISPIEL.SMD", "", 1},
    {"ThreeColumnsOfTwoSheets", "BEISPIEL.SMD", "--scale 10 --active Notenrechner", 6},
    {"OnePerPage", "BEISPIEL.SMD", "--one-per-page --gap 40", 2},
    {"FittedToTheSheet", "BEISPIEL.SMD", "--fit IMMER --active Einlesen", 1},
    {"Turned", "ALLKINDS.SMD", "--active Gedreht --scale 6", 1},
    {"Centred", "ALLKINDS.SMD", "--active Mitte", 1},
};

class PdfSheets : public PdfPrinter, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(PdfSheets, PagesHoldTheDotsOfTheLaserPages) {
  const SheetCase& c = GetParam();
  const std::string smd = std::string(c.smd) == "ALLKINDS.SMD"
                              ? std::string(TAVO_SOURCE_DIR) + "/tests/cli/data/ALLKINDS.SMD"
                              : kBin + "/" + c.smd;
  const testing::Decoded laser = testing::decode_pcl(print(smd, kBin + "/LASER.PRT", "out.pcl", c.flags));
  ASSERT_TRUE(laser.valid) << laser.fault;
  const std::string pdf = print(smd, "TWIN.PRT", "out.pdf", c.flags);
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  ASSERT_EQ(laser.form_feeds, c.sheets);
  ASSERT_EQ(pages("out.pdf"), c.sheets) << "a page for every sheet the laser ejects";
  for (int n = 1; n <= c.sheets; ++n) {
    const std::set<testing::Dot>& expected = laser.pages[static_cast<std::size_t>(n - 1)].dots;
    const std::set<testing::Dot> drawn = page_dots("out.pdf", n);
    EXPECT_GT(expected.size(), 100u) << "page " << n;
    EXPECT_GE(share_near(expected, drawn), 0.995) << "page " << n;
    EXPECT_GE(share_near(drawn, expected), 0.995) << "page " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Jobs, PdfSheets, ::testing::ValuesIn(kSheetCases),
                         [](const ::testing::TestParamInfo<SheetCase>& param) { return std::string(param.param.name); });

TEST_F(PdfPrinter, ShippedDefinitionWritesA4Pages) {
  const std::string pdf = print(kBin + "/BEISPIEL.SMD", kBin + "/PDF.PRT", "a4.pdf", "");
  std::string info;
  ASSERT_EQ(run_command("pdfinfo " + (dir_ / "a4.pdf").string(), &info), 0);
  EXPECT_NE(info.find("Page size:       595.2 x 841.92 pts (A4)"), std::string::npos) << info;
  EXPECT_EQ(pages("a4.pdf"), 1);
  // The document alone: nothing before it, nothing after it.
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
}

}  // namespace
}  // namespace tavo
