/*
 * Writes a symbol tree as source text by filling in the templates of the language definition.
 * expand_symbol picks the template or templates for a symbol's kind, expand_template guards the
 * nesting depth, and expand_template_text copies plain runs and acts on the backslash escapes.
 * Escapes for children lead back into expand_symbol and expand_sequence, so the recursion follows
 * the tree. They share one GenerationState with the output line being built, the indentation
 * level, the label counter and the depth. An error code ends the whole expansion, and lines
 * already ended are not taken back.
 */
#include "files/source/template_expansion.h"

#include <algorithm>
#include <cstdio>

#include "files/source/output_line.h"
#include "files/source/source_errors.h"
#include "model/strings.h"
#include "platform/cp437.h"
#include "platform/dos/dos_text_file.h"
#include "ui/dialogs.h"

namespace tavo {

using namespace tavo::literals;

namespace {

// Longer names are cut to this many characters.
constexpr std::size_t kMaxIncludeName = 15;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The largest label digit of a template (an escape \0 .. \9), or -1.
int largest_label_digit(std::string_view text) {
  // Each escape is stepped over as a pair, so the 5 in the template text \\5 follows an escaped
  // backslash and is no label. A template with \0 and \2 gives 2.
  int largest = -1;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '\\') continue;
    if (is_digit(text[i + 1])) largest = std::max(largest, text[i + 1] - '0');
    ++i;
  }
  return largest;
}

// Characters of an include file name: letters, digits, dots and the file
// name punctuation of DOS.
bool is_include_name_char(char c) {
  // Slash, backslash and colon are not in the set, so a name ends there and another escape can
  // follow it directly.
  const char upper = upper_case_char(c);
  if ((upper >= 'A' && upper <= 'Z') || is_digit(c) || c == '.') return true;
  switch (static_cast<unsigned char>(c)) {
    case '!': case '#': case '$': case '%': case '&': case '\'': case '(': case ')':
    case '-': case '@': case '^': case '_': case '{': case '}': case '~': case '`':
    case 0xE1:  // ß
    case 0x8E: case 0x99: case 0x9A:  // Ä Ö Ü
    case 0x84: case 0x94: case 0x81:  // ä ö ü
      return true;
    default:
      return false;
  }
}

// A multi-line text at the current place: each line but the last ends the
// output line, and the next line continues under the text's first character
// (or repeats the prefix in front of it, with the repeat-prefix flag).
[[nodiscard]] ErrorCode append_lines(GenerationState& state, const TextLineList* list) {
  if (list == nullptr || list->empty()) return kOk;
  // Saved before the first line is appended, since the repeat-prefix branch needs what stood in
  // front of the text after end_line has finished the line.
  const std::string prefix = state.line;
  const bool prefix_fresh = state.line_fresh;
  const std::size_t indent = indentation_length(state);
  // Counted from the indentation, not from the start of the line: with an indentation of 4 and a
  // line of 10 characters the later lines get 6 spaces. A line no longer than its indentation
  // gives 0 and no padding.
  const std::size_t column = state.line.size() > indent ? state.line.size() - indent : 0;
  for (const TextLine* line = list->first; line != nullptr; line = line->next) {
    if (ErrorCode code = append_text(state, line->text()); code != kOk) return code;
    // The last line stays open, so the template goes on right behind the text.
    if (line->next == nullptr) break;
    if (ErrorCode code = end_line(state); code != kOk) return code;
    if (state.definition.repeat_prefix) {
      state.line = prefix;
      state.line_fresh = prefix_fresh;
    } else if (column > 0) {
      state.line.append(std::min(column, kMaxOutputLine), ' ');
      state.line_fresh = false;
    }
  }
  return kOk;
}

// The lines of the file go through append_text and not through expand_template, so they are not
// treated as templates. The first one joins whatever already stands on the output line. Any
// failure to open is reported as a file not found, while a read error is passed on unchanged.
[[nodiscard]] ErrorCode include_file(GenerationState& state, const std::string& name) {
  DosTextReader in;
  if (in.open(state.include_dir + name) != kOk) return kErrSourceIncludeNotFound;
  std::string line;
  while (!in.at_end()) {
    if (ErrorCode code = in.read_line(line, kMaxOutputLine); code != kOk) return code;
    if (ErrorCode code = append_text(state, line); code != kOk) return code;
    if (ErrorCode code = end_line(state); code != kOk) return code;
  }
  return kOk;
}

// The question at a symbol that the language cannot express.
[[nodiscard]] ErrorCode untranslatable(const TreeNode* symbol) {
  std::string text =
      "Sie haben in einem Struktogramm|ein Sinnbild verwendet, daß|nicht in ein Quelltext-Konstrukt|"
      "übersetzt werden kann!|Objekt-Typ: "_cp437;
  const int code = symbol != nullptr && symbol->object ? static_cast<int>(symbol->object->kind) : -1;
  text += kind_display_name(code);
  // Answer 2 is the second button and stops the generation; any other answer goes on without
  // writing anything for the escape.
  return message_box(5, text, 1, "    OK| ABBRUCH") == 2 ? kErrSourceAborted : kOk;
}

// Gives nullptr without a symbol, as in the prologue, which append_lines takes as nothing to
// write.
const TextLineList* main_text(const TreeNode* symbol) {
  return symbol != nullptr && symbol->object ? &symbol->object->text : nullptr;
}

const TextLineList* second_text(const TreeNode* symbol) {
  if (symbol == nullptr || !symbol->object) return nullptr;
  const CountedLoopPart* counted = symbol->object->counted();
  return counted != nullptr ? &counted->text2 : nullptr;
}

// The kind is checked first, so \P writes nothing for symbols other than a Root or a
// ProcedureCall, whatever params() would give.
const TextLineList* parameter_list(const TreeNode* symbol) {
  if (symbol == nullptr || !symbol->object) return nullptr;
  const ObjectKind kind = symbol->object->kind;
  if (kind != ObjectKind::Root && kind != ObjectKind::ProcedureCall) return nullptr;
  return symbol->object->params();
}

// Without a symbol the program name stands in, so the prologue can use \$ as well.
std::string_view symbol_name(const GenerationState& state, const TreeNode* symbol) {
  if (symbol == nullptr) return state.program_name;
  if (!symbol->object) return {};
  const SymbolName* name = symbol->object->name();
  return name != nullptr ? name->view() : std::string_view{};
}

// Expands the templates of a MultipleAlternative or a Parallel: head, one
// column template per column with the column's first node, end; all with
// one label base of ten reserved numbers.
[[nodiscard]] ErrorCode expand_columns(GenerationState& state, TreeNode* symbol, TemplateSlot head, TemplateSlot column,
                         TemplateSlot end, TemplateRole role) {
  // The counter moves on before the first template, so the base no longer equals it and
  // expand_template reserves nothing more. With a counter of 20, \3 is L0023 in head, columns and
  // end alike, and symbols nested in the columns start at 30.
  const std::uint32_t base = state.label_counter;
  state.label_counter += 10;
  const LanguageDefinition& d = state.definition;
  if (ErrorCode code = expand_template(state, d.at(head), symbol, base); code != kOk) return code;
  for (TreeNode* first = symbol->first_column; first != nullptr; first = first->next_column) {
    if (ErrorCode code = expand_template(state, d.at(column), first, base, role); code != kOk) return code;
  }
  return expand_template(state, d.at(end), symbol, base);
}

}  // namespace

std::string label_text(std::uint32_t number) {
  // Room for the L, the ten digits of the largest 32-bit number and the terminating zero.
  char digits[16];
  std::snprintf(digits, sizeof digits, "L%04u", static_cast<unsigned>(number));
  return digits;
}

namespace {

// The expansion of one template; expand_template keeps the depth around it.
[[nodiscard]] ErrorCode expand_template_text(GenerationState& state, std::string_view text, TreeNode* symbol,
                                             std::uint32_t base, TemplateRole role) {
  // Has to come before the text is expanded, because children take the counter as their own base.
  // With a counter of 7 and \2 as the largest label, 7 to 9 belong to this template and the
  // children begin at 10.
  if (base == state.label_counter) {
    const int digit = largest_label_digit(text);
    if (digit >= 0) state.label_counter += static_cast<std::uint32_t>(digit) + 1;
  }
  int columns_expanded = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    // A run of plain characters (a backslash at the very end is one too).
    const std::size_t escape = text.find('\\', i);
    const std::size_t stop = escape == std::string_view::npos || escape + 1 >= text.size() ? text.size() : escape;
    if (stop > i) {
      if (ErrorCode code = append_template_chars(state, text.substr(i, stop - i)); code != kOk) return code;
      i = stop;
      continue;
    }
    const char c = text[i + 1];
    i += 2;
    ErrorCode code = kOk;
    if (is_digit(c)) {
      code = append_text(state, label_text(base + static_cast<std::uint32_t>(c - '0')));
    } else {
      switch (c) {
        case '#': code = append_lines(state, main_text(symbol)); break;
        case '+': code = append_lines(state, second_text(symbol)); break;
        case 'P': case 'p': code = append_lines(state, parameter_list(symbol)); break;
        case '$': code = append_text(state, symbol_name(state, symbol)); break;
        case '@':
          if (role == TemplateRole::kParallelColumn) {
            code = symbol != nullptr ? expand_symbol(state, symbol) : kOk;
          } else if (symbol != nullptr) {
            // The first \@ of a template writes the first column, any later one the column from
            // nth_column(symbol, 1), as the two branches of an alternative need.
            TreeNode* column = columns_expanded == 0 ? symbol->first_column : nth_column(symbol, 1);
            code = expand_sequence(state, column);
          }
          ++columns_expanded;
          break;
        // Writes the nodes below the symbol. A column template can write the rest of its column
        // this way, since expand_columns hands over just the first node.
        case '%': code = symbol != nullptr ? expand_sequence(state, symbol->next) : kOk; break;
        case '>': ++state.level; break;
        case '<': outdent(state); break;
        case 'N': case 'n': code = end_line(state); break;
        case '&': {
          // Exactly three digits are read: \&040 calls column_tab with 40, and a fourth digit
          // would be plain text.
          if (text.size() - i < 3) return kErrSourceTabTooShort;
          const std::string_view digits = text.substr(i, 3);
          if (!std::all_of(digits.begin(), digits.end(), is_digit)) return kErrSourceTabNotDigit;
          column_tab(state, (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0'));
          i += 3;
          break;
        }
        case 'I': case 'i': {
          while (i < text.size() && text[i] == ' ') ++i;
          std::string name;
          while (i < text.size() && is_include_name_char(text[i])) {
            // Characters beyond the limit are dropped but still consumed, so they do not end up in
            // the output.
            if (name.size() < kMaxIncludeName) name.push_back(upper_case_char(text[i]));
            ++i;
          }
          code = name.empty() ? kErrSourceIncludeNoName : include_file(state, name);
          break;
        }
        case '?': code = untranslatable(symbol); break;
        // An unknown escape stands for its own character, which is how a doubled backslash writes
        // one.
        default: code = append_template_chars(state, std::string_view(&c, 1)); break;
      }
    }
    if (code != kOk) return code;
  }
  return kOk;
}

}  // namespace

ErrorCode expand_template(GenerationState& state, std::string_view text, TreeNode* symbol, std::uint32_t base,
                          TemplateRole role) {
  // The recursion through \@ and \% passes here for each template, so this limit bounds the
  // nesting. The code is held until after the decrement, which takes the depth back on errors too.
  if (state.depth >= kMaxTemplateDepth) return kErrSourceTooDeep;
  ++state.depth;
  const ErrorCode code = expand_template_text(state, text, symbol, base, role);
  --state.depth;
  return code;
}

ErrorCode expand_symbol(GenerationState& state, TreeNode* symbol) {
  const LanguageDefinition& d = state.definition;
  if (symbol == nullptr) {
    const ErrorCode code = expand_template(state, d.at(TemplateSlot::kPrologue), nullptr, state.label_counter);
    // Indentation left open by the prologue does not carry over to what follows, even after an
    // error.
    state.level = 0;
    return code;
  }
  if (!symbol->object || !is_valid_kind(static_cast<int>(symbol->object->kind))) return kErrSourceBadKind;
  switch (symbol->object->kind) {
    case ObjectKind::MultipleAlternative:
      return expand_columns(state, symbol, TemplateSlot::kCaseHead, TemplateSlot::kCaseColumn,
                            TemplateSlot::kCaseEnd, TemplateRole::kSymbol);
    case ObjectKind::Parallel:
      return expand_columns(state, symbol, TemplateSlot::kParallelHead, TemplateSlot::kParallelColumn,
                            TemplateSlot::kParallelEnd, TemplateRole::kParallelColumn);
    // The column template has already written the label, which is the first node of its column.
    case ObjectKind::CaseBranchLabel:
      return kOk;
    default: {
      TemplateSlot slot{};
      single_template_slot(symbol->object->kind, slot);
      return expand_template(state, d.at(slot), symbol, state.label_counter);
    }
  }
}

// Follows next only; the columns of a node are reached by the \@ in its template.
ErrorCode expand_sequence(GenerationState& state, TreeNode* node) {
  for (; node != nullptr; node = node->next) {
    if (ErrorCode code = expand_symbol(state, node); code != kOk) return code;
  }
  return kOk;
}

}  // namespace tavo
