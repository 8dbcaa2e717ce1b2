// Thousands of random drags, drops, pastes, deletes and transfers through
// the real editing rules; after each one the whole program must still have
// its shape, and once everything is freed no byte of the budget is left.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "editing/operations/edit_rules.h"
#include "model/structogram_list.h"
#include "platform/heap_budget.h"
#include "random_editor.h"
#include "tree_invariants.h"

namespace tavo {
namespace {
using namespace tavo::test;

// A random editor with a program and a clipboard of its own.
struct OwnRandomEditor {
  explicit OwnRandomEditor(unsigned seed) : r(seed, defaults, program, clipboard) {}
  SymbolDefaults defaults;
  StructogramList program;
  OwnedTree clipboard;
  RandomEditor r;
};

std::string check_all(const RandomEditor& r) {
  if (std::string e = check_program(r.program); !e.empty()) return e;
  return check_chain(r.clipboard.get());
}

TEST(RandomEdits, TheTreeKeepsItsShapeThroughThousandsOfOperations) {
  heap_budget().reset(HeapBudget::kDefaultLimit);
  for (unsigned seed = 1; seed <= 4; ++seed) {
    OwnRandomEditor own(seed);
    RandomEditor& r = own.r;
    ASSERT_EQ(init_structogram_list(r.defaults, r.program), kOk);
    for (int i = 0; i < 5000; ++i) {
      r.step();
      r.prune();
      const std::string e = check_all(r);
      ASSERT_EQ(e, "") << "seed " << seed << " step " << i;
    }
    EXPECT_GT(r.changes, 2000);
    EXPECT_GT(r.refusals, 0);
  }
  EXPECT_EQ(heap_budget().used_bytes(), 0u);  // nothing leaked, nothing freed twice
}

TEST(RandomEdits, ASmallHeapRefusesOperationsButNeverBreaksTheTree) {
  for (unsigned seed = 11; seed <= 14; ++seed) {
    heap_budget().reset(48 * 1024);
    {
      OwnRandomEditor own(seed);
      RandomEditor& r = own.r;
      ASSERT_EQ(init_structogram_list(r.defaults, r.program), kOk);
      for (int i = 0; i < 4000; ++i) {
        // Every few steps the next allocations fail at a random point.
        if (r.pick(4) == 0) heap_budget().fail_after(r.pick(12));
        r.step();
        heap_budget().fail_after(-1);
        const std::string e = check_all(r);
        ASSERT_EQ(e, "") << "seed " << seed << " step " << i;
      }
      EXPECT_GT(r.failures, 0) << "the budget never ran out";
    }
    EXPECT_EQ(heap_budget().used_bytes(), 0u) << "seed " << seed;
  }
  heap_budget().reset(HeapBudget::kDefaultLimit);
}

}  // namespace
}  // namespace tavo
