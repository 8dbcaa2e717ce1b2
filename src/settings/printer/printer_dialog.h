#pragma once
#include "settings/common/dialog_context.h"

namespace tavo {

// "Druckereinstellung": every printer setting, loading and editing printer
// definitions, the printer settings file. Left with "OK" or "ABBRUCH"
// (Escape); `from_main_screen` only decides that the main icon row is redrawn
// at the end. The caller lays the active structogram out again afterwards.
void printer_settings_dialog(DialogContext& c, bool from_main_screen);

}  // namespace tavo
