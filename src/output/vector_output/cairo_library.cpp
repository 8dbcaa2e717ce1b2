// libcairo is loaded when the first vector output draws, not when a program
// starts: cairo brings the X11 libraries with it, and tavo-cli, which starts
// hundreds of times from make and CI, must need no display library to run.
// The functions the canvas calls are defined here with cairo's own names and
// forward to the library; without it they draw nothing and creating a surface
// gives none, which the canvas reports as its failure (1185).
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <dlfcn.h>

namespace {

void* cairo_function(const char* name) {
  static void* const library = [] {
    void* handle = dlopen("libcairo.so.2", RTLD_NOW | RTLD_LOCAL);
    return handle != nullptr ? handle : dlopen("libcairo.so", RTLD_NOW | RTLD_LOCAL);
  }();
  return library != nullptr ? dlsym(library, name) : nullptr;
}

}  // namespace

// The library's function NAME, looked up once.
#define TAVO_CAIRO(name) \
  static const auto forward = reinterpret_cast<decltype(&name)>(cairo_function(#name))

extern "C" {

cairo_surface_t* cairo_pdf_surface_create_for_stream(cairo_write_func_t write, void* closure, double width,
                                                     double height) {
  TAVO_CAIRO(cairo_pdf_surface_create_for_stream);
  return forward != nullptr ? forward(write, closure, width, height) : nullptr;
}
void cairo_pdf_surface_set_metadata(cairo_surface_t* surface, cairo_pdf_metadata_t metadata, const char* utf8) {
  TAVO_CAIRO(cairo_pdf_surface_set_metadata);
  if (forward != nullptr) forward(surface, metadata, utf8);
}
void cairo_pdf_surface_set_size(cairo_surface_t* surface, double width, double height) {
  TAVO_CAIRO(cairo_pdf_surface_set_size);
  if (forward != nullptr) forward(surface, width, height);
}
cairo_surface_t* cairo_svg_surface_create_for_stream(cairo_write_func_t write, void* closure, double width,
                                                     double height) {
  TAVO_CAIRO(cairo_svg_surface_create_for_stream);
  return forward != nullptr ? forward(write, closure, width, height) : nullptr;
}
cairo_surface_t* cairo_image_surface_create(cairo_format_t format, int width, int height) {
  TAVO_CAIRO(cairo_image_surface_create);
  return forward != nullptr ? forward(format, width, height) : nullptr;
}
cairo_status_t cairo_surface_write_to_png_stream(cairo_surface_t* surface, cairo_write_func_t write,
                                                 void* closure) {
  TAVO_CAIRO(cairo_surface_write_to_png_stream);
  return forward != nullptr ? forward(surface, write, closure) : CAIRO_STATUS_NULL_POINTER;
}
cairo_status_t cairo_surface_status(cairo_surface_t* surface) {
  TAVO_CAIRO(cairo_surface_status);
  return forward != nullptr ? forward(surface) : CAIRO_STATUS_NULL_POINTER;
}
void cairo_surface_flush(cairo_surface_t* surface) {
  TAVO_CAIRO(cairo_surface_flush);
  if (forward != nullptr) forward(surface);
}
void cairo_surface_finish(cairo_surface_t* surface) {
  TAVO_CAIRO(cairo_surface_finish);
  if (forward != nullptr) forward(surface);
}
void cairo_surface_destroy(cairo_surface_t* surface) {
  TAVO_CAIRO(cairo_surface_destroy);
  if (forward != nullptr) forward(surface);
}
cairo_t* cairo_create(cairo_surface_t* target) {
  TAVO_CAIRO(cairo_create);
  return forward != nullptr ? forward(target) : nullptr;
}
void cairo_destroy(cairo_t* cr) {
  TAVO_CAIRO(cairo_destroy);
  if (forward != nullptr) forward(cr);
}
cairo_status_t cairo_status(cairo_t* cr) {
  TAVO_CAIRO(cairo_status);
  return forward != nullptr ? forward(cr) : CAIRO_STATUS_NULL_POINTER;
}
void cairo_set_source_rgb(cairo_t* cr, double red, double green, double blue) {
  TAVO_CAIRO(cairo_set_source_rgb);
  if (forward != nullptr) forward(cr, red, green, blue);
}
void cairo_paint(cairo_t* cr) {
  TAVO_CAIRO(cairo_paint);
  if (forward != nullptr) forward(cr);
}
void cairo_set_line_cap(cairo_t* cr, cairo_line_cap_t line_cap) {
  TAVO_CAIRO(cairo_set_line_cap);
  if (forward != nullptr) forward(cr, line_cap);
}
void cairo_set_line_width(cairo_t* cr, double width) {
  TAVO_CAIRO(cairo_set_line_width);
  if (forward != nullptr) forward(cr, width);
}
void cairo_identity_matrix(cairo_t* cr) {
  TAVO_CAIRO(cairo_identity_matrix);
  if (forward != nullptr) forward(cr);
}
void cairo_scale(cairo_t* cr, double sx, double sy) {
  TAVO_CAIRO(cairo_scale);
  if (forward != nullptr) forward(cr, sx, sy);
}
void cairo_translate(cairo_t* cr, double tx, double ty) {
  TAVO_CAIRO(cairo_translate);
  if (forward != nullptr) forward(cr, tx, ty);
}
void cairo_save(cairo_t* cr) {
  TAVO_CAIRO(cairo_save);
  if (forward != nullptr) forward(cr);
}
void cairo_restore(cairo_t* cr) {
  TAVO_CAIRO(cairo_restore);
  if (forward != nullptr) forward(cr);
}
void cairo_show_page(cairo_t* cr) {
  TAVO_CAIRO(cairo_show_page);
  if (forward != nullptr) forward(cr);
}
void cairo_rectangle(cairo_t* cr, double x, double y, double width, double height) {
  TAVO_CAIRO(cairo_rectangle);
  if (forward != nullptr) forward(cr, x, y, width, height);
}
void cairo_clip(cairo_t* cr) {
  TAVO_CAIRO(cairo_clip);
  if (forward != nullptr) forward(cr);
}
void cairo_move_to(cairo_t* cr, double x, double y) {
  TAVO_CAIRO(cairo_move_to);
  if (forward != nullptr) forward(cr, x, y);
}
void cairo_line_to(cairo_t* cr, double x, double y) {
  TAVO_CAIRO(cairo_line_to);
  if (forward != nullptr) forward(cr, x, y);
}
void cairo_stroke(cairo_t* cr) {
  TAVO_CAIRO(cairo_stroke);
  if (forward != nullptr) forward(cr);
}

}  // extern "C"
