#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// Keyboard codes as the BIOS keyboard service gives them: a character code and
// a scan code. Extended keys have character 0 (cursor block, function keys,
// Alt combinations); Ctrl+letter gives letter & 31 with the letter's scan code.

namespace tavo {

struct BiosKey {
  std::uint8_t ch = 0;
  std::uint8_t scan = 0;
  bool operator==(const BiosKey&) const = default;
};

// The host's mouse wheel, which the PC's mouse never had: one extended key
// a notch, on scan codes no PC keyboard sends, so that a program part that
// knows nothing of them passes them by as an unknown key.
inline constexpr std::uint8_t kWheelUpScan = 0xF0;
inline constexpr std::uint8_t kWheelDownScan = 0xF1;
inline constexpr std::uint8_t kWheelLeftScan = 0xF2;
inline constexpr std::uint8_t kWheelRightScan = 0xF3;

enum class NamedKey {
  kEnter, kEsc, kTab, kBackspace, kSpace,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kUp, kDown, kLeft, kRight, kHome, kEnd, kPgUp, kPgDn, kIns, kDel,
};

enum KeyModifier : unsigned { kModShift = 1, kModCtrl = 2, kModAlt = 4 };

// Shift flag bits of the BIOS flag byte at 0040:0017.
enum ShiftFlag : std::uint8_t {
  kRightShiftFlag = 0x01, kLeftShiftFlag = 0x02, kCtrlFlag = 0x04, kAltFlag = 0x08,
  kScrollLockFlag = 0x10, kNumLockFlag = 0x20, kCapsLockFlag = 0x40, kInsertFlag = 0x80,
};

// The code of a named key with modifiers; nothing where the BIOS gives none.
std::optional<BiosKey> bios_named_key(NamedKey key, unsigned modifiers);

// The code of the key that carries ASCII character `ch` on the US layout, with
// modifiers (Shift only chooses upper case for letters: pass the character as
// it should come out). Nothing for combinations the BIOS does not deliver.
std::optional<BiosKey> bios_char_key(unsigned char ch, unsigned modifiers);

// The scan code of a typed character: its US key for ASCII, the German key for
// the umlauts and sharp s, 0 for other characters (as entered with Alt+digits).
std::uint8_t bios_scan_of_char(unsigned char cp437);

// A key as scripts name it: one printable character, or Enter Esc Tab Backspace
// Space F1..F12 Up Down Left Right Home End PgUp PgDn Ins Del, each with any of
// the prefixes Alt+ Ctrl+ Shift+ (any case). `modifiers` receives the prefixes.
std::optional<BiosKey> parse_key_name(std::string_view name, unsigned& modifiers);

}  // namespace tavo
