#pragma once
// The state of one running source generation and where its lines go.
#include <cstdint>
#include <string>
#include <string_view>

#include "files/source/language_definition.h"
#include "platform/error_code.h"

namespace tavo {

// Receives each finished output line (without its line end).
class SourceLineSink {
 public:
  virtual ~SourceLineSink() = default;
  [[nodiscard]] virtual ErrorCode write_line(std::string_view line) = 0;
};

// Collects the lines with CR LF, as the file would hold them.
class StringLineSink : public SourceLineSink {
 public:
  [[nodiscard]] ErrorCode write_line(std::string_view line) override {
    text.append(line);
    text.append("\r\n");
    return kOk;
  }
  std::string text;
};

// How a generation writes: tabs as they are or as blanks.
struct SourceOptions {
  bool convert_tabs = false;
  int tab_width = 8;  // the editor's tab width, 2 to 20
  // A generation that stops with an error leaves what it wrote (the old
  // file in its backup); false: the old file stays in place, untouched.
  bool keep_partial_output = true;
};

// Lines longer than this are ended before more text is appended.
inline constexpr std::size_t kMaxOutputLine = 255;
// Templates that expand each other: how deep one may sit inside others
// (four for each of the 255 nesting levels a structogram may have), and how
// much a generation may write at most.
inline constexpr int kMaxTemplateDepth = 1024;
inline constexpr std::uint64_t kMaxSourceOutput = std::uint64_t{256} << 20;

struct GenerationState {
  GenerationState(const LanguageDefinition& definition_, SourceLineSink& sink_, SourceOptions options_)
      : definition(definition_), sink(sink_), options(options_) {}

  const LanguageDefinition& definition;
  SourceLineSink& sink;
  SourceOptions options;
  // Where included files are looked up (a DOS directory with its backslash).
  std::string include_dir;
  // What \$ gives without a symbol.
  std::string program_name;

  // The line under construction; written only when it is ended.
  std::string line;
  // True while `line` holds nothing but its indentation.
  bool line_fresh = true;
  int level = 0;
  // Wider than the 16 bits of old so that the labels of large programs never
  // repeat.
  std::uint32_t label_counter = 0;
  // The templates being expanded, one inside the other, and the bytes
  // written so far.
  int depth = 0;
  std::uint64_t output_bytes = 0;
};

// Empties the line, level 0, label counter 0.
void reset_generation(GenerationState& state);

}  // namespace tavo
