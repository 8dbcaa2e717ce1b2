#pragma once
// The range the global text size dialog accepts. The dialog's bounds follow
// the font (3.0 and 100.0 divided by its height, cut to whole numbers, at
// least 0.01); a file may have been written with any font, so a job accepts
// what the dialog accepts for some font and checks it before any of its
// loops measures a text.
#include "config/settings.h"
#include "platform/error_code.h"

namespace tavo {

inline constexpr double kMinTextFactor = 0.01;
inline constexpr double kMaxTextFactor = 100.0;

// 0 when TEXTFAKTOR lies in its range; else kTextFactorOutOfRange.
[[nodiscard]] ErrorCode check_text_factor(const Settings& settings);

}  // namespace tavo
