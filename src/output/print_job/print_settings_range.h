#pragma once
// The ranges the printer settings dialog accepts. A structogram file or a
// command line may carry any number; a job checks the settings before any
// of its loops uses one.
#include "config/printer_settings.h"
#include "output/printer_definition.h"
#include "platform/error_code.h"

namespace tavo {

inline constexpr double kMinPrintScale = 0.01;
inline constexpr double kMaxPrintScale = 99.99;
inline constexpr double kMinLineThickness = 0.01;
// The dialog's fields hold 6 characters (margins) and 5 (line thickness,
// gap), in inch at most: the largest numbers one can type.
inline constexpr double kMaxMarginMm = 999999 * 25.4;
inline constexpr double kMaxLineThickness = 99999;
inline constexpr double kMaxGapMm = 99999 * 25.4;

// 0 when every setting a job uses lies in its range and, for a definition
// with a page, the margins of each axis fit the sheet together; else
// kPrintSettingsOutOfRange.
[[nodiscard]] ErrorCode check_print_settings(const PrinterDefinition& definition, const PrinterSettings& settings);

}  // namespace tavo
