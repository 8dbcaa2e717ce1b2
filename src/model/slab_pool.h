#pragma once
// Blocks of one fixed size cut from large slabs, so that objects made one
// after another lie next to each other in memory (the tree walks of the
// layout then read memory in order). A freed block is reused by the next
// allocation; once every block is back, cutting starts again at the first
// slab, so a program read afresh lies in document order again. Slabs stay
// with the pool; the heap budget is counted by the callers, per object.
#include <cstddef>

namespace tavo {

class SlabPool {
 public:
  SlabPool(std::size_t block_size, std::size_t alignment);
  ~SlabPool();
  SlabPool(const SlabPool&) = delete;
  SlabPool& operator=(const SlabPool&) = delete;

  // A block of block_size bytes, or nullptr when the host heap refuses a new slab.
  void* allocate() noexcept;
  // Takes back a block of this pool.
  void free(void* block) noexcept;

  std::size_t blocks_in_use() const { return in_use_; }
  std::size_t slab_count() const { return slab_count_; }
  std::size_t blocks_per_slab() const { return blocks_per_slab_; }

 private:
  struct Slab;
  struct FreeBlock {
    FreeBlock* next;
  };

  std::byte* block_at(Slab* slab, std::size_t index) const;

  std::size_t block_size_;
  std::size_t alignment_;
  std::size_t blocks_per_slab_;
  std::size_t header_size_;
  Slab* first_ = nullptr;     // every slab, oldest first
  Slab* current_ = nullptr;   // the slab blocks are cut from
  std::size_t cut_ = 0;       // blocks cut from current_
  FreeBlock* free_ = nullptr; // freed blocks, last freed first
  std::size_t in_use_ = 0;
  std::size_t slab_count_ = 0;
};

}  // namespace tavo
