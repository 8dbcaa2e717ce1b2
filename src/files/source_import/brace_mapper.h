#pragma once
// The statements of C and Java, which share their shape: blocks in braces,
// if/else, while, do/while, for, switch with cases, labels.
#include <set>
#include <string>

#include "files/source_import/source_mapper.h"

namespace tavo::source_import {

class BraceMapper : public SourceMapper {
 public:
  BraceMapper(const SourceText& source, SourceNotes& notes, bool java) : SourceMapper(source, notes), java_(java) {}

 protected:
  // The statements of a body (a block's, or the one statement) into `out`.
  void body(TSNode node, std::vector<Step>& out, int depth);
  void statement(TSNode node, std::vector<Step>& out, int depth);

  // The structogram names calls are found by (a plain name or Class.name).
  std::set<std::string> defined_;

 private:
  bool is_block(TSNode node) const {
    return java_ ? is(node, "block") || is(node, "constructor_body") : is(node, "compound_statement");
  }
  Column column(TSNode node, int depth);
  Step call_or_statement(TSNode node);
  Step post_test_loop(TSNode node, int depth);
  Step counted_loop(TSNode node, int depth);
  Step for_each_loop(TSNode node, int depth);
  Step switch_step(TSNode node, int depth);
  void try_statement(TSNode node, std::vector<Step>& out, int depth);
  void loop_body(TSNode node, Column& column, int depth);

  bool java_;
  // Inside a case column and not in a loop or switch below it: a break
  // there leaves the switch in the source.
  bool in_case_ = false;
  // The breaks that end a case from inside its block: the column's end.
  std::set<std::uint32_t> case_end_breaks_;
};

}  // namespace tavo::source_import
