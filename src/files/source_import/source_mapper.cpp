/*
 * Turns byte ranges of the decoded source into the CP437 lines and names that structograms hold,
 * and keeps track of which comments survive. Text taken through lines() records its range in
 * kept_, comments taken by comment_block_above() go into used_comments_, and
 * note_dropped_comments() reads both, so it has to run after the mapping. Lines and names pass
 * through convert(), which reports replaced characters and cut lines to notes_. The two nesting
 * checks share too_deep_line_, where 0 means that no limit was passed.
 */
#include "files/source_import/source_mapper.h"

#include <algorithm>
#include <climits>

#include "model/nesting.h"
#include "model/strings.h"
#include "model/symbol_name.h"
#include "model/text_lines.h"
#include "platform/cp437.h"

namespace tavo::source_import {

namespace {

std::size_t leading_blanks(std::string_view line) {
  std::size_t n = 0;
  while (n < line.size() && (line[n] == ' ' || line[n] == '\t' || line[n] == '\f')) ++n;
  return n;
}

// The result has at least one part: "a\n" gives "a" and "", and an empty text gives one empty
// part.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// Common characters that CP437 lacks, as what they stand for.
std::string_view look_alike(char32_t c) {
  switch (c) {
    case U'\u2018': case U'\u2019': case U'\u201A': case U'\u2032': return "'";
    case U'\u201C': case U'\u201D': case U'\u201E': case U'\u2033': return "\"";
    case U'\u2013': case U'\u2014': case U'\u2212': return "-";
    case U'\u2026': return "...";
    case U'\u20AC': return "EUR";
    case U'\u00D7': return "x";
    case U'\u2022': return "*";
    case U'\u2190': return "<-";
    case U'\u2192': return "->";
    // An empty result tells convert() to leave the character to the CP437 conversion.
    default: return {};
  }
}

// The character of the UTF-8 sequence at `i` and its length (1 for a
// single byte, also a broken one).
std::pair<char32_t, std::size_t> next_char(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t n = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
  // A sequence that would run past the end is taken as a single byte, so the loop below reads only
  // inside `s`.
  if (b < 0x80 || i + n > s.size()) return {b, 1};
  // The mask keeps the lead byte's payload bits. For E2 82 AC, n is 3 and 0xE2 & 0x0F is 2; two
  // steps of six bits then give 0x20AC, which look_alike() turns into "EUR".
  char32_t c = b & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return {c, n};
}

}  // namespace

// Clamps both offsets to the text and raises `end` to at least `begin`, so the subtraction cannot
// wrap and a reversed range gives an empty view.
std::string_view SourceMapper::raw(std::uint32_t begin, std::uint32_t end) const {
  const std::string_view all = source_.utf8;
  begin = std::min<std::uint32_t>(begin, static_cast<std::uint32_t>(all.size()));
  end = std::min<std::uint32_t>(std::max(begin, end), static_cast<std::uint32_t>(all.size()));
  return all.substr(begin, end - begin);
}

std::string SourceMapper::convert(std::string_view utf8, long line) {
  std::string prepared;
  bool mapped = false;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto [ch, length] = next_char(utf8, i);
    // Look-alikes are put in before the conversion, which would otherwise see characters that
    // CP437 lacks.
    const std::string_view alike = length > 1 ? look_alike(ch) : std::string_view();
    if (!alike.empty()) {
      prepared += alike;
      mapped = true;
    } else {
      prepared.append(utf8.substr(i, length));
    }
    i += length;
  }
  std::size_t replaced = 0;
  std::string text = utf8_to_cp437(prepared, '?', &replaced);
  for (char& c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 && code != '\t') {
      c = '?';
      ++replaced;
    }
  }
  if (replaced > 0 || mapped) notes_.add(SourceLoss::kReplacedCharacters, line);
  // Measured after the conversion, when each character is one byte, so the cut cannot split a
  // character.
  if (text.size() > kMaxLineLength) {
    notes_.add(SourceLoss::kLongLines, line);
    text.resize(kMaxLineLength);
  }
  return text;
}

Lines SourceMapper::lines(std::uint32_t begin, std::uint32_t end) {
  // Recording the range is what makes the comments inside it count as kept in
  // note_dropped_comments().
  keep(begin, end);
  const std::string_view text = raw(begin, end);
  std::vector<std::string_view> parts = split_lines(text);
  for (std::string_view& part : parts) part = trim_right(part);
  while (parts.size() > 1 && parts.back().empty()) parts.pop_back();
  // The first line's indentation is that of its line in the file.
  const std::size_t line_start = source_.line_start_of(begin);
  std::size_t common = leading_blanks(raw(static_cast<std::uint32_t>(line_start), begin));
  // With only blanks before `begin`, their number is the first line's indentation. Otherwise
  // SIZE_MAX takes the first line out of the minimum, and the later lines alone decide.
  if (common != begin - line_start) common = SIZE_MAX;  // text stands before it on its line
  for (std::size_t i = 1; i < parts.size(); ++i) {
    // A statement indented by 4 with a second line indented by 8 gives 4, so the second line keeps
    // 4 blanks. Empty lines are passed over, as they would pull the minimum down to 0.
    if (!parts[i].empty()) common = std::min(common, leading_blanks(parts[i]));
  }
  if (common == SIZE_MAX) common = 0;
  Lines out;
  const long first_line = source_.line_of(begin);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string_view part = parts[i];
    // The first part already starts at `begin`, behind its indentation, so only later parts lose
    // the prefix. The min covers empty lines, which are shorter than the prefix.
    if (i > 0) part.remove_prefix(std::min(common, part.size()));
    out.push_back(convert(part, first_line + static_cast<long>(i)));
  }
  return out;
}

// Goes by the node type, not by the characters: "(a) && (b)" is a binary expression, not a
// parenthesized one, and keeps its parentheses.
Lines SourceMapper::condition(TSNode node) {
  if (is(node, "parenthesized_expression")) {
    const std::vector<TSNode> parts = children(node);
    if (parts.size() >= 3 && is(parts.front(), "(") && is(parts.back(), ")")) {
      return lines(ts_node_end_byte(parts.front()), ts_node_start_byte(parts.back()));
    }
  }
  return lines(node);
}

Lines SourceMapper::inside_parentheses(TSNode list) {
  const std::vector<TSNode> parts = children(list);
  std::uint32_t begin = ts_node_start_byte(list);
  std::uint32_t end = ts_node_end_byte(list);
  if (!parts.empty() && is(parts.front(), "(")) begin = ts_node_end_byte(parts.front());
  if (!parts.empty() && is(parts.back(), ")")) end = ts_node_start_byte(parts.back());
  Lines out = lines(begin, end);
  // Blanks behind the "(" are still there, because lines() removes indentation from later lines
  // only.
  if (!out.empty()) out.front() = std::string(trim_left(out.front()));
  return out;
}

std::string SourceMapper::name(std::string_view utf8, long line) {
  // Converted before the cut, so the name limit counts CP437 characters and not UTF-8 bytes.
  std::string text = convert(utf8, line);
  if (text.size() > kMaxNameLength) {
    notes_.add(SourceLoss::kLongNames, line);
    text.resize(kMaxNameLength);
  }
  return text;
}

Lines SourceMapper::cleaned_lines(const std::vector<std::string>& utf8_lines, long line) {
  std::vector<std::string_view> parts(utf8_lines.begin(), utf8_lines.end());
  for (std::string_view& part : parts) part = trim_right(part);
  // The first line often starts right behind a comment marker or quote, so its blanks are trimmed
  // separately and say nothing about the common indentation. With "Sums.", "    More" and "
  // Deep" the common part is 4, which leaves "More" and "  Deep".
  if (!parts.empty()) parts.front() = trim_left(parts.front());
  std::size_t common = SIZE_MAX;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (!parts[i].empty()) common = std::min(common, leading_blanks(parts[i]));
  }
  if (common == SIZE_MAX) common = 0;
  for (std::size_t i = 1; i < parts.size(); ++i) parts[i].remove_prefix(std::min(common, parts[i].size()));
  while (!parts.empty() && parts.front().empty()) {
    parts.erase(parts.begin());
    // Each blank line dropped at the top moves the number on, so that notes still name the right
    // line of the file.
    ++line;
  }
  while (!parts.empty() && parts.back().empty()) parts.pop_back();
  Lines out;
  for (std::size_t i = 0; i < parts.size(); ++i) out.push_back(convert(parts[i], line + static_cast<long>(i)));
  return out;
}

Lines SourceMapper::comment_block_above(const std::vector<TSNode>& siblings, std::size_t index) {
  std::size_t first = index;
  long next_line = line_of(siblings[index]);
  while (first > 0 && is_comment(siblings[first - 1])) {
    const TSNode comment = siblings[first - 1];
    // The end byte is exclusive, so the line is taken from the last byte inside the comment; one
    // that ends with a line break would otherwise count as reaching the next line.
    const long end_line = source_.line_of(ts_node_end_byte(comment) > 0 ? ts_node_end_byte(comment) - 1 : 0);
    if (end_line + 1 != next_line && end_line != next_line) break;
    // A comment behind code on its line belongs to that code.
    const std::uint32_t start = ts_node_start_byte(comment);
    const std::size_t line_start = source_.line_start_of(start);
    if (leading_blanks(raw(static_cast<std::uint32_t>(line_start), start)) != start - line_start) break;
    next_line = line_of(comment);
    --first;
  }
  std::vector<std::string> text;
  for (std::size_t i = first; i < index; ++i) {
    const TSNode comment = siblings[i];
    // The start offset is the key by which note_dropped_comments() recognizes a used comment.
    used_comments_.insert(ts_node_start_byte(comment));
    std::string_view body = raw(comment);
    if (body.starts_with("/*")) {
      body.remove_prefix(body.starts_with("/**") && body != "/**/" ? 3 : 2);
      if (body.ends_with("*/")) body.remove_suffix(2);
      bool first_line = true;
      for (std::string_view part : split_lines(body)) {
        std::string_view t = trim_left(part);
        // Strips the star column of a block comment with one blank after it, so " *   x" becomes "
        // x". Lines without a star keep their indentation for cleaned_lines() to even out.
        if (!first_line && t.starts_with("*")) {
          t.remove_prefix(1);
          if (t.starts_with(" ")) t.remove_prefix(1);
          text.emplace_back(t);
        } else {
          text.emplace_back(first_line ? trim_left(part) : part);
        }
        first_line = false;
      }
    } else {
      while (!body.empty() && (body.front() == '/' || body.front() == '#')) body.remove_prefix(1);
      if (body.starts_with(" ")) body.remove_prefix(1);
      text.emplace_back(body);
    }
  }
  if (text.empty()) return {};
  // Line comments keep their own indentation.
  std::vector<std::string> indented;
  for (std::size_t i = 0; i < text.size(); ++i) indented.push_back(i == 0 ? text[i] : text[i]);
  return cleaned_lines(indented, line_of(siblings[first]));
}

// A depth equal to kMaxNesting still passes. Only the first node beyond it sets the line, later
// ones leave it alone.
bool SourceMapper::within_limit(int depth, TSNode node) {
  if (depth <= kMaxNesting) return true;
  if (too_deep_line_ == 0) too_deep_line_ = line_of(node);
  return false;
}

// Judges by walk_depth_, which counts the WalkLevel objects alive at the moment, this one
// included.
bool SourceMapper::WalkLevel::within_limit(TSNode node) const {
  // Room for every structogram level with as many levels in place around them.
  constexpr int kMaxWalkDepth = 4 * kMaxNesting;
  if (mapper_.walk_depth_ <= kMaxWalkDepth) return true;
  if (mapper_.too_deep_line_ == 0) mapper_.too_deep_line_ = mapper_.line_of(node);
  return false;
}

void SourceMapper::note_dropped_comments(TSNode root) {
  // The merge below compares each range with the last merged one only, which needs them ordered by
  // start.
  std::sort(kept_.begin(), kept_.end());
  // The kept ranges merged, so that one search finds whether an offset is in one.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> merged;
  for (const auto& range : kept_) {
    if (!merged.empty() && range.first <= merged.back().second) {
      merged.back().second = std::max(merged.back().second, range.second);
    } else {
      merged.push_back(range);
    }
  }
  long dropped = 0;
  TSTreeCursor cursor = ts_tree_cursor_new(root);
  for (;;) {
    const TSNode node = ts_tree_cursor_current_node(&cursor);
    const std::uint32_t start = ts_node_start_byte(node);
    // Finds the first merged range that starts after `start`, so the one before it is the only
    // candidate. With 10-30 and 40-50, a node at 12-18 lands on 40-50, and the range before it
    // ends at 30, past 18. UINT32_MAX makes a range starting exactly at `start` count as before.
    auto it = std::upper_bound(merged.begin(), merged.end(), std::make_pair(start, UINT32_MAX));
    // A node within a kept text keeps its comments: no need to look inside.
    const bool inside_kept = it != merged.begin() && ts_node_end_byte(node) <= (it - 1)->second;
    bool descend = !inside_kept;
    if (is_comment(node)) {
      descend = false;
      if (!inside_kept && used_comments_.count(start) == 0) ++dropped;
    }
    if (descend && ts_tree_cursor_goto_first_child(&cursor)) continue;
    bool moved = false;
    // Climbs until some ancestor has a next sibling; failing to climb further means the whole tree
    // is done. Walking by cursor instead of recursion keeps deep trees off the call stack.
    while (!moved) {
      if (ts_tree_cursor_goto_next_sibling(&cursor)) {
        moved = true;
      } else if (!ts_tree_cursor_goto_parent(&cursor)) {
        ts_tree_cursor_delete(&cursor);
        notes_.count_dropped_comments(dropped);
        return;
      }
    }
  }
}

}  // namespace tavo::source_import
