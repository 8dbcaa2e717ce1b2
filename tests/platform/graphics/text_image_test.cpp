// 8x8 text with its justification in both directions, get/put image, PNG files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "graphics_fixture.h"
#include "platform/graphics/font8x8.h"
#include "platform/graphics/png_image.h"

namespace tavo {
namespace {

using test::Box;
using test::ink_box;
using test::picture;

// Full blocks fill their cells, so the ink is the text box.
const std::string kFull = "\xDB\xDB\xDB";  // three full blocks, 24 x 8

// Text starts at (1, 1) on a 16 x 10 screen, so the glyph fills rows 1 to 8. With no justification
// set, the given point is its top left corner.
TEST(Text, HorizontalGlyphMatchesTheFont) {
  Graphics g;
  test::start_small_screen(g, 16, 10);
  set_colour(g, 14);
  out_text_xy(g, 1, 1, "A");
  const std::uint8_t* a = glyph8x8('A');
  // Bit 7 of a glyph row is its leftmost pixel, hence 0x80 >> c for column c. Clear bits have to
  // leave the background at 0.
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) EXPECT_EQ(g.screen.get(1 + c, 1 + r), (a[r] & (0x80 >> c)) ? 14 : 0);
}

TEST(Text, VerticalTextIsTurnedCounterClockwiseAndReadsUpwards) {
  Graphics g;
  test::start_small_screen(g, 40, 40);
  set_colour(g, 1);
  set_text_style(g, 0, kVertDir, 1);
  // The box covers columns 4 to 11 and rows 2 to 17. 'A' takes the lower rows 10 to 17 and 'B' the
  // upper rows 2 to 9, so column 0 of 'A' lands on row 17 and its column 7 on row 10.
  out_text_xy(g, 4, 2, "AB");
  // Box 8 wide and 16 high; the first character at the bottom.
  const std::uint8_t* a = glyph8x8('A');
  const std::uint8_t* b = glyph8x8('B');
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      // Glyph row r becomes screen column r; glyph column c becomes row 7 - c.
      EXPECT_EQ(g.screen.get(4 + r, 2 + 8 + 7 - c), (a[r] & (0x80 >> c)) ? 1 : 0);
      EXPECT_EQ(g.screen.get(4 + r, 2 + 7 - c), (b[r] & (0x80 >> c)) ? 1 : 0);
    }
}

// Centring moves the box back by half its size and right or bottom by all of it. For 24 pixels at
// x 40 that gives 40 - 12 = 28 to 51, and 40 - 24 = 16 to 39, so right-justified text ends one
// pixel before the given point.
TEST(Text, JustificationPlacesTheTextBox) {
  struct Case {
    int direction, horiz, vert;
    Box box;
  };
  // Text box 24 x 8 horizontally, 8 x 24 vertically, around (40, 30).
  const Case cases[] = {
      {kHorizDir, kLeftText, kTopText, {40, 30, 63, 37}},
      {kHorizDir, kCenterText, kTopText, {28, 30, 51, 37}},
      {kHorizDir, kRightText, kTopText, {16, 30, 39, 37}},
      {kHorizDir, kLeftText, kCenterText, {40, 26, 63, 33}},
      {kHorizDir, kLeftText, kBottomText, {40, 22, 63, 29}},
      {kHorizDir, kCenterText, kCenterText, {28, 26, 51, 33}},
      {kVertDir, kLeftText, kTopText, {40, 30, 47, 53}},
      {kVertDir, kCenterText, kTopText, {36, 30, 43, 53}},
      {kVertDir, kRightText, kTopText, {32, 30, 39, 53}},
      {kVertDir, kLeftText, kCenterText, {40, 18, 47, 41}},
      {kVertDir, kLeftText, kBottomText, {40, 6, 47, 29}},
      {kVertDir, kRightText, kBottomText, {32, 6, 39, 29}},
  };
  // Each case gets a fresh screen, because ink_box measures all ink and would otherwise join this
  // text to the previous one.
  for (const Case& c : cases) {
    Graphics g;
    test::start_small_screen(g, 80, 60);
    set_colour(g, 1);
    set_text_style(g, 0, c.direction, 1);
    set_text_justify(g, c.horiz, c.vert);
    out_text_xy(g, 40, 30, kFull);
    EXPECT_EQ(ink_box(g), c.box) << c.direction << " " << c.horiz << " " << c.vert;
  }
}

TEST(Text, SizesWidthsAndTheCurrentPosition) {
  Graphics g;
  test::start_small_screen(g, 80, 60);
  EXPECT_EQ(text_width(g, "abc"), 24);
  EXPECT_EQ(text_height(g, "abc"), 8);
  // Size 2 doubles the 8-pixel cell both ways: three characters are 3 * 16 = 48 wide, and one full
  // block inks 0 to 15 in x and y.
  set_text_style(g, 0, kHorizDir, 2);
  EXPECT_EQ(text_width(g, "abc"), 48);
  set_colour(g, 3);
  out_text_xy(g, 0, 0, "\xDB");
  EXPECT_EQ(ink_box(g), (Box{0, 0, 15, 15}));

  set_text_style(g, 0, kHorizDir, 1);
  move_to(g, 5, 40);
  out_text(g, "ab");
  // Two characters of 8 pixels move the position from 5 to 21. The centred and the vertical text
  // below leave it there.
  EXPECT_EQ(get_x(g), 21);
  set_text_justify(g, kCenterText, kTopText);
  out_text(g, "ab");
  EXPECT_EQ(get_x(g), 21) << "only left-justified text moves on";
  set_text_justify(g, kLeftText, kTopText);
  set_text_style(g, 0, kVertDir, 1);
  out_text(g, "ab");
  EXPECT_EQ(get_x(g), 21);

  // An unavailable font and a justification of 3 are reported through graph_result, which is read
  // straight after each call.
  set_text_style(g, 1, kHorizDir, 1);
  EXPECT_EQ(graph_result(g), grError);
  set_text_justify(g, 3, 0);
  EXPECT_EQ(graph_result(g), grError);
}

TEST(Text, ClippedAtTheViewPort) {
  Graphics g;
  test::start_small_screen(g, 40, 20);
  // View port edges are inclusive. The text would reach column 27, but column 11 is the last one
  // drawn, so just the first block remains.
  set_view_port(g, 0, 0, 11, 19, true);
  set_colour(g, 1);
  out_text_xy(g, 4, 2, kFull);
  EXPECT_EQ(ink_box(g), (Box{4, 2, 11, 9}));
}

// The fixed seed makes a failing picture repeatable, and the remainder keeps every pixel within 0
// to max_colour.
void random_screen(Graphics& g, unsigned seed) {
  std::mt19937 rng(seed);
  for (auto& p : g.screen.pixels) p = static_cast<std::uint8_t>(rng() % (g.screen.max_colour + 1));
}

// Widths 1, 10 and 513 all leave the last byte of a plane row partly used, which is where packing
// and unpacking can go wrong.
TEST(Images, RoundTripAtOddWidths) {
  for (int colours : {16, 4, 2}) {
    for (int width : {1, 10, 513}) {
      Graphics g;
      test::start_small_screen(g, 600, 40, colours);
      random_screen(g, static_cast<unsigned>(width * colours));
      const int planes = colours == 16 ? 4 : colours == 4 ? 2 : 1;
      const unsigned size = image_size(g, 3, 5, 3 + width - 1, 5 + 6);
      // An image is 4 bytes of header, then for each row and plane the width rounded up to whole
      // bytes, then 2 more bytes. Width 10 in 16 colours gives 4 + 7 * 4 * 2 + 2 = 62.
      ASSERT_EQ(size, 4 + 7u * planes * ((width + 7) / 8) + 2) << width;
      std::vector<std::uint8_t> buffer(size);
      get_image(g, 3, 5, 3 + width - 1, 5 + 6, buffer);
      ASSERT_EQ(graph_result(g), grOk);
      Graphics copy;
      test::start_small_screen(copy, 600, 40, colours);
      // The target column is 80, 79 or 16 for the three widths. Even the widest image then ends at
      // column 528, inside the 600 columns.
      put_image(copy, 80 - width / 8, 20, buffer, kCopyPut);
      for (int y = 0; y < 7; ++y)
        for (int x = 0; x < width; ++x)
          ASSERT_EQ(copy.screen.get(80 - width / 8 + x, 20 + y), g.screen.get(3 + x, 5 + y))
              << colours << " colours, width " << width << " at " << x << "," << y;
      // Padding bits in the last byte must not be drawn: width 10 occupies two bytes, which leaves
      // 6 bits over.
      EXPECT_EQ(copy.screen.get(80 - width / 8 + width, 20), 0) << "nothing right of the image";
    }
  }
}

TEST(Images, PutOperations) {
  Graphics g;
  test::start_small_screen(g, 8, 2);
  const int source[] = {0, 3, 5, 15};
  for (int i = 0; i < 4; ++i) put_pixel(g, i, 0, source[i]);
  std::vector<std::uint8_t> image(image_size(g, 0, 0, 3, 0));
  get_image(g, 0, 0, 3, 0, image);
  struct Case {
    int op;
    const char* row;  // over 6 6 6 6
  };
  // Traced for source 3 over 6: XOR gives 5, OR 7 and AND 2. kNotPut ignores the 6 and writes the
  // source inverted in four bits, so 3 becomes 12, shown as C.
  const Case cases[] = {{kCopyPut, ".35F"}, {kXorPut, "6539"}, {kOrPut, "677F"}, {kAndPut, ".246"}, {kNotPut, "FCA."}};
  for (const Case& c : cases) {
    // Row 1 goes back to 6 before each operation, since the previous one has overwritten it. The
    // source in row 0 is not touched.
    set_fill_style(g, kSolidFill, 6);
    bar(g, 0, 1, 3, 1);
    put_image(g, 0, 1, image, c.op);
    EXPECT_EQ(picture(g, 0, 1, 4, 1), c.row) << c.op;
  }
}

TEST(Images, BadSizesAndBuffersAreRefused) {
  Graphics g;
  test::start_small_screen(g, 400, 400);
  // 300 pixels need 38 bytes a plane, so 300 rows * 4 planes * 38 + 6 = 45606. At 400 x 400 the
  // sum is 80006, which is over the limit and yields 0.
  EXPECT_EQ(image_size(g, 0, 0, 299, 299), 45606u);
  EXPECT_EQ(image_size(g, 0, 0, 399, 399), 0u) << "over 64K";
  EXPECT_EQ(graph_result(g), grError);
  // A 10 x 10 image in 16 colours takes 4 + 10 * 4 * 2 + 2 = 86 bytes, so a buffer of 10 is
  // refused.
  std::vector<std::uint8_t> small(10);
  get_image(g, 0, 0, 9, 9, small);
  EXPECT_EQ(graph_result(g), grError);
  // Both header words read 255 in little-endian order, while just three bytes follow them. The
  // empty buffer further down lacks even a header.
  const std::vector<std::uint8_t> claims_big = {0xFF, 0x00, 0xFF, 0x00, 0, 0, 0};
  put_image(g, 0, 0, claims_big, kCopyPut);
  EXPECT_EQ(graph_result(g), grError);
  put_image(g, 0, 0, std::vector<std::uint8_t>{}, kCopyPut);
  EXPECT_EQ(graph_result(g), grError);
}

TEST(Images, PutImageIsClippedAndReadsZeroOffScreen) {
  Graphics g;
  test::start_small_screen(g, 8, 4);
  set_fill_style(g, kSolidFill, 7);
  bar(g, 0, 0, 7, 3);
  std::vector<std::uint8_t> image(image_size(g, 0, 0, 3, 1));
  // Columns 8 and 9 do not exist on this screen, so both saved rows are 7 7 0 0. Put at x 1, the
  // sevens fall on columns 1 and 2, and 2 is the last column of the view port.
  get_image(g, 6, 2, 9, 3, image);  // half off the screen
  clear_device(g);
  set_view_port(g, 0, 0, 2, 3, true);
  put_image(g, 1, 0, image, kCopyPut);
  EXPECT_EQ(picture(g, 0, 0, 8, 2), ".77.....|.77.....");
}

TEST(Png, WritesTheShownColoursAndReadsThemBack) {
  const std::string dir = test::make_temp_dir();
  Framebuffer fb;
  fb.resize(17, 3, 15);
  for (int x = 0; x < 16; ++x) fb.set(x, 1, static_cast<std::uint8_t>(x));
  // The file holds shown colours, not stored indices: pixels of value 0 go through palette[0] and
  // come back as 1. That is why the loop over the colours starts at 1.
  fb.palette[0] = 1;  // background blue
  ASSERT_EQ(write_png(fb, dir + "/a.png"), 0);
  ASSERT_EQ(write_png(fb, dir + "/b.png"), 0);
  std::ifstream a(dir + "/a.png", std::ios::binary), b(dir + "/b.png", std::ios::binary);
  const std::string bytes_a((std::istreambuf_iterator<char>(a)), {}), bytes_b((std::istreambuf_iterator<char>(b)), {});
  EXPECT_EQ(bytes_a, bytes_b) << "the same screen gives the same file";
  Framebuffer back;
  ASSERT_EQ(read_png(dir + "/a.png", back), 0);
  EXPECT_EQ(back.width, 17);
  EXPECT_EQ(back.get(0, 0), 1);
  EXPECT_EQ(back.get(0, 1), 1);
  for (int x = 1; x < 16; ++x) EXPECT_EQ(back.get(x, 1), x);
  // Colour 6 is the EGA brown, with its green at half strength instead of the 0xAA a regular dark
  // yellow would have.
  EXPECT_EQ(ega_colour_rgb(6), 0xAA5500u);
}

// With max_colour 1 a set pixel is written as white, so it reads back as 15 and not as 1.
TEST(Png, TwoColourScreensAreBlackAndWhite) {
  const std::string dir = test::make_temp_dir();
  Framebuffer fb;
  fb.resize(4, 1, 1);
  fb.set(1, 0, 1);
  ASSERT_EQ(write_png(fb, dir + "/h.png"), 0);
  Framebuffer back;
  ASSERT_EQ(read_png(dir + "/h.png", back), 0);
  EXPECT_EQ(test::picture(back, 0, 0, 4, 1), ".F..");
}

TEST(Png, ErrorsOfFiles) {
  const std::string dir = test::make_temp_dir();
  Framebuffer fb;
  fb.resize(2, 2, 15);
  // The codes differ by cause: 5 when the directory is absent, 2 for a missing file, 13 for
  // content that is no complete PNG.
  EXPECT_EQ(write_png(fb, dir + "/no/such/dir/x.png"), 5);
  Framebuffer back;
  EXPECT_EQ(read_png(dir + "/missing.png", back), 2);
  test::write_bytes(dir + "/text.png", {'n', 'o', 't', ' ', 'p', 'n', 'g', '!', '!'});
  EXPECT_EQ(read_png(dir + "/text.png", back), 13);
  // The length is passed explicitly because the data contains zero bytes. The temporary stream
  // closes at the end of the statement, so the file is complete on disk before it is read.
  std::ofstream(dir + "/cut.png", std::ios::binary).write("\x89PNG\r\n\x1a\n\0\0", 10);
  EXPECT_EQ(read_png(dir + "/cut.png", back), 13);
}

}  // namespace
}  // namespace tavo
