#pragma once
// The 32x32 pictures of the settings dialogs and the text attribute dialogs.
#include "settings/icons/dialog_icon_canvas.h"

namespace tavo {

// Printer types 0 laser ... 6 TIFF; 7 (or anything else) no printer.
const IconBytes& printer_type_icon(int type);
// The density combination: dots close together where the full density is used.
const IconBytes& resolution_icon(bool half_vertical, bool half_horizontal);
// Output to a printer or to a disk file.
const IconBytes& output_target_icon(bool to_file);
// A sheet with its margins.
const IconBytes& page_picture_icon();
// Fit modes 0 NIE ... 4 IMMER.
const IconBytes& fit_mode_icon(int mode);
// Text alignment by (THCENTER, TVCENTER).
const IconBytes& alignment_icon(bool horizontal, bool vertical);
// Text margins aligned to the object or to the children.
const IconBytes& margin_alignment_icon(bool object_aligned);
const IconBytes& on_off_icon(bool on);
// The button that opens the hardware settings: a mouse and a speaker.
const IconBytes& hardware_icon();
// The page placement and orientation of a structogram.
const IconBytes& placement_icon(bool centred);
const IconBytes& orientation_icon(bool rotated);
// A pencil over a sheet: open a printer definition in the editor.
const IconBytes& edit_definition_icon();

}  // namespace tavo
