#pragma once
// DOS error codes as DOS and the Turbo Pascal run-time report them.
//
// Host failures are mapped once, in host_error.cpp:
//   ENOENT -> 2 (last component) or 3 (a directory on the way), ENOTDIR, ENAMETOOLONG,
//   ELOOP -> 3, EMFILE/ENFILE -> 4, EACCES/EPERM/EISDIR/EEXIST/ENOTEMPTY -> 5,
//   EBADF -> 6, ENOMEM -> 8, EXDEV -> 17, EROFS -> 150, ENXIO/ENODEV -> 152,
//   EIO -> 162 (161 on reading), ENOSPC/EDQUOT -> 101 on writing, EPIPE -> 160.
#include <cstddef>

#include "platform/error_code.h"

namespace tavo {

inline constexpr ErrorCode kDosInvalidFunction = 1;
inline constexpr ErrorCode kDosFileNotFound = 2;
inline constexpr ErrorCode kDosPathNotFound = 3;
inline constexpr ErrorCode kDosTooManyOpenFiles = 4;
inline constexpr ErrorCode kDosAccessDenied = 5;
inline constexpr ErrorCode kDosInvalidHandle = 6;
inline constexpr ErrorCode kDosNotEnoughMemory = 8;
inline constexpr ErrorCode kDosInvalidEnvironment = 10;
inline constexpr ErrorCode kDosInvalidFormat = 11;
inline constexpr ErrorCode kDosInvalidAccessCode = 12;
inline constexpr ErrorCode kDosInvalidDrive = 15;
inline constexpr ErrorCode kDosCannotRemoveCurrentDir = 16;
inline constexpr ErrorCode kDosNotSameDevice = 17;
inline constexpr ErrorCode kDosNoMoreFiles = 18;
// Create new file (function 5Bh): the name is taken already.
inline constexpr ErrorCode kDosFileExists = 80;

// Input/output errors of typed and text files.
inline constexpr ErrorCode kDosDiskReadError = 100;
inline constexpr ErrorCode kDosDiskWriteError = 101;
inline constexpr ErrorCode kDosFileNotAssigned = 102;
inline constexpr ErrorCode kDosFileNotOpen = 103;
inline constexpr ErrorCode kDosFileNotOpenForInput = 104;
inline constexpr ErrorCode kDosFileNotOpenForOutput = 105;
// An input that goes on past what its reader takes (an endless device or
// FIFO, or a file beyond its reader's limit): nothing of it is used.
inline constexpr ErrorCode kDosInputTooLong = 107;

// Critical errors (the INT 24h class).
inline constexpr ErrorCode kDosWriteProtected = 150;
inline constexpr ErrorCode kDosUnknownUnit = 151;
inline constexpr ErrorCode kDosDriveNotReady = 152;
inline constexpr ErrorCode kDosUnknownCommand = 153;
inline constexpr ErrorCode kDosCrcError = 154;
inline constexpr ErrorCode kDosBadRequestLength = 155;
inline constexpr ErrorCode kDosSeekError = 156;
inline constexpr ErrorCode kDosUnknownMedia = 157;
inline constexpr ErrorCode kDosSectorNotFound = 158;
inline constexpr ErrorCode kDosPrinterOutOfPaper = 159;
inline constexpr ErrorCode kDosWriteFault = 160;
inline constexpr ErrorCode kDosReadFault = 161;
inline constexpr ErrorCode kDosGeneralFailure = 162;

// The longest full path DOS paths may have; a longer one is refused with 3.
inline constexpr std::size_t kDosMaxPath = 80;

}  // namespace tavo
