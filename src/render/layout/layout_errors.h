#pragma once
#include "platform/error_code.h"

// Error codes of the layout unit (Work_U, 16xx). The passes keep the first
// code of a run; only the hit test's 1657 is shown by the layout itself.

namespace tavo {

inline constexpr ErrorCode kLayoutSizeSequenceNil = 1642;   // pass 1: a sequence to be sized is nil
inline constexpr ErrorCode kLayoutWidthChainNil = 1643;     // pass 2: a chain whose widths are set is nil
inline constexpr ErrorCode kLayoutSizeNodeNil = 1644;       // pass 1: node nil or without record
inline constexpr ErrorCode kLayoutWidenNodeNil = 1645;      // pass 2: node nil or without record
inline constexpr ErrorCode kLayoutWidenSequenceNil = 1646;  // pass 2: the sequence to widen is nil
inline constexpr ErrorCode kLayoutSizeBadKind = 1647;       // pass 1: kind outside 0..12
inline constexpr ErrorCode kLayoutWidenBadKind = 1648;      // pass 2: kind outside 0..12
inline constexpr ErrorCode kLayoutSizeOverflow = 1649;      // a size beyond 65535 pixels was cut to 65535
inline constexpr ErrorCode kLayoutHeightSequenceNil = 1650; // pass 3: sequence nil
inline constexpr ErrorCode kLayoutPlaceChainNil = 1651;     // pass 4: a chain whose widths are set is nil
inline constexpr ErrorCode kLayoutHeightNodeNil = 1652;     // pass 3: node nil or without record
inline constexpr ErrorCode kLayoutPlaceNodeNil = 1653;      // pass 4: node nil or without record
inline constexpr ErrorCode kLayoutPlaceSequenceNil = 1654;  // pass 4: sequence nil
inline constexpr ErrorCode kLayoutHeightBadKind = 1655;     // pass 3: kind outside 0..12
inline constexpr ErrorCode kLayoutPlaceBadKind = 1656;      // pass 4: kind outside 0..12
inline constexpr ErrorCode kLayoutNoObjectHit = 1657;       // hit test: inside the structogram, in no object

}  // namespace tavo
