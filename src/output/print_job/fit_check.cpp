/*
 * Works out in printer dots whether a structogram fits between the margins, which scale makes it
 * fit and how far it moves to be centred. fit_page turns the printer and its settings into a
 * FitPage once; the calculations after it take that page with sizes in layout units and keep no
 * state.
 */
#include "output/print_job/fit_check.h"

#include <algorithm>
#include <string>

#include "model/strings.h"
#include "output/positioning.h"
#include "platform/cp437.h"

namespace tavo {

using namespace tavo::literals;

namespace {

constexpr double kMillimetresPerInch = 25.4;

double dots(double mm, double density) { return round_half_even(mm / kMillimetresPerInch * density); }

}  // namespace

FitPage fit_page(const PrinterDefinition& definition, const PrinterSettings& settings) {
  FitPage page;
  page.page_width = definition.page_width;
  page.page_height = definition.page_height;
  page.density = equalised_densities(definition).horizontal;
  page.margins_x = dots(settings.margin_left_mm + settings.margin_right_mm, page.density);
  // The vertical margins use the horizontal density too, which relies on the densities having been
  // equalised.
  page.margins_y = dots(settings.margin_top_mm + settings.margin_bottom_mm, page.density);
  return page;
}

bool fits_on_page(const FitPage& page, double scale, double width, double height) {
  const double w = round_half_even(scale * width);
  const double h = round_half_even(scale * height);
  return page.margins_x + w <= page.page_width && page.margins_y + h <= page.page_height;
}

double fitting_scale(const FitPage& page, double width, double height) {
  const double across = width > 0 ? (page.page_width - page.margins_x) / width : 0;
  const double down = height > 0 ? (page.page_height - page.margins_y) / height : 0;
  if (width <= 0) return std::max(down, 0.0);
  if (height <= 0) return std::max(across, 0.0);
  // With 1800 dots free for width 900 and 2700 for height 1800, the factors are 2.0 and 1.5, and
  // 1.5 is taken. Margins larger than the page would make a factor negative, hence the limit at 0.
  return std::max(std::min(across, down), 0.0);
}

double centring_mm(const FitPage& page, double scale, double width) {
  const double w = round_half_even(scale * width);
  const double room = page.page_width - page.margins_x;
  if (!(w < room) || page.density <= 0) return 0;
  // Room 1800, width 1200 and density 300 leave 300 dots on each side, which is 25.4 mm.
  return (room - w) / 2.0 / page.density * kMillimetresPerInch;
}

std::string fit_question_text(std::string_view name) {
  std::string text = "»"_cp437;
  text += name;
  text += "«|paßt nicht auf das Blatt!|Eine Vergrößerungsanpassung|ist möglich!"_cp437;
  return text;
}

}  // namespace tavo
