/*
 * Turns the printed notation of a control sequence into raw bytes, and puts a number into a
 * sequence that holds a placeholder. decode_sequence makes one pass with a look-ahead of one
 * character, while expand_placeholder builds a new string around the marker it finds. The two do
 * not call each other and keep no state between calls.
 */
#include "output/control_sequence.h"

#include <array>

namespace tavo {

std::optional<std::string> decode_sequence(std::string_view text) {
  // One blank is appended for the look-ahead; it never reaches the result.
  std::string source(text);
  source += ' ';
  const std::size_t end = text.size();
  std::string out;
  std::size_t i = 0;
  while (i < end) {
    const char c = source[i];
    const auto next = static_cast<unsigned char>(source[i + 1]);
    if (c == '^') {
      if (next == '^') {
        out += '^';
        i += 2;
      } else if (next >= 64 && next <= 95) {
        out += static_cast<char>(next - 64);
        i += 2;
      } else {
        out += '^';
        i += 1;
      }
    } else if (c == '#' && next >= '0' && next <= '9') {
      unsigned value = 0;
      ++i;
      while (i < end && source[i] >= '0' && source[i] <= '9') {
        // The digit run is not limited to three places: "#0065" is the one byte 65, and "#271"
        // fails instead of giving 27 and the character 1, which is written "#27#49".
        value = value * 10 + static_cast<unsigned>(source[i] - '0');
        if (value >= 256) return std::nullopt;
        ++i;
      }
      out += static_cast<char>(value);
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

std::string expand_placeholder(std::string_view sequence, std::uint16_t number) {
  static constexpr std::array<std::string_view, 4> kMarkers = {"&&&&", "$$$$", "%%%%", "####"};
  for (std::size_t m = 0; m < kMarkers.size(); ++m) {
    const std::size_t at = sequence.find(kMarkers[m]);
    if (at == std::string_view::npos) continue;
    std::string value;
    // The case numbers are positions in kMarkers, so both must change together. 258 gives the
    // bytes 2 and 1 in case 1; 42 gives 0042 in case 2, where 12345 keeps all five digits.
    switch (m) {
      case 0: value = std::to_string(number); break;
      case 1:
        value += static_cast<char>(number & 0xFF);
        value += static_cast<char>(number >> 8);
        break;
      case 2:
        value = std::to_string(number);
        if (value.size() < 4) value.insert(0, 4 - value.size(), '0');
        break;
      default: value = "0.00"; break;
    }
    std::string out(sequence.substr(0, at));
    out += value;
    out += sequence.substr(at + kMarkers[m].size());
    return out;
  }
  return {};
}

}  // namespace tavo
