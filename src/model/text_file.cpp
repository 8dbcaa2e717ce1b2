/*
 * Converts between DOS text files and line lists one line at a time; reading builds a private list
 * that replaces the caller's only after the loop has ended.
 */
#include "model/text_file.h"

#include <memory>

#include "platform/dos/dos_file.h"
#include "platform/dos/dos_text_file.h"
#include "platform/heap_budget.h"

namespace tavo {

bool read_text_file(const std::string& file_name, TextLineList& list) {
  auto reader = std::make_unique<DosTextReader>();
  if (reader->open(file_name) != kOk) return false;
  TextLineList result;
  TextLine* tail = nullptr;
  std::string line;
  while (!reader->at_end() && heap_budget().largest_free_block() >= kReadReserveBytes) {
    if (reader->read_line(line) != kOk) break;
    TextLine* made = make_line(line);
    if (made == nullptr) break;
    // tail moves to the new line on each call, so the lines keep file order without a walk to the
    // end of the list.
    insert_line_after(result, tail, made);
  }
  list = std::move(result);
  return true;
}

bool write_text_file(const std::string& file_name, const TextLineList& list) {
  DosTextWriter writer;
  if (writer.create(file_name, DosBackup::kKeep) != kOk) return false;
  for (const TextLine* line = list.first; line != nullptr; line = line->next) writer.write_line(line->text());
  return writer.close() == kOk;
}

}  // namespace tavo
