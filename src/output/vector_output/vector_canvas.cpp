#include "output/vector_output/vector_canvas.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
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

}  // namespace

struct VectorCanvas::Cairo {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  std::string bytes;               // the PDF or SVG as cairo writes it
  std::vector<SvgEvent> events;    // SVG: symbols and strokes in order
  ErrorCode error = kOk;

  ~Cairo() {
    if (cr != nullptr) cairo_destroy(cr);
    if (surface != nullptr) cairo_surface_destroy(surface);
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
  // Units of the surface per dot: points for PDF and SVG, pixels for PNG.
  const double unit = (format_ == VectorFormat::kPng ? pixels_per_inch_ : kPointsPerInch) / density_;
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
  cairo_save(c.cr);  // the placement's state, undone by the next place()
  page_open_ = true;
  pending_pen_ = 0;
  return kOk;
}

bool VectorCanvas::has_pages() const { return cairo_->surface != nullptr; }

void VectorCanvas::end_page() {
  if (!page_open_) return;
  stroke_pending();
  cairo_restore(cairo_->cr);
  if (format_ == VectorFormat::kPdf) cairo_show_page(cairo_->cr);
  page_open_ = false;
}

void VectorCanvas::place(double left, double top) {
  if (!page_open_) return;
  stroke_pending();
  cairo_t* cr = cairo_->cr;
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, left, top);
}

void VectorCanvas::place_clipped(double left, double top, double clip_x, double clip_y, double clip_width,
                                 double clip_height) {
  place(left, top);
  if (!page_open_) return;
  cairo_rectangle(cairo_->cr, clip_x, clip_y, std::max(clip_width, 0.0), std::max(clip_height, 0.0));
  cairo_clip(cairo_->cr);
}

void VectorCanvas::stroke_pending() {
  if (pending_pen_ == 0) return;
  cairo_t* cr = cairo_->cr;
  cairo_set_line_width(cr, std::max<double>(pending_pen_, density_ * kThinnestLineInch));
  cairo_stroke(cr);
  if (format_ == VectorFormat::kSvg) cairo_->events.push_back({SvgEvent::kStroke, {}});
  pending_pen_ = 0;
}

void VectorCanvas::line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, int pen) {
  if (!page_open_) return;
  pen = std::max(pen, 1);
  if (pen != pending_pen_) stroke_pending();
  // The position of the stroke is that of a raster pen of at least one dot;
  // its width may be more where one dot is thinner than the thinnest line.
  const StrokeSegment s = stroke_segment(x1, y1, x2, y2, pen);
  cairo_t* cr = cairo_->cr;
  cairo_move_to(cr, s.x1, s.y1);
  cairo_line_to(cr, s.x2, s.y2);
  pending_pen_ = pen;
}

void VectorCanvas::begin_symbol(std::string_view title) {
  if (format_ != VectorFormat::kSvg || !page_open_) return;
  stroke_pending();
  cairo_->events.push_back({SvgEvent::kBegin, cp437_to_utf8(title)});
}

void VectorCanvas::end_symbol() {
  if (format_ != VectorFormat::kSvg || !page_open_) return;
  stroke_pending();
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
    if (format_ == VectorFormat::kSvg && !group_svg_symbols(c.bytes, c.events)) return kVectorOutputFailed;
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
