#pragma once
// What XML forbids but the parser lets through: references to entities that
// no one defined (only the five of XML are known; a DTD's are not read) and
// character references to no character.
#include <cstddef>
#include <string>
#include <string_view>

namespace tavo::nsd {

struct BadReference {
  std::size_t offset = 0;  // of the "&"
  std::string message;     // CP437; empty: none found
};

// The first bad reference in markup and text (comments, CDATA sections,
// processing instructions and the document type are passed over).
BadReference find_bad_reference(std::string_view xml);

}  // namespace tavo::nsd
