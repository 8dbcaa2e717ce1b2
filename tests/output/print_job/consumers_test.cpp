// Every shipped printer definition prints every example program through
// tavo-cli, and a real program takes the output: Ghostscript renders the
// PostScript pages, hp2xx the HP-GL, netpbm and libtiff read the images with
// their size and resolution. The PCL and ESC/P streams are decoded back into
// pages, which must hold exactly the dots of the PCX image of the same
// structogram (the print scale is dots per layout unit on every device).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "../output_test_support.h"
#include "stream_decoders.h"

namespace tavo {
namespace {

namespace fs = std::filesystem;
using testing::run_command;

const std::string kBin = TAVO_BIN_DIR;

std::string cli() { return kBin + "/tavo-cli"; }

class Consumers : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(cli())) GTEST_SKIP() << "tavo-cli is not built";
    // Beside the binaries, one folder a test, so that tests running side by
    // side never clear each other's files; its name is kept to 8.3 so that
    // the DOS paths stay well inside their 80 characters.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir_ = fs::path(TAVO_BIN_DIR).parent_path() / "print_job_output" / test.substr(0, 8);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  std::vector<fs::path> examples() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(TAVO_SOURCE_DIR) / "data" / "examples")) {
      if (e.path().extension() == ".SMD") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
  }

  std::vector<std::string> names(const fs::path& smd) const {
    std::string json;
    EXPECT_EQ(run_command(cli() + " dump " + smd.string() + " 2>/dev/null", &json), 0);
    std::vector<std::string> out;
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) return out;
    for (const auto& s : doc["structograms"]) out.push_back(s.value("name", ""));
    return out;
  }

  // tavo-cli print into dir_/OUT; returns the output's path.
  fs::path print(const fs::path& smd, const std::string& device, const std::string& extra = "") {
    const fs::path out = dir_ / ("OUT." + device.substr(0, device.find('.')));
    fs::remove(out);
    std::string log;
    EXPECT_EQ(run_command("cd " + dir_.string() + " && " + cli() + " print " + smd.string() + " " + kBin + "/" +
                              device + " " + out.filename().string() + " " + extra,
                          &log),
              0)
        << log;
    EXPECT_TRUE(fs::exists(out)) << device << " " << smd;
    return out;
  }

  fs::path dir_;
};

TEST_F(Consumers, GhostscriptRendersEveryPostScriptPage) {
  for (const fs::path& smd : examples()) {
    const fs::path ps = print(smd, "PS.PRT");
    std::string log;
    ASSERT_EQ(run_command("gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=pbmraw -r30 -sOutputFile=" +
                              (dir_ / "page%d.pbm").string() + " " + ps.string(),
                          &log),
              0)
        << smd << log;
    EXPECT_TRUE(log.empty()) << log;
    ASSERT_TRUE(fs::exists(dir_ / "page1.pbm")) << smd;
    EXPECT_GT(testing::count_black_pbm(dir_ / "page1.pbm"), 100) << smd;
    for (int i = 1; fs::exists(dir_ / ("page" + std::to_string(i) + ".pbm")); ++i) {
      fs::remove(dir_ / ("page" + std::to_string(i) + ".pbm"));
    }
  }
}

TEST_F(Consumers, Hp2xxDrawsEveryPlot) {
  for (const fs::path& smd : examples()) {
    const fs::path plt = print(smd, "HPGL.PRT");
    std::string log;
    ASSERT_EQ(run_command("hp2xx -q -m pbm -f " + (dir_ / "plot.pbm").string() + " " + plt.string() + " </dev/null",
                          &log),
              0)
        << smd << log;
    EXPECT_GT(testing::count_black_pbm(dir_ / "plot.pbm"), 100) << smd;
  }
}

TEST_F(Consumers, LibtiffReadsTheImageWithItsSizeAndResolution) {
  for (const fs::path& smd : examples()) {
    const fs::path tif = print(smd, "TIFF.PRT");
    const std::string bytes = testing::read_bytes(tif);
    ASSERT_GE(bytes.size(), 258u);
    const auto u32 = [&bytes](std::size_t at) {
      return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8 |
             static_cast<std::uint8_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 3])) << 24;
    };
    const std::uint32_t width = u32(10 + 12 + 8);
    const std::uint32_t height = u32(10 + 24 + 8);
    EXPECT_EQ(bytes.size(), 258u + ((width + 7) / 8) * height) << smd;
    std::string info;
    ASSERT_EQ(run_command("tiffinfo " + tif.string(), &info), 0) << info;
    EXPECT_NE(info.find("Image Width: " + std::to_string(width) + " Image Length: " + std::to_string(height)),
              std::string::npos)
        << info;
    EXPECT_NE(info.find("Resolution: 300, 300 pixels/inch"), std::string::npos) << info;
    ASSERT_EQ(run_command("tifftopnm " + tif.string() + " > " + (dir_ / "t.pbm").string()), 0);
    EXPECT_GT(testing::count_black_pbm(dir_ / "t.pbm"), 100);
  }
}

// The same structogram on the laser, the 24-pin and the 9-pin printer and
// as PCX: the same dots.
TEST_F(Consumers, RasterPagesHoldTheDotsOfTheImage) {
  int compared = 0;
  for (const fs::path& smd : examples()) {
    const std::vector<std::string> all = names(smd);
    ASSERT_FALSE(all.empty()) << smd;
    // Two structograms of each program keep the test short.
    for (std::size_t k = 0; k < std::min<std::size_t>(all.size(), 2); ++k) {
      const std::string active = "--active '" + all[k] + "'";
      const fs::path pcx = print(smd, "PCX.PRT", active);
      ASSERT_EQ(run_command("pcxtoppm " + pcx.string() + " | ppmtopgm | pamthreshold -simple | pamtopnm > " +
                            (dir_ / "i.pbm").string()),
                0);
      std::set<testing::Dot> image;
      int w = 0;
      int h = 0;
      ASSERT_TRUE(testing::read_pbm_dots(dir_ / "i.pbm", image, w, h));
      // In a PBM a set bit is black.
      const std::set<testing::Dot> expected = testing::normalised(image);
      ASSERT_GT(expected.size(), 100u);

      const testing::Decoded laser = testing::decode_pcl(testing::read_bytes(print(smd, "LASER.PRT", active)));
      ASSERT_TRUE(laser.valid) << laser.fault;
      const testing::Decoded lq = testing::decode_escp(testing::read_bytes(print(smd, "LQ24.PRT", active)), false);
      ASSERT_TRUE(lq.valid) << lq.fault;
      const testing::Decoded fx = testing::decode_escp(testing::read_bytes(print(smd, "FX9.PRT", active)), true);
      ASSERT_TRUE(fx.valid) << fx.fault;
      for (const testing::Decoded* d : {&laser, &lq, &fx}) {
        if (d->form_feeds != 1) continue;  // a structogram on several sheets
        EXPECT_EQ(testing::normalised(d->pages[0].dots), expected) << smd << " " << all[k];
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 20);
}

}  // namespace
}  // namespace tavo
