/*
 * Turns settings into the bytes of the settings files and back. The decoder walks forward through
 * bytes it only refers to, and the first field that does not fit ends it for good, so the caller's
 * values survive from there on. Fields must be read in the order they were written, since the
 * bytes carry no names.
 */
#include "config/settings_encoding.h"

#include <cmath>

namespace tavo {

bool SettingsDecoder::take(std::size_t count) {
  if (ended_ || pos_ + count > bytes_.size()) {
    ended_ = true;
    return false;
  }
  return true;
}

void SettingsDecoder::byte(std::uint8_t& value) {
  if (take(1)) value = bytes_[pos_++];
}

void SettingsDecoder::flag(bool& value) {
  if (take(1)) value = bytes_[pos_++] == 1;
}

void SettingsDecoder::decimal(double& value) {
  if (!take(3)) return;
  value = bytes_[pos_] + bytes_[pos_ + 1] / 10.0 + bytes_[pos_ + 2] / 100.0;
  pos_ += 3;
}

void SettingsDecoder::string(std::string& value, std::size_t max_length) {
  if (!take(1)) return;
  const std::size_t n = bytes_[pos_];
  // The length byte is counted again because pos_ has not moved yet: length 5 with 3 characters
  // left fails here and leaves value alone.
  if (!take(1 + n)) return;
  const std::size_t kept = n < max_length ? n : max_length;
  value.assign(reinterpret_cast<const char*>(bytes_.data()) + pos_ + 1, kept);
  // Skips the whole stored text, also what max_length cut off, so the next field starts at its own
  // byte.
  pos_ += 1 + n;
}

void decimal_bytes(double value, std::uint8_t& i, std::uint8_t& t, std::uint8_t& h) {
  if (!(value > 0)) value = 0;  // also not-a-number
  // The cap keeps the whole part within one byte: 255.99 gives 25599 hundredths and so 255, 9, 9;
  // 20.57 gives 2057 and so 20, 5, 7.
  if (value > 255.99) value = 255.99;
  // The hundredths, truncated; the small lift keeps 0.3 (0.2999...) at 30.
  const long hundredths = static_cast<long>(std::floor(value * 100.0 + 1e-6));
  i = static_cast<std::uint8_t>(hundredths / 100);
  t = static_cast<std::uint8_t>(hundredths / 10 % 10);
  h = static_cast<std::uint8_t>(hundredths % 10);
}

void SettingsEncoder::decimal(double value) {
  std::uint8_t i, t, h;
  decimal_bytes(value, i, t, h);
  bytes.push_back(i);
  bytes.push_back(t);
  bytes.push_back(h);
}

void SettingsEncoder::string(const std::string& value) {
  const std::size_t n = value.size() < 255 ? value.size() : 255;
  bytes.push_back(static_cast<std::uint8_t>(n));
  bytes.insert(bytes.end(), value.begin(), value.begin() + static_cast<long>(n));
}

}  // namespace tavo
