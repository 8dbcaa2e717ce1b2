#pragma once
// The program as the bytes a save would write, kept in host memory: the
// program line with the settings block, then one piece per structogram.
// Pieces that did not change are shared with the snapshot before.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "editing/operations/editing_state.h"
#include "platform/error_code.h"

namespace tavo {

struct EditorApp;

using SnapshotPiece = std::shared_ptr<const std::string>;

struct ProgramSnapshot {
  std::vector<SnapshotPiece> pieces;

  // Whether both hold the same bytes (shared pieces compare by identity).
  bool same_as(const ProgramSnapshot& other) const;
  std::size_t bytes() const;
  // The whole file, as write_all writes it.
  std::string joined() const;
};

// What the user looks at: found again after an undo.
struct ViewState {
  std::string active_name;
  int scroll_x = 0;
  int scroll_y = 0;
};

struct ClipboardSnapshot {
  std::string bytes;  // empty: the clipboard holds nothing
  ClipboardFace face = ClipboardFace::kEmpty;
  bool operator==(const ClipboardSnapshot&) const = default;
};

// The program now; pieces equal to one of `previous` are shared with it.
ProgramSnapshot capture_program(EditorApp& app, const ProgramSnapshot* previous);
ViewState capture_view(const EditorApp& app);
ClipboardSnapshot capture_clipboard(const EditorApp& app);

// Turns the program, which is `present`, into `target` with the settings of
// its settings block: structograms whose piece both share stay as they are,
// the others are read beside the old program first. When that fails
// (memory), the error is reported and everything stays as it was.
[[nodiscard]] ErrorCode restore_program(EditorApp& app, const ProgramSnapshot& present, const ProgramSnapshot& target);
// The clipboard as it was; on failure reported and left as it is.
[[nodiscard]] ErrorCode restore_clipboard(EditorApp& app, const ClipboardSnapshot& snapshot);
// The active structogram and the scroll offsets; the first structogram when
// the named one is gone.
void restore_view(EditorApp& app, const ViewState& view);

}  // namespace tavo
