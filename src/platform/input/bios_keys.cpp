/*
 * Turns keys into the pair of character and scan code that a BIOS read returns, starting from a
 * named key, a character or a written name such as Alt+F4. parse_key_name strips the prefixes,
 * looks the rest up in the name table, and otherwise converts it to a single CP437 character; the
 * result comes from bios_named_key or bios_char_key. Both work from constant values and keep no
 * state, and an empty optional means that the combination has no code.
 */
#include "platform/input/bios_keys.h"

#include <array>
#include <cctype>
#include <string>

#include "platform/cp437.h"

namespace tavo {

namespace {

// Scan codes of the US layout by ASCII character (0: no key).
constexpr std::array<std::uint8_t, 128> kAsciiScan = [] {
  std::array<std::uint8_t, 128> t{};
  const char* letters = "abcdefghijklmnopqrstuvwxyz";
  constexpr std::uint8_t letter_scans[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                             0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                             0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  // The two lists run in parallel, so a letter and its scan code must share an index: index 0
  // gives 0x1E to both 'a' and 'A'.
  for (int i = 0; i < 26; ++i) {
    t[static_cast<std::size_t>(letters[i])] = letter_scans[i];
    t[static_cast<std::size_t>(letters[i] - 'a' + 'A')] = letter_scans[i];
  }
  const char* plain = "1234567890-=[];'`\\,./";
  const char* shifted = "!@#$%^&*()_+{}:\"~|<>?";
  constexpr std::uint8_t scans[21] = {0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C,
                                      0x0D, 0x1A, 0x1B, 0x27, 0x28, 0x29, 0x2B, 0x33, 0x34, 0x35};
  // Characters at the same position share a key: index 0 puts 0x02 under both '1' and '!'. All
  // three lists must stay aligned at 21 entries.
  for (int i = 0; i < 21; ++i) {
    t[static_cast<std::size_t>(plain[i])] = scans[i];
    t[static_cast<std::size_t>(shifted[i])] = scans[i];
  }
  t[' '] = 0x39;
  t['\t'] = 0x0F;
  t['\r'] = 0x1C;
  t['\b'] = 0x0E;
  t[27] = 0x01;
  return t;
}();

struct CursorKeyScans {
  std::uint8_t plain, ctrl, alt;
};

// Home Up PgUp Left Right End Down PgDn Ins Del, in NamedKey order from kUp.
CursorKeyScans cursor_scans(NamedKey key) {
  switch (key) {
    case NamedKey::kUp: return {0x48, 0x8D, 0x98};
    case NamedKey::kDown: return {0x50, 0x91, 0xA0};
    case NamedKey::kLeft: return {0x4B, 0x73, 0x9B};
    case NamedKey::kRight: return {0x4D, 0x74, 0x9D};
    case NamedKey::kHome: return {0x47, 0x77, 0x97};
    case NamedKey::kEnd: return {0x4F, 0x75, 0x9F};
    case NamedKey::kPgUp: return {0x49, 0x84, 0x99};
    case NamedKey::kPgDn: return {0x51, 0x76, 0xA1};
    case NamedKey::kIns: return {0x52, 0x92, 0xA2};
    case NamedKey::kDel: return {0x53, 0x93, 0xA3};
    // A plain scan of 0 tells bios_named_key that the key has no code.
    default: return {0, 0, 0};
  }
}

bool equal_no_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

struct KeyName {
  const char* name;
  NamedKey key;
};

constexpr KeyName kKeyNames[] = {
    {"Enter", NamedKey::kEnter}, {"Esc", NamedKey::kEsc},     {"Tab", NamedKey::kTab},
    {"Backspace", NamedKey::kBackspace}, {"Space", NamedKey::kSpace},
    {"F1", NamedKey::kF1},       {"F2", NamedKey::kF2},       {"F3", NamedKey::kF3},
    {"F4", NamedKey::kF4},       {"F5", NamedKey::kF5},       {"F6", NamedKey::kF6},
    {"F7", NamedKey::kF7},       {"F8", NamedKey::kF8},       {"F9", NamedKey::kF9},
    {"F10", NamedKey::kF10},     {"F11", NamedKey::kF11},     {"F12", NamedKey::kF12},
    {"Up", NamedKey::kUp},       {"Down", NamedKey::kDown},   {"Left", NamedKey::kLeft},
    {"Right", NamedKey::kRight}, {"Home", NamedKey::kHome},   {"End", NamedKey::kEnd},
    {"PgUp", NamedKey::kPgUp},   {"PgDn", NamedKey::kPgDn},   {"Ins", NamedKey::kIns},
    {"Del", NamedKey::kDel},
};

}  // namespace

std::optional<BiosKey> bios_named_key(NamedKey key, unsigned modifiers) {
  const bool alt = (modifiers & kModAlt) != 0;
  const bool ctrl = (modifiers & kModCtrl) != 0;
  const bool shift = (modifiers & kModShift) != 0;
  if (key >= NamedKey::kF1 && key <= NamedKey::kF10) {
    // The subtraction relies on kF1 to kF10 being consecutive in NamedKey. F3 gives i = 2, hence
    // 0x3D plain and 0x6A with Alt.
    const auto i = static_cast<std::uint8_t>(static_cast<int>(key) - static_cast<int>(NamedKey::kF1));
    // Alt wins over Ctrl and Ctrl over Shift when several are held, so Ctrl+Shift+F1 gives 0x5E.
    if (alt) return BiosKey{0, static_cast<std::uint8_t>(0x68 + i)};
    if (ctrl) return BiosKey{0, static_cast<std::uint8_t>(0x5E + i)};
    if (shift) return BiosKey{0, static_cast<std::uint8_t>(0x54 + i)};
    return BiosKey{0, static_cast<std::uint8_t>(0x3B + i)};
  }
  // These two need their own bases because their codes do not continue the first ten: F10 is 0x44
  // plain, F11 is 0x85.
  if (key == NamedKey::kF11 || key == NamedKey::kF12) {
    const std::uint8_t i = key == NamedKey::kF12 ? 1 : 0;
    if (alt) return BiosKey{0, static_cast<std::uint8_t>(0x8B + i)};
    if (ctrl) return BiosKey{0, static_cast<std::uint8_t>(0x89 + i)};
    if (shift) return BiosKey{0, static_cast<std::uint8_t>(0x87 + i)};
    return BiosKey{0, static_cast<std::uint8_t>(0x85 + i)};
  }
  switch (key) {
    case NamedKey::kEnter:
      if (alt) return BiosKey{0, 0xA6};
      if (ctrl) return BiosKey{10, 0x1C};
      return BiosKey{13, 0x1C};
    case NamedKey::kEsc:
      if (alt) return BiosKey{0, 0x01};
      return BiosKey{27, 0x01};
    case NamedKey::kTab:
      if (alt) return BiosKey{0, 0xA5};
      if (ctrl) return BiosKey{0, 0x94};
      if (shift) return BiosKey{0, 0x0F};
      return BiosKey{9, 0x0F};
    case NamedKey::kBackspace:
      if (alt) return BiosKey{0, 0x0E};
      if (ctrl) return BiosKey{0x7F, 0x0E};
      return BiosKey{8, 0x0E};
    case NamedKey::kSpace: return BiosKey{0x20, 0x39};
    default: break;
  }
  const CursorKeyScans s = cursor_scans(key);
  if (s.plain == 0) return std::nullopt;
  if (alt) return BiosKey{0, s.alt};
  if (ctrl) return BiosKey{0, s.ctrl};
  // Shift has no code of its own here, so a shifted cursor key comes out as the plain one.
  return BiosKey{0, s.plain};
}

std::optional<BiosKey> bios_char_key(unsigned char ch, unsigned modifiers) {
  const std::uint8_t scan = bios_scan_of_char(ch);
  // The limit of 128 keeps accented CP437 letters out of the Ctrl rule, whatever the C locale
  // makes of them.
  const bool letter = std::isalpha(ch) && ch < 128;
  if (modifiers & kModAlt) {
    if (ch == ' ') return BiosKey{0x20, 0x39};
    // With Alt the digits do not use their scan codes: '1' gives 0x78, '9' gives 0x80, and '0'
    // follows at 0x81.
    if (ch >= '1' && ch <= '9') return BiosKey{0, static_cast<std::uint8_t>(0x78 + (ch - '1'))};
    if (ch == '0') return BiosKey{0, 0x81};
    if (ch == '-') return BiosKey{0, 0x82};
    if (ch == '=') return BiosKey{0, 0x83};
    // Umlauts do have a scan code but get no Alt combination, so the test of ch refuses them as
    // well.
    if (scan == 0 || ch >= 128) return std::nullopt;
    return BiosKey{0, scan};
  }
  if (modifiers & kModCtrl) {
    // Masking makes the case irrelevant: 'C' (0x43) and 'c' (0x63) both give 3 with scan 0x2E.
    if (letter) return BiosKey{static_cast<std::uint8_t>(ch & 31), scan};
    switch (ch) {
      case '[': return BiosKey{0x1B, 0x1A};
      case ']': return BiosKey{0x1D, 0x1B};
      case '\\': return BiosKey{0x1C, 0x2B};
      case '-': return BiosKey{0x1F, 0x0C};
      case '2': case '@': return BiosKey{0, 0x03};
      case '6': case '^': return BiosKey{0x1E, 0x07};
      case ' ': return BiosKey{0x20, 0x39};
      default: return std::nullopt;
    }
  }
  return BiosKey{ch, scan};
}

std::uint8_t bios_scan_of_char(unsigned char cp437) {
  if (cp437 < 128) return kAsciiScan[cp437];
  switch (cp437) {
    case 0x94: case 0x99: return 0x27;  // oe
    case 0x84: case 0x8E: return 0x28;  // ae
    case 0x81: case 0x9A: return 0x1A;  // ue
    case 0xE1: return 0x0C;             // sharp s
    default: return 0;
  }
}

std::optional<BiosKey> parse_key_name(std::string_view name, unsigned& modifiers) {
  modifiers = 0;
  // Passes repeat until one strips nothing, so prefixes may come in any order. Shift+Alt+F1 loses
  // Shift+ in the first pass and Alt+ in the second, because Alt+ is tried first within a pass.
  for (;;) {
    bool matched = false;
    for (const auto& [prefix, bit] : {std::pair{"Alt+", kModAlt}, std::pair{"Ctrl+", kModCtrl},
                                      std::pair{"Shift+", kModShift}}) {
      const std::string_view p(prefix);
      // The name must be longer than the prefix, so a bare "Alt+" is not cut down to an empty
      // name.
      if (name.size() > p.size() && equal_no_case(name.substr(0, p.size()), p)) {
        modifiers |= bit;
        name.remove_prefix(p.size());
        matched = true;
      }
    }
    if (!matched) break;
  }
  for (const KeyName& k : kKeyNames)
    if (equal_no_case(name, k.name)) return bios_named_key(k.key, modifiers);
  const std::string cp = utf8_to_cp437(name, '\0');
  if (cp.size() != 1 || cp[0] == '\0') return std::nullopt;
  auto ch = static_cast<unsigned char>(cp[0]);
  // A literal space or control character is refused; the space has to be written as Space.
  if (ch < 0x21 || ch == 0x7F) return std::nullopt;
  // Only letters change here: Shift+a becomes 'A', but Shift+1 stays '1' and does not turn into
  // '!'.
  if ((modifiers & kModShift) && ch < 128) ch = static_cast<unsigned char>(std::toupper(ch));
  return bios_char_key(ch, modifiers);
}

}  // namespace tavo
