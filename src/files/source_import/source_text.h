#pragma once
// A source file's bytes as the UTF-8 text the parser reads: its declared
// encoding applied, line ends made LF, and where each line starts.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavo::source_import {

struct SourceText {
  std::string utf8;
  std::vector<std::size_t> line_starts;  // byte offsets, the first is 0

  // The line (from 1) of a byte offset.
  long line_of(std::size_t offset) const;
  std::size_t line_start_of(std::size_t offset) const;
};

// Why the bytes could not be read as text.
struct DecodeFailure {
  long line = 0;              // the line of the first byte that is not UTF-8
  std::string encoding;       // a declared encoding this reader does not know
};

// Decodes `bytes`: a UTF-8 byte order mark is dropped; an encoding declared
// in the first two lines ("coding: latin-1", "coding=cp1252", as Python's
// coding line and editors' mode lines write it) is applied (Latin-1,
// ISO-8859-15, Windows-1252, CP437, UTF-8); without one the bytes must be
// UTF-8. CR LF and lone CR become LF. False with `failure` set otherwise.
bool decode_source(std::string_view bytes, SourceText& text, DecodeFailure& failure);

}  // namespace tavo::source_import
