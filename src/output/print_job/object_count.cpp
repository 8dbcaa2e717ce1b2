/*
 * Counts the nodes of a structogram tree with a stack of its own, giving the total for the drawing
 * progress; a kind out of range is reported without ending the count.
 */
#include "output/print_job/object_count.h"

#include <vector>

#include "model/object_kind.h"
#include "render/drawing/drawing_errors.h"

namespace tavo {

std::uint16_t count_objects(const TreeNode* root, ErrorCode& error) {
  if (root == nullptr) return 0;
  std::uint32_t count = 0;
  // Without recursion: deep structograms must not exhaust the stack.
  std::vector<const TreeNode*> todo{root};
  while (!todo.empty()) {
    const TreeNode* node = todo.back();
    todo.pop_back();
    ++count;
    if (node->object && static_cast<int>(node->object->kind) > 12 && error == kOk) error = kDrawBadKind;
    // Each column head brings its next chain along. The root's own next is not followed, since it
    // leads to the neighbouring structogram.
    for (const TreeNode* head = node->first_column; head != nullptr; head = head->next_column) {
      for (const TreeNode* e = head; e != nullptr; e = e->next) todo.push_back(e);
    }
  }
  return static_cast<std::uint16_t>(count > 0xFFFF ? 0xFFFF : count);
}

}  // namespace tavo
