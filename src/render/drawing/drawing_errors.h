#pragma once
#include "platform/error_code.h"

namespace tavo {

// Structogram output (unit S_OutPut).
inline constexpr ErrorCode kDrawBadKind = 1181;       // an object of a kind outside 0..12
inline constexpr ErrorCode kDrawNilObject = 1182;     // draw_object got no node
inline constexpr ErrorCode kDrawNilSequence = 1183;   // draw_sequence got no chain
inline constexpr ErrorCode kDrawNilRoot = 1184;       // output_structogram got no root
// Screen (unit STR_IO_U).
inline constexpr ErrorCode kNoActiveStructogram = 1301;  // no structogram of the active name

}  // namespace tavo
