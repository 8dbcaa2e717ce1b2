#pragma once
// Judging the printer port's status and asking the user what to do on a
// failure. Pure logic: no port is touched here.
#include <cstdint>
#include <string>

#include "output/print_channel.h"
#include "platform/error_code.h"

namespace tavo {

inline constexpr ErrorCode kPortNotSelected = 151;
inline constexpr ErrorCode kPortOutOfPaper = 159;
inline constexpr ErrorCode kPortTimeOut = 160;

// The INT 17h status byte (AH) as a status: 160 time-out, 159 out of paper
// with a time-out, 151 not selected (tested last, so it wins), else 0.
[[nodiscard]] ErrorCode evaluate_port_status(std::uint8_t status);

// The line of the error question that names the status.
std::string port_error_text(ErrorCode status);

enum class PortAnswer { kAbort = 1, kRetry = 2, kIgnore = 3 };

// Shows the error question through the channel's question operation;
// without one the answer is "Abbruch". "Abbruch" sets `job_aborted`,
// "Ignorieren" sets `byte_ignored`.
PortAnswer ask_port_error(PrintChannel& channel, ErrorCode status);

}  // namespace tavo
