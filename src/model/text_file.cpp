#include "model/text_file.h"

#include <memory>

#include "model/dos_text.h"
#include "platform/heap_budget.h"

namespace tavo {

bool read_text_file(const std::string& file_name, TextLineList& list) {
  auto reader = std::make_unique<DosTextReader>();
  if (!reader->open(file_name)) return false;
  TextLineList result;
  TextLine* tail = nullptr;
  std::string line;
  while (heap_budget().largest_free_block() >= kReadReserveBytes && reader->read_line(line)) {
    TextLine* made = make_line(line);
    if (made == nullptr) break;
    insert_line_after(result, tail, made);
  }
  list = std::move(result);
  return true;
}

bool write_text_file(const std::string& file_name, const TextLineList& list) {
  if (file_exists(file_name) && rename_to_backup(file_name) != kOk) return false;
  DosTextWriter writer;
  if (!writer.create(file_name)) return false;
  for (const TextLine* line = list.first; line != nullptr; line = line->next) writer.write_line(line->text());
  return writer.close() == kOk;
}

}  // namespace tavo
