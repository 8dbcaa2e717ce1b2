/*
 * Prepares a program for imported symbols, places them and builds their columns.
 * clear_program_for_import hands back the structogram that survives; insert_imported_symbol then
 * moves the caller's cursor along as symbols arrive, and replace_columns fills a symbol's columns
 * through a callback. Failures come back as codes, with what was built so far left in place.
 */
#include "files/imported_structograms.h"

#include "ui/dialogs.h"

namespace tavo {

ErrorCode clear_program_for_import(const SymbolDefaults& d, StructogramList& program, TreeNode*& old_main) {
  if (program.first == nullptr) {
    if (ErrorCode code = init_structogram_list(d, program); code != kOk) {
      report_error(code);
      return code;
    }
  }
  (void)delete_all_but_main(d, program);  // a list with its main structogram
  old_main = program.first;
  program.program_name.assign("");
  return kOk;
}

ErrorCode insert_imported_symbol(const SymbolDefaults& d, TreeNode*& cursor, ObjectKind kind, TreeNode*& symbol) {
  if (is_branch_label(cursor->kind()) && cursor->next != nullptr && cursor->next->kind() == ObjectKind::Undefined) {
    cursor = cursor->next;
  }
  ErrorCode code = insert_new_after(d, cursor, kind, symbol);
  if (code == kOk) cursor = symbol;
  return code;
}

ErrorCode replace_columns(const SymbolDefaults& d, TreeNode* symbol, std::size_t count,
                          const std::function<ErrorCode(std::size_t, TreeNode*)>& fill) {
  if (count == 0) {
    // Forced deletes of existing columns.
    while (symbol->first_column->next_column != nullptr) (void)delete_sequence(d, symbol->first_column->next_column, true);
    return kOk;
  }
  TreeNode* last_head = symbol->first_column;
  while (last_head->next_column != nullptr) last_head = last_head->next_column;
  for (std::size_t i = 0; i < count; ++i) {
    TreeNode* head = nullptr;
    ErrorCode code = add_column_after(d, last_head, ObjectKind::Undefined, head);
    if (code != kOk) return code;
    // The old columns go after the first new one is linked, so the symbol keeps a column
    // throughout; reaching `head` ends the loop early when there were fewer than three.
    if (i == 0) {
      // Forced deletes of existing columns.
      for (int k = 0; k < 3 && symbol->first_column != head; ++k) (void)delete_sequence(d, symbol->first_column, true);
    }
    if ((code = fill(i, head)) != kOk) return code;
    // Found afresh from the first column, since the pass with i == 0 may delete the column
    // last_head named.
    last_head = symbol->first_column;
    while (last_head->next_column != nullptr) last_head = last_head->next_column;
  }
  return kOk;
}

}  // namespace tavo
