#include "model/text_file.h"

#include <algorithm>
#include <memory>

#include "platform/dos/dos_file.h"
#include "platform/dos/dos_text_file.h"
#include "platform/heap_budget.h"

namespace tavo {

bool read_text_file(const std::string& file_name, TextLineList& list) {
  auto reader = std::make_unique<DosTextReader>();
  // A file the user named: a FIFO is waited for and read to its end.
  if (reader->open(file_name, DosWait::kForWriter) != kOk) return false;
  reader->set_byte_limit(std::max<std::uint64_t>(kTextFileByteLimit, heap_budget().limit()));
  TextLineList result;
  TextLine* tail = nullptr;
  std::string line;
  while (!reader->at_end() && heap_budget().largest_free_block() >= kReadReserveBytes) {
    if (reader->read_line(line) != kOk) break;
    TextLine* made = make_line(line);
    if (made == nullptr) break;
    insert_line_after(result, tail, made);
  }
  // An input that ended in an error (or went on without end) is not taken.
  if (reader->error() != kOk) {
    free_lines(result);
    return false;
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
