/*
 * Converts margins and gaps from millimetres to device units and sends what a printer type needs
 * before a structogram. position_structogram works from the left offset and page position held in
 * PrinterState and advances page_pos, which also decides whether the next structogram gets a gap.
 * The types differ in what they send: coordinates, line ends, a bounding line or nothing at all.
 */
#include "output/positioning.h"

#include <algorithm>
#include <string>

#include "model/strings.h"
#include "output/control_sequence.h"

namespace tavo {

namespace {

constexpr double kMillimetresPerInch = 25.4;

std::uint16_t clamp16(double value) {
  return static_cast<std::uint16_t>(std::clamp(value, 0.0, 65535.0));
}

std::uint16_t add16(std::uint16_t a, std::uint32_t b) {
  // The sum is formed in 32 bits so that it stops at the limit instead of wrapping: 65000 + 1000
  // gives 65535.
  return static_cast<std::uint16_t>(std::min<std::uint32_t>(std::uint32_t{a} + b, 0xFFFF));
}

// A number right-aligned in five characters, without decimals.
std::string field5(double value) {
  // A number longer than five characters stays whole.
  std::string text = std::to_string(static_cast<long long>(round_half_even(value)));
  if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
  return text;
}

}  // namespace

Densities densities_in_force(const PrinterDefinition& d, const PrinterSettings& mode) {
  return {mode.half_horizontal ? d.density_half_horizontal : d.density_full_horizontal,
          mode.half_vertical ? d.density_half_vertical : d.density_full_vertical};
}

EqualisedDensities equalised_densities(const PrinterDefinition& d) {
  double h = d.density_full_horizontal;
  double v = d.density_full_vertical;
  if (h == 0 || 0.8 * v > h) h = v;
  // Tested against the h already corrected above. With 360 by 180, 0.8 * 360 = 288 exceeds 180, so
  // both become 360.
  if (v == 0 || 0.8 * h > v) v = h;
  return {h, v};
}

std::int32_t compute_left_offset(const PrinterDefinition& d, double margin_left_mm) {
  double offset = 0;
  if (is_needle_printer(d.printer_type)) {
    offset = margin_left_mm / kMillimetresPerInch * d.density_full_horizontal - d.margin_left;
  } else if (d.density_full_vertical != 0) {
    // Both margins are brought to inches before scaling: 25.4 mm with margin_left 150, vertical
    // density 300 and margin_density 720 gives (1 - 0.5) * 720 = 360.
    offset = (margin_left_mm / kMillimetresPerInch - static_cast<double>(d.margin_left) / d.density_full_vertical) *
             d.margin_density;
  }
  return static_cast<std::int32_t>(std::clamp(round_half_even(offset), -32768.0, 32767.0));
}

std::uint16_t gap_dots(const PrinterDefinition& d, double gap_mm) {
  return clamp16(round_half_even(gap_mm / kMillimetresPerInch * d.density_full_vertical));
}

ErrorCode position_structogram(PrinterState& p, const PrinterSettings& settings, const Placement& place) {
  const PrinterDefinition& d = p.definition;
  const std::uint16_t gap = gap_dots(d, settings.gap_mm);
  const bool below_another = p.page_pos > p.page_top;
  // A negative offset becomes 0, which an unsigned value can hold.
  const auto offset = static_cast<std::uint16_t>(std::clamp<std::int32_t>(p.left_offset, 0, 0xFFFF));
  ErrorCode code = kOk;
  // Keeps the first error while the later steps still run, so page_pos advances even after a
  // failed send.
  const auto keep = [&code](ErrorCode c) {
    if (code == kOk) code = c;
  };
  switch (d.printer_type) {
    case kTypeLaser: {
      keep(send(p.channel, expand_placeholder(d.margin_x_seq, offset)));
      // Must come before y is computed, because y is derived from the moved page_pos.
      if (below_another) p.page_pos = add16(p.page_pos, gap);
      double y = 0;
      if (d.density_full_vertical != 0) {
        y = (static_cast<double>(p.page_pos) - d.margin_top) / d.density_full_vertical * d.margin_density;
      }
      keep(send(p.channel, expand_placeholder(d.margin_y_seq, clamp16(round_half_even(y)))));
      break;
    }
    case kTypeNeedle24:
    case kTypeNeedle9: {
      keep(send(p.channel, d.full_vertical_seq));
      std::int32_t n = 0;
      if (below_another) {
        n = gap;
        p.page_pos = add16(p.page_pos, gap);
      } else {
        n = static_cast<std::int32_t>(
                round_half_even(settings.margin_top_mm / kMillimetresPerInch * d.density_full_vertical)) -
            d.margin_top;
      }
      // One line end is sent per dot of full vertical density. Nothing is sent when the device's
      // own top margin already covers the wanted one.
      if (n > 0) {
        std::string ends;
        for (std::int32_t i = 0; i < n; ++i) ends += "\r\n";
        keep(send(p.channel, ends));
      }
      break;
    }
    case kTypePlotter:
      p.page_pos = add16(p.page_pos, below_another ? gap : d.margin_top);
      break;
    case kTypePdf:
      if (below_another) p.page_pos = add16(p.page_pos, gap);
      break;
    case kTypePostScript: {
      if (below_another) p.page_pos = add16(p.page_pos, gap);
      // The position has already moved, so a definition without this sequence still keeps its gap.
      if (d.half_horizontal_seq.empty()) break;
      double width = place.layout_width + 1;
      double height = place.layout_height + 2;
      if (place.rotated) {
        width = place.layout_height + 1;
        height = place.layout_width + 2;
      }
      const double x0 = p.left_offset;
      // y counts upward from the foot of the page. With page_height 3000, page_pos 200, scale 4
      // and an upright layout of 100 by 50, y0 is 2800, x1 is x0 + 404 and y1 is 2800 - 208 =
      // 2592.
      const double y0 = static_cast<double>(d.page_height) - p.page_pos;
      const double x1 = x0 + place.print_scale * width;
      const double y1 = y0 - place.print_scale * height;
      keep(send_line(p.channel, d.half_horizontal_seq + " " + field5(x0) + " " + field5(y0) + " " +
                                    field5(x1) + " " + field5(y1)));
      break;
    }
    default: break;
  }
  return code;
}

}  // namespace tavo
