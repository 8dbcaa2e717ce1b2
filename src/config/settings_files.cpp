/*
 * Turns the system and printer settings into a flat run of bytes and back, and moves those bytes
 * to and from disk. Each kind has one field walk, run with a SettingsDecoder for reading and a
 * WritingCodec for writing, so the order of calls in a walk is the file format. No field carries a
 * tag: its place follows from the sizes of those before it. Settings are decoded only after the
 * read succeeded, and encoded in memory before the file is created.
 */
#include "config/settings_files.h"

#include "config/settings_encoding.h"
#include "platform/dos/dos_file.h"

namespace tavo {

namespace {

// One table walk serves reading and writing, so the two cannot drift apart.
template <typename Codec, typename S>
void system_fields(Codec& c, S& s) {
  // S is const when writing, so the pointers become pointers to const and one list serves both
  // directions. surface_fg stands last, apart from surface_bg; moving it would mix up the colours
  // of existing files.
  for (auto* colour : {&s.surface_bg, &s.control_bg, &s.control_fg, &s.symbol_bg, &s.symbol_fg, &s.work_bg,
                       &s.work_fg, &s.frame_bg, &s.frame_fg, &s.editor_bg, &s.editor_fg, &s.surface_fg}) {
    c.byte(*colour);
  }
  c.flag(s.DOFF);
  c.flag(s.THCENTER);
  c.flag(s.TVCENTER);
  c.flag(s.OBJ_OUT);
  c.flag(s.show_hints);
  c.decimal(s.text_factor);
  c.string(s.font_file_name, kMaxFontFileNameLength);
  c.flag(s.print_image_off);
  c.byte(s.editor_tab_width);
  c.byte(s.mouse_speed_x);
  c.byte(s.mouse_speed_y);
  c.byte(s.hold_ticks);
  c.byte(s.double_click_ticks);
  c.flag(s.error_sound);
  c.flag(s.hint_sound);
  c.flag(s.click_beep);
  c.flag(s.melody_after_work);
  c.flag(s.confirm_delete);
  c.flag(s.confirm_clipboard_overwrite);
  c.flag(s.confirm_print_each);
  c.flag(s.symbol_defaults.default_centred);
  c.flag(s.symbol_defaults.default_rotated);
  // Each text takes a length byte and its characters, so the offsets below vary from file to file.
  // Changing the number of texts would make existing files read wrongly from here on.
  for (auto& text : s.symbol_defaults.texts.texts) c.string(text, kMaxDefaultTextLength);
  c.string(s.symbol_defaults.texts.case_default_text, kMaxDefaultTextLength);
  // A file that ends before these flags leaves them as the caller had them, which is why a new
  // field can only go after them.
  c.flag(s.mono_palette);
  c.flag(s.editor_mouse);
}

// The encoder's signature for the walk: values by reference, written as they are.
struct WritingCodec {
  SettingsEncoder out;
  void byte(const std::uint8_t& v) { out.byte(v); }
  void flag(const bool& v) { out.flag(v); }
  void decimal(const double& v) { out.decimal(v); }
  void string(const std::string& v, std::size_t max_length) {
    // The encoder is given no field limit, so the cut comes first: a printer file name of 15
    // characters goes out as length byte 12 and 12 characters.
    out.string(v.size() > max_length ? v.substr(0, max_length) : v);
  }
};

// Type and fit mode travel as separate bytes that the caller converts before or after the walk.
// gap_mm is not walked, so decoding leaves it alone.
template <typename Codec, typename S>
void printer_fields(Codec& c, S& s, std::uint8_t& type_byte, std::uint8_t& fit_byte) {
  c.decimal(s.print_scale_setting);
  c.byte(fit_byte);
  c.flag(s.half_vertical);
  c.flag(s.half_horizontal);
  c.byte(type_byte);
  c.decimal(s.line_thickness_factor);
  c.decimal(s.margin_left_mm);
  c.decimal(s.margin_right_mm);
  c.decimal(s.margin_top_mm);
  c.decimal(s.margin_bottom_mm);
  c.flag(s.one_per_page);
  c.flag(s.bios_output);
  c.flag(s.inch_display);
  c.string(s.printer_file_name, kMaxPrinterFileNameLength);
  c.byte(s.port_number);
  c.flag(s.redirect_to_file);
}

}  // namespace

std::string system_settings_file_name(bool colour_display) { return colour_display ? "TAVO_CS.CFG" : "TAVO_MS.CFG"; }
std::string printer_settings_file_name(bool colour_display) { return colour_display ? "TAVO_CP.CFG" : "TAVO_MP.CFG"; }

std::uint8_t printer_type_from_byte(std::uint8_t byte) {
  // Tested first, since the range check would turn 10 into no printer. Byte 1 gives type 0 and 7
  // gives 6; 8, written for no printer, falls outside the range and gives 7 again.
  if (byte == kPdfTypeByte) return kPdfPrinterType;
  return byte >= 1 && byte <= 7 ? static_cast<std::uint8_t>(byte - 1) : kNoPrinter;
}

void decode_system_settings(const std::vector<std::uint8_t>& bytes, Settings& settings) {
  SettingsDecoder in(bytes);
  system_fields(in, settings);
}

std::vector<std::uint8_t> encode_system_settings(const Settings& settings) {
  WritingCodec c;
  system_fields(c, settings);
  return std::move(c.out.bytes);
}

void decode_printer_settings(const std::vector<std::uint8_t>& bytes, PrinterSettings& settings) {
  SettingsDecoder in(bytes);
  // Seeded from the current settings, so an image that ends before these bytes converts back to
  // what was there: type 2 becomes 3 and returns as 2.
  std::uint8_t type_byte = printer_type_byte(settings.printer_type);
  std::uint8_t fit_byte = static_cast<std::uint8_t>(settings.fit_mode);
  printer_fields(in, settings, type_byte, fit_byte);
  // A fit mode beyond IMMER is kept as read; whoever uses it decides.
  settings.fit_mode = static_cast<FitMode>(fit_byte);
  settings.printer_type = printer_type_from_byte(type_byte);
}

std::vector<std::uint8_t> encode_printer_settings(const PrinterSettings& settings) {
  WritingCodec c;
  const std::uint8_t type = settings.printer_type;
  // Without this clamp a type of 9 would be written as byte 10 and read back as the PDF file; it
  // is stored as 8 instead.
  std::uint8_t type_byte = printer_type_byte(type > kNoPrinter && type != kPdfPrinterType ? kNoPrinter : type);
  std::uint8_t fit_byte = static_cast<std::uint8_t>(settings.fit_mode);
  printer_fields(c, settings, type_byte, fit_byte);
  return std::move(c.out.bytes);
}

bool read_settings_bytes(const std::string& path, std::vector<std::uint8_t>& bytes) {
  DosHandle handle = -1;
  if (dos_open(path, DosOpenMode::kRead, handle) != kOk) return false;
  bytes.clear();
  std::uint8_t buffer[512];
  bool ok = true;
  // The files are a few hundred bytes; anything past 64 KiB is not ours.
  while (bytes.size() < 65536) {
    std::size_t count = 0;
    if (dos_read(handle, buffer, sizeof buffer, count) != kOk) {
      // The bytes read so far stay in the vector, so a caller may use them only when the result is
      // true.
      ok = false;
      break;
    }
    if (count == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + count);
  }
  (void)dos_close(handle);  // a file only read: closing loses nothing
  return ok;
}

ErrorCode write_settings_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  DosHandle handle = -1;
  if (const ErrorCode e = dos_create(path, handle); e != kOk) return e;
  std::size_t count = 0;
  ErrorCode e = dos_write(handle, bytes.data(), bytes.size(), count);
  // A write can report success and still take fewer bytes than asked; that counts as an error too.
  // The file is closed either way, and the earlier error wins over one from closing.
  if (e == kOk && count != bytes.size()) e = 101;
  const ErrorCode closed = dos_close(handle);
  return e != kOk ? e : closed;
}

bool read_system_settings_file(const std::string& start_dir, bool colour_display, Settings& settings) {
  std::vector<std::uint8_t> bytes;
  if (!read_settings_bytes(start_dir + system_settings_file_name(colour_display), bytes)) return false;
  decode_system_settings(bytes, settings);
  return true;
}

ErrorCode write_system_settings_file(const std::string& start_dir, bool colour_display, const Settings& settings) {
  return write_settings_bytes(start_dir + system_settings_file_name(colour_display), encode_system_settings(settings));
}

bool read_printer_settings_file(const std::string& start_dir, bool colour_display, PrinterSettings& settings) {
  std::vector<std::uint8_t> bytes;
  if (!read_settings_bytes(start_dir + printer_settings_file_name(colour_display), bytes)) return false;
  decode_printer_settings(bytes, settings);
  return true;
}

ErrorCode write_printer_settings_file(const std::string& start_dir, bool colour_display,
                                      const PrinterSettings& settings) {
  return write_settings_bytes(start_dir + printer_settings_file_name(colour_display),
                              encode_printer_settings(settings));
}

}  // namespace tavo
