#include "output/vector_output/vector_canvas.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/strings.h"
#include "output/vector_output/glyph_font.h"
#include "output/vector_output/svg_symbols.h"
#include "platform/cp437.h"
#include "platform/graphics/grey_png.h"

namespace tavo {

namespace {

constexpr double kPointsPerInch = 72.0;

// A PDF glyph's origin lies a little into its dot: a viewer that puts a
// glyph at the pixel its origin falls in (poppler's glyph cache does) then
// finds the dot itself, not its neighbour, whichever way the arithmetic
// rounds.
constexpr double kOriginNudge = 1.0 / 64;

// Lines of a PNG stroked together.
constexpr std::size_t kPngBatch = 4096;

cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

struct VectorCanvas::Cairo {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  std::string bytes;               // the PDF or SVG as cairo writes it
  std::vector<SvgEvent> events;    // SVG: symbols and strokes in order
  ErrorCode error = kOk;
  GlyphShapes shapes;
  GlyphFont font_data;
  cairo_font_face_t* glyph_font = nullptr;
  std::vector<cairo_glyph_t> glyph_run;           // the shapes not yet shown
  GlyphStyle run_style;                           // their size and direction
  std::vector<GlyphLine> upright_lines;           // a shape being placed, in its own frame
  std::string run_text;                           // their text: a character's, none for frame lines
  std::vector<cairo_text_cluster_t> clusters;     // which bytes of it each shape shows
  std::pair<double, double> size_pt;              // the page's width and height in points
  double page_width = 0, page_height = 0;         // in dots
  // SVG: the text line being gathered, in dots of the page; `along` and
  // `across` measure in the text's direction and across it.
  struct TextLine {
    bool open = false;
    std::string text;
    SvgTextLine line;
    double across = 0, start = 0, next = 0;  // the baseline, the first origin, the next one's
  } text_line;
  // Where cairo keeps glyphs, in dots of the page: the clip, else the page.
  double clip_left = 0, clip_top = 0, clip_right = 0, clip_bottom = 0;

  void clip_to_page() {
    clip_left = clip_top = 0;
    clip_right = page_width;
    clip_bottom = page_height;
  }

  ~Cairo() {
    if (cr != nullptr) cairo_destroy(cr);
    if (surface != nullptr) cairo_surface_destroy(surface);
    if (glyph_font != nullptr) cairo_font_face_destroy(glyph_font);
  }
  bool failed() const {
    return error != kOk || (surface != nullptr && cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) ||
           (cr != nullptr && cairo_status(cr) != CAIRO_STATUS_SUCCESS);
  }
};

VectorCanvas::VectorCanvas(VectorFormat format, double density, double pixels_per_inch)
    : format_(format),
      density_(density > 0 ? density : 300.0),
      pixels_per_inch_(pixels_per_inch > 0 ? pixels_per_inch : 300.0),
      pending_(format == VectorFormat::kPng ? std::max(density_ * kThinnestLineInch, density_ / pixels_per_inch_)
                                            : density_ * kThinnestLineInch),
      cairo_(std::make_unique<Cairo>()) {
  // A PNG's lines are at least a pixel wide, on whole pixels.
  if (format == VectorFormat::kPng) pending_.snap_to_pixels(pixels_per_inch_ / density_);
}

VectorCanvas::~VectorCanvas() = default;

ErrorCode VectorCanvas::begin_page(double width, double height) {
  Cairo& c = *cairo_;
  if (page_open_) end_page();
  width = std::max(width, 1.0);
  height = std::max(height, 1.0);
  // Units of the surface per dot: points for PDF, pixels for PNG. The SVG
  // works in dots, which keeps cairo's numbers short and exact; its size in
  // points is set when it is finished.
  const double unit = format_ == VectorFormat::kSvg ? 1.0
                      : (format_ == VectorFormat::kPng ? pixels_per_inch_ : kPointsPerInch) / density_;
  c.size_pt = {width * kPointsPerInch / density_, height * kPointsPerInch / density_};
  const double w = width * unit;
  const double h = height * unit;
  switch (format_) {
    case VectorFormat::kPdf:
      if (c.surface == nullptr) {
        c.surface = cairo_pdf_surface_create_for_stream(append_bytes, &c.bytes, w, h);
        cairo_pdf_surface_set_metadata(c.surface, CAIRO_PDF_METADATA_CREATOR, "TAVO");
        // cairo dates its PDFs with the clock unless told a date; a text
        // that is no date leaves it out.
        cairo_pdf_surface_set_metadata(c.surface, CAIRO_PDF_METADATA_CREATE_DATE, created_.c_str());
        if (!title_.empty()) cairo_pdf_surface_set_metadata(c.surface, CAIRO_PDF_METADATA_TITLE, title_.c_str());
      } else {
        cairo_pdf_surface_set_size(c.surface, w, h);
      }
      break;
    case VectorFormat::kSvg:
      if (c.surface != nullptr) return kVectorOutputFailed;  // one picture per file
      c.surface = cairo_svg_surface_create_for_stream(append_bytes, &c.bytes, w, h);
      break;
    case VectorFormat::kPng: {
      if (c.surface != nullptr) return kVectorOutputFailed;
      const double pixels_w = std::ceil(w);
      const double pixels_h = std::ceil(h);
      if (pixels_w > kLargestPngSide || pixels_h > kLargestPngSide) return kVectorPictureTooLarge;
      // Ink only: the PNG is grey, black on white.
      c.surface = cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(pixels_w), static_cast<int>(pixels_h));
      break;
    }
  }
  // Without libcairo there is no surface at all.
  if (c.surface == nullptr) return kVectorOutputFailed;
  if (c.cr == nullptr) c.cr = cairo_create(c.surface);
  if (c.failed()) return kVectorOutputFailed;
  cairo_set_source_rgb(c.cr, 0, 0, 0);
  // A PNG whose pixel is no larger than a dot of the print is the print's
  // own dots, black and white; a coarser one shades the edges.
  if (format_ == VectorFormat::kPng) {
    cairo_set_antialias(c.cr, print_dots() ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_FAST);
  }
  cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_BUTT);
  cairo_identity_matrix(c.cr);
  cairo_scale(c.cr, unit, unit);
  if (format_ != VectorFormat::kPng) {
    if (c.glyph_font == nullptr) {
      c.font_data =
          GlyphFont{&c.shapes, density_ * kThinnestLineInch, format_ == VectorFormat::kPdf ? kOriginNudge : 0.0};
      c.glyph_font = create_glyph_font(c.font_data);
    }
    cairo_set_font_face(c.cr, c.glyph_font);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(c.cr, options);
    cairo_font_options_destroy(options);
  }
  c.page_width = width;
  c.page_height = height;
  c.clip_to_page();
  ++pages_;
  cairo_save(c.cr);  // the placement's state, undone by the next place()
  page_open_ = true;
  left_ = top_ = 0;
  return kOk;
}

bool VectorCanvas::has_pages() const { return cairo_->surface != nullptr; }

void VectorCanvas::end_page() {
  if (!page_open_) return;
  flush();
  cairo_restore(cairo_->cr);
  if (format_ == VectorFormat::kPdf) cairo_show_page(cairo_->cr);
  page_open_ = false;
}

void VectorCanvas::place(double left, double top) {
  if (!page_open_) return;
  flush();
  cairo_t* cr = cairo_->cr;
  cairo_restore(cr);
  cairo_save(cr);
  cairo_->clip_to_page();
  // Added to the coordinates, not made a transformation: cairo's SVG would
  // repeat it on every path.
  left_ = left;
  top_ = top;
}

void VectorCanvas::place_clipped(double left, double top, double clip_x, double clip_y, double clip_width,
                                 double clip_height) {
  place(left, top);
  if (!page_open_) return;
  Cairo& c = *cairo_;
  const double x = clip_x + left_;
  const double y = clip_y + top_;
  const double w = std::max(clip_width, 0.0);
  const double h = std::max(clip_height, 0.0);
  cairo_rectangle(c.cr, x, y, w, h);
  cairo_clip(c.cr);
  c.clip_left = std::max(c.clip_left, x);
  c.clip_top = std::max(c.clip_top, y);
  c.clip_right = std::min(c.clip_right, x + w);
  c.clip_bottom = std::min(c.clip_bottom, y + h);
}

void VectorCanvas::line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, int pen) {
  if (!page_open_) return;
  const GlyphLine l{x1, y1, x2, y2, std::max(pen, 1)};
  if (format_ == VectorFormat::kPng) {
    pending_.add(l);
    // A picture's lines go to cairo in batches: one path of a whole large
    // structogram costs more than its pieces. A line drawn again in another
    // batch covers the same whole pixels.
    if (pending_.size() >= kPngBatch) pending_.stroke(cairo_->cr, left_, top_);
  } else if (in_glyph_) {
    glyph_lines_.push_back(l);
  } else {
    run_lines_.push_back(l);
  }
}

void VectorCanvas::begin_glyph(const GlyphStart& glyph) {
  end_glyph();
  // A PNG has no document to keep shapes in: its lines are drawn as they come.
  if (format_ == VectorFormat::kPng || !page_open_) return;
  place_shape(run_lines_, {});
  in_glyph_ = true;
  glyph_text_ = cp437_to_utf8(std::string(1, static_cast<char>(glyph.code)));
  glyph_ = glyph;
}

void VectorCanvas::end_glyph() {
  if (!in_glyph_) return;
  in_glyph_ = false;
  place_shape(glyph_lines_, glyph_text_, &glyph_);
}

// The lines of a character, or the frame lines that came between two
// characters or symbols: their shape, kept once, is placed where they lie.
// Shown together where the placement, the symbol or the font changes: black
// on white, the order of the marks does not matter.
void VectorCanvas::place_shape(std::vector<GlyphLine>& lines, std::string_view text, const GlyphStart* glyph) {
  // A character without lines (a blank) is a glyph still: a text finder
  // takes the blanks from the text, not from the gaps.
  if (lines.empty() && glyph == nullptr) return;
  if (glyph != nullptr && format_ == VectorFormat::kSvg) gather_text(*glyph, text);
  Cairo& c = *cairo_;
  const GlyphPoint at = glyph != nullptr ? GlyphPoint{glyph->x, glyph->y} : GlyphPoint{lines.front().x1, lines.front().y1};
  const double x = at.x + left_;
  const double y = at.y + top_;
  const GlyphStyle style{glyph != nullptr && glyph->em > 0 ? glyph->em : kGlyphEm, glyph != nullptr ? glyph->turns & 3 : 0};
  // cairo keeps every glyph whose origin lies inside the clip.
  const bool kept = x >= c.clip_left && x <= c.clip_right && y >= c.clip_top && y <= c.clip_bottom;
  const std::int64_t reach = reach_from(lines, at);
  // The PDF's frame lines are paths: a text finder takes every glyph for a
  // character.
  const bool frame = glyph == nullptr;
  if ((frame && format_ == VectorFormat::kPdf) || reach > kLargestGlyph ||
      (!kept && reach > kGlyphReachEm * style.em)) {
    for (const GlyphLine& l : lines) pending_.add(l);
  } else {
    if (!c.glyph_run.empty() && !(style == c.run_style)) show_glyph_run();
    c.run_style = style;
    // The shape in the glyph's own upright frame about its origin.
    c.upright_lines.clear();
    for (const GlyphLine& l : lines) {
      const GlyphPoint a = upright_of({l.x1 - at.x, l.y1 - at.y}, style.turns);
      const GlyphPoint b = upright_of({l.x2 - at.x, l.y2 - at.y}, style.turns);
      c.upright_lines.push_back(GlyphLine{a.x, a.y, b.x, b.y, l.pen});
    }
    const PlacedGlyph placed =
        c.shapes.place(c.upright_lines, {0, 0}, frame ? 0 : glyph->advance, frame ? 0 : glyph->code + 1u);
    c.glyph_run.push_back(cairo_glyph_t{placed.shape + 1ul, x + c.font_data.nudge, y + c.font_data.nudge});
    c.run_text += text;
    c.clusters.push_back(cairo_text_cluster_t{static_cast<int>(text.size()), 1});
  }
  lines.clear();
}

void VectorCanvas::show_glyph_run() {
  Cairo& c = *cairo_;
  if (c.glyph_run.empty()) return;
  cairo_matrix_t matrix;
  glyph_font_matrix(c.run_style, matrix);
  cairo_set_font_matrix(c.cr, &matrix);
  cairo_show_text_glyphs(c.cr, c.run_text.data(), static_cast<int>(c.run_text.size()), c.glyph_run.data(),
                         static_cast<int>(c.glyph_run.size()), c.clusters.data(), static_cast<int>(c.clusters.size()),
                         cairo_text_cluster_flags_t{});
  c.glyph_run.clear();
  c.run_text.clear();
  c.clusters.clear();
  if (format_ == VectorFormat::kSvg) c.events.push_back({SvgEvent::kStroke, {}});
}

namespace {

// A point's position along a text turned `turns` quarter turns, and across.
double along_of(double x, double y, int turns) {
  switch (turns & 3) {
    case 0:
      return x;
    case 1:
      return -y;
    case 2:
      return -x;
    default:
      return y;
  }
}
double across_of(double x, double y, int turns) { return (turns & 1) != 0 ? x : y; }

}  // namespace

// A character continues the line when it lies on its baseline, in the same
// size and direction, where the line goes on (or further: a tab's gap,
// which becomes a blank).
void VectorCanvas::gather_text(const GlyphStart& glyph, std::string_view text) {
  Cairo::TextLine& t = cairo_->text_line;
  const double x = glyph.x + left_;
  const double y = glyph.y + top_;
  const int turns = glyph.turns & 3;
  const double along = along_of(x, y, turns);
  const double across = across_of(x, y, turns);
  const bool goes_on = t.open && t.line.turns == turns && t.line.size == glyph.em && std::abs(across - t.across) <= 1 &&
                       along >= t.next - 1;
  if (!goes_on) {
    end_text_line();
    t.open = true;
    t.text.clear();
    t.line = SvgTextLine{x, y, 0, static_cast<double>(glyph.em), turns};
    t.across = across;
    t.start = t.next = along;
  } else if (along > t.next + std::max(2.0, glyph.em / 4.0)) {
    t.text += ' ';
  }
  t.text += text;
  t.next = along + glyph.advance;
}

void VectorCanvas::end_text_line() {
  Cairo::TextLine& t = cairo_->text_line;
  if (!t.open) return;
  t.open = false;
  if (t.text.find_first_not_of(' ') == std::string::npos) return;
  t.line.length = t.next - t.start;
  cairo_->events.push_back({SvgEvent::kText, t.text, t.line});
}

void VectorCanvas::flush() {
  end_glyph();
  place_shape(run_lines_, {});
  end_text_line();
  Cairo& c = *cairo_;
  pending_.stroke(c.cr, left_, top_, [this] {
    if (format_ == VectorFormat::kSvg) cairo_->events.push_back({SvgEvent::kStroke, {}});
  });
  show_glyph_run();
}

void VectorCanvas::begin_symbol(std::string_view title) {
  // A PNG's lines go to cairo symbol by symbol: cairo's work on a path
  // grows with the area it spans.
  if (format_ == VectorFormat::kPng && page_open_) pending_.stroke(cairo_->cr, left_, top_);
  if (format_ != VectorFormat::kSvg || !page_open_) return;
  flush();
  cairo_->events.push_back({SvgEvent::kBegin, cp437_to_utf8(title)});
}

void VectorCanvas::end_symbol() {
  if (format_ != VectorFormat::kSvg || !page_open_) return;
  flush();
  cairo_->events.push_back({SvgEvent::kEnd, {}});
}

void VectorCanvas::set_document(std::string_view title, std::string_view created) {
  title_ = cp437_to_utf8(std::string(title));
  created_ = created;
}

void VectorCanvas::add_outline(std::string_view title) {
  if (format_ != VectorFormat::kPdf || cairo_->surface == nullptr || pages_ == 0) return;
  const std::string name = cp437_to_utf8(std::string(title));
  const std::string link = "page=" + std::to_string(pages_) + " pos=[0 0]";
  cairo_pdf_surface_add_outline(cairo_->surface, CAIRO_PDF_OUTLINE_ROOT, name.c_str(), link.c_str(),
                                cairo_pdf_outline_flags_t{});
}

ErrorCode VectorCanvas::finish(std::string& bytes) {
  Cairo& c = *cairo_;
  end_page();
  if (c.surface == nullptr) return kVectorOutputFailed;
  if (c.failed()) return kVectorOutputFailed;
  if (format_ == VectorFormat::kPng) {
    cairo_surface_flush(c.surface);
    const unsigned char* ink = cairo_image_surface_get_data(c.surface);
    if (ink == nullptr ||
        encode_grey_png(ink, cairo_image_surface_get_width(c.surface), cairo_image_surface_get_height(c.surface),
                        cairo_image_surface_get_stride(c.surface), pixels_per_inch_, print_dots() ? 1 : 4,
                        c.bytes) != kOk) {
      return kVectorOutputFailed;
    }
  } else {
    cairo_surface_finish(c.surface);
    if (cairo_surface_status(c.surface) != CAIRO_STATUS_SUCCESS) return kVectorOutputFailed;
    if (format_ == VectorFormat::kSvg &&
        (!group_svg_symbols(c.bytes, c.events) || !set_svg_size(c.bytes, c.size_pt.first, c.size_pt.second))) {
      return kVectorOutputFailed;
    }
  }
  bytes = std::move(c.bytes);
  c.bytes.clear();
  return kOk;
}

bool vector_format_of(std::string_view file_name, VectorFormat& format) {
  const std::size_t dot = file_name.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string ext = upper_case(std::string(file_name.substr(dot + 1)));
  if (ext == "PDF") {
    format = VectorFormat::kPdf;
  } else if (ext == "SVG") {
    format = VectorFormat::kSvg;
  } else if (ext == "PNG") {
    format = VectorFormat::kPng;
  } else {
    return false;
  }
  return true;
}

}  // namespace tavo
