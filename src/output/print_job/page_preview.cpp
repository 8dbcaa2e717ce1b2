/*
 * Shows the active structogram on a reduced picture of the sheet and lets the user centre it, turn
 * it or page to its neighbours. page_preview() checks the settings, then run() draws the sheet
 * once and loops: draw_contents() after a change, then a wait for a click or key. draw_contents()
 * takes its scale from decide_print_scale() and draws through the plot output. The scroll position
 * and the print image switch are shared state that run() changes for the preview and restores
 * after its loop. print_dimensions_text() stands apart and needs no open preview.
 */
#include "output/print_job/page_preview.h"

#include <algorithm>
#include <cmath>

#include "model/strings.h"
#include "output/positioning.h"
#include "output/print_job/fit_check.h"
#include "output/print_job/preview_geometry.h"
#include "output/print_job/print_job.h"
#include "output/print_job/print_settings_range.h"
#include "output/print_job/text_factor_range.h"
#include "output/plot_output/plot_output.h"
#include "platform/cp437.h"
#include "render/drawing/structogram_drawing.h"
#include "render/layout/layout.h"
#include "render/primitives/primitives.h"
#include "render/window/icons.h"
#include "ui/dialogs.h"
#include "ui/events/mouse.h"
#include "ui/events/waits.h"

namespace tavo {

using namespace tavo::literals;

namespace {

constexpr int kIconField = 32;
constexpr int kKeyEscape = -27;
constexpr int kKeyPageUp = -(1000 + 73);
constexpr int kKeyPageDown = -(1000 + 81);
constexpr int kMarginColour = 15;

// The clamp keeps the conversion to int in range; halves go to the even neighbour, so 2.5 gives 2
// and 3.5 gives 4.
int nearest(double v) { return static_cast<int>(round_half_even(std::clamp(v, -1e6, 1e6))); }

bool right_button(int kind) { return kind == 1 || kind == 4 || kind == 7 || kind == 10; }

RootPart* root_part(TreeNode* root) { return root != nullptr && root->object ? root->object->root() : nullptr; }

class Preview {
 public:
  explicit Preview(PagePreview& p) : p_(p), out_(p.ui.out), g_(*p.ui.out.platform) {}
  void run();

 private:
  PreviewArea area() const { return {p_.metrics.work_x, p_.metrics.work_y, p_.metrics.work_w, p_.metrics.work_h}; }
  LayoutContext layout_context() {
    LayoutContext layout{p_.font, p_.text_size, p_.settings, p_.printer_settings};
    layout.page = page_geometry(p_.printer.definition);
    layout.print_scale = p_.printer_settings.print_scale_setting;
    return layout;
  }
  void fill(int x, int y, int w, int h, int colour) {
    set_fill_style(g_, kSolidFill, colour);
    // bar() includes both corners, so 32 pixels from x = 10 end at 41.
    bar(g_, x, y, x + w - 1, y + h - 1);
  }
  void define_fields();
  void draw_page();
  void draw_contents();
  void draw_icon_at(int field, PreviewIcon icon, bool shown);
  void margin_lines(int top_offset);

  PagePreview& p_;
  GraphicsOutput& out_;
  Graphics& g_;
  FieldTable fields_;
  PreviewGeometry geo_;
  // Dots per inch: page sizes divided by it are inches. run() sets it before the first drawing,
  // which divides by it.
  double resolution_ = 0;
};

// The numbers given here are the codes run() receives: 1 centring, 2 turning, 3 previous, 4 next.
// Field 5 spans the whole screen, so that a right click beside the icons has a positive code too
// and ends the preview.
void Preview::define_fields() {
  const int x = p_.metrics.work_x + 10;
  const int y = p_.metrics.work_y;
  const int h = p_.metrics.work_h;
  define_field(fields_, 1, x, y + 10, kIconField, kIconField);
  define_field(fields_, 2, x, y + 50, kIconField, kIconField);
  define_field(fields_, 3, x, y + h - 80, kIconField, kIconField);
  define_field(fields_, 4, x, y + h - 40, kIconField, kIconField);
  define_field(fields_, 5, 0, 0, p_.metrics.screen_max_x + 1, p_.metrics.screen_max_y + 1);
  end_fields(fields_, 6);
}

void Preview::draw_page() {
  const Settings& s = p_.settings;
  const PrinterDefinition& d = p_.printer.definition;
  set_view_port(out_, 0, 0, p_.metrics.screen_max_x, p_.metrics.screen_max_y, true);
  set_draw_colour(out_, s.work_fg);
  set_line_style(g_, kSolidLn, 0xFFFF, kNormWidth);
  rectangle(g_, geo_.u, geo_.v, geo_.u + geo_.l, geo_.v + geo_.t);
  for (int i = 1; i <= 3; ++i) {
    line(out_, geo_.u + geo_.l + i, geo_.v + 3, geo_.u + geo_.l + i, geo_.v + geo_.t + 3);
    line(out_, geo_.u + 3, geo_.v + geo_.t + i, geo_.u + geo_.l + 3, geo_.v + geo_.t + i);
  }
  const bool inch = p_.printer_settings.inch_display;
  const std::string width = " " + preview_length(d.page_width / resolution_, inch);
  const std::string height = " " + preview_length(d.page_height / resolution_, inch);
  set_text_background(out_, kTextBackgroundNone);
  set_text_style(out_, 0, kHorizDir, 1);
  // Characters are 8 pixels wide at this size: six of them on a sheet 200 pixels wide start (200 -
  // 48) / 2 = 76 pixels in.
  text_out(out_, geo_.u + (geo_.l - 8 * static_cast<int>(width.size())) / 2, geo_.v - 10, width);
  set_text_style(out_, 0, kVertDir, 1);
  text_out(out_, geo_.u - 13, geo_.v + (geo_.t - 8 * static_cast<int>(height.size())) / 2, height);
  set_text_style(out_, 0, kHorizDir, 1);
}

void Preview::draw_icon_at(int field, PreviewIcon icon, bool shown) {
  const IconField& f = fields_.entries[static_cast<std::size_t>(field)];
  // Clears the field even when nothing is shown, which removes the arrow on reaching the first or
  // last structogram.
  fill(f.x, f.y, kIconField, kIconField, p_.settings.work_bg);
  if (shown) draw_mono_icon(out_, preview_icon(icon), f.x, f.y, p_.settings.work_fg);
}

void Preview::margin_lines(int top_offset) {
  const PrinterSettings& ps = p_.printer_settings;
  set_line_style(g_, kDottedLn, 0xFFFF, kNormWidth);
  // Exclusive-or drawing leaves the structogram visible beneath the lines. The mode stays in force
  // until set back, so copy mode and solid lines are restored at the end.
  set_write_mode(g_, kXorPut);
  set_draw_colour(out_, kMarginColour);
  const int left = geo_.u + nearest(ps.margin_left_mm / 25.4 * geo_.sx);
  const int right = geo_.u + geo_.l - nearest(ps.margin_right_mm / 25.4 * geo_.sx);
  const int top = geo_.v + top_offset;
  const int bottom = geo_.v + geo_.t - nearest(ps.margin_bottom_mm / 25.4 * geo_.sy);
  line(out_, left, geo_.v - 5, left, geo_.v + geo_.t + 5);
  line(out_, right, geo_.v - 5, right, geo_.v + geo_.t + 5);
  line(out_, geo_.u - 4, top, geo_.u + geo_.l + 4, top);
  line(out_, geo_.u - 4, bottom, geo_.u + geo_.l + 4, bottom);
  set_write_mode(g_, kCopyPut);
  set_line_style(g_, kSolidLn, 0xFFFF, kNormWidth);
}

void Preview::draw_contents() {
  TreeNode* root = p_.program.active;
  RootPart* part = root_part(root);
  if (part == nullptr) return;
  StructObject& o = *root->object;
  const Settings& s = p_.settings;
  const PrinterSettings& ps = p_.printer_settings;
  // In this mode the layout is made again at every redraw, before the sizes are read below, so
  // that turning or paging is taken into account.
  if (ps.fit_mode == FitMode::BLATT) {
    LayoutContext layout = layout_context();
    // A layout failure leaves the last sizes, which the preview shows.
    (void)layout_structogram(layout, root, false);
  }
  set_view_port(out_, 0, 0, p_.metrics.screen_max_x, p_.metrics.screen_max_y, true);
  fill(geo_.u + 1, geo_.v + 1, geo_.l - 1, geo_.t - 1, s.work_bg);
  fill(p_.metrics.work_x + 2, p_.metrics.work_y + 2, p_.metrics.work_w - 4, 12, s.work_bg);
  const std::string name = o.name() != nullptr ? o.name()->str() : std::string{};
  set_draw_colour(out_, s.work_fg);
  set_text_style(out_, 0, kHorizDir, 1);
  text_out(out_, p_.metrics.work_x + (p_.metrics.work_w - 8 * static_cast<int>(name.size())) / 2,
           p_.metrics.work_y + 4, name);

  draw_icon_at(3, PreviewIcon::kPrevious, root->previous != nullptr);
  draw_icon_at(4, PreviewIcon::kNext, root->next != nullptr);
  draw_icon_at(1, part->centred ? PreviewIcon::kCentred : PreviewIcon::kLeftAligned, true);
  draw_icon_at(2, part->turned ? PreviewIcon::kTurned : PreviewIcon::kNormal, true);

  // The scale the print job would take, without its question.
  const double w = part->turned ? o.overall.h_s : o.overall.w_s;
  // Sizes are exchanged when turned, as decide_print_scale() expects: 300 x 200 units count as 200
  // x 300.
  const double h = part->turned ? o.overall.w_s : o.overall.h_s;
  const FitPage page = fit_page(p_.printer.definition, ps);
  // kKeep answers the question silently, so the scale stays and the structogram is never skipped.
  // Centring is passed as false because it is worked out in pixels below.
  const ScaleDecision decision = decide_print_scale(page, ps.fit_mode, p_.output.print_scale, w, h, false,
                                                    [] { return FitAnswer::kKeep; });
  p_.output.print_scale = decision.scale;
  const double scale = decision.scale;

  int left = nearest(ps.margin_left_mm / 25.4 * geo_.sx);
  if (part->centred) {
    // Free width in inches after margins and structogram. A page of 8 inches with two margins of
    // 25.4 mm and a structogram of 4 inches leaves 2, so the left edge moves by 1 inch. If the
    // structogram is too wide, the room is negative and the test below keeps the left margin.
    const double room = p_.printer.definition.page_width / resolution_ -
                        (ps.margin_left_mm + ps.margin_right_mm) / 25.4 - w * scale / resolution_;
    const int centred = left + nearest(room / 2 * geo_.sx);
    if (centred >= left) left = centred;
  }
  // A negative top margin would start the viewport above the sheet; margin_lines() gets the same
  // value, so line and drawing agree.
  const int top = std::max(0, nearest(ps.margin_top_mm / 25.4 * geo_.sy));

  // Plotting starts at the viewport's corner, hence the origins of 0, and is clipped at the
  // sheet's right and bottom edges.
  set_view_port(out_, geo_.u + left, geo_.v + top, geo_.u + geo_.l, geo_.v + geo_.t, true);
  p_.output.output_mode = OutputTarget::kPagePreview;
  p_.output.origin_x = 0;
  p_.output.origin_y = 0;
  PlotOutput lines(p_.output, out_, p_.printer, p_.printer_settings, p_.settings);
  lines.preview = PreviewScale{geo_.sx, geo_.sy, o.overall.w_s};
  DrawContext context{out_, p_.font, p_.text_size, p_.settings, p_.printer_settings, p_.output, lines};
  // Page dots over dots per unit: 2400 at scale 4 give 600 units. A scale of 0 gives an empty view
  // instead of a division by zero.
  const int view_w = scale > 0 ? static_cast<int>(p_.printer.definition.page_width / scale) : 0;
  const int view_h = scale > 0 ? static_cast<int>(p_.printer.definition.page_height / scale) : 0;
  bool aborted = false;
  (void)output_structogram(context, root, view_w, view_h, aborted);  // the preview shows what was drawn
  // margin_lines() uses screen coordinates, so the full viewport must be back first.
  set_view_port(out_, 0, 0, p_.metrics.screen_max_x, p_.metrics.screen_max_y, true);
  margin_lines(top);

  WindowCanvas canvas{out_, p_.metrics, p_.settings};
  show_dimensions(canvas, print_dimensions_text(p_.printer.definition, root, scale, ps.inch_display));
}

void Preview::run() {
  const PrinterDefinition& d = p_.printer.definition;
  if (d.printer_type == kNoPrinter || !d.printer_ready) {
    message_box(5,
                "Ohne einen Druckertreiber ist|die Seitenansicht nicht mög-|lich!|Gehen Sie bitte mit Doppelklick|"
                "auf das Druckersymbol in die|Druckereinstellungen!"_cp437,
                1, "    OK");
    return;
  }
  define_fields();
  resolution_ = d.density_full_vertical;
  WindowCanvas canvas{out_, p_.metrics, p_.settings};
  mouse_hide(p_.ui);
  mark_icons(canvas);
  const int saved_x = p_.scroll_x;
  const int saved_y = p_.scroll_y;
  p_.scroll_x = 0;
  p_.scroll_y = 0;
  const OutputTarget saved_mode = p_.output.output_mode;
  set_view_port(out_, 0, 0, p_.metrics.screen_max_x, p_.metrics.screen_max_y, true);
  fill(p_.metrics.work_x, p_.metrics.work_y, p_.metrics.work_w, p_.metrics.work_h, p_.settings.work_bg);
  p_.output.output_mode = OutputTarget::kPagePreview;
  const bool print_image_was_off = p_.settings.print_image_off;
  // The preview needs sizes from a layout with the print image on. The switch is therefore turned
  // for its duration and the structograms are laid out again; the end of this method does the
  // reverse.
  if (print_image_was_off) {
    p_.settings.print_image_off = false;
    LayoutContext layout = layout_context();
    // A layout failure leaves the last sizes, which the preview shows.
    (void)layout_all_structograms(layout, p_.program);
  }
  int xa = 10000;
  int ya = 10000;
  get_aspect_ratio(g_, xa, ya);
  geo_ = preview_geometry(area(), d.page_width, d.page_height, resolution_, xa, ya);
  draw_page();

  bool changed = true;
  for (;;) {
    if (changed) draw_contents();
    changed = false;
    // The pointer is shown only during the wait, so drawing does not run over it.
    mouse_show(p_.ui);
    const FieldEvent event = wait_event(p_.ui, fields_, kNoTimeLimit);
    mouse_hide(p_.ui);
    if (event.code > 0 && right_button(event.kind)) break;
    if (event.code == kKeyEscape) break;
    TreeNode* root = p_.program.active;
    RootPart* part = root_part(root);
    if (part == nullptr) break;
    if (event.code == 1 || event.code == 2) {
      if (event.code == 1) {
        part->centred = !part->centred;
      } else {
        part->turned = !part->turned;
      }
      // Centring and turning are stored in the structogram itself, so changing them modifies the
      // program.
      mark_modified(p_.program);
      changed = true;
    } else if ((event.code == 3 || event.code == kKeyPageUp) && root->previous != nullptr) {
      if (p_.make_active) p_.make_active(root->previous); else p_.program.active = root->previous;
      changed = true;
    } else if ((event.code == 4 || event.code == kKeyPageDown) && root->next != nullptr) {
      if (p_.make_active) p_.make_active(root->next); else p_.program.active = root->next;
      changed = true;
    }
    // draw_contents() overwrote the scale with its decision; without this reset a structogram
    // shrunk to fit would pass its scale on to the next.
    if (changed) p_.output.print_scale = p_.printer_settings.print_scale_setting;
  }

  // A saved mode that was already the preview would stay in force after leaving, so it becomes the
  // screen.
  p_.output.output_mode = saved_mode == OutputTarget::kPagePreview ? OutputTarget::kScreen : saved_mode;
  if (p_.redraw_all != nullptr) *p_.redraw_all = true;
  if (print_image_was_off) {
    p_.settings.print_image_off = true;
    LayoutContext layout = layout_context();
    // A layout failure leaves the last sizes, which the preview shows.
    (void)layout_all_structograms(layout, p_.program);
  }
  p_.scroll_x = saved_x;
  p_.scroll_y = saved_y;
  mark_icons(canvas);
  mouse_show(p_.ui);
}

}  // namespace

void page_preview(PagePreview& preview) {
  if (ErrorCode code = check_print_settings(preview.printer.definition, preview.printer_settings);
      code != kOk || (code = check_text_factor(preview.settings)) != kOk) {
    report_error(code);
    return;
  }
  Preview run(preview);
  run.run();
}

std::string print_dimensions_text(const PrinterDefinition& d, const TreeNode* root, double print_scale,
                                  bool inch_display) {
  // Without a root the sizes keep their defaults, so a null `root` is allowed here.
  DimensionsInput in;
  in.printer = d.printer_type != kNoPrinter && d.printer_ready;
  if (root != nullptr && root->object) {
    in.w_p = root->object->overall.w_p;
    in.h_p = root->object->overall.h_p;
    if (const RootPart* part = root->object->root()) in.turned = part->turned;
  }
  in.print_scale = print_scale;
  in.horizontal_dpi = d.density_full_horizontal;
  in.vertical_dpi = d.density_full_vertical;
  in.inch = inch_display;
  return dimensions_text(in);
}

}  // namespace tavo
