#pragma once
#include "platform/error_code.h"

namespace tavo {

enum class HostAccess { kLookup, kRead, kWrite };

// The DOS error for a host errno value, as documented in dos_error.h.
[[nodiscard]] ErrorCode dos_error_from_errno(int error, HostAccess access = HostAccess::kLookup);

}  // namespace tavo
