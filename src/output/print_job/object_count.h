#pragma once
// Counting the objects of a structogram for the plot progress.
#include <cstdint>

#include "model/tree_node.h"
#include "platform/error_code.h"

namespace tavo {

// Every object reachable from `root`: the object itself, the bodies of the
// root and the loops, both branches of a simple alternative, every branch
// head of a case distinction or parallel construct with the chain after it.
// A kind above 12 sets `error` to 1181 (when it is still 0). At most 65535.
std::uint16_t count_objects(const TreeNode* root, ErrorCode& error);

}  // namespace tavo
