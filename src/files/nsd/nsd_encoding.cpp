/*
 * Turns the raw bytes of a document into UTF-8 and notes the lines where bytes could not be read.
 * decode_document picks the encoding in a fixed order: byte order mark, zero bytes around the
 * first characters as UTF-16 leaves them, then the name in the XML declaration. It hands the bytes
 * to one Decoder method, which writes straight into the result and counts lines as it goes. An
 * unknown name gives an error text and leaves the UTF-8 empty.
 */
#include "files/nsd/nsd_encoding.h"

#include <optional>

#include "files/byte_encodings.h"
#include "model/strings.h"
#include "platform/cp437.h"

namespace tavo::nsd {

namespace {

using namespace tavo::literals;

enum class Encoding { kUtf8, kLatin1, kLatin9, kWindows1252, kCp437 };

ByteEncoding byte_encoding(Encoding encoding) {
  switch (encoding) {
    case Encoding::kLatin9: return ByteEncoding::kLatin9;
    case Encoding::kWindows1252: return ByteEncoding::kWindows1252;
    case Encoding::kCp437: return ByteEncoding::kCp437;
    default: return ByteEncoding::kLatin1;
  }
}

// The encoding named in "<?xml ... encoding='NAME' ?>", upper case; empty
// without a declaration or without the pseudo-attribute.
std::string declared_encoding(std::string_view text) {
  if (!text.starts_with("<?xml")) return {};
  const std::size_t end = text.find("?>");
  // Without "?>" `end` is npos, and the whole text is searched.
  const std::string_view declaration = text.substr(0, end);
  const std::size_t key = declaration.find("encoding");
  if (key == std::string_view::npos) return {};
  std::size_t pos = declaration.find_first_of("\"'", key);
  if (pos == std::string_view::npos) return {};
  const char quote = declaration[pos];
  const std::size_t close = declaration.find(quote, pos + 1);
  if (close == std::string_view::npos) return {};
  return upper_case(trim(declaration.substr(pos + 1, close - pos - 1)));
}

std::optional<Encoding> encoding_named(const std::string& name) {
  struct Name {
    std::string_view name;
    Encoding encoding;
  };
  static constexpr Name kNames[] = {
      {"UTF-8", Encoding::kUtf8},          {"UTF8", Encoding::kUtf8},
      {"US-ASCII", Encoding::kUtf8},       {"ASCII", Encoding::kUtf8},
      {"ISO-8859-1", Encoding::kLatin1},   {"ISO_8859-1", Encoding::kLatin1},
      {"ISO8859-1", Encoding::kLatin1},    {"LATIN1", Encoding::kLatin1},
      {"LATIN-1", Encoding::kLatin1},      {"L1", Encoding::kLatin1},
      {"ISO-8859-15", Encoding::kLatin9},  {"ISO_8859-15", Encoding::kLatin9},
      {"LATIN-9", Encoding::kLatin9},      {"LATIN9", Encoding::kLatin9},
      {"WINDOWS-1252", Encoding::kWindows1252}, {"CP1252", Encoding::kWindows1252},
      {"IBM437", Encoding::kCp437},        {"CP437", Encoding::kCp437},
  };
  // The comparison is exact; lower-case names still match because declared_encoding has raised
  // them to upper case.
  for (const Name& n : kNames) {
    if (name == n.name) return n.encoding;
  }
  return std::nullopt;
}

// Appends to the caller's document, which must outlive it. line_ starts at 1 and grows with each
// line feed, so it is the line of the character being read.
class Decoder {
 public:
  explicit Decoder(DecodedDocument& out) : out_(out) {}

  void character(char32_t ch) {
    append_utf8(out_.utf8, ch);
    if (ch == U'\n') ++line_;
  }
  void invalid() {
    out_.utf8 += '?';
    // A line with several bad bytes is listed once, though each adds a "?"; line_ never falls, so
    // comparing with the last entry is enough.
    if (out_.invalid_lines.empty() || out_.invalid_lines.back() != line_) out_.invalid_lines.push_back(line_);
  }

  void utf8(std::string_view bytes) {
    out_.utf8.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
      const auto step = cp437_detail::decode_utf8(bytes.data(), bytes.size(), pos);
      // A length of 0 means that no valid character starts here; skipping a single byte lets
      // reading resume at the next one.
      if (step.length == 0) {
        invalid();
        ++pos;
        continue;
      }
      // Plain runs are copied as they stand.
      if (step.ch == U'\n') ++line_;
      out_.utf8.append(bytes.substr(pos, step.length));
      pos += step.length;
    }
  }

  void utf16(std::string_view bytes, bool big_endian) {
    out_.utf8.reserve(bytes.size());
    const auto unit = [&](std::size_t i) {
      const auto a = static_cast<unsigned char>(bytes[i]);
      const auto b = static_cast<unsigned char>(bytes[i + 1]);
      return static_cast<char32_t>(big_endian ? (a << 8) | b : (b << 8) | a);
    };
    std::size_t pos = 0;
    for (; pos + 1 < bytes.size(); pos += 2) {
      const char32_t u = unit(pos);
      // A high surrogate needs a whole unit after it; if that is no low surrogate, the high one
      // becomes "?" and the next unit is read on its own.
      if (u >= 0xD800 && u <= 0xDBFF && pos + 3 < bytes.size()) {
        const char32_t low = unit(pos + 2);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          // D83D DE00 gives 10000 + F400 + 200 = 1F600, all in hexadecimal. The step of 2 below
          // adds to the loop's own, which passes both units.
          character(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
          pos += 2;
          continue;
        }
      }
      if (u >= 0xD800 && u <= 0xDFFF) {
        invalid();
      } else {
        character(u);
      }
    }
    if (pos < bytes.size()) invalid();
  }

  void single_bytes(std::string_view bytes, ByteEncoding encoding) {
    out_.utf8.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) {
      const auto code = static_cast<unsigned char>(c);
      if (code < 0x80) {
        out_.utf8 += c;
        if (c == '\n') ++line_;
      } else {
        character(code_point_of(code, encoding));
      }
    }
  }

 private:
  DecodedDocument& out_;
  long line_ = 1;
};

}  // namespace

DecodedDocument decode_document(std::string_view bytes) {
  DecodedDocument out;
  Decoder decoder(out);
  const auto starts = [&](std::string_view prefix) { return bytes.starts_with(prefix); };
  using namespace std::string_view_literals;
  if (starts("\xEF\xBB\xBF"sv)) {
    decoder.utf8(bytes.substr(3));
    return out;
  }
  // The sv suffix counts the zero bytes inside the literals; a plain literal taken as a
  // string_view would end at the first one.
  if (starts("\xFF\xFE"sv) || starts("<\0?\0"sv)) {
    // A mark is cut off, whereas "<" and "?" recognised without one belong to the text.
    decoder.utf16(bytes.substr(starts("\xFF\xFE"sv) ? 2 : 0), false);
    return out;
  }
  if (starts("\xFE\xFF"sv) || starts("\0<\0?"sv)) {
    decoder.utf16(bytes.substr(starts("\xFE\xFF"sv) ? 2 : 0), true);
    return out;
  }
  const std::string name = declared_encoding(bytes);
  if (name.empty()) {
    decoder.utf8(bytes);
    return out;
  }
  const std::optional<Encoding> encoding = encoding_named(name);
  if (!encoding) {
    out.error_line = 1;
    out.error = name.starts_with("UTF-16") ? "UTF-16 ohne Byte-Order-Mark"_cp437
                                           : "den Zeichensatz »"_cp437 + utf8_to_cp437(name) + "«|kennt TAVO nicht"_cp437;
    return out;
  }
  if (*encoding == Encoding::kUtf8) {
    decoder.utf8(bytes);
  } else {
    decoder.single_bytes(bytes, byte_encoding(*encoding));
  }
  return out;
}

}  // namespace tavo::nsd
