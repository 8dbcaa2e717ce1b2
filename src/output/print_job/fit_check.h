#pragma once
// Deciding the print scale of one structogram: whether it fits on the
// sheet, the fitting of the five fit modes and the centring between the
// margins. Pure logic; the question of "Bei Bedarf fragen" is asked by the
// caller's fit_check.
#include <cstdint>
#include <string_view>

#include "config/printer_settings.h"
#include "output/printer_definition.h"

namespace tavo {

// The sheet as the fitting sees it, in dots at the equalised horizontal
// density d.
struct FitPage {
  double page_width = 0;
  double page_height = 0;
  double density = 0;    // d
  double margins_x = 0;  // rounded((left + right) mm / 25.4 x d)
  double margins_y = 0;  // rounded((top + bottom) mm / 25.4 x d)
};
FitPage fit_page(const PrinterDefinition& definition, const PrinterSettings& settings);

// mx + rounded(scale x width) > page width or my + rounded(scale x height)
// > page height. Sizes in layout units, already exchanged when rotated.
bool fits_on_page(const FitPage& page, double scale, double width, double height);

// The larger scale at which the structogram fills the printable area in
// one direction and stays inside it in the other.
double fitting_scale(const FitPage& page, double width, double height);

// Millimetres added to the left margin to centre a structogram of `width`
// layout units between the margins at `scale`; 0 when it is not narrower.
double centring_mm(const FitPage& page, double scale, double width);

enum class FitAnswer { kAbort = 1, kKeep = 2, kFit = 3 };

struct ScaleDecision {
  bool skip = false;          // not printed ("ABBRUCH" of the question)
  bool asked = false;         // the question was needed
  double scale = 0;
  double extra_left_mm = 0;   // the centring
};

// The scale for a structogram of width x height layout units (exchanged
// when rotated) with the fit mode of `settings`, starting from `scale`.
// `ask` answers the question of FRAGE when the structogram does not fit
// (it is not called otherwise).
template <class Ask>
ScaleDecision decide_print_scale(const FitPage& page, FitMode mode, double scale, double width, double height,
                                 bool centred, Ask&& ask) {
  ScaleDecision d;
  d.scale = mode == FitMode::IMMER ? 1.0 : scale;
  const bool fits = fits_on_page(page, d.scale, width, height);
  bool fit = mode == FitMode::IMMER || (mode == FitMode::AUTO && !fits);
  if (mode == FitMode::FRAGE && !fits) {
    d.asked = true;
    const FitAnswer answer = ask();
    if (answer == FitAnswer::kAbort) {
      d.skip = true;
      return d;
    }
    fit = answer == FitAnswer::kFit;
  }
  if (fit) d.scale = fitting_scale(page, width, height);
  // Centring follows the scale in force, so that a structogram made smaller
  // to fit its height stays in the middle; IMMER fills the sheet instead.
  if (centred && mode != FitMode::IMMER) d.extra_left_mm = centring_mm(page, d.scale, width);
  return d;
}

// The question of FRAGE: "»NAME«|paßt nicht auf das Blatt!|...".
std::string fit_question_text(std::string_view name);

}  // namespace tavo
