// The call hierarchy report: callers, callees and missing names, calls in
// every construct, and the shortage of memory.
#include <gtest/gtest.h>

#include "editing/hierarchy/call_hierarchy.h"
#include "model/structogram_list.h"
#include "platform/heap_budget.h"

namespace tavo {
namespace {

// Builds small programs by hand, without files or an editor. Every program starts with the
// structogram "Haupt"; the helpers append further structograms and put symbols behind a given
// node, each returning the new node so that calls can be chained.
class Hierarchy : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(init_structogram_list(d, program), kOk);
    program.first->object->name()->assign("Haupt");
    program.program_name.assign("Test");
  }
  TreeNode* structogram(const std::string& name) {
    TreeNode* made = nullptr;
    // EXPECT and not ASSERT, since a fatal assertion can only stand in a function that returns
    // void.
    EXPECT_EQ(append_structogram(d, program, name, made), kOk);
    return made;
  }
  // A call of `name` after `node`.
  TreeNode* call_after(TreeNode* node, const std::string& name) {
    TreeNode* call = nullptr;
    EXPECT_EQ(insert_new_after(d, node, ObjectKind::ProcedureCall, call), kOk);
    call->object->name()->assign(name);
    return call;
  }
  TreeNode* symbol_after(TreeNode* node, ObjectKind kind) {
    TreeNode* made = nullptr;
    EXPECT_EQ(insert_new_after(d, node, kind, made), kOk);
    return made;
  }
  std::string report() {
    TextLineList lines;
    // Expects a complete report, so tests with a shortage of memory call build_call_hierarchy()
    // themselves.
    EXPECT_EQ(build_call_hierarchy(program, lines), HierarchyResult::kComplete);
    return join_lines(lines);
  }
  SymbolDefaults d;
  StructogramList program;
};

TEST_F(Hierarchy, CallersCalleesAndMissingNames) {
  TreeNode* lesen = structogram("Lesen");
  TreeNode* selbst = structogram("Selbst");
  TreeNode* c = call_after(program.first->first_column, "Lesen");
  c = call_after(c, "Fehlt");
  call_after(c, "Fehlt");  // twice in one structogram: listed once
  call_after(lesen->first_column, "Fehlt");
  // A call to itself makes "Selbst" appear among both its own callers and its own callees.
  TreeNode* s = call_after(selbst->first_column, "Selbst");
  // In a parameter text a name is no call.
  set_single_line("Lesen", *s->object->params());
  // Structograms come in the order of the program's list. The two headings for callers and callees
  // stand even with nothing below them, while the one for unknown procedures appears only where a
  // name is missing, so "Selbst" has none.
  EXPECT_EQ(report(),
            "\n"
            "Programm : Test\n"
            "\n"
            "Prozedur : Haupt\n"
            "\twird aufgerufen von :\n"
            "\truft auf :\n"
            "\t\tLesen\n"
            "\truft unbekannte Prozeduren auf :\n"
            "\t\tFehlt\n"
            "\n"
            "Prozedur : Lesen\n"
            "\twird aufgerufen von :\n"
            "\t\tHaupt\n"
            "\truft auf :\n"
            "\truft unbekannte Prozeduren auf :\n"
            "\t\tFehlt\n"
            "\n"
            "Prozedur : Selbst\n"
            "\twird aufgerufen von :\n"
            "\t\tSelbst\n"
            "\truft auf :\n"
            "\t\tSelbst\n");  // the last line is the empty one
}

TEST_F(Hierarchy, CallsInsideEveryConstructAreFound) {
  const ObjectKind constructs[] = {ObjectKind::PreTestLoop, ObjectKind::PostTestLoop, ObjectKind::CountedLoop,
                                   ObjectKind::SimpleAlternative, ObjectKind::MultipleAlternative,
                                   ObjectKind::Parallel};
  TreeNode* at = program.first->first_column;
  int i = 0;
  for (ObjectKind k : constructs) {
    TreeNode* construct = symbol_after(at, k);
    at = construct;
    // In the last column, below its label where it has one.
    TreeNode* head = construct->first_column;
    while (head->next_column != nullptr) head = head->next_column;
    // Appending at the end of the last column reaches the part a search would miss if it followed
    // only first_column or stopped at the first node.
    TreeNode* place = column_last(head);
    // Each construct calls a structogram of its own, P0 to P5, so a failure names the construct
    // whose inside was not searched.
    const std::string name = "P" + std::to_string(i++);
    structogram(name);
    call_after(place, name);
  }
  const std::string r = report();
  for (int j = 0; j < i; ++j) {
    // The two tabs matter: the heading "Prozedur : P0" is there for every structogram, but an
    // indented name comes only from a list of calls.
    EXPECT_NE(r.find("\t\tP" + std::to_string(j) + "\n"), std::string::npos) << j;
  }
  EXPECT_EQ(r.find("unbekannte"), std::string::npos);
}

TEST_F(Hierarchy, MemoryShortage) {
  // Thirty structograms make the report long enough to run out of memory halfway.
  for (int k = 0; k < 30; ++k) structogram("S" + std::to_string(k));
  TextLineList lines;
  // Taken after the program is built, so the comparison at the end covers the report alone.
  const std::size_t used = heap_budget().used_bytes();
  // With no memory at all there is no report; with a little, the lines finished so far are kept
  // and the result says that they are incomplete.
  heap_budget().fail_after(0);
  EXPECT_EQ(build_call_hierarchy(program, lines), HierarchyResult::kNoMemory);
  heap_budget().fail_after(60);
  EXPECT_EQ(build_call_hierarchy(program, lines), HierarchyResult::kIncomplete);
  heap_budget().fail_after(-1);
  EXPECT_GT(line_count(lines), 1);
  free_lines(lines);
  // Equal again only if neither failed attempt left anything behind besides the lines just freed.
  EXPECT_EQ(heap_budget().used_bytes(), used);
}

}  // namespace
}  // namespace tavo
