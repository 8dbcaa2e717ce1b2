// Turned ("Gedreht") structograms on every shipped device, read back by the
// device's own reader: the PCL and ESC/P walkers, netpbm and libtiff for the
// images, Ghostscript for PostScript, hp2xx for HP-GL. Each turned print
// must be the upright print of the same structogram turned by 90 degrees.
#include <gtest/gtest.h>

#include "print_job_fixture.h"

namespace tavo {
namespace {

namespace fs = std::filesystem;
using testing::Dot;
using testing::run_command;

enum class Reader { kPcl, kEscp24, kEscp9, kPcx, kTiff, kGhostscript, kHp2xx };

struct Device {
  const char* definition;
  Reader reader;
};

// The raster devices give their dots exactly; the plotting devices are
// rendered by their consumer, which may place a stroke a dot aside.
bool exact(Reader r) { return r != Reader::kGhostscript && r != Reader::kHp2xx; }

const Device kDevices[] = {
    {"LASER.PRT", Reader::kPcl},  {"LQ24.PRT", Reader::kEscp24},    {"FX9.PRT", Reader::kEscp9},
    {"PCX.PRT", Reader::kPcx},    {"TIFF.PRT", Reader::kTiff},      {"PS.PRT", Reader::kGhostscript},
    {"HPGL.PRT", Reader::kHp2xx},
};

class TurnedPrint : public testing::PrintJobFixture {
 protected:
  // Statements, a parallel construct and a simple alternative: horizontal,
  // vertical and slanted lines and texts.
  TreeNode* sample() {
    TreeNode* root = structogram(4, "GEDREHT");
    widen(root, 3);
    TreeNode* alternative = nullptr;
    EXPECT_EQ(insert_new_after(system.symbol_defaults, column_last(root->first_column), ObjectKind::SimpleAlternative,
                               alternative),
              kOk);
    return root;
  }

  // Prints the active structogram on `device` (loaded already) and reads
  // the output back: the dots of every sheet that holds some.
  // The output goes into a file, as printing to disk does: the port would
  // send a raster byte 26 as 27.
  std::vector<std::set<Dot>> sheets(Reader reader) {
    const fs::path image = dialogs.output_file;
    fs::remove(image);
    settings.redirect_to_file = true;
    PrintJob j = job();
    dialogs.answers = {is_image_file(printer->definition.printer_type) ? 1 : 2};  // "Weiter" or "Aktives"
    print_structograms(j, false, false);
    EXPECT_EQ(j.error, kOk);
    stream = testing::read_bytes(image);
    std::vector<std::set<Dot>> out;
    const auto keep_pages = [&out](const testing::Decoded& d) {
      EXPECT_TRUE(d.valid) << d.fault;
      for (const auto& page : d.pages) {
        if (!page.dots.empty()) out.push_back(page.dots);
      }
    };
    const auto read_pbm = [&out](const fs::path& pbm) {
      std::set<Dot> dots;
      int w = 0;
      int h = 0;
      EXPECT_TRUE(testing::read_pbm_dots(pbm, dots, w, h)) << pbm;
      out.push_back(std::move(dots));
    };
    const fs::path pbm = dir / "page.pbm";
    switch (reader) {
      case Reader::kPcl: keep_pages(testing::decode_pcl(stream)); break;
      case Reader::kEscp24: keep_pages(testing::decode_escp(stream, false)); break;
      case Reader::kEscp9: keep_pages(testing::decode_escp(stream, true)); break;
      case Reader::kPcx:
        EXPECT_EQ(run_command("pcxtoppm " + image.string() + " | ppmtopgm | pamthreshold -simple | pamtopnm > " +
                              pbm.string()),
                  0);
        read_pbm(pbm);
        break;
      case Reader::kTiff:
        EXPECT_EQ(run_command("tifftopnm -quiet " + image.string() + " > " + pbm.string()), 0);
        read_pbm(pbm);
        break;
      case Reader::kGhostscript: {
        std::string log;
        EXPECT_EQ(run_command("gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=pbmraw -r100 -sOutputFile=" +
                                  (dir / "page%d.pbm").string() + " " + image.string(),
                              &log),
                  0)
            << log;
        for (int i = 1; fs::exists(dir / ("page" + std::to_string(i) + ".pbm")); ++i) {
          read_pbm(dir / ("page" + std::to_string(i) + ".pbm"));
          fs::remove(dir / ("page" + std::to_string(i) + ".pbm"));
        }
        break;
      }
      case Reader::kHp2xx:
        // True size at 100 dots per inch.
        EXPECT_EQ(run_command("hp2xx -q -t -d 100 -m pbm -f " + pbm.string() + " " + image.string() + " </dev/null"),
                  0);
        read_pbm(pbm);
        break;
    }
    return out;
  }
};

TEST_F(TurnedPrint, EveryDevicePrintsTheUprightPictureTurned) {
  settings.fit_mode = FitMode::NIE;
  TreeNode* root = sample();
  for (const Device& device : kDevices) {
    SCOPED_TRACE(device.definition);
    use_printer(device.definition);
    root->object->root()->turned = false;
    const std::vector<std::set<Dot>> upright = sheets(device.reader);
    root->object->root()->turned = true;
    const std::vector<std::set<Dot>> turned = sheets(device.reader);
    ASSERT_EQ(upright.size(), 1u);
    ASSERT_EQ(turned.size(), 1u);
    ASSERT_GT(upright[0].size(), 1000u);
    const std::set<Dot> expected = testing::turned(upright[0]);
    const std::set<Dot> actual = testing::normalised(turned[0]);
    if (exact(device.reader)) {
      EXPECT_TRUE(actual == expected) << testing::difference(actual, expected);
    } else {
      EXPECT_GT(testing::near_share(actual, expected), 0.99);
      EXPECT_GT(testing::near_share(expected, actual), 0.99);
    }
  }
}

}  // namespace
}  // namespace tavo
