#pragma once
// The error codes of the printer output: the print channel, the raster rows
// and the set-up of a printer definition.
#include "platform/error_code.h"

namespace tavo {

inline constexpr ErrorCode kErrPrintUserStopped = 6701;        // ESC pressed and the stop confirmed
inline constexpr ErrorCode kErrRedirectionNotCreated = 6703;   // the redirection file cannot be created
inline constexpr ErrorCode kErrRedirectionAlreadyOpen = 6704;  // a redirection file is already open
inline constexpr ErrorCode kErrDensityZero = 6705;             // the density in force is 0
inline constexpr ErrorCode kErrNoPrinterReady = 6706;          // no printer (or output) ready
inline constexpr ErrorCode kErrNoWorkBuffer = 6708;            // the printer type needs a work buffer

// Set-up of a printer definition.
inline constexpr ErrorCode kErrDefResetSequence = 6711;            // RESET or GRAFIK ENDE
inline constexpr ErrorCode kErrDefMarginXSequence = 6712;          // RANDX
inline constexpr ErrorCode kErrDefFullVerticalSequence = 6713;     // VOLL VERTIKAL
inline constexpr ErrorCode kErrDefHalfVerticalSequence = 6714;     // HALB VERTIKAL
inline constexpr ErrorCode kErrDefFullHorizontalSequence = 6715;   // VOLL HORIZONTAL
inline constexpr ErrorCode kErrDefHalfHorizontalSequence = 6716;   // HALB HORIZONTAL
inline constexpr ErrorCode kErrDefNewPageSequence = 6717;          // NEUE SEITE
inline constexpr ErrorCode kErrDefPageWidthZero = 6720;
inline constexpr ErrorCode kErrDefPageHeightZero = 6721;
inline constexpr ErrorCode kErrDefMarginYSequence = 6722;          // RANDY
inline constexpr ErrorCode kErrDefFullDensityZero = 6724;

}  // namespace tavo
