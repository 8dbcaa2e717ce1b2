#pragma once
#include "platform/error_code.h"

// Error codes of the vector font unit (OutText, 20xx).

namespace tavo {

inline constexpr ErrorCode kFontNoMemory = 2001;        // the block for the file cannot be had
inline constexpr ErrorCode kFontCannotOpen = 2002;      // the file cannot be opened or read
inline constexpr ErrorCode kFontNoMarker = 2003;        // no 0x1A among the first 128 bytes
inline constexpr ErrorCode kFontSizeMismatch = 2004;    // header offset + data size != file size
inline constexpr ErrorCode kFontTooLarge = 2005;        // more than kMaxFontFileBytes
inline constexpr ErrorCode kFontBadHeader = 2006;       // header or its tables outside the file
inline constexpr ErrorCode kFontBadStrokes = 2007;      // strokes outside the file or never ending

}  // namespace tavo
