#pragma once
// The call hierarchy of a program: which structogram calls which, found by
// scanning every procedure call, and the report the editor shows of it.
#include "editing/editor_app.h"
#include "editing/operations/editing_state.h"
#include "model/structogram_list.h"

namespace tavo {

enum class HierarchyResult {
  kComplete,
  kNoMemory,    // not even the matrix or the report list: nothing to show
  kIncomplete,  // the report ran out of memory part way: it is shown as far as it goes
};

// Builds the report into `report` (which is freed first): per structogram
// its callers, its callees and the names it calls that have no structogram.
// All memory comes from the heap budget.
HierarchyResult build_call_hierarchy(const StructogramList& program, TextLineList& report);

// The box texts of the shortages.
extern const char* const kHierarchyNoMemoryText;
extern const char* const kHierarchyIncompleteText;

// The report shown in the editor window of the symbol texts, with the boxes
// of a memory shortage; everything is freed afterwards.
void call_hierarchy_report(EditorApp& app, EditingState& state);

}  // namespace tavo
