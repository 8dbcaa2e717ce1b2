#pragma once
// The way back from opened procedures: the structogram that was active
// before each call was opened, with its scroll offsets. Entries 1 to 31; the
// depth (1 when empty, n + 1 with n entries) is the editor's call_depth.
#include <array>
#include <cstdint>

#include "model/symbol_name.h"

namespace tavo {

inline constexpr int kCallStackEntries = 31;

struct CallStackEntry {
  SymbolName name;
  std::int16_t saved_scroll_x = 0;
  std::int16_t saved_scroll_y = 0;
};

struct CallStack {
  std::array<CallStackEntry, kCallStackEntries + 1> entries{};  // [0] unused
};

// Whether another entry fits at `depth`.
inline bool call_stack_full(int depth) { return depth > kCallStackEntries; }

// Stores the entry at `depth` and returns the new depth; a full stack stays.
int push_call(CallStack& stack, int depth, const CallStackEntry& entry);
// The entry below `depth` (the depth drops by one); false at depth 1.
bool pop_call(const CallStack& stack, int& depth, CallStackEntry& entry);

}  // namespace tavo
