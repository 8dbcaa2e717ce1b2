#pragma once
// The four encodings of the settings files: Byte, Flag, Decimal and String.
#include <cstdint>
#include <string>
#include <vector>

namespace tavo {

// Reads fields from the file's bytes; a field that the file does not hold
// completely leaves its setting unchanged, and so do all after it.
class SettingsDecoder {
 public:
  explicit SettingsDecoder(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  void byte(std::uint8_t& value);
  // 1 is true, every other byte false.
  void flag(bool& value);
  // i, t, h: i + t / 10 + h / 100.
  void decimal(double& value);
  // A length byte and that many characters, kept up to `max_length`.
  void string(std::string& value, std::size_t max_length);

  bool ended() const { return ended_; }

 private:
  bool take(std::size_t count);
  const std::vector<std::uint8_t>& bytes_;
  std::size_t pos_ = 0;
  bool ended_ = false;
};

class SettingsEncoder {
 public:
  void byte(std::uint8_t value) { bytes.push_back(value); }
  void flag(bool value) { bytes.push_back(value ? 1 : 0); }
  // Values outside 0 to 255.99 are stored as the nearest end of that range.
  void decimal(double value);
  // At most 255 characters.
  void string(const std::string& value);

  std::vector<std::uint8_t> bytes;
};

// The three bytes of a Decimal: i = trunc(x), t = trunc(frac(x) x 10),
// h = trunc(frac(x x 10) x 10), taken from the hundredths so that binary
// fractions such as 0.3 keep their written digits.
void decimal_bytes(double value, std::uint8_t& i, std::uint8_t& t, std::uint8_t& h);

}  // namespace tavo
