// The vector canvas against the raster print: a stroke covers the dots the
// raster pen sets, whatever the direction and the pen; lines never get
// thinner than a dot at 300 dpi; SVG symbols become titled groups.
#include "output/vector_output/vector_canvas.h"

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "output/draw_line.h"
#include "output/print_field.h"
#include "output/vector_output/svg_symbols.h"
#include "output/vector_output/symbol_title.h"

namespace tavo {
namespace {

// Draws the same stroke twice on a 40 by 40 dot page, once through VectorCanvas into a PNG that
// cairo reads back and once through draw_raster_line into a PrintField, and brings both into an
// Ink so that they can be compared dot by dot. The later tests need no Ink: they search the bytes
// of finished SVG and PDF documents for groups, shapes and fonts, or call group_svg_symbols,
// xml_text and symbol_title directly. A canvas is used in a fixed order: begin_page, then drawing,
// then finish, which hands over the document.
constexpr int kSize = 40;

// Both grids run row by row, the dot x, y at y * kSize + x. Only png_ink fills `cover`; an Ink
// from raster_line keeps it at 0, so the two kinds can be compared by `black` alone.
struct Ink {
  std::vector<bool> black = std::vector<bool>(kSize * kSize, false);
  std::vector<double> cover = std::vector<double>(kSize * kSize, 0.0);  // 0 white .. 1 black
  // A place outside the page counts as white, which lets strays look past the edges without a
  // range check of its own.
  bool at(int x, int y) const { return x >= 0 && y >= 0 && x < kSize && y < kSize && black[y * kSize + x]; }
};

// Refers to the PNG's bytes without copying them, so the string must outlive the reader. `at` is
// the next unread byte and carries over from one call of read_bytes to the next.
struct PngReader {
  const std::string& bytes;
  std::size_t at = 0;
};

// cairo's read callback: `closure` is the PngReader. cairo wants exactly `length` bytes, so a
// shorter rest is a read error and nothing is copied.
cairo_status_t read_bytes(void* closure, unsigned char* data, unsigned int length) {
  auto& r = *static_cast<PngReader*>(closure);
  if (r.at + length > r.bytes.size()) return CAIRO_STATUS_READ_ERROR;
  std::copy_n(r.bytes.data() + r.at, length, data);
  r.at += length;
  return CAIRO_STATUS_SUCCESS;
}

// The canvas's PNG with one pixel per dot, darker than half as ink.
Ink png_ink(const std::string& png) {
  PngReader reader{png};
  // cairo returns a surface object even when the PNG cannot be read; the failure shows only in its
  // status.
  cairo_surface_t* image = cairo_image_surface_create_from_png_stream(read_bytes, &reader);
  Ink ink;
  EXPECT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(image), kSize);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  // A surface in error has no data. The EXPECTs above do not stop the function, so this condition
  // keeps the loop off the null pointer and the Ink stays white.
  for (int y = 0; y < kSize && data != nullptr; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Rows lie `stride` bytes apart, pixels 4. The low byte of the 32-bit pixel is blue, and for
      // black ink on white one channel is enough: 64 counts as black with a cover of 191 / 255,
      // about 0.75.
      const auto pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + 4 * x);
      ink.black[y * kSize + x] = (pixel & 0xFF) < 128;
      ink.cover[y * kSize + x] = (255 - (pixel & 0xFF)) / 255.0;
    }
  }
  cairo_surface_destroy(image);
  return ink;
}

// Coordinates and pen are in dots and the page stays kSize dots wide, so a different density
// leaves the line in its place and can change only its thickness.
Ink vector_line(int x1, int y1, int x2, int y2, int pen, double density = 300) {
  VectorCanvas canvas(VectorFormat::kPng, density, density);
  EXPECT_EQ(canvas.begin_page(kSize, kSize), kOk);
  canvas.line(x1, y1, x2, y2, pen);
  std::string png;
  EXPECT_EQ(canvas.finish(png), kOk);
  return png_ink(png);
}

// The counterpart of vector_line with the same coordinates. The dots are copied into the Ink
// before free_field gives up the field.
Ink raster_line(int x1, int y1, int x2, int y2, int pen) {
  PrintField field;
  allocate_field(field, kTypePcx, kSize, kSize, false);
  clear_field(field, 0);
  PlotState plot;
  plot.pen_width = static_cast<std::uint8_t>(pen);
  draw_raster_line(field, plot, x1, y1, x2, y2, kDotSet);
  Ink ink;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) ink.black[y * kSize + x] = dot_is_set(field, x, y);
  }
  free_field(field);
  return ink;
}

// Ink of `a` with no ink of `b` within `reach` pixels.
int strays(const Ink& a, const Ink& b, int reach) {
  // The neighbourhood is a square, so a diagonal neighbour is near at a reach of 1. The count is
  // one-sided: extra ink in `b` goes unnoticed, and a full comparison needs a second call with the
  // arguments swapped.
  int n = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (!a.at(x, y)) continue;
      bool near = false;
      for (int j = -reach; j <= reach && !near; ++j) {
        for (int i = -reach; i <= reach && !near; ++i) near = b.at(x + i, y + j);
      }
      n += near ? 0 : 1;
    }
  }
  return n;
}

TEST(VectorCanvas, StrokesCoverTheDotsOfTheRasterPen) {
  struct Case {
    const char* what;
    int x1, y1, x2, y2;
  };
  const Case cases[] = {
      {"horizontal", 5, 10, 30, 10},  {"horizontal backwards", 30, 12, 5, 12}, {"vertical", 8, 3, 8, 33},
      {"vertical upwards", 9, 33, 9, 3}, {"single dot", 20, 20, 20, 20},       {"diagonal", 4, 4, 30, 30},
      {"flat", 3, 30, 35, 22},         {"steep", 30, 2, 22, 35},
  };
  for (const Case& c : cases) {
    for (int pen = 1; pen <= 4; ++pen) {
      SCOPED_TRACE(std::string(c.what) + ", pen " + std::to_string(pen));
      const Ink raster = raster_line(c.x1, c.y1, c.x2, c.y2, pen);
      const Ink vector = vector_line(c.x1, c.y1, c.x2, c.y2, pen);
      // The single dot has both coordinates equal and counts as straight, so it must match exactly
      // as well. Slanted edges are smoothed by cairo and cut at half darkness, which can move a
      // border dot.
      const bool straight = c.x1 == c.x2 || c.y1 == c.y2;
      if (straight) {
        EXPECT_EQ(vector.black, raster.black) << "the same dots";
      } else {
        // The first count finds raster dots the stroke fails to cover, the second finds ink the
        // raster pen never set.
        EXPECT_EQ(strays(raster, vector, 1), 0);
        EXPECT_EQ(strays(vector, raster, 1), 0);
      }
    }
  }
}

TEST(VectorCanvas, NoLineIsThinnerThanADotAt300Dpi) {
  // At 600 dpi a pen of one dot would be 1/600 inch: it is drawn 2 dots wide.
  const Ink fine = vector_line(5, 10, 30, 10, 1, 600);
  double ink_across = 0;
  // Column 15 is well inside the line from 5 to 30, clear of its ends. Adding the cover down the
  // column gives the width in pixels even with smoothed edges: 0.5 + 1 + 0.5 is 2.
  for (int y = 0; y < kSize; ++y) ink_across += fine.cover[y * kSize + 15];
  EXPECT_NEAR(ink_across, 2.0, 0.05);
  // A pen of 0 (a thickness factor below 0.5) still draws one dot.
  EXPECT_EQ(vector_line(5, 10, 30, 10, 0).black, raster_line(5, 10, 30, 10, 1).black);
}

TEST(VectorCanvas, PngHasOnePictureAndCairoLimits) {
  VectorCanvas png(VectorFormat::kPng, 300, 300);
  EXPECT_EQ(png.begin_page(10, 10), kOk);
  EXPECT_EQ(png.begin_page(10, 10), kVectorOutputFailed) << "one picture per file";
  // The two densities differ, and the coarser direction is scaled up to the finer: 5000 dots *
  // 2400 / 300 are 40,000 pixels.
  VectorCanvas huge(VectorFormat::kPng, 300, 2400);
  EXPECT_EQ(huge.begin_page(5000, 10), kVectorPictureTooLarge) << "40,000 pixels are beyond cairo's images";
  VectorCanvas empty(VectorFormat::kPdf, 300);
  std::string bytes;
  EXPECT_EQ(empty.finish(bytes), kVectorOutputFailed) << "a document without a page";
}

TEST(VectorCanvas, SvgSymbolsNestAsTitledGroups) {
  VectorCanvas canvas(VectorFormat::kSvg, 300);
  ASSERT_EQ(canvas.begin_page(100, 100), kOk);
  canvas.begin_symbol("Schleife <\x84>");  // CP437 ä
  canvas.line(0, 0, 50, 0, 1);
  canvas.line(0, 0, 0, 50, 3);  // a second path: another pen
  canvas.begin_symbol("a & b");
  canvas.line(10, 10, 20, 10, 1);
  canvas.end_symbol();
  canvas.end_symbol();
  canvas.begin_symbol("leer");
  canvas.end_symbol();
  std::string svg;
  ASSERT_EQ(canvas.finish(svg), kOk);
  // The title is turned from CP437 into UTF-8 and escaped for XML, so the byte 84 appears as C3 A4
  // and the angle brackets as entities.
  const std::size_t outer = svg.find("<g><title>Schleife &lt;\xC3\xA4&gt;</title>");
  const std::size_t inner = svg.find("<g><title>a &amp; b</title>");
  ASSERT_NE(outer, std::string::npos) << svg;
  ASSERT_NE(inner, std::string::npos) << svg;
  // The outer symbol's lines (their shape, placed), then the inner group,
  // closed twice.
  const std::string between = svg.substr(outer, inner - outer);
  EXPECT_NE(between.find("<use "), std::string::npos) << between;
  // Searching from `inner` makes the two closing tags those of the inner and the outer group.
  // "leer" then follows as a sibling, and keeps its group although nothing was drawn in it.
  EXPECT_NE(svg.find("</g>\n</g>\n<g><title>leer</title>\n</g>", inner), std::string::npos) << svg;
}

// Characters: two shapes drawn 20 times each, wherever they come.
void draw_characters(VectorCanvas& canvas) {
  for (int i = 0; i < 20; ++i) {
    // Origin and lines move together by 9 dots, so relative to the origin the shape stays the
    // same: the first line starts at the origin for i = 0 (10, 20) as for i = 1 (19, 20).
    canvas.begin_glyph(GlyphStart{'A', 10 + 9 * i, 20, 9, 12, 0});
    canvas.line(10 + 9 * i, 20, 14 + 9 * i, 12, 1);
    canvas.line(14 + 9 * i, 12, 18 + 9 * i, 20, 1);
    canvas.end_glyph();
    // The origin alternates between y 50 and 51 and the line follows, so it still runs from 10
    // dots above the origin down to it and remains one shape.
    canvas.begin_glyph(GlyphStart{'I', 10 + 9 * i, 50 + i % 2, 9, 12, 0});
    canvas.line(10 + 9 * i, 40 + i % 2, 10 + 9 * i, 50 + i % 2, 1);
    canvas.end_glyph();
  }
}

TEST(VectorCanvas, EachCharacterShapeIsKeptOnce) {
  VectorCanvas svg_canvas(VectorFormat::kSvg, 300);
  ASSERT_EQ(svg_canvas.begin_page(200, 60), kOk);
  svg_canvas.begin_symbol("Text");
  draw_characters(svg_canvas);
  svg_canvas.line(0, 0, 199, 0, 1);
  svg_canvas.end_symbol();
  std::string svg;
  ASSERT_EQ(svg_canvas.finish(svg), kOk);
  const auto count = [](const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  const std::size_t defs_end = svg.find("</defs>");
  ASSERT_NE(defs_end, std::string::npos);
  EXPECT_EQ(count(svg.substr(0, defs_end), "<symbol "), 3) << "two characters and the frame line";
  // 20 times "A", 20 times "I" and one frame line make 41.
  EXPECT_EQ(count(svg, "<use "), 41) << "characters placed forty times, the line once";
  // Inside the symbol's group: the characters and the frame line.
  const std::size_t group = svg.find("<g><title>Text</title>");
  ASSERT_NE(group, std::string::npos) << svg;
  // With the group opening before the first placement and closing at the very end, the placements
  // lie inside it.
  EXPECT_LT(group, svg.find("<use "));
  EXPECT_NE(svg.find("</g>\n</g>\n</svg>"), std::string::npos) << "the symbol's group closes last";

  VectorCanvas pdf_canvas(VectorFormat::kPdf, 300);
  ASSERT_EQ(pdf_canvas.begin_page(200, 60), kOk);
  draw_characters(pdf_canvas);
  std::string pdf;
  ASSERT_EQ(pdf_canvas.finish(pdf), kOk);
  EXPECT_NE(pdf.find("/Subtype /Type3"), std::string::npos);
  // The two glyphs have the codes 0 and 1. The newline in the search keeps 10 to 19 from matching.
  EXPECT_NE(pdf.find("/LastChar 1\n"), std::string::npos) << "a font of two glyphs";
}

// Shapes cairo would leave out or get wrong are drawn as lines: one
// reaching far from its origin outside the clip (a tiled sheet's edge), and
// one larger than cairo's glyphs can be. The PDF's frame lines are always
// lines.
TEST(VectorCanvas, ShapesCairoCannotKeepAreDrawnAsLines) {
  // Whether a character of a line from (10, 10) down `length` dots (or such
  // a frame line) became a glyph.
  const auto as_glyph = [](bool clipped, int length, bool clipped_before = false, bool frame = false) {
    VectorCanvas canvas(VectorFormat::kPdf, 300);
    EXPECT_EQ(canvas.begin_page(10000, 10000), kOk);
    // An earlier clipped placement, which the plain place() below must cancel; otherwise the
    // origin at y 10 would still lie outside the clip that starts at y 100.
    if (clipped_before) canvas.place_clipped(0, 0, 0, 100, 10000, 9900);
    if (clipped) {
      canvas.place_clipped(0, 0, 0, 100, 10000, 9900);  // the line starts above the clip
    } else {
      canvas.place(0, 0);
    }
    // For a frame line no glyph is begun, yet end_glyph is still called below and must cope with
    // that.
    if (!frame) canvas.begin_glyph(GlyphStart{'|', 10, 10, 9, 40, 0});
    canvas.line(10, 10, 10, 10 + length, 1);
    canvas.end_glyph();
    std::string pdf;
    EXPECT_EQ(canvas.finish(pdf), kOk);
    return pdf.find("/Subtype /Type3") != std::string::npos;
  };
  EXPECT_TRUE(as_glyph(false, 300)) << "origin on the page";
  // The clipped pair differs only in length: with the origin outside the clip, 300 dots are kept
  // as a glyph and 400 are not, so the limit for this character lies between them.
  EXPECT_TRUE(as_glyph(true, 300)) << "reaching little (8 em): cairo keeps it";
  EXPECT_FALSE(as_glyph(true, 400)) << "origin outside the clip";
  // Here the origin is on the page, so size alone decides.
  EXPECT_FALSE(as_glyph(false, 5000)) << "too large a glyph";
  EXPECT_TRUE(as_glyph(false, 300, true)) << "a placement ends the clip before it";
  EXPECT_FALSE(as_glyph(false, 300, false, true)) << "a PDF's frame line";
}

TEST(SvgSymbols, ADocumentThatDoesNotMatchItsStrokesIsRefused) {
  const std::string svg =
      "<svg>\n<g id=\"surface1\">\n<path d=\"M 0 0 L 1 1\"/>\n<path d=\"M 1 1 L 2 2\"/>\n</g>\n</svg>\n";
  const std::vector<SvgEvent> one_stroke = {{SvgEvent::kBegin, "a"}, {SvgEvent::kStroke, {}}, {SvgEvent::kEnd, {}}};
  const std::vector<SvgEvent> three = {{SvgEvent::kStroke, {}}, {SvgEvent::kStroke, {}}, {SvgEvent::kStroke, {}}};
  // Two strokes do match the two paths of the document, but the end has no begin before it.
  const std::vector<SvgEvent> unbalanced = {{SvgEvent::kStroke, {}}, {SvgEvent::kEnd, {}}, {SvgEvent::kStroke, {}}};
  for (const auto& events : {one_stroke, three, unbalanced}) {
    // group_svg_symbols changes its argument in place, so each case works on a fresh copy and can
    // show that a refusal leaves the text untouched.
    std::string copy = svg;
    EXPECT_FALSE(group_svg_symbols(copy, events));
    EXPECT_EQ(copy, svg) << "left as it was";
  }
  std::string with_other = "<svg>\n<g id=\"surface1\">\n<path d=\"M 0 0\"/>\n<image/>\n<path d=\"M 1 1\"/>\n</g>\n</svg>\n";
  EXPECT_FALSE(group_svg_symbols(with_other, std::vector<SvgEvent>(2, SvgEvent{})))
      << "an element that is no path would be lost";
}

TEST(SvgSymbols, XmlText) {
  EXPECT_EQ(xml_text("a < b && c > d"), "a &lt; b &amp;&amp; c &gt; d");
  EXPECT_EQ(xml_text("Zeile 1\nZeile\t2\x01\x1b"), "Zeile 1\nZeile\t2") << "control characters XML cannot hold";
  // Quotes stay as they are, which suits text between tags but not an attribute value. UTF-8 bytes
  // pass through unchanged.
  EXPECT_EQ(xml_text("\xC3\xA4\"'"), "\xC3\xA4\"'");
}

TEST(SymbolTitle, NameParametersUpperTextThenText) {
  StructObject call;
  call.kind = ObjectKind::ProcedureCall;
  // The part must fit the kind and exist before name() and params() reach into it, hence the check
  // right after the allocation.
  call.part = budget_new<KindPart>(CallPart{});
  ASSERT_TRUE(call.part);
  call.name()->assign("Drucken");
  ASSERT_TRUE(append_line(*call.params(), "Jahr, Kapital"));
  ASSERT_TRUE(append_line(call.text, "Drucken"));
  ASSERT_TRUE(append_line(call.text, "die Tabelle"));
  // The name is also the first line of the text and appears twice: symbol_title joins the pieces
  // without dropping repeats.
  EXPECT_EQ(symbol_title(call), "Drucken\nJahr, Kapital\nDrucken\ndie Tabelle");

  StructObject loop;
  loop.kind = ObjectKind::CountedLoop;
  loop.part = budget_new<KindPart>(CountedLoopPart{});
  ASSERT_TRUE(loop.part);
  ASSERT_TRUE(append_line(loop.counted()->text2, "10"));
  ASSERT_TRUE(append_line(loop.text, "Jahr := 1"));
  EXPECT_EQ(symbol_title(loop), "10\nJahr := 1");

  // An object with neither part nor text yields an empty title, with no stray line break.
  StructObject empty;
  EXPECT_EQ(symbol_title(empty), "");
}

}  // namespace
}  // namespace tavo
