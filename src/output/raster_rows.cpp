/*
 * Turns the print field, stored as bands of eight rows with one byte per column, into the bytes a
 * laser printer, a needle printer or a PCX or TIFF image takes. print_rows checks the definition,
 * clamps the size and hands over to one print function per device family. Laser and image output
 * turn each band from column bytes into row bytes; needle output gathers its column bytes dot by
 * dot, because its rows interleave. The print functions send through a Sender, which keeps the
 * first error, and look for errors and an abort only between bands or groups, so a started one is
 * sent whole.
 */
#include "output/raster_rows.h"

#include <algorithm>
#include <string>

#include "output/control_sequence.h"
#include "output/image_files.h"
#include "output/output_errors.h"
#include "platform/cp437.h"
#include "ui/dialogs.h"

namespace tavo {

using namespace tavo::literals;

namespace {

constexpr int kEscape = 27;

// Collects the output of one call and keeps the first send error.
class Sender {
 public:
  // Holds the channel by reference, so the channel must outlive the Sender; each print function
  // makes a new one and so starts without an error.
  explicit Sender(PrintChannel& channel) : channel_(channel) {}

  void sequence(std::string_view bytes) { note(send(channel_, bytes, false)); }
  void data(std::string_view bytes) { note(send(channel_, bytes, true)); }
  // The number is capped before it is narrowed to 16 bits: 70000 becomes 65535, where the bare
  // cast would wrap to 4464.
  void numbered(std::string_view seq, std::uint32_t number) {
    sequence(expand_placeholder(seq, static_cast<std::uint16_t>(std::min<std::uint32_t>(number, 0xFFFF))));
  }
  // A count of zero or less sends nothing. The needle functions rely on this when the last group
  // is shorter than the line ends they have already sent.
  void line_ends(std::int32_t count) {
    if (count <= 0) return;
    std::string ends;
    ends.reserve(static_cast<std::size_t>(count) * 2);
    for (std::int32_t i = 0; i < count; ++i) ends += "\r\n";
    sequence(ends);
  }
  void zeros(std::size_t count) { data(std::string(count, '\0')); }
  void pcx(std::string_view row) { note(pcx_row(channel_, row)); }

  // Output stops on a send error and once the job was aborted at the port.
  bool stopped() const { return error_ != kOk || channel_.job_aborted; }
  [[nodiscard]] ErrorCode error() const { return error_; }

 private:
  // Later codes are dropped, so the caller sees the error that came first and not one that
  // followed from it.
  void note(ErrorCode code) {
    if (error_ == kOk) error_ = code;
  }

  PrintChannel& channel_;
  ErrorCode error_ = kOk;
};

// The blocks that are all 0 or all 255 turn into themselves.
void turn_block(const std::uint8_t* in, std::uint8_t* out) {
  // Only 0 and 255 may take this shortcut. Eight equal bytes of another value do change: eight
  // times 0x80 turns into one row of 0xFF and seven rows of 0.
  bool uniform = true;
  for (int c = 1; c < 8 && uniform; ++c) uniform = in[c] == in[0];
  if (uniform && (in[0] == 0 || in[0] == 255)) {
    std::fill(out, out + 8, in[0]);
    return;
  }
  for (int r = 0; r < 8; ++r) {
    std::uint8_t row = 0;
    for (int c = 0; c < 8; ++c) {
      // Bit 7 of a column byte is its top row, bit 7 of a row byte its leftmost column. So 0x10 in
      // column 2 (row 3) sets 0x20 in out[3]. Rows are written while columns are still being read,
      // so in and out must not overlap.
      if (in[c] & (0x80 >> r)) row = static_cast<std::uint8_t>(row | (0x80 >> c));
    }
    out[r] = row;
  }
}

// Row r of a turned band: byte k is buffer[8k + r].
std::string turned_row(const std::vector<std::uint8_t>& turned, int r, std::size_t bytes) {
  std::string row(bytes, '\0');
  // Bytes past the end of the turned band stay 0, so a row longer than the band is filled up with
  // blank dots.
  for (std::size_t k = 0; k < bytes && 8 * k + static_cast<std::size_t>(r) < turned.size(); ++k) {
    row[k] = static_cast<char>(turned[8 * k + static_cast<std::size_t>(r)]);
  }
  return row;
}

// Half density from a turned band: bit 7 - k of byte i is set when any dot of
// columns 16i + 2k, 16i + 2k + 1 in rows 2q, 2q + 1 is set.
std::string half_row(const std::vector<std::uint8_t>& turned, int q, std::size_t bytes) {
  std::string row(bytes, '\0');
  const auto at = [&](std::size_t index) -> std::uint8_t {
    return index < turned.size() ? turned[index] : 0;
  };
  for (std::size_t i = 0; i < bytes; ++i) {
    std::uint8_t value = 0;
    for (std::size_t half = 0; half < 2; ++half) {
      const std::size_t block = 2 * i + half;
      const auto both = static_cast<std::uint8_t>(at(8 * block + 2 * static_cast<std::size_t>(q)) |
                                                  at(8 * block + 2 * static_cast<std::size_t>(q) + 1));
      for (int k = 0; k < 4; ++k) {
        // The first block fills bits 7 to 4, the second bits 3 to 0. For half = 1 and k = 1 the
        // mask 0x30 tests columns 2 and 3 of the second block, and a hit sets 0x80 >> 5 = 0x04.
        if (both & (0xC0 >> (2 * k))) value = static_cast<std::uint8_t>(value | (0x80 >> (4 * half + static_cast<std::size_t>(k))));
      }
    }
    row[i] = static_cast<char>(value);
  }
  return row;
}

// Copies band `b` into the work buffer (zero beyond the width and below
// the last of `rows` rows) and turns it.
void turn_into(const PrintField& field, std::size_t b, std::uint32_t width, std::uint32_t rows,
               std::vector<std::uint8_t>& copy, std::vector<std::uint8_t>& turned) {
  const std::size_t bytes = field.band_bytes;
  // The band is masked in this copy and not in the field, so the field keeps its dots for a later
  // call that prints more rows or columns.
  copy.assign(bytes, 0);
  std::copy_n(field.bands[b].begin(), std::min<std::size_t>(width, bytes), copy.begin());
  // The inner minimum keeps the unsigned subtraction from wrapping when the band starts below the
  // last row; left is then 0 and the whole band is blanked.
  const std::uint32_t left = rows - std::min<std::uint32_t>(rows, static_cast<std::uint32_t>(8 * b));
  if (left < 8) {
    // Keeps the top `left` bits of each column byte: with 3 rows left, 0xFF00 >> 3 is 0x1FE0,
    // whose low byte 0xE0 holds bits 7 to 5.
    const auto kept = static_cast<std::uint8_t>(0xFF00 >> left);
    for (std::uint8_t& byte : copy) byte &= kept;
  }
  turned.assign(bytes, 0);
  turn_band(copy.data(), turned.data(), bytes);
}

std::string inverted(std::string row) {
  for (char& c : row) c = static_cast<char>(~static_cast<unsigned char>(c));
  return row;
}

// half_horizontal alone selects the halved output here, and it halves both directions, because
// half_row joins two columns and two rows into one dot.
RowsResult print_laser(PrinterState& p, const PrinterSettings& mode, std::uint32_t width,
                       std::uint32_t rows, const KeyboardPoll& keyboard) {
  const PrinterDefinition& d = p.definition;
  Sender out(p.channel);
  out.sequence(mode.half_horizontal ? d.half_vertical_seq : d.full_vertical_seq);
  // Rounds up to whole bytes: 17 columns need 3 bytes, or 2 at half density. The width must be at
  // least 1, since width - 1 would wrap at 0; print_rows returns before that.
  const std::size_t full_bytes = (width - 1) / 8 + 1;
  const std::size_t half_bytes = (width - 1) / 16 + 1;
  std::vector<std::uint8_t>& copy = p.field.work[0];
  std::vector<std::uint8_t> turned;
  for (std::size_t b = 0; 8 * b < rows && b < p.field.bands.size(); ++b) {
    if (out.stopped()) break;
    turn_into(p.field, b, width, rows, copy, turned);
    // Exactly the rows asked: a sheet holds its share and no row more.
    if (mode.half_horizontal) {
      // An odd last row still gets an output row of its own: with 13 rows, band 1 sends q = 0, 1
      // and 2, and the last holds row 12 joined with the blanked row 13.
      for (std::uint32_t q = 0; q < 4 && 8 * b + 2 * q < rows; ++q) {
        out.numbered(d.full_horizontal_seq, static_cast<std::uint32_t>(half_bytes));
        out.data(half_row(turned, static_cast<int>(q), half_bytes));
      }
    } else {
      for (std::uint32_t r = 0; r < 8 && 8 * b + r < rows; ++r) {
        out.numbered(d.full_horizontal_seq, static_cast<std::uint32_t>(full_bytes));
        out.data(turned_row(turned, static_cast<int>(r), full_bytes));
      }
    }
    // A send error takes precedence over the user's abort: `aborted` is set only when everything
    // up to here was sent without an error.
    if (poll_keyboard(keyboard) == kErrPrintUserStopped) return {out.error(), out.error() == kOk};
  }
  return {out.error(), false};
}

// PCX and TIFF rows: inverted, so that a set dot is a black 0 bit.
RowsResult print_image(PrinterState& p, const PrinterSettings& mode, std::uint32_t width,
                       std::uint32_t rows, const KeyboardPoll& keyboard, bool pcx) {
  Sender out(p.channel);
  std::vector<std::uint8_t>& copy = p.field.work[0];
  std::vector<std::uint8_t> turned;
  const std::uint32_t image_width = mode.half_horizontal ? (width + 1) / 2 : width;
  const std::size_t bytes = pcx ? pcx_row_bytes(image_width) : tiff_row_bytes(image_width);
  // The bytes that carry dots are counted apart from the bytes of a row in the file, which may be
  // more for PCX.
  const std::size_t dot_bytes = tiff_row_bytes(image_width);
  // Rows of the image; with half density two field rows make one.
  const std::uint32_t image_rows = mode.half_horizontal ? (rows + 1) / 2 : rows;
  const int rows_per_band = mode.half_horizontal ? 4 : 8;
  std::uint32_t written = 0;
  for (std::size_t b = 0; written < image_rows && b < p.field.bands.size(); ++b) {
    if (out.stopped()) break;
    turn_into(p.field, b, width, rows, copy, turned);
    // `written` runs on across the bands and ends the image inside one: 13 rows at half density
    // make 7 image rows, four from band 0 and three from band 1.
    for (int r = 0; r < rows_per_band && written < image_rows; ++r, ++written) {
      std::string row = mode.half_horizontal ? half_row(turned, r, dot_bytes) : turned_row(turned, r, dot_bytes);
      // The padding is added before the inversion, so it turns into 1 bits and stays white like
      // the unset dots; added afterwards it would be black.
      row.resize(bytes, '\0');
      row = inverted(std::move(row));
      if (pcx) {
        out.pcx(row);
      } else {
        out.data(row);
      }
    }
    if (poll_keyboard(keyboard) == kErrPrintUserStopped) return {out.error(), out.error() == kOk};
  }
  return {out.error(), false};
}

// The blank columns in front of every needle graphics line.
void needle_left_margin(Sender& out, const PrinterState& p, bool pins24) {
  const auto offset = static_cast<std::uint32_t>(std::max<std::int32_t>(p.left_offset, 0));
  // The margin is announced in full density columns even when the line after it uses half density,
  // so the offset keeps its width in both modes.
  out.numbered(p.definition.full_horizontal_seq, offset);
  std::size_t zeros = pins24 ? 3 * std::size_t{offset} : std::size_t{offset};
  const std::size_t block = pins24 ? 240 : 250;
  // Splits the zeros into blocks, the last of which may be full: a 24-pin offset of 200 columns is
  // 600 bytes, sent as 240, 240 and 120.
  for (; zeros > block; zeros -= block) out.zeros(block);
  out.zeros(zeros);
}

// A dot of the rows asked; the rows below them belong to the next sheet.
bool field_dot(const PrintField& field, std::uint32_t rows, std::uint32_t x, std::uint32_t y) {
  return y < rows && dot_is_set(field, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
}

// One needle graphics line from per-column bytes (`per_column` bytes each);
// with half horizontal density column pairs are ORed.
void needle_graphics_line(Sender& out, const PrinterDefinition& d, const PrinterSettings& mode,
                          const std::string& columns, std::uint32_t width, std::size_t per_column) {
  if (!mode.half_horizontal) {
    // The printer is told the number of columns, not of bytes; with 24 pins three bytes follow for
    // each column.
    out.numbered(d.full_horizontal_seq, width);
    out.data(columns);
    return;
  }
  const std::uint32_t pairs = (width - 1) / 2 + 1;
  std::string merged(pairs * per_column, '\0');
  for (std::uint32_t j = 0; j < pairs; ++j) {
    for (std::size_t m = 0; m < per_column; ++m) {
      char value = columns[2 * j * per_column + m];
      // With an odd width the last column has no partner and is taken alone: width 5 gives 3
      // pairs, the third holding just column 4. Without the test the read would go past the end of
      // `columns`.
      if (2 * j + 1 < width) value = static_cast<char>(value | columns[(2 * j + 1) * per_column + m]);
      merged[j * per_column + m] = value;
    }
  }
  out.numbered(d.half_horizontal_seq, pairs);
  out.data(merged);
}

RowsResult print_needle24(PrinterState& p, const PrinterSettings& mode, std::uint32_t width,
                          std::uint32_t rows, const KeyboardPoll& keyboard) {
  const PrinterDefinition& d = p.definition;
  Sender out(p.channel);
  std::string columns(std::size_t{width} * 3, '\0');
  // 48 rows make a group because 24 pins print every second row: pass 0 sends the even rows of the
  // group, pass 1 the odd rows between them.
  for (std::uint32_t g = 0; g < rows; g += 48) {
    if (out.stopped()) break;
    const std::int32_t left = static_cast<std::int32_t>(rows - g);
    if (!mode.half_vertical) {
      out.sequence(d.full_vertical_seq);
      for (std::uint32_t pass = 0; pass < 2; ++pass) {
        for (std::uint32_t c = 0; c < width; ++c) {
          for (std::uint32_t m = 0; m < 3; ++m) {
            std::uint8_t value = 0;
            for (std::uint32_t k = 0; k < 8; ++k) {
              // Byte m covers 16 rows of the group, and its bits step by two. In pass 1, m = 1 and
              // k = 3 reads row g + 16 + 6 + 1 = g + 23.
              if (field_dot(p.field, rows, c, g + 16 * m + 2 * k + pass)) value = static_cast<std::uint8_t>(value | (0x80 >> k));
            }
            columns[3 * c + m] = static_cast<char>(value);
          }
        }
        needle_left_margin(out, p, true);
        needle_graphics_line(out, d, mode, columns, width, 3);
        out.zeros(10);
        out.sequence("\r\n");
      }
      // Each pass has already sent one line end, so 46 more make 48, one for each row of the
      // group. A last group of 10 rows gets 8 more.
      out.line_ends(left >= 48 ? 46 : left - 2);
    } else {
      out.sequence(d.half_vertical_seq);
      for (std::uint32_t c = 0; c < width; ++c) {
        for (std::uint32_t m = 0; m < 3; ++m) {
          std::uint8_t value = 0;
          for (std::uint32_t k = 0; k < 8; ++k) {
            const std::uint32_t row = g + 16 * m + 2 * k;
            if (field_dot(p.field, rows, c, row) || field_dot(p.field, rows, c, row + 1)) value = static_cast<std::uint8_t>(value | (0x80 >> k));
          }
          columns[3 * c + m] = static_cast<char>(value);
        }
      }
      needle_left_margin(out, p, true);
      needle_graphics_line(out, d, mode, columns, width, 3);
      out.zeros(10);
      // One line end stands for two rows here, and none has been sent yet: 24 for a full group, 3
      // for a last group of 5 rows.
      out.line_ends(left >= 48 ? 24 : std::max(1, (left + 1) / 2));
    }
    if (poll_keyboard(keyboard) == kErrPrintUserStopped) return {out.error(), out.error() == kOk};
  }
  return {out.error(), false};
}

RowsResult print_needle9(PrinterState& p, const PrinterSettings& mode, std::uint32_t width,
                         std::uint32_t rows, const KeyboardPoll& keyboard) {
  const PrinterDefinition& d = p.definition;
  Sender out(p.channel);
  auto& sets = p.field.work;   // three buffers, one per set of rows
  for (std::uint32_t g = 0; g < rows; g += 24) {
    if (out.stopped()) break;
    out.sequence(mode.half_vertical ? d.half_vertical_seq : d.full_vertical_seq);
    // Set s holds rows s, s + 3, ..., s + 21 of the group; bit 7 its first row.
    for (std::uint32_t s = 0; s < 3; ++s) {
      for (std::uint32_t c = 0; c < width; ++c) {
        std::uint8_t value = 0;
        for (std::uint32_t i = 0; i < 8; ++i) {
          // For s = 1 and i = 2 this is row g + 7. The three sets together cover the 24 rows of
          // the group without overlap.
          if (field_dot(p.field, rows, c, g + s + 3 * i)) value = static_cast<std::uint8_t>(value | (0x80 >> i));
        }
        sets[s][c] = value;
      }
    }
    // This is the number of rows left less the three line ends sent with the sets: with 40 rows
    // and g = 24 it is 13, and 13 + 3 = 16. The casts to signed let it go below 0 for fewer than
    // three rows.
    const std::int32_t rest = static_cast<std::int32_t>(rows) - static_cast<std::int32_t>(g + 24) + 21;
    const bool last = rows - g < 24;
    if (!mode.half_vertical) {
      for (std::uint32_t s = 0; s < 3; ++s) {
        needle_left_margin(out, p, false);
        needle_graphics_line(out, d, mode, std::string(sets[s].begin(), sets[s].begin() + width), width, 1);
        out.zeros(10);
        out.sequence("\r\n");
      }
      out.line_ends(last ? std::max(0, rest) : 21);
    } else {
      std::string merged(width, '\0');
      for (std::uint32_t c = 0; c < width; ++c) {
        // Joins the three sets, so each bit stands for three neighbouring rows, and one line
        // covers the whole group.
        merged[c] = static_cast<char>(sets[0][c] | sets[1][c] | sets[2][c]);
      }
      needle_left_margin(out, p, false);
      needle_graphics_line(out, d, mode, merged, width, 1);
      out.zeros(10);
      out.sequence("\r\n");
      out.line_ends(last ? (std::max(0, rest) + 1) / 3 : 7);
    }
    if (poll_keyboard(keyboard) == kErrPrintUserStopped) return {out.error(), out.error() == kOk};
  }
  return {out.error(), false};
}

}  // namespace

// A remainder of fewer than eight bytes is not turned, and `out` keeps what it held there.
void turn_band(const std::uint8_t* band, std::uint8_t* out, std::size_t bytes) {
  for (std::size_t k = 0; k + 8 <= bytes; k += 8) turn_block(band + k, out + k);
}

ErrorCode poll_keyboard(const KeyboardPoll& keyboard) {
  if (!keyboard.key_available || !keyboard.read_key || !keyboard.key_available()) return kOk;
  const int key = keyboard.read_key();
  // Without this second read the scan code would wait in the keyboard and count as a new key at
  // the next poll.
  if (key == 0) keyboard.read_key();   // the scan code of an extended key
  const int answer = message_box(
      2, "Sie haben die Abbruch-Taste|betätigt.||Wollen Sie den Ausdruck|wirklich abbrechen?"_cp437,
      2, "    Ja|   Nein");
  return key == kEscape && answer == 1 ? kErrPrintUserStopped : kOk;
}

// The checks run in a fixed order: a missing printer or a zero density is reported even when there
// is nothing to print, while an empty field or size counts as success. The print functions rely on
// the width and row count being at least 1.
RowsResult print_rows(PrinterState& p, const PrinterSettings& mode, std::uint32_t width,
                      std::uint32_t rows, const KeyboardPoll& keyboard) {
  const PrinterDefinition& d = p.definition;
  if (!d.printer_ready) return {kErrNoPrinterReady, false};
  width = std::min<std::uint32_t>(width, p.field.field_width);
  rows = std::min<std::uint32_t>(rows, p.field.field_height);
  const std::uint16_t horizontal = mode.half_horizontal ? d.density_half_horizontal : d.density_full_horizontal;
  const std::uint16_t vertical = mode.half_vertical ? d.density_half_vertical : d.density_full_vertical;
  if (horizontal == 0 || vertical == 0) return {kErrDensityZero, false};
  if (!p.field.field_exists || width == 0 || rows == 0) return {};
  switch (d.printer_type) {
    case kTypeLaser:
      if (p.field.work.empty()) return {kErrNoWorkBuffer, false};
      return print_laser(p, mode, width, rows, keyboard);
    // Needs no work buffer, as it builds its columns in a string of its own.
    case kTypeNeedle24: return print_needle24(p, mode, width, rows, keyboard);
    case kTypeNeedle9:
      if (p.field.work.size() < 3) return {kErrNoWorkBuffer, false};
      return print_needle9(p, mode, width, rows, keyboard);
    case kTypePcx:
    case kTypeTiff:
      if (p.field.work.empty()) return {kErrNoWorkBuffer, false};
      return print_image(p, mode, width, rows, keyboard, d.printer_type == kTypePcx);
    // Types without raster rows send nothing and report success.
    default: return {};
  }
}

}  // namespace tavo
