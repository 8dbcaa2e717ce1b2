/*
 * Turns a source file's bytes into UTF-8 text with LF line ends, and finds where each line starts.
 * decode_source() settles the encoding from the first two lines, converts the bytes in one pass
 * and then scans the result for line starts. The offsets therefore belong to the decoded text, not
 * to the file. line_of() and line_start_of() search that table and rely on its ascending order.
 */
#include "files/source_import/source_text.h"

#include <algorithm>
#include <cstdint>

#include "files/byte_encodings.h"
#include "platform/cp437.h"

namespace tavo::source_import {

namespace {

enum class Encoding { kUtf8, kLatin1, kLatin9, kWindows1252, kCp437, kUnknown };

// The length of the valid UTF-8 sequence at `i`, or 0.
std::size_t utf8_sequence(std::string_view s, std::size_t i) {
  return cp437_detail::decode_utf8(s.data(), s.size(), i).length;
}

std::string lower_name(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Underscores count as hyphens, so "Latin_1" finds "latin-1" in the table of names.
    if (c == '_') c = '-';
    out += c;
  }
  return out;
}

Encoding encoding_named(const std::string& name) {
  static const std::pair<const char*, Encoding> kNames[] = {
      {"utf-8", Encoding::kUtf8},         {"utf8", Encoding::kUtf8},          {"utf-8-sig", Encoding::kUtf8},
      {"latin-1", Encoding::kLatin1},     {"latin1", Encoding::kLatin1},      {"iso-8859-1", Encoding::kLatin1},
      {"iso8859-1", Encoding::kLatin1},   {"l1", Encoding::kLatin1},          {"cp819", Encoding::kLatin1},
      {"latin", Encoding::kLatin1},       {"iso-latin-1", Encoding::kLatin1}, {"iso-8859-15", Encoding::kLatin9},
      {"iso8859-15", Encoding::kLatin9},  {"latin-9", Encoding::kLatin9},     {"latin9", Encoding::kLatin9},
      {"cp1252", Encoding::kWindows1252}, {"windows-1252", Encoding::kWindows1252},
      {"cp437", Encoding::kCp437},        {"ibm437", Encoding::kCp437},       {"437", Encoding::kCp437}};
  for (const auto& [known, encoding] : kNames) {
    if (name == known) return encoding;
  }
  return Encoding::kUnknown;
}

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.';
}

// The encoding a line declares ("coding: NAME" or "coding=NAME"), or "".
std::string declared_in(std::string_view line) {
  // Also finds the word inside "encoding=". A "coding" without ':' or '=' right behind it, or
  // without a name after that, only moves the search on.
  for (std::size_t at = line.find("coding"); at != std::string_view::npos; at = line.find("coding", at + 1)) {
    std::size_t i = at + 6;
    if (i >= line.size() || (line[i] != ':' && line[i] != '=')) continue;
    ++i;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t begin = i;
    while (i < line.size() && is_name_char(line[i])) ++i;
    if (i > begin) return std::string(line.substr(begin, i - begin));
  }
  return "";
}

}  // namespace

long SourceText::line_of(std::size_t offset) const {
  // The number of starts at or before the offset is the line, counted from 1. With starts 0, 10
  // and 25, offset 10 gives 2 and offset 24 does too.
  auto it = std::upper_bound(line_starts.begin(), line_starts.end(), offset);
  return static_cast<long>(it - line_starts.begin());
}

std::size_t SourceText::line_start_of(std::size_t offset) const {
  auto it = std::upper_bound(line_starts.begin(), line_starts.end(), offset);
  // The entry before the found one is the start of the line holding the offset: with starts 0, 10
  // and 25, offset 12 gives 10.
  return it == line_starts.begin() ? 0 : *(it - 1);
}

bool decode_source(std::string_view bytes, SourceText& text, DecodeFailure& failure) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  // The first two lines, as Python reads a coding declaration.
  std::size_t end_of_two = bytes.find('\n');
  if (end_of_two != std::string_view::npos) end_of_two = bytes.find('\n', end_of_two + 1);
  // If a second line feed is missing, end_of_two is npos and the head is the whole text.
  const std::string_view head = bytes.substr(0, end_of_two);
  Encoding encoding = Encoding::kUtf8;
  const std::size_t second = head.find('\n');
  std::string declared = declared_in(head.substr(0, second));
  // The second line counts only if the first declares nothing.
  if (declared.empty() && second != std::string_view::npos) declared = declared_in(head.substr(second + 1));
  if (!declared.empty()) {
    encoding = encoding_named(lower_name(declared));
    if (encoding == Encoding::kUnknown) {
      failure.line = 0;
      failure.encoding = declared;
      return false;
    }
  }

  std::string& out = text.utf8;
  out.clear();
  // Leaves some room for growth, since a single byte above 0x7F becomes two or three bytes in
  // UTF-8.
  out.reserve(bytes.size() + bytes.size() / 8);
  long line = 1;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == '\r') {
      out += '\n';
      ++line;
      // CR LF is taken in one step, so that it gives one line end and raises the line count once.
      i += (i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    if (b == '\n') ++line;
    // ASCII bytes are copied unchanged whatever the encoding, so the switch sees only bytes from
    // 0x80 up.
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    switch (encoding) {
      case Encoding::kUtf8: {
        const std::size_t n = utf8_sequence(bytes, i);
        if (n == 0) {
          failure.line = line;
          failure.encoding.clear();
          return false;
        }
        out.append(bytes.substr(i, n));
        i += n;
        // Goes on with the byte loop, past the ++i below, because `i` has already moved over the
        // whole sequence.
        continue;
      }
      case Encoding::kLatin1: append_utf8(out, code_point_of(b, ByteEncoding::kLatin1)); break;
      case Encoding::kLatin9: append_utf8(out, code_point_of(b, ByteEncoding::kLatin9)); break;
      case Encoding::kWindows1252: append_utf8(out, code_point_of(b, ByteEncoding::kWindows1252)); break;
      case Encoding::kCp437: append_utf8(out, code_point_of(b, ByteEncoding::kCp437)); break;
      case Encoding::kUnknown: break;
    }
    ++i;
  }
  text.line_starts.assign(1, 0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\n') text.line_starts.push_back(i + 1);
  }
  return true;
}

}  // namespace tavo::source_import
