/*
 * Hands out fixed-size blocks from a chain of slabs, each one heap allocation with a small header
 * in front. A request takes a freed block first, then cuts from the current slab, then moves to
 * the next slab in the chain or asks the heap for one. The free list lives inside the freed
 * blocks, so it needs no memory of its own.
 */
#include "model/slab_pool.h"

#include <algorithm>
#include <new>

namespace tavo {

namespace {

constexpr std::size_t kSlabBytes = 64 * 1024;
constexpr std::size_t kMinBlocksPerSlab = 16;

std::size_t round_up(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

}  // namespace

struct SlabPool::Slab {
  Slab* next = nullptr;
};

SlabPool::SlabPool(std::size_t block_size, std::size_t alignment)
    : alignment_(std::max({alignment, alignof(FreeBlock), alignof(Slab)})) {
  // A block must be able to hold a FreeBlock once it is freed, and the rounding keeps the blocks
  // behind it aligned: with alignment 8, 20 bytes become 24.
  block_size_ = round_up(std::max(block_size, sizeof(FreeBlock)), alignment_);
  header_size_ = round_up(sizeof(Slab), alignment_);
  blocks_per_slab_ = std::max(kMinBlocksPerSlab, (kSlabBytes - header_size_) / block_size_);
}

SlabPool::~SlabPool() {
  for (Slab* slab = first_; slab != nullptr;) {
    Slab* next = slab->next;
    slab->~Slab();
    ::operator delete(slab, std::align_val_t{alignment_});
    slab = next;
  }
}

std::byte* SlabPool::block_at(Slab* slab, std::size_t index) const {
  return reinterpret_cast<std::byte*>(slab) + header_size_ + index * block_size_;
}

void* SlabPool::allocate() noexcept {
  void* block = nullptr;
  if (free_ != nullptr) {
    block = free_;
    free_ = free_->next;
  } else {
    if (current_ == nullptr || cut_ == blocks_per_slab_) {
      // With no current slab this starts at first_, so slabs kept after a full return are cut
      // again before the heap is asked.
      Slab* next = current_ != nullptr ? current_->next : first_;
      if (next == nullptr) {
        void* memory = ::operator new(header_size_ + blocks_per_slab_ * block_size_,
                                      std::align_val_t{alignment_}, std::nothrow);
        if (memory == nullptr) return nullptr;
        next = new (memory) Slab;
        if (current_ != nullptr) current_->next = next;
        else first_ = next;
        ++slab_count_;
      }
      current_ = next;
      cut_ = 0;
    }
    block = block_at(current_, cut_++);
  }
  ++in_use_;
  return block;
}

void SlabPool::free(void* block) noexcept {
  if (block == nullptr) return;
  if (--in_use_ == 0) {
    // Everything is back: cut from the first slab again.
    free_ = nullptr;
    current_ = nullptr;
    cut_ = 0;
    return;
  }
  free_ = new (block) FreeBlock{free_};
}

}  // namespace tavo
