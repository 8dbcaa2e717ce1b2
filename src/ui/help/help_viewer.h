#pragma once
// The help viewer: the topic index (help icon, F1) and one topic shown page
// by page in the work area, both read from TAVO.HLP in the program directory.
#include <string>
#include <string_view>

#include "platform/error_code.h"
#include "ui/help/work_area.h"
#include "ui/ui_context.h"

namespace tavo {

// The topic list; a left press on a title shows that topic, a right press
// ends. Returns false when nothing was drawn (no help file: only the error
// box), so the caller need not redraw the work area.
bool help_index(Ui& ui, std::string_view program_dir, const WorkArea& area);

// Shows the topic `title` (compared exactly). The DOS error code when the
// file cannot be opened (nothing is shown), else 0 (a missing topic shows its
// error box).
[[nodiscard]] ErrorCode show_help_topic(Ui& ui, std::string_view program_dir, const WorkArea& area, std::string_view title);

// The titles the program opens by name.
inline constexpr const char* kHelpEditors = " - Die Editoren";
inline constexpr const char* kHelpStack = " - Stapelbedienung";
inline constexpr const char* kHelpPrinterSettings = "Drucker-Einstellungen";
inline constexpr const char* kHelpHardwareSettings = "Hardware-Einstellungen";
inline constexpr const char* kHelpSystemSettings = "System-Einstellungen";

}  // namespace tavo
