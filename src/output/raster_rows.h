#pragma once
// Sending the print field to the device in the byte format of its type:
// laser rows, 24-pin and 9-pin needle passes, PCX or TIFF rows.
#include <cstdint>

#include "output/printer_state.h"
#include "platform/error_code.h"

namespace tavo {

struct RowsResult {
  ErrorCode code = kOk;
  bool aborted = false;   // the user stopped the output with ESC and "Ja"
};

// Sends the top `rows` rows of the field, `width` columns wide (both clamped
// to the field). 6706 without a ready printer, 6705 when a density in force
// is 0, 6708 when the type needs a work buffer and has none. After every group
// of rows the keyboard is polled; a key shows the abort question.
RowsResult print_rows(PrinterState& printer, const PrinterSettings& mode, std::uint32_t width,
                      std::uint32_t rows, const KeyboardPoll& keyboard);

// The keyboard poll between groups: 6701 when ESC was pressed and the user
// confirmed the abort question, else 0. Any other key only shows the question.
[[nodiscard]] ErrorCode poll_keyboard(const KeyboardPoll& keyboard);

// Turns the 8x8 blocks of one band: byte 8k + r of `out` holds row r of
// columns 8k..8k+7, leftmost column in bit 7. `band` holds `bytes` bytes (a
// multiple of 8).
void turn_band(const std::uint8_t* band, std::uint8_t* out, std::size_t bytes);

}  // namespace tavo
