#pragma once
#include "ui/dialogs.h"
#include "ui/events/fields.h"
#include "ui/ui_context.h"

namespace tavo {

// The file selector dialog at (8 * sel_col, 10 * sel_row): lists the
// directory's entries that match the mask's extension, walks directories and
// drives, changes the extension and, in saving mode, takes a file name.
// Returns 0, the DOS error of reading a directory (after the DOS error box;
// `aborted` is then false so that the caller can retry) or 999 when save
// mode 0 cannot have its buffer.
[[nodiscard]] ErrorCode run_file_selector(Ui& ui, FileSelection& selection);

// The drive test of the drive box: selects the drive (DOS function 0Eh) and
// takes it as there when DOS reports more logical drives than its number.
bool selector_drive_exists(char letter);

// The field table of the dialog at (x, y).
FieldTable selector_fields(int x, int y, bool saving_mode);

}  // namespace tavo
