#pragma once
#include "settings/common/dialog_context.h"

namespace tavo {

// "Systemeinstellungen": colours, drawing switches, font and text factor,
// editor settings, questions; its button opens the hardware settings. "OK"
// redraws what changed (through the hooks), "ABBRUCH" (Escape) restores the
// values taken at entry.
void system_settings_dialog(DialogContext& c);

// "Hardware-Einstellungen": mouse speeds and timing, sounds, monochrome box
// colours, all in force at once; left with "Zurück".
void hardware_settings_dialog(DialogContext& c);

}  // namespace tavo
