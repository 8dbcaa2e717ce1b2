#pragma once
// All structograms of one program: a chain of Root nodes joined by their
// sequence links, without owner. The first is the main structogram and
// always exists; the active one is shown and edited.
#include <string>
#include <string_view>

#include "model/change_mark.h"
#include "model/struk.h"
#include "model/symbol_name.h"

namespace tavo {

struct StructogramList {
  StructogramList() = default;
  StructogramList(const StructogramList&) = delete;
  StructogramList& operator=(const StructogramList&) = delete;
  ~StructogramList() { free_tree(first); }

  TreeNode* first = nullptr;
  TreeNode* active = nullptr;
  SymbolName program_name;
  // Set by every change (through mark_modified); only a successful save of
  // the whole program clears it.
  ChangeMark modified;
};

// The one place a change of the program is noted: its structograms, their
// order and names, the program name, and the settings its file keeps.
inline void mark_modified(StructogramList& list) { list.modified = true; }

// Starts the list afresh with one empty structogram (which becomes active).
[[nodiscard]] ErrorCode init_structogram_list(const SymbolDefaults& defaults, StructogramList& list);
// A new structogram after the last one, named `name` (cut to 32 characters).
[[nodiscard]] ErrorCode append_structogram(const SymbolDefaults& defaults, StructogramList& list, std::string_view name,
                             TreeNode*& made);
// The same after `last`, the list's last structogram, which a caller that
// appends many keeps instead of walking the list each time; null when the
// list is empty.
[[nodiscard]] ErrorCode append_structogram_after(const SymbolDefaults& defaults, StructogramList& list, TreeNode* last,
                                                 std::string_view name, TreeNode*& made);
// The first structogram whose name equals `name` exactly, or nullptr.
TreeNode* find_structogram(const StructogramList& list, std::string_view name);
// Whether a structogram other than `except` is named `name` (byte for byte,
// as structograms are found).
bool name_taken(const StructogramList& list, std::string_view name, const TreeNode* except = nullptr);
// A name that no structogram but `except` has: `name` (cut to 32 characters)
// when it is free, else that name with "_2", "_3" ..., cut so that the whole
// keeps to 32 characters.
std::string unique_structogram_name(const StructogramList& list, std::string_view name,
                                    const TreeNode* except = nullptr);
// Removes `root`; the next one becomes the main structogram when `root` was
// the first. The only structogram is set up again as an empty one instead.
[[nodiscard]] ErrorCode delete_structogram(const SymbolDefaults& defaults, StructogramList& list, TreeNode* root);
// Removes every structogram after the first.
[[nodiscard]] ErrorCode delete_all_but_main(const SymbolDefaults& defaults, StructogramList& list);

TreeNode* last_structogram(const StructogramList& list);
int structogram_count(const StructogramList& list);

}  // namespace tavo
