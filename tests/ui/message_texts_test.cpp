#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/strings.h"
#include "ui/boxes/box_layout.h"

// The box texts written into the program's sources: every string literal
// that holds a "|" line break or is handed to one of the box functions, with
// adjacent literals joined, is measured line by line against the box.

namespace tavo {
namespace {

namespace fs = std::filesystem;

struct Literal {
  std::string text;  // decoded; one byte per escaped character, UTF-8 as written
  int line = 0;
  bool in_box_call = false;
  std::size_t prefix = 0;  // characters the called function puts in front of it
};

// Box functions and what each puts on the line in front of a literal argument.
struct BoxFunction {
  std::string_view name;
  std::size_t prefix;
};
constexpr BoxFunction kBoxFunctions[] = {
    {"message_box", 0},    {"show_error_box", 0}, {"show_hint_box", 0},
    {"draw_box_face", 0},  {"unsupported_hint", 0}, {"show_operator_error", 0},
    {"no_operation_hint", std::string_view("Durch ").size() + std::string_view(" ist").size()},
};

std::size_t characters(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

bool identifier_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A small C++ scanner: comments are skipped, character literals stepped over,
// string literals decoded and joined when only blanks and comments lie between.
std::vector<Literal> box_literals(const std::string& src) {
  std::vector<Literal> out;
  std::vector<std::size_t> call_depths;  // paren depth at which each box call opened
  std::vector<std::size_t> call_prefixes;
  std::size_t depth = 0;
  int line = 1;
  bool joinable = false;  // the previous token was a string literal
  std::string pending_call;
  for (std::size_t i = 0; i < src.size();) {
    const char c = src[i];
    if (c == '\n') {
      ++line;
      ++i;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (src.compare(i, 2, "//") == 0) {
      i = src.find('\n', i);
      if (i == std::string::npos) break;
      continue;
    }
    if (src.compare(i, 2, "/*") == 0) {
      const std::size_t end = src.find("*/", i + 2);
      for (std::size_t k = i; k < end; ++k) line += src[k] == '\n';
      i = end + 2;
      continue;
    }
    if (c == '\'') {
      ++i;
      while (i < src.size() && src[i] != '\'') i += src[i] == '\\' ? 2 : 1;
      ++i;
      joinable = false;
      continue;
    }
    if (c == '"') {
      std::string text;
      ++i;
      while (i < src.size() && src[i] != '"') {
        if (src[i] == '\\') {
          const char e = src[i + 1];
          if (e == 'x') {
            std::size_t k = i + 2;
            while (k < src.size() && std::isxdigit(static_cast<unsigned char>(src[k]))) ++k;
            text += '?';
            i = k;
            continue;
          }
          text += e == 'n' ? '\n' : e;
          i += 2;
          continue;
        }
        text += src[i++];
      }
      ++i;
      while (i < src.size() && identifier_char(src[i])) ++i;  // _cp437, sv
      if (joinable && !out.empty()) {
        out.back().text += text;
      } else {
        Literal literal{text, line, !call_depths.empty(), call_prefixes.empty() ? 0 : call_prefixes.back()};
        out.push_back(literal);
      }
      joinable = true;
      continue;
    }
    joinable = false;
    if (identifier_char(c)) {
      std::size_t k = i;
      while (k < src.size() && identifier_char(src[k])) ++k;
      pending_call = src.substr(i, k - i);
      i = k;
      continue;
    }
    if (c == '(') {
      ++depth;
      for (const BoxFunction& f : kBoxFunctions) {
        if (pending_call == f.name) {
          call_depths.push_back(depth);
          call_prefixes.push_back(f.prefix);
        }
      }
    } else if (c == ')') {
      if (!call_depths.empty() && call_depths.back() == depth) {
        call_depths.pop_back();
        call_prefixes.pop_back();
      }
      if (depth > 0) --depth;
    }
    pending_call.clear();
    ++i;
  }
  return out;
}

TEST(MessageTexts, ScannerFindsBoxLiterals) {
  const auto found = box_literals(
      "// \"a comment|with a bar that is far too long for any box\"\n"
      "x = 'a'; show_hint_box(\"|Erste Zeile|\"\n  \"zweite\"_cp437 + name);\n"
      "f(\"a|b\"); g(\"no bar\"); message_box(5, std::string(\"one\") + \"\\xAFtwo\", 1, \"    OK\");\n"
      "no_operation_hint(\"Doppelklick\");\n");
  ASSERT_EQ(found.size(), 7u);
  EXPECT_EQ(found[0].text, "|Erste Zeile|zweite");
  EXPECT_EQ(found[0].line, 2);
  EXPECT_TRUE(found[0].in_box_call);
  EXPECT_EQ(found[1].text, "a|b");
  EXPECT_FALSE(found[1].in_box_call);
  EXPECT_FALSE(found[2].in_box_call);
  EXPECT_TRUE(found[3].in_box_call);
  EXPECT_EQ(found[4].text, "?two");
  EXPECT_TRUE(found[5].in_box_call);
  EXPECT_EQ(found[6].prefix, 10u);
}

// Folders whose texts never reach a box: the command-line programs, the
// platform layer's console commands.
bool scanned(const fs::path& file) {
  const std::string p = file.generic_string();
  if (p.find("/src/cli/") != std::string::npos) return false;
  if (p.find("/src/platform/") != std::string::npos) return false;
  return file.extension() == ".cpp" || file.extension() == ".h";
}

TEST(MessageTexts, EveryBoxLineInTheSourcesFitsTheBox) {
  const fs::path root = fs::path(TAVO_SOURCE_DIR) / "src";
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || !scanned(entry.path())) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    ++files;
    for (const Literal& literal : box_literals(buffer.str())) {
      if (!literal.in_box_call && literal.text.find('|') == std::string::npos) continue;
      if (literal.text.find('\n') != std::string::npos) continue;  // console text, not a box
      const auto lines = split(literal.text, "|");
      for (std::size_t k = 0; k < lines.size(); ++k) {
        // A literal's first line may follow the function's own prefix.
        const std::size_t width = characters(lines[k]) + (k == 0 ? literal.prefix : 0);
        EXPECT_LE(width, static_cast<std::size_t>(kBoxLineChars))
            << entry.path().lexically_relative(root).generic_string() << ':' << literal.line << ": \""
            << lines[k] << '"';
      }
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace tavo
