#pragma once
// The bytes of an NSD file as UTF-8: by its byte order mark (UTF-8, UTF-16)
// or else the encoding its XML declaration names (UTF-8 when it names none).
#include <string>
#include <string_view>
#include <vector>

namespace tavo::nsd {

struct DecodedDocument {
  std::string utf8;  // line ends and the declaration as in the file
  // Lines holding bytes that are not of the encoding (each became "?").
  std::vector<long> invalid_lines;
  std::string error;  // CP437: why the file cannot be read; empty: it can
  long error_line = 0;
};

DecodedDocument decode_document(std::string_view bytes);

}  // namespace tavo::nsd
