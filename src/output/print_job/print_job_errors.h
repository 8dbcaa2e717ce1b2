#pragma once
#include "platform/error_code.h"

namespace tavo {

// Print job (unit S_OutPRT).
inline constexpr ErrorCode kPrintNoField = 1004;   // not even one band of the print field
inline constexpr ErrorCode kPrintAborted = 1005;   // stopped by the user; never reported
inline constexpr ErrorCode kPrintSettingsOutOfRange = 1006;  // a setting outside the dialog's range
inline constexpr ErrorCode kTextFactorOutOfRange = 1007;     // TEXTFAKTOR outside the size dialog's range

}  // namespace tavo
