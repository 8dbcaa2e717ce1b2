/*
 * Runs the template expansion over one structogram or a whole program and sends the lines to a
 * sink or a file. The *_lines functions do the generation into any SourceLineSink; generate_all
 * and generate_one wrap them in generate_file, which opens, closes or discards the file and
 * reports errors. Each run gets a new GenerationState from start_state, and generate_all_lines
 * shares one state among all its structograms.
 */
#include "files/source/source_generation.h"

#include "files/smd_errors.h"
#include "files/smd_open.h"
#include "files/source/output_line.h"
#include "files/source/template_expansion.h"
#include "platform/dos/dos_text_file.h"
#include "ui/dialogs.h"

namespace tavo {

namespace {

// Passes lines on to a file opened and closed elsewhere; `out` must stay open as long as the sink
// is in use.
class FileLineSink : public SourceLineSink {
 public:
  explicit FileLineSink(DosTextWriter& out) : out_(out) {}
  [[nodiscard]] ErrorCode write_line(std::string_view line) override { return out_.write_line(line); }

 private:
  DosTextWriter& out_;
};

// The state keeps references to the job's definition and to the sink, so both must outlive it.
GenerationState start_state(const SourceJob& job, SourceLineSink& sink) {
  GenerationState state(job.definition, sink, job.options);
  state.include_dir = job.include_dir;
  state.program_name = job.program.program_name.str();
  reset_generation(state);
  return state;
}

bool any_selected(const StructogramList& program) {
  for (const TreeNode* root = program.first; root != nullptr; root = root->next) {
    const RootPart* part = root->object ? root->object->root() : nullptr;
    if (part != nullptr && part->selected) return true;
  }
  return false;
}

bool is_selected(const TreeNode* root) {
  const RootPart* part = root->object ? root->object->root() : nullptr;
  return part != nullptr && part->selected;
}

// Opens the file, runs `generate` into it, closes it and reports an error.
template <typename Generate>
[[nodiscard]] ErrorCode generate_file(const std::string& file_name, bool keep_partial, bool* written, Generate generate) {
  if (written != nullptr) *written = false;
  DosTextWriter out;
  ErrorCode code = kOk;
  switch (open_for_writing(out, file_name, &code)) {
    case OpenResult::kDeclined: return kOk;
    case OpenResult::kFailed: return code;  // already reported
    case OpenResult::kOpened: break;
  }
  FileLineSink sink(out);
  code = generate(sink);
  if (code != kOk && !keep_partial) {
    // discard() takes the place of close() here, and `written` stays false.
    out.discard();
    report_error(code);
    return code;
  }
  // Closed after a failed generation too, so that the partial output is kept. The generation's own
  // error is the one reported; a closing error counts only when there was none.
  const ErrorCode closed = out.close();
  if (code == kOk) code = closed;
  if (code != kOk) report_error(code);
  // Set even when `code` is an error, because a file, perhaps a partial one, is there.
  if (written != nullptr) *written = true;
  return code;
}

}  // namespace

ErrorCode generate_all_lines(const SourceJob& job, SourceLineSink& sink, bool only_selected) {
  // One state for the whole run: starting anew for each structogram would reset label_counter and
  // repeat labels within one output.
  GenerationState state = start_state(job, sink);
  // The call without a node comes first and is made even when the program has no structograms or a
  // selection leaves some out.
  if (ErrorCode code = expand_symbol(state, nullptr); code != kOk) return code;
  for (TreeNode* root = job.program.first; root != nullptr; root = root->next) {
    if (only_selected && !is_selected(root)) continue;
    if (ErrorCode code = expand_symbol(state, root); code != kOk) return code;
  }
  return kOk;
}

ErrorCode generate_one_lines(const SourceJob& job, TreeNode* root, SourceLineSink& sink) {
  // A null node has a meaning of its own for expand_symbol, as generate_all_lines uses it, so a
  // missing structogram must be caught before.
  if (root == nullptr) return kErrSmdNilSymbol;
  GenerationState state = start_state(job, sink);
  return expand_symbol(state, root);
}

ErrorCode generate_all(const SourceJob& job, const std::string& file_name, bool from_stack_window,
                       bool only_selected, bool* written) {
  // When nothing is selected this is false and all structograms are generated, so the output is
  // not left without any.
  const bool selection = from_stack_window && only_selected && any_selected(job.program);
  return generate_file(file_name, job.options.keep_partial_output, written,
                       [&](SourceLineSink& sink) { return generate_all_lines(job, sink, selection); });
}

ErrorCode generate_one(const SourceJob& job, TreeNode* root, const std::string& file_name, bool* written) {
  // Capturing by reference is fine because generate_file runs the lambda before it returns.
  return generate_file(file_name, job.options.keep_partial_output, written, [&](SourceLineSink& sink) { return generate_one_lines(job, root, sink); });
}

}  // namespace tavo
