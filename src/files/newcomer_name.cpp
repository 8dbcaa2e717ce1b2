/*
 * Gives a newly added structogram an unused name when an earlier list entry already has its name,
 * then tells the user both names.
 */
#include "files/newcomer_name.h"

#include <string>

#include "platform/cp437.h"
#include "ui/dialogs.h"

namespace tavo {

using namespace tavo::literals;

bool rename_clashing_newcomer(StructogramList& program, TreeNode* newcomer) {
  RootPart* root = newcomer != nullptr && newcomer->object ? newcomer->object->root() : nullptr;
  if (root == nullptr) return false;
  // Copied, because `name` is overwritten before the box shows the old name.
  const std::string old_name = root->name.str();
  bool taken_before = false;
  // Only entries before the newcomer count; a later one with the same name does not rename it.
  for (const TreeNode* r = program.first; r != nullptr && r != newcomer && !taken_before; r = r->next) {
    const RootPart* other = r->object ? r->object->root() : nullptr;
    taken_before = other != nullptr && other->name.view() == old_name;
  }
  if (!taken_before) return false;
  const std::string new_name = unique_structogram_name(program, old_name, newcomer);
  root->name.assign(new_name);
  message_box(1, "|Ein Struktogramm namens|" + old_name + "|existiert schon. Das neue heißt"_cp437 + "|" + new_name, 1,
              "    OK");
  return true;
}

}  // namespace tavo
