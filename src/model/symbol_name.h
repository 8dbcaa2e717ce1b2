#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavo {

inline constexpr std::size_t kMaxNameLength = 32;

// A symbol, structogram or program name: at most 32 characters, stored in
// place so that a name costs no allocation of its own.
class SymbolName {
 public:
  SymbolName() = default;
  SymbolName(std::string_view text) { assign(text); }  // NOLINT: names convert freely
  // Longer texts keep their first 32 characters.
  void assign(std::string_view text) {
    length_ = static_cast<std::uint8_t>(text.size() < kMaxNameLength ? text.size() : kMaxNameLength);
    text.copy(chars_.data(), length_);
  }
  std::string_view view() const { return {chars_.data(), length_}; }
  std::string str() const { return std::string(view()); }
  bool empty() const { return length_ == 0; }
  friend bool operator==(const SymbolName& a, const SymbolName& b) { return a.view() == b.view(); }

 private:
  std::array<char, kMaxNameLength> chars_{};
  std::uint8_t length_ = 0;
};

}  // namespace tavo
