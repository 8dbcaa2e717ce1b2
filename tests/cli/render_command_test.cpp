// tavo-cli render: the work area as a PNG, read back and checked by pixel.
// The example's active structogram after loading is "Einlesen", whose thick
// frame covers x 1..247 and y 1..122 of the work area.
#include <string>

#include "cli_fixture.h"
#include "platform/graphics/png_image.h"

namespace tavo::cli_test {
namespace {

constexpr int kPaper = 15;
constexpr int kInk = 0;

class RenderTest : public CliTest {
 protected:
  // Renders with `options` into NAME.png and reads it back.
  Framebuffer render(const std::string& name, const std::string& options = "") {
    const CliRun r = run("render " + example() + " " + name + ".png " + options);
    EXPECT_EQ(r.status, 0) << options << ": " << r.err;
    EXPECT_EQ(r.err, "") << options;
    Framebuffer picture;
    EXPECT_EQ(read_png((dir_ / (name + ".png")).string(), picture), 0) << options;
    return picture;
  }
};

TEST_F(RenderTest, TheActiveStructogramInTheVgaWorkArea) {
  const Framebuffer p = render("active");
  ASSERT_EQ(p.width, 579);
  ASSERT_EQ(p.height, 408);
  EXPECT_EQ(p.get(0, 0), kPaper) << "the margin before the frame";
  EXPECT_EQ(p.get(100, 1), kInk) << "top frame";
  EXPECT_EQ(p.get(100, 2), kInk);
  EXPECT_EQ(p.get(1, 60), kInk) << "left frame";
  EXPECT_EQ(p.get(247, 60), kInk) << "right frame";
  EXPECT_EQ(p.get(248, 60), kPaper);
  EXPECT_EQ(p.get(100, 122), kInk) << "bottom frame";
  EXPECT_EQ(p.get(100, 123), kPaper);
  EXPECT_EQ(p.get(400, 300), kPaper) << "the work area beyond the structogram";
}

TEST_F(RenderTest, NamedStructogramAndPrintImage) {
  const Framebuffer active = render("active");
  const Framebuffer main = render("main", "--structogram Notenrechner");
  EXPECT_EQ(main.get(400, 1), kInk) << "the main program is wider";
  EXPECT_EQ(active.get(400, 1), kPaper);
  const Framebuffer printed = render("printed", "--print-image");
  ASSERT_EQ(printed.width, 579);
  EXPECT_NE(printed.pixels, active.pixels) << "the print image draws the texts in the vector font";
}

TEST_F(RenderTest, SizeAndClampedScrolling) {
  const Framebuffer small = render("small", "--size 201x100 --scroll 32767,32767");
  ASSERT_EQ(small.width, 201);
  ASSERT_EQ(small.height, 100);
  // Scrolled as far as the drawing allows: to 3 pixels past the structogram's
  // screen size (246 x 121), so that its right and bottom frames show.
  const Framebuffer limited = render("limited", "--size 201x100 --scroll 48,24");
  EXPECT_EQ(small.pixels, limited.pixels);
  EXPECT_EQ(small.get(100, 98), kInk) << "bottom frame";
  EXPECT_EQ(small.get(100, 99), kPaper);
  EXPECT_EQ(small.get(199, 50), kInk) << "right frame";
  EXPECT_EQ(small.get(200, 50), kPaper);
  EXPECT_NE(small.pixels, render("top", "--size 201x100").pixels);
}

TEST_F(RenderTest, UsageErrorsWriteNoPicture) {
  for (const char* options : {"--structogram Keiner", "--size 0x10", "--size 10", "--size 10x", "--size 40000x10",
                              "--scroll -1,0", "--scroll 5", "--scroll", "--colour 3"}) {
    const CliRun r = run("render " + example() + " OUT.png " + options);
    EXPECT_EQ(r.status, 2) << options;
    EXPECT_NE(r.err.find("usage: tavo-cli render"), std::string::npos) << options << ": " << r.err;
    EXPECT_FALSE(exists("OUT.png")) << options;
  }
  EXPECT_EQ(run("render " + example()).status, 2);
}

TEST_F(RenderTest, FileErrorsGiveStatusOne) {
  CliRun r = run("render FEHLT.SMD OUT.png");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "tavo-cli: FEHLT.SMD: Ein File unter dem Namen »FEHLT.SMD« existiert nicht!\n");
  EXPECT_FALSE(exists("OUT.png"));
  r = run("render " + example() + " NO/SUCH/DIR/OUT.png");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("error 5: "), std::string::npos) << r.err;
}

}  // namespace
}  // namespace tavo::cli_test
