/*
 * Converts and trims CP437 text and turns reals into text and back. Trimming, splitting and
 * cutting return views into the caller's text without copying, so that text must outlive them. The
 * scientific writer checks itself by parsing its result with text_to_real and falls back to a
 * value that does parse.
 */
#include "model/strings.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace tavo {

char upper_case_char(char c) {
  // Where char is signed, codes above 127 are negative, so the umlaut cases need the unsigned
  // value to match.
  const auto code = static_cast<unsigned char>(c);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  switch (code) {
    case 132: return static_cast<char>(142);  // a umlaut
    case 148: return static_cast<char>(153);  // o umlaut
    case 129: return static_cast<char>(154);  // u umlaut
    default: return c;
  }
}

std::string upper_case(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upper_case_char(c);
  return out;
}

std::string_view trim_left(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view trim_right(std::string_view text) {
  std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view trim(std::string_view text) { return trim_right(trim_left(text)); }

std::string_view skip_control_prefix(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 32) ++i;
  return text.substr(i);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Each character of separators splits on its own. For "a||b" the cuts at 1 and 2 give "a" and
  // "", and the rest from 3 is "b"; a separator at the very end leaves an empty last part.
  for (;;) {
    std::size_t at = text.find_first_of(separators, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::string_view cut(std::string_view text, std::size_t max_length) {
  return text.size() > max_length ? text.substr(0, max_length) : text;
}

std::string real_to_text(double value, int width, int decimals) {
  if (!std::isfinite(value)) value = 0.0;
  if (decimals < 0) decimals = 0;
  if (decimals > 30) decimals = 30;
  // 400 bytes hold the longest double: 309 digits before the point, 30 decimals, a point and a
  // sign. Only a large width can exceed them; snprintf then returns the full length it wanted, and
  // the text is cut to 399 characters.
  char buffer[400];
  int n = std::snprintf(buffer, sizeof buffer, "%*.*f", width < 0 ? 0 : width, decimals, value);
  if (n < 0) return std::string();
  return std::string(buffer, static_cast<std::size_t>(n) < sizeof buffer ? static_cast<std::size_t>(n)
                                                                           : sizeof buffer - 1);
}

namespace {

// The largest magnitude whose written form reads back: DBL_MAX itself
// rounds up to 1.79769313486232E+0308, past the largest double.
constexpr double kLargestWrittenReal = 1.79769313486231e308;

void append_real_digits(std::string& out, double value) {
  char digits[40];
  // "d.dddddddddddddde+XX" with an optional leading "-".
  auto result = std::to_chars(digits, digits + sizeof digits, std::fabs(value),
                              std::chars_format::scientific, 14);
  const char* e = static_cast<const char*>(std::memchr(digits, 'e', static_cast<std::size_t>(result.ptr - digits)));
  out += value < 0 ? '-' : ' ';
  out.append(digits, static_cast<std::size_t>(e - digits));
  out += 'E';
  out += e[1];
  const char* exponent = e + 2;
  std::size_t exponent_digits = static_cast<std::size_t>(result.ptr - exponent);
  // to_chars writes at least two exponent digits but the field needs four: "00" becomes "0000" and
  // "300" becomes "0300".
  for (std::size_t i = exponent_digits; i < 4; ++i) out += '0';
  out.append(exponent, exponent_digits);
}

}  // namespace

void append_real_scientific(std::string& out, double value) {
  if (!std::isfinite(value)) value = 0.0;
  if (value == 0.0) value = 0.0;  // no "-0"
  const std::size_t start = out.size();
  append_real_digits(out, value);
  // Only a value whose written form would not read back is clamped.
  double back = 0.0;
  if (text_to_real(std::string_view(out).substr(start), back)) return;
  out.resize(start);
  // A magnitude of 1 or more failed by overflow and keeps its sign on the largest writable value;
  // a smaller one failed as too tiny and becomes zero.
  append_real_digits(out, std::fabs(value) >= 1.0 ? std::copysign(kLargestWrittenReal, value) : 0.0);
}

std::string real_to_scientific(double value) {
  std::string out;
  out.reserve(23);
  append_real_scientific(out, value);
  return out;
}

bool text_to_real(std::string_view text, double& value) {
  text = trim(text);
  // from_chars accepts a leading minus but no leading plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  // Only digits, a point, an exponent and signs: no "inf", "nan" or hex.
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return false;
  }
  double parsed = 0.0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
  // The end check refuses leftovers such as "1.5-2", where parsing stops early. value stays
  // untouched on failure.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

double round_half_even(double value) {
  double floor_value = std::floor(value);
  double difference = value - floor_value;
  if (difference > 0.5) return floor_value + 1.0;
  if (difference < 0.5) return floor_value;
  // Working from the floor also holds below zero: -2.5 has floor -3, which is odd, so the result
  // is -2.
  return std::fmod(floor_value, 2.0) == 0.0 ? floor_value : floor_value + 1.0;
}

double truncate_real(double value) { return std::trunc(value); }

}  // namespace tavo
