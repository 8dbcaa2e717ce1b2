#pragma once
// Code page 437: the character set of every text inside the program.
//
// Source files are UTF-8. A German literal becomes CP437 here and nowhere else:
//
//   using namespace tavo::literals;
//   std::string title = "Übung"_cp437;      // "\x9A" "bung", checked at compile time
//
// A literal holding a character that CP437 lacks does not compile.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tavo {

// The glyph of each CP437 code as a Unicode character, as the 8x8 screen font
// draws it (codes 0-31 and 127 are the PC's graphic symbols).
inline constexpr std::array<char32_t, 256> kCp437Glyphs = {
    // 00-0F: blank ☺ ☻ ♥ ♦ ♣ ♠ • ◘ ○ ◙ ♂ ♀ ♪ ♫ ☼
    U'\u0000', U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    // 10-1F: ► ◄ ↕ ‼ ¶ § ▬ ↨ ↑ ↓ → ← ∟ ↔ ▲ ▼
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    // 20-2F: space ! " # $ % & ' ( ) * + , - . /
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    // 30-3F: 0 1 2 3 4 5 6 7 8 9 : ; < = > ?
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    // 40-4F: @ A B C D E F G H I J K L M N O
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    // 50-5F: P Q R S T U V W X Y Z [ \ ] ^ _
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    // 60-6F: ` a b c d e f g h i j k l m n o
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    // 70-7F: p q r s t u v w x y z { | } ~ ⌂
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'\u2302',
    // 80-8F: Ç ü é â ä à å ç ê ë è ï î ì Ä Å
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    // 90-9F: É æ Æ ô ö ò û ù ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    // A0-AF: á í ó ú ñ Ñ ª º ¿ ⌐ ¬ ½ ¼ ¡ « »
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    // B0-BF: ░ ▒ ▓ │ ┤ ╡ ╢ ╖ ╕ ╣ ║ ╗ ╝ ╜ ╛ ┐
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    // C0-CF: └ ┴ ┬ ├ ─ ┼ ╞ ╟ ╚ ╔ ╩ ╦ ╠ ═ ╬ ╧
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    // D0-DF: ╨ ╤ ╥ ╙ ╘ ╒ ╓ ╫ ╪ ┘ ┌ █ ▄ ▌ ▐ ▀
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    // E0-EF: α ß Γ π Σ σ µ τ Φ Θ Ω δ ∞ φ ε ∩
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    // F0-FF: ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈ ° ∙ · √ ⁿ ² ■ no-break space
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

// The Unicode character a CP437 byte stands for in text: control codes
// (0-31, 127) stay themselves so tabs and line ends survive; every other
// code is its glyph.
constexpr char32_t cp437_to_unicode(unsigned char code) {
  if (code < 0x20 || code == 0x7F) return code;
  return kCp437Glyphs[code];
}

// The CP437 code of a Unicode character, or -1 when the code page lacks it.
// Control characters map to themselves; the PC's graphic symbols for 1-31 and
// 127 are accepted as well. A few look-alikes common in UTF-8 text are taken
// as the CP437 character: ß for β (0xE1), µ for μ (0xE6), Ω for the ohm sign,
// ∑ for Σ, ∈ for ε, ∅ and ø for φ.
constexpr int unicode_to_cp437(char32_t ch) {
  if (ch < 0x80) return static_cast<int>(ch);
  switch (ch) {
    case U'\u03B2': return 0xE1;
    case U'\u03BC': return 0xE6;
    case U'\u2126': return 0xEA;
    case U'\u2211': return 0xE4;
    case U'\u2208': return 0xEE;
    case U'\u2205': return 0xED;
    case U'\u00F8': return 0xED;
    default: break;
  }
  for (int code = 0x80; code < 256; ++code) {
    if (kCp437Glyphs[static_cast<std::size_t>(code)] == ch) return code;
  }
  for (int code = 1; code < 0x20; ++code) {
    if (kCp437Glyphs[static_cast<std::size_t>(code)] == ch) return code;
  }
  if (ch == kCp437Glyphs[0x7F]) return 0x7F;
  return -1;
}

namespace cp437_detail {

// One UTF-8 sequence decoded from `text` at `pos`; `length` 0 marks a broken
// sequence (the caller then takes one byte).
struct Utf8Step {
  char32_t ch = 0;
  std::size_t length = 0;
};

constexpr Utf8Step decode_utf8(const char* text, std::size_t size, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t ch = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    ch = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    ch = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    ch = lead & 0x07;
  } else {
    return {};
  }
  if (pos + length > size) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return {};
    ch = (ch << 6) | (next & 0x3F);
  }
  // Overlong forms and surrogates are broken sequences too.
  constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (ch < kMinimum[length] || (ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) return {};
  return {ch, length};
}

// A UTF-8 string literal as a template argument.
template <std::size_t N>
struct Utf8Literal {
  char text[N]{};
  consteval Utf8Literal(const char (&source)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = source[i];
  }
  static constexpr std::size_t size = N - 1;
};

// Reached only when a literal does not fit the code page; being neither
// constexpr nor consteval it makes the literal fail to compile.
inline void literal_character_not_in_cp437() {}

template <std::size_t N>
consteval std::size_t cp437_literal_length(const Utf8Literal<N>& source) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < source.size; ++count) {
    const Utf8Step step = decode_utf8(source.text, source.size, pos);
    if (step.length == 0 || unicode_to_cp437(step.ch) < 0) literal_character_not_in_cp437();
    pos += step.length;
  }
  return count;
}

template <Utf8Literal Source>
struct Cp437Literal {
  static constexpr std::size_t length = cp437_literal_length(Source);
  static constexpr std::array<char, length + 1> bytes = [] {
    std::array<char, length + 1> out{};
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < Source.size;) {
      const Utf8Step step = decode_utf8(Source.text, Source.size, pos);
      out[n++] = static_cast<char>(unicode_to_cp437(step.ch));
      pos += step.length;
    }
    return out;
  }();
};

}  // namespace cp437_detail

namespace literals {

// "Übung"_cp437: the literal's CP437 bytes in static storage, NUL-ended, so it
// turns into std::string and std::string_view alike. The characters come as
// a pack (the GNU form both GCC and clang know): clang 14 crashes printing a
// literal whose operator takes the string as a class-type template argument.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#if defined(__clang__)
#pragma GCC diagnostic ignored "-Wgnu-string-literal-operator-template"
#endif
template <typename Char, Char... Chars>
constexpr const char* operator""_cp437() {
  static_assert(sizeof(Char) == 1, "a narrow literal");
  constexpr char text[] = {static_cast<char>(Chars)..., '\0'};
  return cp437_detail::Cp437Literal<cp437_detail::Utf8Literal<sizeof text>(text)>::bytes.data();
}
#pragma GCC diagnostic pop

}  // namespace literals

// The CP437 form of UTF-8 text. Characters the code page lacks, and broken
// sequences, become `replacement`; `replaced` (when given) counts them.
std::string utf8_to_cp437(std::string_view utf8, char replacement = '?', std::size_t* replaced = nullptr);

// The UTF-8 form of CP437 text (control codes stay themselves).
std::string cp437_to_utf8(std::string_view cp437);

// Appends the UTF-8 encoding of one character.
void append_utf8(std::string& out, char32_t ch);

}  // namespace tavo
