/*
 * Keeps the program states in a row with an index to the present, and a running byte count in
 * which shared pieces count once between neighbours. A push drops the redoable states, appends the
 * new one, then trims from the front while the count exceeds the cap. The present is never
 * trimmed, so it may exceed the cap alone.
 */
#include "editing/history/undo_history.h"

#include <unordered_set>
#include <utility>

namespace tavo {

// Pieces match by pointer, not content. With an empty clipboard, pieces A (100 bytes) and B (50)
// followed by A and C (60) count 150 + 60 = 210; dropping the first state takes off B and leaves
// 160.
std::size_t UndoHistory::own_bytes(const HistoryState& state, const HistoryState* other) {
  std::unordered_set<const std::string*> shared;
  if (other != nullptr) {
    for (const SnapshotPiece& p : other->program.pieces) shared.insert(p.get());
  }
  std::size_t n = state.clipboard.bytes.size();
  for (const SnapshotPiece& p : state.program.pieces) {
    if (!shared.contains(p.get())) n += p->size();
  }
  return n;
}

void UndoHistory::reset(HistoryState present, bool saved) {
  states_.clear();
  states_.push_back(std::move(present));
  current_ = 0;
  saved_program_.reset();
  if (saved) saved_program_ = states_.front().program;
  memory_ = own_bytes(states_.front(), nullptr);
}

void UndoHistory::drop_newest() {
  const std::size_t last = states_.size() - 1;
  // Needs a second state, or last - 1 would wrap; can_redo() in push ensures it.
  memory_ -= own_bytes(states_[last], &states_[last - 1]);
  states_.pop_back();
}

void UndoHistory::drop_oldest() {
  // The second state's pieces shared with the first stay counted: they now
  // belong to it alone.
  memory_ -= own_bytes(states_[0], &states_[1]);
  states_.pop_front();
  --current_;
}

void UndoHistory::update_present(ViewState view, ClipboardSnapshot clipboard) {
  HistoryState& state = states_[current_];
  memory_ = memory_ - state.clipboard.bytes.size() + clipboard.bytes.size();
  state.view = std::move(view);
  state.clipboard = std::move(clipboard);
}

void UndoHistory::push(HistoryState next) {
  if (states_.empty()) {
    reset(std::move(next), false);
    return;
  }
  while (can_redo()) drop_newest();
  states_.push_back(std::move(next));
  memory_ += own_bytes(states_.back(), &states_[states_.size() - 2]);
  ++current_;
  while (memory_ > memory_cap_ && current_ > 0) drop_oldest();
}

}  // namespace tavo
