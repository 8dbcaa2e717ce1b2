/*
 * Tests the block pool by itself and then behind budget_new, where each object is also counted on
 * the heap budget. The pool tests compare block addresses to see layout and reuse, while one
 * global flag makes the replaced allocation function refuse new slabs. The budget and the pool for
 * Probe outlive a single test, so the tests that use them reset the budget first and give all
 * objects back.
 */
#include "model/slab_pool.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include <gtest/gtest.h>

#include "model/budget_alloc.h"
#include "platform/heap_budget.h"

// The pools take their slabs with the aligned nothrow operator new; this test
// program replaces it so that the host heap can be made to refuse.
namespace {
bool g_host_refuses = false;
}  // namespace

void* operator new(std::size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  if (g_host_refuses) return nullptr;
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc is given a multiple of the alignment: 100 bytes at alignment 64 become 163 / 64
  // * 64 = 128.
  return std::aligned_alloc(align, (bytes + align - 1) / align * align);
}
// Memory from aligned_alloc belongs to free, so the aligned delete forms have to be replaced along
// with new.
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace tavo {
namespace {

std::uintptr_t address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// The destructor lifts the refusal even when a failed ASSERT leaves the scope early. It sets false
// instead of restoring the earlier value, so these objects must not be nested.
struct HostRefuses {
  HostRefuses() { g_host_refuses = true; }
  ~HostRefuses() { g_host_refuses = false; }
};

TEST(SlabPool, BlocksMadeOneAfterAnotherLieSideBySide) {
  SlabPool pool(56, 8);
  std::vector<void*> blocks;
  for (std::size_t i = 0; i < pool.blocks_per_slab(); ++i) blocks.push_back(pool.allocate());
  // A distance of exactly 56 leaves no room for a header or gap between blocks.
  for (std::size_t i = 1; i < blocks.size(); ++i) EXPECT_EQ(address(blocks[i]) - address(blocks[i - 1]), 56u);
  EXPECT_EQ(pool.slab_count(), 1u);
  void* next_slab = pool.allocate();
  EXPECT_EQ(pool.slab_count(), 2u);
  EXPECT_EQ(pool.blocks_in_use(), blocks.size() + 1);
  pool.free(next_slab);
  for (void* block : blocks) pool.free(block);
  EXPECT_EQ(pool.blocks_in_use(), 0u);
}

TEST(SlabPool, SizesAndAlignmentsAreKept) {
  struct Case {
    std::size_t size, alignment;
  };
  for (const Case c : {Case{1, 1}, Case{12, 4}, Case{56, 8}, Case{100, 16}, Case{768, 8}, Case{70000, 8}}) {
    SlabPool pool(c.size, c.alignment);
    void* a = pool.allocate();
    void* b = pool.allocate();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(address(a) % c.alignment, 0u) << c.size;
    EXPECT_EQ(address(b) % c.alignment, 0u) << c.size;
    // The distance may exceed the size, as when a block is rounded up for alignment, but a smaller
    // one would mean overlapping blocks.
    EXPECT_GE(address(b) - address(a), c.size) << c.size;
    pool.free(a);
    pool.free(b);
  }
}

TEST(SlabPool, FreedBlocksAreReusedAndAnEmptyPoolStartsAtItsFirstBlock) {
  SlabPool pool(24, 8);
  std::vector<void*> blocks;
  for (std::size_t i = 0; i < 3 * pool.blocks_per_slab(); ++i) blocks.push_back(pool.allocate());
  EXPECT_EQ(pool.slab_count(), 3u);
  // the last freed comes back first
  pool.free(blocks[5]);
  pool.free(blocks[9]);
  EXPECT_EQ(pool.allocate(), blocks[9]);
  EXPECT_EQ(pool.allocate(), blocks[5]);
  // everything back: the same slabs are cut again in order, none is added
  for (void* block : blocks) pool.free(block);
  // Plain last-in, first-out reuse would return the last block first here. Getting blocks[0] first
  // shows that the pool forgets its list of freed blocks once nothing is in use.
  for (std::size_t i = 0; i < blocks.size(); ++i) ASSERT_EQ(pool.allocate(), blocks[i]) << i;
  EXPECT_EQ(pool.slab_count(), 3u);
  for (void* block : blocks) pool.free(block);
}

TEST(SlabPool, AHostHeapThatRefusesASlabIsAnOrdinaryFailure) {
  SlabPool pool(32, 8);
  // This first block makes the pool fetch its slab while the host still agrees; the loop below
  // then needs nothing from the host.
  void* first = pool.allocate();
  std::vector<void*> blocks{first};
  {
    HostRefuses refuses;
    // the rest of the slab and freed blocks still serve
    while (blocks.size() < pool.blocks_per_slab()) blocks.push_back(pool.allocate());
    EXPECT_EQ(pool.allocate(), nullptr);
    pool.free(blocks.back());
    EXPECT_EQ(pool.allocate(), blocks.back());
    EXPECT_EQ(pool.allocate(), nullptr);
    // The two failed requests must not have been counted.
    EXPECT_EQ(pool.blocks_in_use(), pool.blocks_per_slab());
  }
  // The refusal must leave no lasting mark: once the host agrees again, the same pool grows by a
  // second slab.
  void* next = pool.allocate();
  EXPECT_NE(next, nullptr);
  EXPECT_EQ(pool.slab_count(), 2u);
  pool.free(next);
  for (void* block : blocks) pool.free(block);
  EXPECT_EQ(pool.blocks_in_use(), 0u);
}

struct Probe {
  double value[5];
};

TEST(BudgetNew, CountsEachObjectOnTheBudgetAndGivesEverythingBack) {
  heap_budget().reset(HeapBudget::kDefaultLimit);
  std::vector<BudgetPtr<Probe>> made;
  for (int i = 0; i < 1000; ++i) made.push_back(budget_new<Probe>());
  // The budget counts the objects' own bytes, not the slabs: with 8-byte doubles a Probe has 40
  // bytes, and 1000 of them give 40000.
  EXPECT_EQ(heap_budget().used_bytes(), 1000 * sizeof(Probe));
  EXPECT_EQ(budget_pool<Probe>().blocks_in_use(), 1000u);
  made.clear();
  EXPECT_EQ(heap_budget().used_bytes(), 0u);
  EXPECT_EQ(budget_pool<Probe>().blocks_in_use(), 0u);
}

TEST(BudgetNew, ARefusalByTheBudgetOrTheHostTakesNothing) {
  heap_budget().reset(HeapBudget::kDefaultLimit);
  heap_budget().fail_after(0);
  EXPECT_EQ(budget_new<Probe>(), nullptr);
  // The refusal has to be switched off before the filling loop below, which would never end if
  // budget_new kept returning null.
  heap_budget().fail_after(-1);
  EXPECT_EQ(budget_pool<Probe>().blocks_in_use(), 0u);
  EXPECT_EQ(heap_budget().used_bytes(), 0u);

  // a full slab, so the next object needs a new one from the host
  std::vector<BudgetPtr<Probe>> made;
  const std::size_t per_slab = budget_pool<Probe>().blocks_per_slab();
  // Slabs left from earlier use count as well: with 10 slabs of 100 blocks the loop stops at 1000
  // objects. With no slab yet it does not run, and the next object needs a slab all the same.
  while (budget_pool<Probe>().blocks_in_use() < per_slab * budget_pool<Probe>().slab_count())
    made.push_back(budget_new<Probe>());
  const std::size_t used = heap_budget().used_bytes();
  {
    HostRefuses refuses;
    EXPECT_EQ(budget_new<Probe>(), nullptr);
  }
  // An object is both charged to the budget and taken from the pool; when the host refuses,
  // neither count may keep a trace of the attempt.
  EXPECT_EQ(heap_budget().used_bytes(), used);
  EXPECT_EQ(budget_pool<Probe>().blocks_in_use(), made.size());
  made.clear();
  EXPECT_EQ(heap_budget().used_bytes(), 0u);
}

}  // namespace
}  // namespace tavo
