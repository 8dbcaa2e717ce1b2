/*
 * Counts bytes against a limit without allocating memory itself. Each HeapReservation passes the
 * difference between its old and new size to the one shared budget, whose limit is read from the
 * environment once, on the first call of heap_budget().
 */
#include "platform/heap_budget.h"

#include <cstdlib>
#include <string>

namespace tavo {

bool HeapBudget::reserve(std::size_t bytes) {
  // The countdown is tested before the size and lowered only on success: after fail_after(2) two
  // reservations pass and the third fails, while a request refused for its size uses none up.
  if (fail_countdown_ == 0) return false;
  if (bytes > free_bytes()) return false;
  if (fail_countdown_ > 0) --fail_countdown_;
  used_ += bytes;
  return true;
}

void HeapBudget::release(std::size_t bytes) { used_ -= bytes > used_ ? used_ : bytes; }

void HeapBudget::reset(std::size_t limit) {
  limit_ = limit;
  used_ = 0;
  fail_countdown_ = -1;
}

static std::size_t limit_from_environment() {
  const char* text = std::getenv("TAVO_HEAP");
  if (text == nullptr || *text == '\0') return HeapBudget::kDefaultLimit;
  char* end = nullptr;
  unsigned long long value = std::strtoull(text, &end, 10);
  if (end == text || *end != '\0') return HeapBudget::kDefaultLimit;
  return static_cast<std::size_t>(value);
}

HeapBudget& heap_budget() {
  static HeapBudget budget(limit_from_environment());
  return budget;
}

HeapReservation& HeapReservation::operator=(HeapReservation&& other) noexcept {
  if (this != &other) {
    clear();
    bytes_ = other.bytes_;
    other.bytes_ = 0;
  }
  return *this;
}

bool HeapReservation::resize(std::size_t bytes) {
  if (bytes > bytes_) {
    if (!heap_budget().reserve(bytes - bytes_)) return false;
  } else {
    heap_budget().release(bytes_ - bytes);
  }
  bytes_ = bytes;
  return true;
}

}  // namespace tavo
