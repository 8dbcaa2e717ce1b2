/*
 * Takes apart and rebuilds the texts that TAVO keeps as one and NSD as several: call and header
 * texts, counted loops, loops over a collection, jump words and default labels. The functions
 * share no state; each takes lines or a view and returns its own strings, and the parsers give
 * nullopt when a text lacks the expected form. Calls and headers go through the same splitter.
 * Keywords are found in an upper-cased copy whose positions are then applied to the original, so
 * upper_case must keep the length byte for byte.
 */
#include "files/nsd/nsd_mapping.h"

#include "model/strings.h"

namespace tavo::nsd {

namespace {

bool is_identifier_char(char c) {
  const auto u = static_cast<unsigned char>(c);
  // The cast keeps CP437 bytes from 0x80 up from being negative where char is signed; they count
  // as letters, so a name with an umlaut stays whole. The dot keeps "obj.method" one name.
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u == '.' ||
         u >= 0x80;
}

// Whether `text` begins with the word `word` (any case), followed by its end
// or a character that is not part of a word.
bool starts_with_word(std::string_view text, std::string_view word) {
  // An empty keyword matches nothing. Without this check it would match an empty text and each
  // text that begins with a character outside words.
  if (word.empty() || text.size() < word.size()) return false;
  if (upper_case(text.substr(0, word.size())) != upper_case(word)) return false;
  return text.size() == word.size() || !is_identifier_char(text[word.size()]);
}

// The parts of "prefix name(params) suffix", the lines joined by blanks.
struct CallParts {
  std::string name;
  std::optional<Lines> params;
  std::string_view prefix;  // before the name (identifier_only)
  std::string_view suffix;  // after the closing parenthesis
};

// Prefix and suffix are views into `line`, which therefore belongs to the caller and must outlive
// the result. With identifier_only, "int days(int m)" gives prefix "int", name "days", params "int
// m" and an empty suffix.
CallParts split_parts(const Lines& text, bool identifier_only, std::string& line) {
  CallParts result;
  line = joined_text(text);
  const std::size_t open = line.find('(');
  if (open == std::string::npos) {
    // The parenthesis is sought in all lines joined, but without one the name comes from the first
    // line alone. An empty list gives an empty name.
    result.name = std::string(trim(text.empty() ? std::string_view() : std::string_view(text.front())));
    return result;
  }
  std::string_view before = trim(std::string_view(line).substr(0, open));
  if (identifier_only) {
    std::size_t start = before.size();
    while (start > 0 && is_identifier_char(before[start - 1])) --start;
    // If no identifier touches the parenthesis, nothing is cut off: "a[1](x)" keeps "a[1]" as its
    // name.
    if (start < before.size()) {
      result.prefix = trim(before.substr(0, start));
      before = before.substr(start);
    }
  }
  result.name = std::string(before);
  const std::size_t close = line.rfind(')');
  // Taking the last ")" keeps nested calls whole: "f(g(x), 2)" has the parameters "g(x), 2". If it
  // is missing or stands before the "(", the parameters run to the end of the line and there is no
  // suffix.
  const std::size_t end = close == std::string::npos || close < open ? line.size() : close;
  if (end < line.size()) result.suffix = trim(std::string_view(line).substr(end + 1));
  result.params = Lines{std::string(trim(std::string_view(line).substr(open + 1, end - open - 1)))};
  return result;
}

}  // namespace

Lines lines_of(const TextLineList& list) {
  Lines lines;
  for (const TextLine* l = list.first; l != nullptr; l = l->next) lines.emplace_back(l->text());
  return lines;
}

std::optional<Lines> optional_lines(const TextLineList& list) {
  if (list.empty()) return std::nullopt;
  return lines_of(list);
}

std::string joined_text(const Lines& text) {
  std::string line;
  for (const std::string& l : text) {
    // A blank goes in only between non-empty pieces, so "a", "" and "b" give "a b".
    if (!line.empty() && !l.empty()) line += ' ';
    line += l;
  }
  return line;
}

CallText split_call_text(const Lines& text, bool identifier_only) {
  std::string line;
  CallParts parts = split_parts(text, identifier_only, line);
  return {std::move(parts.name), std::move(parts.params)};
}

HeaderText split_header(const Lines& text) {
  std::string line;
  CallParts parts = split_parts(text, true, line);
  // Must be worked out while `line` still lives, since both parts are views into it. For
  // "isLeapYear(year): boolean" the suffix ": boolean" makes the header typed.
  const bool typed = !parts.prefix.empty() || !parts.suffix.empty();
  return {std::move(parts.name), std::move(parts.params), typed};
}

bool takes_parameters(const std::optional<Lines>& params) {
  if (!params) return false;
  for (const std::string& line : *params) {
    const std::string_view text = trim(line);
    // The whole line is compared, so "void" names no parameter but "void* p" does.
    if (!text.empty() && upper_case(text) != "VOID") return true;
  }
  return false;
}

std::string header_text(const std::string& name, const std::optional<Lines>& params) {
  // No list and an empty list differ: the first gives "name", the second "name()".
  if (!params) return name;
  std::string text = name + "(";
  for (std::size_t i = 0; i < params->size(); ++i) {
    if (i > 0) text += ' ';
    text += (*params)[i];
  }
  return text + ")";
}

// Only the first line counts, and the keyword must be a whole word: "return x" leaves, "returned"
// does not.
bool leaves_structogram(const Lines& text, const JumpKeywords& keywords) {
  if (text.empty()) return false;
  const std::string_view first = trim(text.front());
  return starts_with_word(first, keywords.return_word) || starts_with_word(first, keywords.exit_word) ||
         starts_with_word(first, keywords.throw_word);
}

// With the step word "step", "i := 1" and "n step 2" give variable i, start 1, end n and step 2.
// Without a step part, `step` stays empty, which is accepted; the other three parts must have
// text.
std::optional<Counter> parse_counter(const Lines& main_text, const Lines& second_text, const std::string& step_word) {
  if (main_text.size() != 1 || second_text.size() != 1) return std::nullopt;
  const std::string& main = main_text.front();
  const std::size_t assign = main.find(":=");
  if (assign == std::string::npos) return std::nullopt;
  Counter c;
  c.variable = std::string(trim(std::string_view(main).substr(0, assign)));
  c.start = std::string(trim(std::string_view(main).substr(assign + 2)));
  std::string_view second = trim(second_text.front());
  // The blanks around the word keep it from being found inside an identifier such as "stepsize".
  const std::string separator = " " + step_word + " ";
  const std::size_t step = upper_case(second).find(upper_case(separator));
  if (step != std::string_view::npos) {
    c.step = std::string(trim(second.substr(step + separator.size())));
    second = trim(second.substr(0, step));
  }
  c.end = std::string(second);
  if (c.variable.empty() || c.start.empty() || c.end.empty()) return std::nullopt;
  return c;
}

Lines counter_main_text(const Counter& counter) { return {counter.variable + " := " + counter.start}; }

Lines counter_second_text(const Counter& counter, const std::string& step_word) {
  // A step of 1 is left out, so reading the text back gives an empty step, which means the same.
  if (counter.step.empty() || counter.step == "1") return {counter.end};
  return {counter.end + " " + step_word + " " + counter.step};
}

// "for i <- 1 to n by 2" loses its leading keyword, is cut at "<-" into "i" and " 1 to n by 2",
// then at " to " into start "1" and the rest, and last at " by " into end "n" and step "2". The
// leading keyword may be missing.
std::optional<Counter> parse_for_text(const Lines& text, const ForKeywords& keywords) {
  if (text.size() != 1) return std::nullopt;
  std::string_view rest = trim(text.front());
  if (starts_with_word(rest, keywords.pre)) rest = trim(rest.substr(keywords.pre.size()));
  std::size_t assign = rest.find("<-");
  if (assign == std::string_view::npos) assign = rest.find(":=");
  if (assign == std::string_view::npos) return std::nullopt;
  Counter c;
  c.variable = std::string(trim(rest.substr(0, assign)));
  // Both assignment signs are two characters long, so one offset serves for either.
  rest = rest.substr(assign + 2);
  const std::string post = " " + upper_case(keywords.post) + " ";
  const std::size_t to = upper_case(rest).find(post);
  if (to == std::string_view::npos) return std::nullopt;
  c.start = std::string(trim(rest.substr(0, to)));
  std::string_view end = trim(rest.substr(to + post.size()));
  const std::string step = " " + upper_case(keywords.step) + " ";
  const std::size_t by = upper_case(end).find(step);
  if (by != std::string_view::npos) {
    c.step = std::string(trim(end.substr(by + step.size())));
    end = trim(end.substr(0, by));
  }
  c.end = std::string(end);
  if (c.variable.empty() || c.start.empty() || c.end.empty()) return std::nullopt;
  return c;
}

std::optional<Traversal> parse_traversal(const Lines& text) {
  if (text.size() != 1) return std::nullopt;
  std::string_view rest = trim(text.front());
  if (starts_with_word(rest, "foreach")) {
    rest = trim(rest.substr(7));
  } else if (starts_with_word(rest, "for")) {
    rest = trim(rest.substr(3));
    if (starts_with_word(rest, "each")) rest = trim(rest.substr(4));
  } else {
    return std::nullopt;
  }
  const std::size_t in = upper_case(rest).find(" IN ");
  if (in == std::string_view::npos) return std::nullopt;
  Traversal t{std::string(trim(rest.substr(0, in))), std::string(trim(rest.substr(in + 4)))};
  // A blank in the variable means that other words stand before it: "for all x in liste" is
  // refused rather than read with the variable "all x".
  if (t.variable.empty() || t.collection.empty() || t.variable.find(' ') != std::string::npos) return std::nullopt;
  return t;
}

bool is_default_label(std::string_view label) {
  static constexpr std::string_view kWords[] = {"DEFAULT", "ELSE",  "SONST", "OTHERWISE", "OTHER",
                                                "OTHERS",  "ANDERNFALLS", "_"};
  std::string_view word = trim(label);
  // The second trim lets a blank stand before the colon: "Sonst :" becomes "Sonst" and matches.
  if (word.ends_with(':')) word = trim(word.substr(0, word.size() - 1));
  const std::string upper = upper_case(word);
  for (std::string_view w : kWords) {
    if (upper == w) return true;
  }
  return false;
}

}  // namespace tavo::nsd
