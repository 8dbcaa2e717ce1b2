// Prints on every shipped device, read back by the device's own reader: the
// PCL and ESC/P walkers, netpbm and libtiff for the images, Ghostscript for
// PostScript, hp2xx for HP-GL. A turned ("Gedreht") structogram is the
// upright print turned by 90 degrees; the sheets of a tiled one join into
// the picture on one sheet; thin lines are one dot, never none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/strings.h"
#include "output/print_job/print_variants.h"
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

class DevicePictures : public testing::PrintJobFixture {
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

  // Prints the active structogram on the loaded device and reads the output
  // back: the dots of every sheet, the sheet after the last page eject only
  // when it holds some. The output goes into a file, as printing to disk
  // does (the port would send a raster byte 26 as 27).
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
      for (std::size_t i = 0; i < d.pages.size(); ++i) {
        if (i < d.pages.size() - 1 || !d.pages[i].dots.empty()) out.push_back(d.pages[i].dots);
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

TEST_F(DevicePictures, EveryDevicePrintsTheUprightPictureTurned) {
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

// A structogram larger than a small sheet, upright and turned, on the
// devices that cut it into columns and sheets: put side by side and below
// each other, the sheets give the picture of the same structogram printed
// on one sheet large enough to hold it. The image files, whose field is cut
// into layers when memory is short, give the picture of an ample field.
TEST_F(DevicePictures, TiledSheetsJoinIntoTheSingleFieldPicture) {
  settings.fit_mode = FitMode::NIE;
  settings.margin_left_mm = settings.margin_right_mm = settings.margin_top_mm = settings.margin_bottom_mm = 5;
  TreeNode* root = sample();
  for (const Device& device : kDevices) {
    if (!exact(device.reader)) continue;  // the plot devices draw everything on one sheet
    for (const bool turned : {false, true}) {
      SCOPED_TRACE(std::string(device.definition) + (turned ? " turned" : " upright"));
      use_printer(device.definition);
      root->object->root()->turned = turned;
      PrinterDefinition& d = printer->definition;
      d.margin_left = d.margin_right = d.margin_top = d.margin_bottom = 0;
      const std::uint16_t width = d.page_width;
      const std::uint16_t height = d.page_height;
      d.page_width = d.page_height = 8000;
      const std::vector<std::set<Dot>> whole = sheets(device.reader);
      ASSERT_EQ(whole.size(), 1u);

      std::vector<std::set<Dot>> parts;
      if (is_image_file(d.printer_type)) {
        d.page_width = width;
        d.page_height = height;
        heap_budget().reset(40000);  // a field of a few bands
        parts = sheets(device.reader);
        heap_budget().reset(HeapBudget::kDefaultLimit);
        const auto layers = std::count_if(dialogs.faces.begin(), dialogs.faces.end(), [](const testing::Box& b) {
          return b.text.find("Schicht : 3 von") != std::string::npos;
        });
        EXPECT_GT(layers, 0);
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_TRUE(parts[0] == whole[0]) << testing::difference(parts[0], whole[0]);
        continue;
      }
      d.page_width = 700;
      d.page_height = 500;
      parts = sheets(device.reader);
      // The sheets of a column follow each other, then the next column.
      const PrintSheet sheet = print_sheet(d, settings);
      const double s = settings.print_scale_setting;
      PrintJob j = job();
      ASSERT_EQ(layout_for_print(j, root), kOk);
      const double down = turned ? root->object->overall.w_s : root->object->overall.h_s;
      const auto per_column = static_cast<std::size_t>(std::ceil(round_half_even(s * (down + 1)) / sheet.height));
      ASSERT_GE(per_column, 2u);
      ASSERT_EQ(parts.size() % per_column, 0u) << parts.size();
      ASSERT_GE(parts.size() / per_column, 2u);
      std::set<Dot> joined;
      std::size_t printed = 0;
      for (std::size_t k = 0; k < parts.size(); ++k) {
        printed += parts[k].size();
        const int dx = static_cast<int>(k / per_column) * static_cast<int>(sheet.width);
        const int dy = static_cast<int>(k % per_column) * static_cast<int>(sheet.height);
        for (const auto& [x, y] : parts[k]) joined.insert({x + dx, y + dy});
      }
      const std::set<Dot> expected = testing::normalised(whole[0]);
      const std::set<Dot> actual = testing::normalised(joined);
      EXPECT_TRUE(actual == expected) << testing::difference(actual, expected);
      EXPECT_EQ(printed, joined.size()) << "dots printed on two sheets";
    }
  }
}

// A line thickness below a half used to lose every frame line while the
// texts printed: the frames are there, one dot wide, as with factor 1, and
// the texts are thinner strokes of the same letters.
TEST_F(DevicePictures, ThinLinesKeepTheirFrames) {
  settings.fit_mode = FitMode::NIE;
  sample();
  for (const Device& device : kDevices) {
    for (const bool doff : {true, false}) {
      // Without DOFF a frame is its single line: one raster and one plotting device show it.
      if (!doff && device.reader != Reader::kPcl && device.reader != Reader::kGhostscript) continue;
      SCOPED_TRACE(std::string(device.definition) + (doff ? " DOFF" : ""));
      use_printer(device.definition);
      system.DOFF = doff;
      settings.line_thickness_factor = 1.0;
      const std::vector<std::set<Dot>> one = sheets(device.reader);
      settings.line_thickness_factor = 0.4;
      const std::vector<std::set<Dot>> thin = sheets(device.reader);
      ASSERT_EQ(thin.size(), 1u);
      ASSERT_EQ(one.size(), 1u);
      if (exact(device.reader)) {
        EXPECT_TRUE(std::includes(one[0].begin(), one[0].end(), thin[0].begin(), thin[0].end()));
      } else {
        EXPECT_GT(testing::near_share(thin[0], one[0]), 0.99);
      }
      // The root's top and left sides: long runs along the first row and column.
      const std::set<Dot> picture = testing::normalised(thin[0]);
      const auto top = std::count_if(picture.begin(), picture.end(), [](const Dot& d) { return d.second == 0; });
      const auto left = std::count_if(picture.begin(), picture.end(), [](const Dot& d) { return d.first == 0; });
      int width = 0;
      int height = 0;
      for (const auto& [x, y] : picture) {
        width = std::max(width, x + 1);
        height = std::max(height, y + 1);
      }
      EXPECT_GT(top, width / 2);
      EXPECT_GT(left, height / 2);
    }
  }
}

}  // namespace
}  // namespace tavo
