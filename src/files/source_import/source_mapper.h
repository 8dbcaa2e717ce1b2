#pragma once
// What every language mapping shares: the texts of nodes as CP437 lines
// (exactly as written, the common indentation removed, cut with a note),
// names, the nesting limit, the comments that were kept or dropped.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/source_import/imported_program.h"
#include "files/source_import/import_notes.h"
#include "files/source_import/language_mappings.h"
#include "files/source_import/source_text.h"
#include "files/source_import/syntax_tree.h"

namespace tavo::source_import {

class SourceMapper {
 public:
  SourceMapper(const SourceText& source, SourceNotes& notes) : source_(source), notes_(notes) {}

  // The first line where the nesting went past the limit, or 0.
  long too_deep_line() const { return too_deep_line_; }
  // Counts the comments below `root` that no text kept and notes them.
  void note_dropped_comments(TSNode root);

 protected:
  std::string_view raw(std::uint32_t begin, std::uint32_t end) const;
  std::string_view raw(TSNode node) const { return raw(ts_node_start_byte(node), ts_node_end_byte(node)); }
  long line_of(TSNode node) const { return source_.line_of(ts_node_start_byte(node)); }
  long line_at(std::uint32_t offset) const { return source_.line_of(offset); }

  // The text from `begin` to `end` as written: its lines, trailing blanks
  // and blank last lines dropped, the indentation all lines share (the first
  // counted from its line's start) removed. The comments inside are kept.
  Lines lines(std::uint32_t begin, std::uint32_t end);
  Lines lines(TSNode node) { return lines(ts_node_start_byte(node), ts_node_end_byte(node)); }
  // The text of a condition without the parentheses around all of it.
  Lines condition(TSNode node);
  // A heading from the start of `node` to the end of `last` (inclusive).
  Lines heading(TSNode node, TSNode last) { return lines(ts_node_start_byte(node), ts_node_end_byte(last)); }
  // The text between the first "(" and the last ")" child of a list node.
  Lines inside_parentheses(TSNode list);
  // A structogram or call name (cut to 32 characters, noted).
  std::string name(std::string_view utf8, long line);
  // Lines of comment text (markers removed) or a docstring body, converted.
  Lines cleaned_lines(const std::vector<std::string>& utf8_lines, long line);
  // The text of the comments right above `siblings[index]` (contiguous, the
  // last on the line before), markers removed; they count as kept.
  Lines comment_block_above(const std::vector<TSNode>& siblings, std::size_t index);

  Step statement_step(TSNode node) {
    Step step;
    step.text = lines(node);
    return step;
  }
  Step heading_step(Lines text) {
    Step step;
    step.text = std::move(text);
    return step;
  }

  // Whether a sequence at `depth` may be filled; past the limit the first
  // line is kept for the refusal.
  bool within_limit(int depth, TSNode node);

  // One level of the walk over the tree, held while a statement is mapped.
  // Blocks, tries and labels mapped in place add no level to the
  // structogram but one to the walk; past a bound of such levels the file
  // is refused as too deep, so the walk's stack stays bounded.
  class WalkLevel {
   public:
    explicit WalkLevel(SourceMapper& mapper) : mapper_(mapper) { ++mapper_.walk_depth_; }
    ~WalkLevel() { --mapper_.walk_depth_; }
    WalkLevel(const WalkLevel&) = delete;
    WalkLevel& operator=(const WalkLevel&) = delete;
    // False past the bound, the line kept for the refusal.
    bool within_limit(TSNode node) const;

   private:
    SourceMapper& mapper_;
  };

  std::string convert(std::string_view utf8, long line);

  const SourceText& source_;
  SourceNotes& notes_;

 private:
  void keep(std::uint32_t begin, std::uint32_t end) { kept_.emplace_back(begin, end); }

  std::vector<std::pair<std::uint32_t, std::uint32_t>> kept_;
  std::set<std::uint32_t> used_comments_;
  long too_deep_line_ = 0;
  int walk_depth_ = 0;
};

// Maps the tree below `root` with a `Mapper` (a SourceMapper whose
// map(root, file_stem) gives the program) and notes the dropped comments.
template <class Mapper>
MappingResult map_with(const SourceText& source, TSNode root, const std::string& file_stem, SourceNotes& notes) {
  Mapper mapper(source, notes);
  MappingResult result;
  result.program = mapper.map(root, file_stem);
  result.too_deep_line = mapper.too_deep_line();
  mapper.note_dropped_comments(root);
  return result;
}

}  // namespace tavo::source_import
