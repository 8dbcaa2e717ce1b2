/*
 * Copies the file's settings out of Settings and PrinterSettings into one value, so that two
 * copies taken at different times can be compared field by field with ==.
 */
#pragma once
// The settings that a structogram file keeps in its settings block, taken
// together so that a change of any of them can be seen.
#include <string>

#include "config/printer_settings.h"
#include "config/settings.h"

namespace tavo {

struct FileSettings {
  bool THCENTER = false;
  bool TVCENTER = false;
  bool DOFF = false;
  bool OBJ_OUT = false;
  bool print_image_off = true;
  double text_factor = 0.0;
  std::string font_file_name;
  double print_scale_setting = 0.0;
  FitMode fit_mode = FitMode::NIE;
  double line_thickness_factor = 0.0;
  double margin_left_mm = 0.0;
  double margin_right_mm = 0.0;
  double margin_top_mm = 0.0;
  double margin_bottom_mm = 0.0;
  bool one_per_page = false;
  double gap_mm = 0.0;

  // Defaulted, so a field added to the struct joins the comparison by itself; doubles are compared
  // exactly.
  friend bool operator==(const FileSettings&, const FileSettings&) = default;
};

// The values are matched to the fields by position, so this list must keep the struct's order: two
// margins swapped here would still compile.
inline FileSettings file_settings_of(const Settings& s, const PrinterSettings& p) {
  return FileSettings{s.THCENTER,
                      s.TVCENTER,
                      s.DOFF,
                      s.OBJ_OUT,
                      s.print_image_off,
                      s.text_factor,
                      s.font_file_name,
                      p.print_scale_setting,
                      p.fit_mode,
                      p.line_thickness_factor,
                      p.margin_left_mm,
                      p.margin_right_mm,
                      p.margin_top_mm,
                      p.margin_bottom_mm,
                      p.one_per_page,
                      p.gap_mm};
}

}  // namespace tavo
