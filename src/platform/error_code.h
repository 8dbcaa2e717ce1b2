#pragma once
#include <cstdint>

namespace tavo {

// A 16-bit error code; 0 is success and the hundreds name the unit that raised it.
using ErrorCode = std::int16_t;
inline constexpr ErrorCode kOk = 0;

}  // namespace tavo
