#pragma once
// How TAVO's symbols and NSD's elements say the same thing: the rules that
// import derives a field by, which export uses to see whether the standard
// attributes suffice. All texts are CP437 lines.
#include <optional>
#include <string>
#include <vector>

namespace tavo::nsd {

using Lines = std::vector<std::string>;

// A call or header text "name(a, b)": the name before the first parenthesis
// (for a call the identifier right before it), and the text between it and
// the last closing one as one line; no parenthesis: the whole first line is
// the name and there is no parameter list.
struct CallText {
  std::string name;
  std::optional<Lines> params;
};
CallText split_call_text(const Lines& text, bool identifier_only);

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

// The text of a pre-test loop that NSD shows as an endless loop.
inline constexpr const char* kEndlessText = "endlos";

}  // namespace tavo::nsd
