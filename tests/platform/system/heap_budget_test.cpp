/*
 * Checks a byte budget that grants or refuses reservations, and the owning handle that draws on
 * one shared budget. The last test shrinks that shared budget to 100 bytes and has to put the
 * default limit back, or later tests would run short.
 */
#include "platform/heap_budget.h"

#include <gtest/gtest.h>

namespace tavo {

TEST(HeapBudget, RefusesWhatDoesNotFitAndKeepsTheRest) {
  HeapBudget budget(100);
  EXPECT_TRUE(budget.reserve(60));
  EXPECT_FALSE(budget.reserve(41));
  EXPECT_EQ(budget.free_bytes(), 40u);
  EXPECT_EQ(budget.largest_free_block(), 40u);
  EXPECT_TRUE(budget.reserve(40));
  EXPECT_EQ(budget.free_bytes(), 0u);
  // Only 100 bytes are reserved, so releasing 500 has to stop at zero instead of wrapping below
  // it.
  budget.release(500);
  EXPECT_EQ(budget.used_bytes(), 0u);
}

TEST(HeapBudget, FailAfterCountsSuccessfulReservations) {
  HeapBudget budget(1000);
  budget.fail_after(2);
  EXPECT_TRUE(budget.reserve(1));
  EXPECT_TRUE(budget.reserve(1));
  EXPECT_FALSE(budget.reserve(1));
  EXPECT_FALSE(budget.reserve(1));
  budget.fail_after(-1);
  EXPECT_TRUE(budget.reserve(1));
}

TEST(HeapReservation, ResizeFailureKeepsTheOldReservation) {
  heap_budget().reset(100);
  {
    HeapReservation r;
    ASSERT_TRUE(r.resize(30));
    // The limit is 100, so 101 cannot fit even after the old 30 are given back.
    EXPECT_FALSE(r.resize(101));
    EXPECT_EQ(r.bytes(), 30u);
    EXPECT_EQ(heap_budget().used_bytes(), 30u);
    HeapReservation moved = std::move(r);
    EXPECT_EQ(moved.bytes(), 30u);
  }
  EXPECT_EQ(heap_budget().used_bytes(), 0u);
  heap_budget().reset(HeapBudget::kDefaultLimit);
}

}  // namespace tavo
