// Going through the structogram list: the question before each one, the
// page ejects of one structogram per page, and the signal at the end.
#include "output/positioning.h"
#include "output/print_job/fit_check.h"
#include "output/print_job/print_job.h"
#include "output/print_job/print_variants.h"
#include "platform/cp437.h"
#include "render/layout/layout.h"
#include "ui/dialogs.h"

namespace tavo {

using namespace tavo::literals;

namespace {

std::string name_of(const TreeNode* root) {
  // A missing root, object or symbol name gives an empty string, so callers can put the result
  // into a question text without checking.
  if (root == nullptr || !root->object) return {};
  const SymbolName* name = root->object->name();
  return name != nullptr ? name->str() : std::string{};
}

}  // namespace

PageGeometry page_geometry(const PrinterDefinition& definition) {
  PageGeometry page;
  // A page counts as present only when a printer type is chosen and its definition is ready;
  // either one alone is not enough.
  page.present = definition.printer_type != kNoPrinter && definition.printer_ready;
  page.page_width = definition.page_width;
  page.horizontal_dpi = equalised_densities(definition).horizontal;
  return page;
}

bool chosen_for_print(const TreeNode* root, bool without_question, bool selected_only) {
  // The selection filters only when both flags are set: with (false, true) every structogram
  // passes, selected or not.
  if (!selected_only || !without_question) return true;
  const RootPart* part = root != nullptr && root->object ? root->object->root() : nullptr;
  return part != nullptr && part->selected;
}

bool fit_check(PrintJob& job, TreeNode* root, std::string_view name, double layout_width, double layout_height) {
  const RootPart* part = root != nullptr && root->object ? root->object->root() : nullptr;
  const bool centred = part != nullptr && part->centred;
  const FitPage page = fit_page(job.printer.definition, job.settings);
  // The lambda runs only if the decision needs the user. Button 1 skips the structogram, button 3
  // fits it, and any other answer keeps the size.
  const ScaleDecision decision =
      decide_print_scale(page, job.settings.fit_mode, job.output.print_scale, layout_width, layout_height, centred,
                         [&] {
                           const int answer = message_box(2, fit_question_text(name), 2, " ABBRUCH|So lassen|Anpassung");
                           if (answer == 1) return FitAnswer::kAbort;
                           return answer == 3 ? FitAnswer::kFit : FitAnswer::kKeep;
                         });
  // Leaves before anything is stored, so a skipped structogram changes neither the print scale nor
  // the margin.
  if (decision.skip) return true;
  job.output.print_scale = decision.scale;
  if (decision.extra_left_mm > 0) {
    job.settings.margin_left_mm += decision.extra_left_mm;
    // The left offset is derived from the margin and has to follow it: a margin of 10 mm with 5 mm
    // extra gives an offset computed from 15 mm.
    job.printer.left_offset = compute_left_offset(job.printer.definition, job.settings.margin_left_mm);
  }
  return false;
}

ErrorCode layout_for_print(PrintJob& job, TreeNode* root) {
  // Works on a copy, so switching the print image on here does not reach the job's own system
  // settings.
  Settings print_image = job.system;
  print_image.print_image_off = false;
  LayoutContext layout{job.font, job.text_size, print_image, job.settings};
  layout.page = page_geometry(job.printer.definition);
  // Takes the scale from the settings, not output.print_scale, which fit_check may have changed
  // for an earlier structogram.
  layout.print_scale = job.settings.print_scale_setting;
  return layout_structogram(layout, root, true);
}

bool print_all(PrintJob& job, bool without_question, bool selected_only) {
  bool last = false;
  for (TreeNode* root = job.program.first; root != nullptr; root = root->next) {
    if (job.printer.channel.job_aborted || job.error != kOk) break;
    if (!chosen_for_print(root, without_question, selected_only)) continue;
    if (const RootPart* part = root->object ? root->object->root() : nullptr) {
      job.output.rotated = part->turned;
      job.output.centred = part->centred;
    }
    // Laid out before the question, because the size field shown with it describes this layout.
    note_error(job, layout_for_print(job, root));
    if (job.error != kOk) break;
    const std::string name = name_of(root);
    if (job.system.confirm_print_each) {
      // The question points at the status line: it shows this one's size.
      if (job.hooks.show_dimensions) job.hooks.show_dimensions(root);
      if (job.system.melody_after_work) dialogs().request_sound(BoxSound::kAttention);
      const std::string text = "Ausdruck des nächsten|Struktogramms:|>"_cp437 + name +
                               "<||Ausmaße siehe unterer Fenster-|rand..."_cp437;
      const int answer = message_box(7, text, 1, "    OK| Nächstes| ABBRUCH"_cp437);
      // Passing over one leaves `last` as the previous printout set it, so a sheet still in use is
      // ejected later.
      if (answer == 2) continue;
      if (answer == 3) {
        job.printer.channel.job_aborted = true;
        // Leaves only the loop; the steps after it still run.
        break;
      }
    }
    last = print_one(job, root, name);
    // A structogram skipped at the fitting question leaves the sheet empty:
    // no page for it.
    if (job.settings.one_per_page && !last && sheet_in_use(job.printer)) {
      eject_sheet(job);
      last = true;  // the page counts as ejected
    }
  }
  if (job.system.confirm_print_each && job.hooks.show_dimensions) job.hooks.show_dimensions(nullptr);
  // A sheet that holds something is ejected; an empty one is not.
  if (!last && sheet_in_use(job.printer)) eject_sheet(job);
  dialogs().play_sound(BoxSound::kAttention);
  // The eject after the loop does not change `last`: false can also mean that the sheet was
  // ejected there, or that nothing was printed.
  return last;
}

}  // namespace tavo
