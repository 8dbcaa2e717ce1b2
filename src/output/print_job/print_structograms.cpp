// A whole print job: the checks, the choice of what to print, opening the
// output, the reset and page sequences per type, and the error report.
#include <memory>

#include "model/strings.h"
#include "output/port_channel.h"
#include "output/print_job/print_job.h"
#include "output/print_job/print_job_errors.h"
#include "output/print_job/print_output_file.h"
#include "output/print_job/print_settings_range.h"
#include "output/print_job/text_factor_range.h"
#include "output/print_job/print_variants.h"
#include "platform/cp437.h"
#include "render/fonts/font_errors.h"
#include "render/fonts/font_file.h"
#include "render/layout/layout.h"
#include "ui/dialogs.h"

namespace tavo {

using namespace tavo::literals;

namespace {

// Takes a print job from its checks to the restored screen layout. Printer, settings, margins and
// the one-structogram rule are checked before a font is loaded or output opened, so a refusal
// there simply returns. Once the font is present there is no early return: cancelled, failed and
// finished jobs alike run to the end, where output state, font and layout are put back. Errors met
// while printing are collected through note_error, which keeps the first, and reported after the
// output is closed.
constexpr double kMillimetresPerInch = 25.4;

// Rounds to whole dots: 5 mm at a density of 300 is 59.06 and gives 59.
double dots(double mm, double density) { return round_half_even(mm / kMillimetresPerInch * density); }

// One margin that is too small is enough. The comparison is made after rounding and equality
// passes: with a device margin of 59 dots at density 300, a setting of 5 mm is accepted. Left and
// right use the horizontal density, top and bottom the vertical one.
bool margins_below_printer(const PrinterDefinition& d, const PrinterSettings& s) {
  return dots(s.margin_left_mm, d.density_full_horizontal) < d.margin_left ||
         dots(s.margin_right_mm, d.density_full_horizontal) < d.margin_right ||
         dots(s.margin_top_mm, d.density_full_vertical) < d.margin_top ||
         dots(s.margin_bottom_mm, d.density_full_vertical) < d.margin_bottom;
}

// Only the top-level chain is walked, with chosen_for_print deciding for each root; an empty
// program gives 0.
int count_chosen(const StructogramList& program, bool without_question, bool selected_only) {
  int n = 0;
  for (const TreeNode* root = program.first; root != nullptr; root = root->next) {
    if (chosen_for_print(root, without_question, selected_only)) ++n;
  }
  return n;
}

enum class Choice { kAll, kActive, kNothing };

// A job without questions returns before any dialog. For image files the dialog can only lead to
// the active structogram or to nothing, so kAll reaches them solely through that first return.
Choice choose(const PrintJob& job, bool without_question) {
  if (without_question) return Choice::kAll;
  if (is_image_file(job.printer.definition.printer_type)) {
    const int answer = message_box(
        1, "|Mit dem PCX- oder TIFF-Treiber|ist nur das jeweils aktive|Struktogramm druckbar!"_cp437, 1,
        "  Weiter| ABBRUCH");
    return answer == 1 ? Choice::kActive : Choice::kNothing;
  }
  const int answer = message_box(1,
                                 "|Für den Ausdruck stehen zwei|Alternativen zur Verfügung:| - Alle Struktogramme "
                                 "oder| - Nur das aktive Struktogramm"_cp437,
                                 3, "  Alles| Aktives| ABBRUCH");
  if (answer == 1) return Choice::kAll;
  return answer == 2 ? Choice::kActive : Choice::kNothing;
}

// SANS.CHR of the font directory, for a job that finds no font loaded.
bool load_job_font(PrintJob& job) {
  constexpr const char* kJobFont = "SANS.CHR";
  // A set hook replaces reading the file, and its failure is not reported here.
  if (job.hooks.load_font) return job.hooks.load_font(kJobFont) == kOk;
  const std::string font_file = job.directories.fonts_dir + kJobFont;
  if (read_font_file(job.font, font_file) == kOk) return true;
  report_error(kFontCannotOpen, font_file);
  return false;
}

void relayout_for_screen(PrintJob& job) {
  LayoutContext layout{job.font, job.text_size, job.system, job.settings};
  layout.page = page_geometry(job.printer.definition);
  layout.print_scale = job.settings.print_scale_setting;
  // An unset hook is not copied, so it cannot overwrite the one the layout context starts with.
  if (job.hooks.busy_cursor) layout.hooks.busy_cursor = job.hooks.busy_cursor;
  // The screen layout again: its failure leaves the last sizes.
  (void)layout_all_structograms(layout, job.program);
}

}  // namespace

void print_structograms(PrintJob& job, bool without_question, bool selected_only) {
  PrinterState& p = job.printer;
  const PrinterDefinition& d = p.definition;
  // note_error keeps the first error, so one left from an earlier job would hide those of this job
  // and stop its loops at once.
  job.error = kOk;
  if (d.printer_type == kNoPrinter || !d.printer_ready) {
    show_error_box("*********** FEHLER ***********|Es ist kein Drucker angemeldet!|Kein Ausdruck möglich!|Bitte "
                   "zuerst mit Doppelklick auf|das Druckersymbol in die Ein-|stellungen gehen!"_cp437);
    return;
  }
  if (ErrorCode code = check_print_settings(d, job.settings); code != kOk ||
      (code = check_text_factor(job.system)) != kOk) {
    // The text factor is checked only when the print settings passed, so exactly one code is
    // reported.
    report_error(code);
    return;
  }
  if (margins_below_printer(d, job.settings)) {
    show_error_box("*********** FEHLER ***********|Die Ränder des Dokuments stimmen|nicht mit den minimalen "
                   "Rändern|des Druckers überein!"_cp437);
    return;
  }
  // An image file holds one structogram: a job that would put several into
  // it is refused.
  if (without_question && is_image_file(d.printer_type) && count_chosen(job.program, true, selected_only) > 1) {
    show_error_box("|In der Bilder-Ausgabe können die|Struktogramme immer nur einzeln|ausgegeben werden!"_cp437);
    return;
  }
  // Remembered so that only a font loaded by this job is unloaded at the end; one that was there
  // before stays.
  const bool font_loaded_here = !job.font.loaded;
  if (font_loaded_here && !load_job_font(job)) return;
  // The job overwrites the print scale, and the PDF variant also the part window and object
  // counters.
  const OutputState saved_output = job.output;
  job.output.print_scale = job.settings.print_scale_setting;

  const Choice choice = choose(job, without_question);
  bool opened = false;
  if (choice != Choice::kNothing) opened = open_print_job_output(job);
  if (opened) {
    // The PDF file's pages: the job's canvas until the file is written.
    std::unique_ptr<VectorCanvas> pages;
    if (d.printer_type == kTypePdf) {
      pages = std::make_unique<VectorCanvas>(VectorFormat::kPdf, d.density_full_vertical);
      // A borrowed pointer: pages owns the canvas, and the drawing code reaches it through the
      // printer state.
      p.canvas = pages.get();
    }
    if (!p.channel.job_aborted && !writes_file_only(d.printer_type)) note_error(job, send(p.channel, d.reset_seq));
    p.page_top = static_cast<std::uint16_t>(dots(job.settings.margin_top_mm, d.density_full_vertical));
    // Equal positions mark the sheet as unused; sheet_in_use turns true once page_pos has moved
    // past page_top.
    p.page_pos = p.page_top;
    if (choice == Choice::kAll) {
      print_all(job, without_question, selected_only);
      if (d.printer_type == kTypeLaser || is_needle_printer(d.printer_type)) {
        note_error(job, send(p.channel, d.reset_seq));
      }
    } else if (TreeNode* root = job.program.active) {
      // A failed layout sets job.error, which keeps print_one from running on it.
      note_error(job, layout_for_print(job, root));
      const SymbolName* name = root->object ? root->object->name() : nullptr;
      bool several_sheets = false;
      if (job.error == kOk) several_sheets = print_one(job, root, name != nullptr ? name->view() : "");
      if (!is_image_file(d.printer_type)) {
        // When several sheets were completed, the raster and vector variants have already ejected
        // the last one, and another page end would follow it with an empty sheet.
        if (!several_sheets && sheet_in_use(p)) end_page(job);
        if (!is_plotting(d.printer_type) && d.printer_type != kTypePdf) note_error(job, send(p.channel, d.reset_seq));
      }
    }
    // What was drawn goes into the file, also after an abort; a job that
    // printed nothing leaves it empty.
    if (pages && pages->has_pages()) {
      std::string bytes;
      // The result is kept apart from job.error, which may already hold an abort: the pages drawn
      // so far are still sent if finishing them succeeds.
      const ErrorCode finished = pages->finish(bytes);
      note_error(job, finished);
      if (finished == kOk) note_error(job, send(p.channel, bytes));
    }
    // Must be cleared before pages goes out of scope and destroys the canvas.
    p.canvas = nullptr;
    close_print_job_output(job);
  }

  // An abort ends the job without an error message.
  if (job.error != kOk && job.error != kPrintAborted) report_error(job.error);
  job.output = saved_output;
  if (font_loaded_here) unload_font(job.font);
  relayout_for_screen(job);
}

}  // namespace tavo
