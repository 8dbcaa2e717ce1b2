/*
 * Keeps the entries in a fixed array, while the caller owns the depth, which is also the index of
 * the next free entry.
 */
#include "editing/procedures/call_stack.h"

namespace tavo {

int push_call(CallStack& stack, int depth, const CallStackEntry& entry) {
  // A push at depth 31 fills the last entry and returns 32, which counts as full.
  if (depth < 1 || call_stack_full(depth)) return depth;
  stack.entries[static_cast<std::size_t>(depth)] = entry;
  return depth + 1;
}

bool pop_call(const CallStack& stack, int& depth, CallStackEntry& entry) {
  if (depth <= 1) return false;
  --depth;
  if (depth < static_cast<int>(stack.entries.size())) entry = stack.entries[static_cast<std::size_t>(depth)];
  return true;
}

}  // namespace tavo
