// libcairo is loaded when the first vector output draws, not when a program
// starts: cairo brings the X11 libraries with it, and tavo-cli, which starts
// hundreds of times from make and CI, must need no display library to run.
// The functions the canvas calls are defined here with cairo's own names and
// forward to the library; without it they draw nothing and creating a surface
// gives none, which the canvas reports as its failure (1185).
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include "platform/shared_library.h"

namespace {

// The library is loaded at the first call and the handle kept for the life of the process; a
// failed load is remembered too and not tried again. Symbols are looked up through this handle
// because the functions below bear the same names: a lookup that found one of them would make it
// call itself.
void* cairo_function(const char* name) {
  static void* const library = tavo::load_shared_library({"libcairo.so.2", "libcairo.so"});
  return tavo::shared_library_symbol(library, name);
}

}  // namespace

// The library's function NAME, looked up once.
#define TAVO_CAIRO(name) \
  static const auto forward = reinterpret_cast<decltype(&name)>(cairo_function(#name))

extern "C" {

// The pattern of all forwarders: the pointer takes its type from cairo's header and is looked up
// at the function's first call, found or not. Each function is looked up by itself, so a library
// that lacks one of them loses just that one. Cairo writes through `write` until the surface is
// finished, so `closure` must live that long.
cairo_surface_t* cairo_pdf_surface_create_for_stream(cairo_write_func_t write, void* closure, double width,
                                                     double height) {
  TAVO_CAIRO(cairo_pdf_surface_create_for_stream);
  return forward != nullptr ? forward(write, closure, width, height) : nullptr;
}
void cairo_pdf_surface_set_metadata(cairo_surface_t* surface, cairo_pdf_metadata_t metadata, const char* utf8) {
  TAVO_CAIRO(cairo_pdf_surface_set_metadata);
  if (forward != nullptr) forward(surface, metadata, utf8);
}
// Takes effect for the current page only if called before anything is drawn on it.
void cairo_pdf_surface_set_size(cairo_surface_t* surface, double width, double height) {
  TAVO_CAIRO(cairo_pdf_surface_set_size);
  if (forward != nullptr) forward(surface, width, height);
}
cairo_surface_t* cairo_svg_surface_create_for_stream(cairo_write_func_t write, void* closure, double width,
                                                     double height) {
  TAVO_CAIRO(cairo_svg_surface_create_for_stream);
  return forward != nullptr ? forward(write, closure, width, height) : nullptr;
}
// Cairo itself answers a failed creation with a surface in an error state, not with null. A caller
// must therefore test both: null for the missing function, the status for cairo's own failure.
cairo_surface_t* cairo_image_surface_create(cairo_format_t format, int width, int height) {
  TAVO_CAIRO(cairo_image_surface_create);
  return forward != nullptr ? forward(format, width, height) : nullptr;
}
// The surface has to be flushed before its pixels are read directly, or drawing still pending may
// be missing from them.
unsigned char* cairo_image_surface_get_data(cairo_surface_t* surface) {
  TAVO_CAIRO(cairo_image_surface_get_data);
  return forward != nullptr ? forward(surface) : nullptr;
}
// A width or height of 0 makes a loop over the pixels end at once, which fits the null data
// pointer given in the same case.
int cairo_image_surface_get_width(cairo_surface_t* surface) {
  TAVO_CAIRO(cairo_image_surface_get_width);
  return forward != nullptr ? forward(surface) : 0;
}
int cairo_image_surface_get_height(cairo_surface_t* surface) {
  TAVO_CAIRO(cairo_image_surface_get_height);
  return forward != nullptr ? forward(surface) : 0;
}
// The distance between two rows in bytes. It can be larger than the dots need, so rows must be
// stepped by it and not by the width.
int cairo_image_surface_get_stride(cairo_surface_t* surface) {
  TAVO_CAIRO(cairo_image_surface_get_stride);
  return forward != nullptr ? forward(surface) : 0;
}
// The fallback 0 equals cairo's root of the outline, so a caller may pass it on as the parent of
// further entries.
int cairo_pdf_surface_add_outline(cairo_surface_t* surface, int parent_id, const char* utf8, const char* link_attribs,
                                  cairo_pdf_outline_flags_t flags) {
  TAVO_CAIRO(cairo_pdf_surface_add_outline);
  return forward != nullptr ? forward(surface, parent_id, utf8, link_attribs, flags) : 0;
}
// The fallback has to be an error: 0 would be CAIRO_STATUS_SUCCESS and make a missing library look
// like finished output.
cairo_status_t cairo_surface_status(cairo_surface_t* surface) {
  TAVO_CAIRO(cairo_surface_status);
  return forward != nullptr ? forward(surface) : CAIRO_STATUS_NULL_POINTER;
}
void cairo_surface_flush(cairo_surface_t* surface) {
  TAVO_CAIRO(cairo_surface_flush);
  if (forward != nullptr) forward(surface);
}
// Writes what is still outstanding through the stream's callback, so an error in writing can show
// up in the status only after this call.
void cairo_surface_finish(cairo_surface_t* surface) {
  TAVO_CAIRO(cairo_surface_finish);
  if (forward != nullptr) forward(surface);
}
// Gives up one reference; a surface not yet finished is finished when the last one goes, and its
// callback can still be called then.
void cairo_surface_destroy(cairo_surface_t* surface) {
  TAVO_CAIRO(cairo_surface_destroy);
  if (forward != nullptr) forward(surface);
}
// The context holds its own reference to the surface, so the caller still has to destroy both.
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
// Drops every scale and translation set so far, so it has to come before the ones meant to last.
void cairo_identity_matrix(cairo_t* cr) {
  TAVO_CAIRO(cairo_identity_matrix);
  if (forward != nullptr) forward(cr);
}
void cairo_scale(cairo_t* cr, double sx, double sy) {
  TAVO_CAIRO(cairo_scale);
  if (forward != nullptr) forward(cr, sx, sy);
}
// The shift is measured in the units in force: after a scale by 2, a translation by 3 moves the
// drawing 6 units of the surface.
void cairo_translate(cairo_t* cr, double tx, double ty) {
  TAVO_CAIRO(cairo_translate);
  if (forward != nullptr) forward(cr, tx, ty);
}
// Each save needs its restore; the pair also brackets a clip, which can otherwise only be
// narrowed.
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
// Uses up the current path, so the same rectangle is not stroked afterwards.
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
// Clears the path after drawing it; lines for the next stroke must be added anew.
void cairo_stroke(cairo_t* cr) {
  TAVO_CAIRO(cairo_stroke);
  if (forward != nullptr) forward(cr);
}

void cairo_set_source_surface(cairo_t* cr, cairo_surface_t* surface, double x, double y) {
  TAVO_CAIRO(cairo_set_source_surface);
  if (forward != nullptr) forward(cr, surface, x, y);
}
// Null extents are valid and make the recording unbounded.
cairo_surface_t* cairo_recording_surface_create(cairo_content_t content, const cairo_rectangle_t* extents) {
  TAVO_CAIRO(cairo_recording_surface_create);
  return forward != nullptr ? forward(content, extents) : nullptr;
}
cairo_font_face_t* cairo_user_font_face_create(void) {
  TAVO_CAIRO(cairo_user_font_face_create);
  return forward != nullptr ? forward() : nullptr;
}
// The callbacks must be set before the face is first used, since cairo refuses changes once a
// scaled font has been made from it; create_glyph_font sets both before it returns the face.
void cairo_user_font_face_set_render_glyph_func(cairo_font_face_t* font_face,
                                                cairo_user_scaled_font_render_glyph_func_t render_glyph_func) {
  TAVO_CAIRO(cairo_user_font_face_set_render_glyph_func);
  if (forward != nullptr) forward(font_face, render_glyph_func);
}
void cairo_user_font_face_set_init_func(cairo_font_face_t* font_face, cairo_user_scaled_font_init_func_t init_func) {
  TAVO_CAIRO(cairo_user_font_face_set_init_func);
  if (forward != nullptr) forward(font_face, init_func);
}
// The entry is found by the address of `key`, not its content, so setting and reading must use the
// same object. With a null `destroy`, as in create_glyph_font, the data stays the caller's and
// must outlive the face.
cairo_status_t cairo_font_face_set_user_data(cairo_font_face_t* font_face, const cairo_user_data_key_t* key,
                                             void* user_data, cairo_destroy_func_t destroy) {
  TAVO_CAIRO(cairo_font_face_set_user_data);
  return forward != nullptr ? forward(font_face, key, user_data, destroy) : CAIRO_STATUS_NULL_POINTER;
}
void* cairo_font_face_get_user_data(cairo_font_face_t* font_face, const cairo_user_data_key_t* key) {
  TAVO_CAIRO(cairo_font_face_get_user_data);
  return forward != nullptr ? forward(font_face, key) : nullptr;
}
void cairo_font_face_destroy(cairo_font_face_t* font_face) {
  TAVO_CAIRO(cairo_font_face_destroy);
  if (forward != nullptr) forward(font_face);
}
// The face is borrowed from the scaled font, so the caller must not destroy it.
cairo_font_face_t* cairo_scaled_font_get_font_face(cairo_scaled_font_t* scaled_font) {
  TAVO_CAIRO(cairo_scaled_font_get_font_face);
  return forward != nullptr ? forward(scaled_font) : nullptr;
}
void cairo_set_font_face(cairo_t* cr, cairo_font_face_t* font_face) {
  TAVO_CAIRO(cairo_set_font_face);
  if (forward != nullptr) forward(cr, font_face);
}
// Replaces the whole font matrix with a plain scale, so calling it after cairo_set_font_matrix
// loses a turned text's direction.
void cairo_set_font_size(cairo_t* cr, double size) {
  TAVO_CAIRO(cairo_set_font_size);
  if (forward != nullptr) forward(cr, size);
}
void cairo_set_antialias(cairo_t* cr, cairo_antialias_t antialias) {
  TAVO_CAIRO(cairo_set_antialias);
  if (forward != nullptr) forward(cr, antialias);
}
void cairo_set_font_matrix(cairo_t* cr, const cairo_matrix_t* matrix) {
  TAVO_CAIRO(cairo_set_font_matrix);
  if (forward != nullptr) forward(cr, matrix);
}
// Without the function font_matrix is left as it was. render_glyph can pass an unset matrix
// because it runs only when cairo calls it.
void cairo_scaled_font_get_font_matrix(cairo_scaled_font_t* scaled_font, cairo_matrix_t* font_matrix) {
  TAVO_CAIRO(cairo_scaled_font_get_font_matrix);
  if (forward != nullptr) forward(scaled_font, font_matrix);
}
// Plain arithmetic, the same without the library.
void cairo_matrix_init(cairo_matrix_t* matrix, double xx, double yx, double xy, double yy, double x0, double y0) {
  *matrix = cairo_matrix_t{xx, yx, xy, yy, x0, y0};
}
cairo_font_options_t* cairo_font_options_create(void) {
  TAVO_CAIRO(cairo_font_options_create);
  return forward != nullptr ? forward() : nullptr;
}
void cairo_font_options_destroy(cairo_font_options_t* options) {
  TAVO_CAIRO(cairo_font_options_destroy);
  if (forward != nullptr) forward(options);
}
void cairo_font_options_set_hint_style(cairo_font_options_t* options, cairo_hint_style_t hint_style) {
  TAVO_CAIRO(cairo_font_options_set_hint_style);
  if (forward != nullptr) forward(options, hint_style);
}
void cairo_font_options_set_hint_metrics(cairo_font_options_t* options, cairo_hint_metrics_t hint_metrics) {
  TAVO_CAIRO(cairo_font_options_set_hint_metrics);
  if (forward != nullptr) forward(options, hint_metrics);
}
// Cairo copies the options, so they may be changed or destroyed right after the call.
void cairo_set_font_options(cairo_t* cr, const cairo_font_options_t* options) {
  TAVO_CAIRO(cairo_set_font_options);
  if (forward != nullptr) forward(cr, options);
}
// The clusters tie the glyphs to the text, which lets a PDF be searched. Their bytes must add up
// to utf8_len and their glyphs to num_glyphs, or cairo puts the context into an error state.
void cairo_show_text_glyphs(cairo_t* cr, const char* utf8, int utf8_len, const cairo_glyph_t* glyphs, int num_glyphs,
                            const cairo_text_cluster_t* clusters, int num_clusters,
                            cairo_text_cluster_flags_t cluster_flags) {
  TAVO_CAIRO(cairo_show_text_glyphs);
  if (forward != nullptr) forward(cr, utf8, utf8_len, glyphs, num_glyphs, clusters, num_clusters, cluster_flags);
}

}  // extern "C"
