#pragma once
// The cairo side of the plot output: the print image's lines as vector
// strokes on PDF pages, in one SVG picture or in an anti-aliased PNG. The
// canvas works in the device's dots, top left on the page, y downwards;
// each line covers the dots the raster types would set for it. Nothing of
// cairo shows outside this folder.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "output/vector_output/glyph_shapes.h"
#include "output/vector_output/stroke_batch.h"
#include "render/fonts/line_sink.h"

#include "platform/error_code.h"

namespace tavo {

enum class VectorFormat : std::uint8_t { kPdf, kSvg, kPng };

// The plot output's error when cairo refuses a surface or fails to draw.
inline constexpr ErrorCode kVectorOutputFailed = 1185;
// A PNG larger than cairo's images can be (kLargestPngSide pixels a side).
inline constexpr ErrorCode kVectorPictureTooLarge = 1186;
inline constexpr int kLargestPngSide = 32767;

// The thinnest line of the vector output: one dot at 300 dpi.
inline constexpr double kThinnestLineInch = 1.0 / 300.0;

class VectorCanvas {
 public:
  // `density`: the dots per inch of the coordinates; `pixels_per_inch`: the
  // resolution of a PNG.
  VectorCanvas(VectorFormat format, double density, double pixels_per_inch = 300.0);
  ~VectorCanvas();
  VectorCanvas(const VectorCanvas&) = delete;
  VectorCanvas& operator=(const VectorCanvas&) = delete;

  VectorFormat format() const { return format_; }

  // Starts a page (the picture of an SVG or a PNG, which have only one) of
  // width x height dots.
  [[nodiscard]] ErrorCode begin_page(double width, double height);
  // Ends the page; a PDF gets its next page on the next begin_page.
  void end_page();
  bool page_open() const { return page_open_; }
  // Whether any page was begun.
  bool has_pages() const;

  // Lines after this go to (x + left, y + top).
  void place(double left, double top);
  // The same, showing only the rectangle of the lines' own coordinates from
  // (clip_x, clip_y), clip_width x clip_height.
  void place_clipped(double left, double top, double clip_x, double clip_y, double clip_width, double clip_height);

  // A line of the print image from dot (x1, y1) to dot (x2, y2), `pen` dots
  // across as the raster pen, at least the thinnest line.
  void line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, int pen);

  // The lines between these two are one character (`glyph`, in the lines'
  // coordinates). PDF and SVG keep each shape once, as a glyph of a font of
  // the document's own at the text's size and direction, and place it
  // wherever the same lines come again; the SVG keeps the frame lines
  // between characters and symbols so too. The PDF's text is the
  // characters', for finding and copying.
  void begin_glyph(const GlyphStart& glyph);
  void end_glyph();

  // Symbols nest: the SVG holds each as a group titled with its text (CP437).
  void begin_symbol(std::string_view title);
  void end_symbol();

  // The PDF's document information, before its first page: the title
  // (CP437) and the creation date (UTC, "YYYY-MM-DDThh:mm:ss"); without a
  // date the PDF has none, so that the same drawing gives the same file.
  void set_document(std::string_view title, std::string_view created = {});
  // A PDF outline entry (bookmark) named `title` (CP437) for the page begun
  // last.
  void add_outline(std::string_view title);

  // Ends the document; `bytes` receives the file. 1185 when cairo failed.
  [[nodiscard]] ErrorCode finish(std::string& bytes);

 private:
  struct Cairo;
  // `glyph`: the character the lines draw; none: frame lines, whose shape
  // starts at their first line.
  void place_shape(std::vector<GlyphLine>& lines, std::string_view text, const GlyphStart* glyph = nullptr);
  void flush();
  // A PNG at the print's resolution or finer.
  bool print_dots() const { return pixels_per_inch_ >= density_; }
  void show_glyph_run();
  void gather_text(const GlyphStart& glyph, std::string_view text);
  void end_text_line();

  VectorFormat format_;
  std::string title_, created_;  // UTF-8
  int pages_ = 0;
  double density_;
  double pixels_per_inch_;
  bool page_open_ = false;
  double left_ = 0, top_ = 0;  // the placement: where the lines' (0, 0) lies
  StrokeBatch pending_;        // lines drawn as lines: PNG's, and shapes cairo would leave out
  bool in_glyph_ = false;
  std::vector<GlyphLine> glyph_lines_;  // the lines of the character begun
  std::string glyph_text_;              // the character, UTF-8
  GlyphStart glyph_;
  std::vector<GlyphLine> run_lines_;    // the lines since the last character or symbol
  std::unique_ptr<Cairo> cairo_;
};

// The format an output file's extension names (any case); false when none.
bool vector_format_of(std::string_view file_name, VectorFormat& format);

}  // namespace tavo
