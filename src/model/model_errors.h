/*
 * Error codes of the model: 1421 to 1434 for operations on symbols, 1501 to 1507 for the pointer
 * tree beneath them. Both ranges have gaps, for example 1424 and 1502, so each code is written out
 * and must not be renumbered by position.
 */
#pragma once
#include "platform/error_code.h"

namespace tavo {

// Tree_3D: the pointer tree.
inline constexpr ErrorCode kErrNodeNoMemory = 1501;
inline constexpr ErrorCode kErrFreeNilNode = 1503;
inline constexpr ErrorCode kErrClearNilNode = 1504;
inline constexpr ErrorCode kErrUnlinkNilNode = 1505;
inline constexpr ErrorCode kErrLinkNilArgument = 1507;

// Struk_U: the symbols.
inline constexpr ErrorCode kErrCreateObject = 1421;
inline constexpr ErrorCode kErrInsertNilNode = 1422;
inline constexpr ErrorCode kErrDeleteNilNode = 1423;
inline constexpr ErrorCode kErrCopyNilNode = 1426;
inline constexpr ErrorCode kErrNodeWithoutRecord = 1428;
inline constexpr ErrorCode kErrColumnTableMissing = 1429;
inline constexpr ErrorCode kErrInitNilNode = 1430;
inline constexpr ErrorCode kErrInsertBeforeLabel = 1431;
inline constexpr ErrorCode kErrDeleteLabel = 1432;
inline constexpr ErrorCode kErrTextNotAllocated = 1433;
// A CASE or PARALLEL symbol already has its 64 columns.
inline constexpr ErrorCode kErrTooManyColumns = 1434;

}  // namespace tavo
