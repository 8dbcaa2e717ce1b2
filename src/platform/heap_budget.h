#pragma once
#include <cstddef>
#include <cstdint>

namespace tavo {

// The one memory budget that the model, fonts, print bands and screen buffers
// draw from. An allocation that does not fit is refused instead of stopping
// the program, so every caller can report its own error code and keep its
// structure as it was.
class HeapBudget {
 public:
  // Ample for programs of 100,000 symbols, and its free bytes still fit the
  // status field of the main screen.
  static constexpr std::size_t kDefaultLimit = 64u * 1024u * 1024u;

  explicit HeapBudget(std::size_t limit = kDefaultLimit) : limit_(limit) {}

  // Takes bytes from the budget; false (and nothing taken) when they do not fit.
  bool reserve(std::size_t bytes);
  // Gives bytes back; more than is in use is clamped.
  void release(std::size_t bytes);

  std::size_t free_bytes() const { return limit_ - used_; }
  // The heap is not fragmented, so the largest block is everything free.
  std::size_t largest_free_block() const { return free_bytes(); }
  std::size_t used_bytes() const { return used_; }
  std::size_t limit() const { return limit_; }

  // Starts afresh with a new limit and nothing in use.
  void reset(std::size_t limit);
  // Test knob: the next `count` reservations succeed, the one after fails
  // (and every later one until disarmed with a negative count).
  void fail_after(long count) { fail_countdown_ = count; }

 private:
  std::size_t limit_;
  std::size_t used_ = 0;
  long fail_countdown_ = -1;
};

// The program's budget; TAVO_HEAP=BYTES sets its limit at the first use.
HeapBudget& heap_budget();

// Holds a reservation for the lifetime of an object and gives it back.
class HeapReservation {
 public:
  HeapReservation() = default;
  HeapReservation(const HeapReservation&) = delete;
  HeapReservation& operator=(const HeapReservation&) = delete;
  HeapReservation(HeapReservation&& other) noexcept : bytes_(other.bytes_) { other.bytes_ = 0; }
  HeapReservation& operator=(HeapReservation&& other) noexcept;
  ~HeapReservation() { clear(); }

  // Replaces the reservation by one of `bytes`; false leaves the old one in place.
  bool resize(std::size_t bytes);
  void clear() { resize(0); }
  std::size_t bytes() const { return bytes_; }

 private:
  std::size_t bytes_ = 0;
};

}  // namespace tavo
