/*
 * Widens a root to the printable page width, converting between printer dots and layout units with
 * the print scale.
 */
#include "render/layout/page_widening.h"

#include <cmath>

#include "render/layout/layout_math.h"

namespace tavo {

using namespace layout;

void widen_to_page(const LayoutContext& context, StructObject& root, ErrorCode& error) {
  const PageGeometry& page = context.page;
  const double scale = context.print_scale;
  // Written as !(scale > 0) so that a scale that is no number is turned away too, before the
  // division below.
  if (!page.present || !(scale > 0) || std::isinf(scale)) return;
  const double margin_mm = context.printer.margin_left_mm + context.printer.margin_right_mm;
  const Length margin = nearest(margin_mm / 25.4 * page.horizontal_dpi);
  const Length available = static_cast<Length>(page.page_width) - margin;
  const RootPart* part = root.root();
  const bool turned = part != nullptr && part->turned;
  std::uint16_t& size_s = turned ? root.overall.h_s : root.overall.w_s;
  std::uint16_t& size_p = turned ? root.overall.h_p : root.overall.w_p;
  if (nearest(size_s * scale) < available) {
    // Cutting the fraction keeps the result within the page: 2399 dots at scale 4 give 599, not
    // 600.
    const Length widened = trunc_length(static_cast<double>(available) / scale);
    store(size_s, widened, error);
    size_p = size_s;
  }
}

}  // namespace tavo
