#include "output/vector_output/vector_canvas.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/strings.h"
#include "output/vector_output/stroke_geometry.h"
#include "output/vector_output/svg_symbols.h"
#include "platform/cp437.h"

namespace tavo {

namespace {

constexpr double kPointsPerInch = 72.0;

cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Strokes lines of the print image, each pen's run as one path.
void stroke_lines(cairo_t* cr, const std::vector<GlyphLine>& lines, double thinnest) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  int pen = 0;
  for (const GlyphLine& l : lines) {
    const int p = std::max(l.pen, 1);
    if (p != pen && pen != 0) {
      cairo_set_line_width(cr, std::max<double>(pen, thinnest));
      cairo_stroke(cr);
    }
    pen = p;
    const StrokeSegment s = stroke_segment(l.x1, l.y1, l.x2, l.y2, p);
    cairo_move_to(cr, s.x1, s.y1);
    cairo_line_to(cr, s.x2, s.y2);
  }
  if (pen != 0) {
    cairo_set_line_width(cr, std::max<double>(pen, thinnest));
    cairo_stroke(cr);
  }
}

// The characters are a font of the document's own (a Type 3 font in a PDF,
// symbols an SVG uses again): glyph n + 1 is shape n, one em kGlyphEm dots. cairo leaves out
// a glyph whose origin lies more than ten em outside the clip (a tiled
// sheet's edge cuts characters), so a shape reaching farther than
// kGlyphReach from its origin is drawn as lines; the em is small enough
// that cairo's text positions (to 1/1000 em) stay exact to 1/30 dot.
constexpr double kGlyphEm = 32;
// A PDF glyph's origin lies a little into its dot: a viewer that puts a
// glyph at the pixel its origin falls in (poppler's glyph cache does) then
// finds the dot itself, not its neighbour, whichever way the arithmetic
// rounds.
constexpr double kOriginNudge = 1.0 / 64;
constexpr std::int32_t kGlyphReach = 8 * 32;

struct GlyphFont {
  const GlyphShapes* shapes = nullptr;
  double thinnest = 1.0;
  double nudge = 0.0;  // how far into its dot a glyph's origin lies
};

const cairo_user_data_key_t kGlyphFontKey{};

cairo_status_t render_glyph(cairo_scaled_font_t* font, unsigned long glyph, cairo_t* cr,
                            cairo_text_extents_t* /*extents*/) {
  const auto* g = static_cast<const GlyphFont*>(
      cairo_font_face_get_user_data(cairo_scaled_font_get_font_face(font), &kGlyphFontKey));
  if (g == nullptr || glyph == 0 || glyph > g->shapes->size()) return CAIRO_STATUS_SUCCESS;
  cairo_scale(cr, 1 / kGlyphEm, 1 / kGlyphEm);
  cairo_translate(cr, -g->nudge, -g->nudge);
  stroke_lines(cr, g->shapes->lines(static_cast<std::uint32_t>(glyph - 1)), g->thinnest);
  return CAIRO_STATUS_SUCCESS;
}

// How far a character's lines reach from the start of its first one, its
// origin, in dots along either axis.
std::int64_t reach_from_start(const std::vector<GlyphLine>& lines) {
  const GlyphLine& o = lines.front();
  const auto from_origin = [&o](std::int32_t x, std::int32_t y) {
    return std::max(std::abs(std::int64_t{x} - o.x1), std::abs(std::int64_t{y} - o.y1));
  };
  std::int64_t reach = 0;
  for (const GlyphLine& l : lines) {
    reach = std::max({reach, from_origin(l.x1, l.y1), from_origin(l.x2, l.y2), std::int64_t{l.pen}});
  }
  return reach;
}

// cairo bounds a text by the font's extents about each glyph's origin where
// it clips: they cover every shape drawn as a glyph.
cairo_status_t init_glyph_font(cairo_scaled_font_t* /*font*/, cairo_t* /*cr*/, cairo_font_extents_t* extents) {
  constexpr double kReachEm = kGlyphReach / kGlyphEm + 2;
  *extents = cairo_font_extents_t{kReachEm, kReachEm, 2 * kReachEm, kReachEm, kReachEm};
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
  std::vector<cairo_glyph_t> glyph_run;           // the characters not yet shown
  std::pair<double, double> size_pt;              // the page's width and height in points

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
      cairo_(std::make_unique<Cairo>()) {}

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
      // cairo's image surfaces stop at 32767 pixels a side.
      if (pixels_w > 32767 || pixels_h > 32767) return kVectorOutputFailed;
      c.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(pixels_w),
                                             static_cast<int>(pixels_h));
      break;
    }
  }
  if (c.cr == nullptr) c.cr = cairo_create(c.surface);
  if (c.failed()) return kVectorOutputFailed;
  if (format_ == VectorFormat::kPng) {
    cairo_set_source_rgb(c.cr, 1, 1, 1);
    cairo_paint(c.cr);
  }
  cairo_set_source_rgb(c.cr, 0, 0, 0);
  cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_BUTT);
  cairo_identity_matrix(c.cr);
  cairo_scale(c.cr, unit, unit);
  if (format_ != VectorFormat::kPng) {
    if (c.glyph_font == nullptr) {
      c.font_data =
          GlyphFont{&c.shapes, density_ * kThinnestLineInch, format_ == VectorFormat::kPdf ? kOriginNudge : 0.0};
      c.glyph_font = cairo_user_font_face_create();
      cairo_font_face_set_user_data(c.glyph_font, &kGlyphFontKey, &c.font_data, nullptr);
      cairo_user_font_face_set_init_func(c.glyph_font, init_glyph_font);
      cairo_user_font_face_set_render_glyph_func(c.glyph_font, render_glyph);
    }
    cairo_set_font_face(c.cr, c.glyph_font);
    cairo_set_font_size(c.cr, kGlyphEm);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(c.cr, options);
    cairo_font_options_destroy(options);
  }
  cairo_save(c.cr);  // the placement's state, undone by the next place()
  page_open_ = true;
  left_ = top_ = 0;
  return kOk;
}

bool VectorCanvas::has_pages() const { return cairo_->surface != nullptr; }

void VectorCanvas::end_page() {
  if (!page_open_) return;
  end_glyph();
  stroke_pending();
  show_glyph_run();
  cairo_restore(cairo_->cr);
  if (format_ == VectorFormat::kPdf) cairo_show_page(cairo_->cr);
  page_open_ = false;
}

void VectorCanvas::place(double left, double top) {
  if (!page_open_) return;
  end_glyph();
  stroke_pending();
  show_glyph_run();
  cairo_t* cr = cairo_->cr;
  cairo_restore(cr);
  cairo_save(cr);
  // Added to the coordinates, not made a transformation: cairo's SVG would
  // repeat it on every path.
  left_ = left;
  top_ = top;
}

void VectorCanvas::place_clipped(double left, double top, double clip_x, double clip_y, double clip_width,
                                 double clip_height) {
  place(left, top);
  if (!page_open_) return;
  cairo_rectangle(cairo_->cr, clip_x + left_, clip_y + top_, std::max(clip_width, 0.0), std::max(clip_height, 0.0));
  cairo_clip(cairo_->cr);
}

void VectorCanvas::stroke_pending() {
  if (const std::optional<GlyphLine> band = bands_.take()) path_line(*band);
  cairo_t* cr = cairo_->cr;
  for (auto& [pen, segments] : pending_) {
    if (segments.empty()) continue;
    for (const StrokeSegment& s : segments) {
      cairo_move_to(cr, s.x1 + left_, s.y1 + top_);
      cairo_line_to(cr, s.x2 + left_, s.y2 + top_);
    }
    segments.clear();
    cairo_set_line_width(cr, std::max<double>(pen, density_ * kThinnestLineInch));
    cairo_stroke(cr);
    if (format_ == VectorFormat::kSvg) cairo_->events.push_back({SvgEvent::kStroke, {}});
  }
}

void VectorCanvas::line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, int pen) {
  if (!page_open_) return;
  const GlyphLine l{x1, y1, x2, y2, std::max(pen, 1)};
  if (in_glyph_) {
    glyph_lines_.push_back(l);
    return;
  }
  if (!LineBands::can_join(l, density_ * kThinnestLineInch)) {
    if (const std::optional<GlyphLine> band = bands_.take()) path_line(*band);
    path_line(l);
    return;
  }
  if (const std::optional<GlyphLine> band = bands_.add(l)) path_line(*band);
}

// The position of the stroke is that of a raster pen of at least one dot;
// its width may be more where one dot is thinner than the thinnest line.
void VectorCanvas::path_line(const GlyphLine& l) {
  auto at = std::find_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.first == l.pen; });
  if (at == pending_.end()) at = pending_.insert(pending_.end(), {l.pen, {}});
  at->second.push_back(stroke_segment(l.x1, l.y1, l.x2, l.y2, l.pen));
}

void VectorCanvas::begin_glyph() {
  end_glyph();
  // A PNG has no document to keep shapes in: its lines are drawn as they come.
  if (format_ == VectorFormat::kPng || !page_open_) return;
  in_glyph_ = true;
  glyph_lines_.clear();
}

void VectorCanvas::end_glyph() {
  if (!in_glyph_) return;
  in_glyph_ = false;
  if (glyph_lines_.empty()) return;
  if (reach_from_start(glyph_lines_) > kGlyphReach) {
    for (const GlyphLine& l : glyph_lines_) line(l.x1, l.y1, l.x2, l.y2, l.pen);
    return;
  }
  // Shown together where the placement or the symbol changes: black on
  // white, the order of the marks does not matter (nor does it for the
  // strokes, which wait as long).
  const PlacedGlyph glyph = cairo_->shapes.place(glyph_lines_);
  const double nudge = format_ == VectorFormat::kPdf ? kOriginNudge : 0.0;
  cairo_->glyph_run.push_back(cairo_glyph_t{glyph.shape + 1ul, glyph.x + left_ + nudge, glyph.y + top_ + nudge});
}

void VectorCanvas::show_glyph_run() {
  Cairo& c = *cairo_;
  if (c.glyph_run.empty()) return;
  cairo_show_glyphs(c.cr, c.glyph_run.data(), static_cast<int>(c.glyph_run.size()));
  c.glyph_run.clear();
  if (format_ == VectorFormat::kSvg) c.events.push_back({SvgEvent::kStroke, {}});
}

void VectorCanvas::begin_symbol(std::string_view title) {
  if (format_ != VectorFormat::kSvg || !page_open_) return;
  end_glyph();
  stroke_pending();
  show_glyph_run();
  cairo_->events.push_back({SvgEvent::kBegin, cp437_to_utf8(title)});
}

void VectorCanvas::end_symbol() {
  if (format_ != VectorFormat::kSvg || !page_open_) return;
  end_glyph();
  stroke_pending();
  show_glyph_run();
  cairo_->events.push_back({SvgEvent::kEnd, {}});
}

ErrorCode VectorCanvas::finish(std::string& bytes) {
  Cairo& c = *cairo_;
  end_page();
  if (c.surface == nullptr) return kVectorOutputFailed;
  if (c.failed()) return kVectorOutputFailed;
  if (format_ == VectorFormat::kPng) {
    cairo_surface_flush(c.surface);
    if (cairo_surface_write_to_png_stream(c.surface, append_bytes, &c.bytes) != CAIRO_STATUS_SUCCESS) {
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
