#pragma once
// The undo history: the states of the program one after another, the
// present one among them. Pure bookkeeping; what a state holds and how it is
// put back is program_snapshot's.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "editing/history/program_snapshot.h"

namespace tavo {

struct HistoryState {
  ProgramSnapshot program;
  ViewState view;               // kept up to date while the state is the present
  ClipboardSnapshot clipboard;  // likewise
  bool clipboard_changed = false;  // the step that led here changed the clipboard
};

inline constexpr std::size_t kHistoryMemoryCap = 256u << 20;

class UndoHistory {
 public:
  explicit UndoHistory(std::size_t memory_cap = kHistoryMemoryCap) : memory_cap_(memory_cap) {}

  // Forgets every step: `present` is the only state; `saved` when it is
  // what the file holds.
  void reset(HistoryState present, bool saved);
  bool empty() const { return states_.empty(); }
  const HistoryState& present() const { return states_[current_]; }
  // What the user looks at and the clipboard changed without a step.
  void update_present(ViewState view, ClipboardSnapshot clipboard);

  // A step to `next`: what could have been redone goes, and the oldest steps
  // go while the history holds more than its memory cap.
  void push(HistoryState next);

  bool can_undo() const { return current_ > 0; }
  bool can_redo() const { return current_ + 1 < states_.size(); }
  // The state an undo or redo leads to; call only when possible.
  const HistoryState& before() const { return states_[current_ - 1]; }
  const HistoryState& after() const { return states_[current_ + 1]; }
  void step_back() { --current_; }
  void step_forward() { ++current_; }

  // The present state is what the file holds now.
  void mark_saved() { saved_program_ = present().program; }
  // The present program has the bytes the file holds, by whatever steps it
  // came there.
  bool at_saved() const { return saved_program_ && present().program.same_as(*saved_program_); }

  std::size_t steps() const { return states_.empty() ? 0 : states_.size() - 1; }
  std::size_t memory() const { return memory_; }

  // What the recorder saw last of the program's changed mark.
  std::uint64_t seen_changes = 0;
  bool seen_modified = false;

 private:
  // The bytes `state` holds that its neighbour `other` does not share.
  static std::size_t own_bytes(const HistoryState& state, const HistoryState* other);
  void drop_oldest();
  void drop_newest();

  std::deque<HistoryState> states_;
  std::size_t current_ = 0;
  // What the file holds, kept also when its step has gone (outside the cap:
  // one program at most).
  std::optional<ProgramSnapshot> saved_program_;
  std::size_t memory_ = 0;
  std::size_t memory_cap_;
};

}  // namespace tavo
