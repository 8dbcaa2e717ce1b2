#pragma once
// How TAVO's symbols and NSD's elements say the same thing: the rules that
// import derives a field by, which export uses to see whether the standard
// attributes suffice. All texts are CP437 lines.
#include <optional>
#include <string>
#include <vector>

#include "model/text_lines.h"

namespace tavo::nsd {

using Lines = std::vector<std::string>;

Lines lines_of(const TextLineList& list);
// The lines of a list that may be nil (a parameter list): nil gives none.
std::optional<Lines> optional_lines(const TextLineList& list);
// The lines as one, joined by blanks (an empty line adds none), as calls
// and headers are read.
std::string joined_text(const Lines& text);

// A call or header text "name(a, b)": the name before the first parenthesis
// (for a call the identifier right before it), and the text between it and
// the last closing one as one line; no parenthesis: the whole first line is
// the name and there is no parameter list.
struct CallText {
  std::string name;
  std::optional<Lines> params;
};
CallText split_call_text(const Lines& text, bool identifier_only);

// A diagram's header: the identifier right before the first parenthesis is
// the name, so that "isLeapYear(year): boolean" and "int days(int m)" name
// isLeapYear and days. What stands before the name or after the closing
// parenthesis is the result type (`typed`). No parenthesis: the whole first
// line is the name.
struct HeaderText {
  std::string name;
  std::optional<Lines> params;
  bool typed = false;
};
HeaderText split_header(const Lines& text);

// Whether a parameter list names any parameter: blank lines and C's "void"
// name none.
bool takes_parameters(const std::optional<Lines>& params);

// The header of a structogram: "name" or "name(params)", the parameter
// lines joined by blanks.
std::string header_text(const std::string& name, const std::optional<Lines>& params);

// The keywords a diagram names its jumps with (its root's attributes or
// the common defaults).
struct JumpKeywords {
  std::string return_word = "return";
  std::string exit_word = "exit";
  std::string throw_word = "throw";
};
// Whether a jump's text leaves the structogram (return, exit, throw) rather
// than a loop (leave, or nothing).
bool leaves_structogram(const Lines& text, const JumpKeywords& keywords);

// A counted loop as NSD's counter attributes: main text "i := 1", second
// text "n" or "n step 2".
struct Counter {
  std::string variable;
  std::string start;
  std::string end;
  std::string step;  // empty: 1
};
std::optional<Counter> parse_counter(const Lines& main_text, const Lines& second_text, const std::string& step_word);
Lines counter_main_text(const Counter& counter);
Lines counter_second_text(const Counter& counter, const std::string& step_word);

// A counted loop's NSD text "for i <- 1 to n by 2" (":=" for "<-" too), read
// with the diagram's keywords.
struct ForKeywords {
  std::string pre = "for";
  std::string post = "to";
  std::string step = "by";
};
std::optional<Counter> parse_for_text(const Lines& text, const ForKeywords& keywords);

// A loop over a collection, "foreach x in liste" ("for" or "for each" too).
struct Traversal {
  std::string variable;
  std::string collection;
};
std::optional<Traversal> parse_traversal(const Lines& text);

// Whether a CASE column's label names the default branch ("default",
// "sonst", "else", "OTHER", "_" ... any case, a colon after it allowed):
// the last column so labelled is written as the default branch.
bool is_default_label(std::string_view label);

// The text of a pre-test loop that NSD shows as an endless loop.
inline constexpr const char* kEndlessText = "endlos";

}  // namespace tavo::nsd
