#pragma once
// Test helpers: a readable picture of a tree and a check of its invariants.
#include <string>

#include <gtest/gtest.h>

#include "model/struk.h"
#include "model/structogram_list.h"
#include "model/tree_3d.h"

namespace tavo::test {

// "kind:text[col|col]" for a node and everything below it, iteratively
// deep enough for the tests' trees.
inline std::string picture(const TreeNode* n) {
  std::string out = std::to_string(static_cast<int>(n->kind())) + ":" + join_lines(n->object->text, "/");
  if (n->first_column != nullptr) {
    out += "[";
    for (const TreeNode* c = n->first_column; c != nullptr; c = c->next_column) {
      if (c != n->first_column) out += "|";
      for (const TreeNode* m = c; m != nullptr; m = m->next) {
        if (m != c) out += ",";
        out += picture(m);
      }
    }
    out += "]";
  }
  return out;
}

// Owner links, column links only on heads, no empty column, labels first.
inline void expect_invariants(const TreeNode* top) {
  for (const TreeNode* c = top->first_column; c != nullptr; c = c->next_column) {
    EXPECT_EQ(c->previous, nullptr);
    if (c->next_column != nullptr) {
      EXPECT_EQ(c->next_column->previous_column, c);
    }
    if (c == top->first_column) {
      EXPECT_EQ(c->previous_column, nullptr);
    }
    const ObjectKind k = top->kind();
    if (k == ObjectKind::SimpleAlternative) {
      EXPECT_EQ(c->kind(), ObjectKind::IfBranchLabel);
    }
    if (k == ObjectKind::MultipleAlternative) {
      EXPECT_EQ(c->kind(), ObjectKind::CaseBranchLabel);
    }
    for (const TreeNode* m = c; m != nullptr; m = m->next) {
      EXPECT_EQ(m->owner, top);
      if (m != c) {
        EXPECT_EQ(m->previous_column, nullptr);
        EXPECT_EQ(m->next_column, nullptr);
        EXPECT_EQ(m->previous->next, m);
      }
      ASSERT_TRUE(m->object);
      expect_invariants(m);
    }
  }
}

}  // namespace tavo::test
