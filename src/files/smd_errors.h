#pragma once
#include "model/nesting.h"
#include "platform/error_code.h"

namespace tavo {

// STR_DSK: structogram files.
inline constexpr ErrorCode kErrSmdNoMemoryForText = 1261;
inline constexpr ErrorCode kErrSmdNilSymbol = 1267;
inline constexpr ErrorCode kErrSmdNilCursor = 1269;
inline constexpr ErrorCode kErrSmdBadNumber = 1270;
inline constexpr ErrorCode kErrSmdEndInBlock = 1271;
inline constexpr ErrorCode kErrSmdUnknownStatement = 1272;  // reported as 1285
inline constexpr ErrorCode kErrSmdBeginMissing = 1273;      // reported as 1285
inline constexpr ErrorCode kErrSmdUnexpectedLine = 1274;    // reported as 1285
// Deeper nesting than the reader accepts (kMaxSmdNesting): the structogram
// is passed over.
inline constexpr ErrorCode kErrSmdTooDeep = 1278;
inline constexpr ErrorCode kErrSmdAttributeMissing = 1279;
inline constexpr ErrorCode kErrSmdDamaged = 1285;

// Nesting levels the reader accepts: the editor's own limit.
inline constexpr int kMaxSmdNesting = kMaxNesting;

// The code a reading error is reported with.
[[nodiscard]] constexpr ErrorCode reported_read_error(ErrorCode code) {
  return code == kErrSmdUnknownStatement || code == kErrSmdBeginMissing || code == kErrSmdUnexpectedLine
             ? kErrSmdDamaged
             : code;
}

}  // namespace tavo
