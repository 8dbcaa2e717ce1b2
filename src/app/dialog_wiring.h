#pragma once
// The settings dialogs and the text attributes dialog as the running editor
// opens them: each call gets a DialogContext over the editor's own state,
// with every hook served by the editor's operations.
#include "editing/settings_dialog_entries.h"

namespace tavo {

SettingsDialogEntries settings_dialog_entries();

}  // namespace tavo
