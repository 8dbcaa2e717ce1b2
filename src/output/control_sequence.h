#pragma once
// The notation of printer control sequences and their number placeholders.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavo {

// Decodes "^X" (X of code 64..95 other than "^") to X - 64, "^^" to "^" and
// "#nnn" to the byte nnn; every other character stands for itself. Empty when
// a "#" value reaches 256.
std::optional<std::string> decode_sequence(std::string_view text);

// The sequence with the first placeholder replaced by `number`: "&&&&"
// decimal, "$$$$" low and high byte, "%%%%" four digits with leading zeros,
// "####" the text 0.00. The markers are tried in that order and only the
// first occurrence of the first one found is replaced. A sequence without
// any marker expands to nothing.
std::string expand_placeholder(std::string_view sequence, std::uint16_t number);

}  // namespace tavo
