#pragma once
#include "platform/error_code.h"

namespace tavo {

// STR_DSK: language definitions and source output.
inline constexpr ErrorCode kErrSourceIncludeNotFound = 1275;
inline constexpr ErrorCode kErrSourceIncludeNoName = 1276;
inline constexpr ErrorCode kErrSourceBadKind = 1277;
inline constexpr ErrorCode kErrSourceBadDefinition = 1280;
inline constexpr ErrorCode kErrSourceTooDeep = 1281;   // templates nested beyond kMaxTemplateDepth
inline constexpr ErrorCode kErrSourceTooLarge = 1282;  // more output than kMaxSourceOutput
// Fewer than three characters follow \& in the template.
inline constexpr ErrorCode kErrSourceTabTooShort = 1283;
inline constexpr ErrorCode kErrSourceTabNotDigit = 1284;
inline constexpr ErrorCode kErrSourceAborted = 1285;

}  // namespace tavo
