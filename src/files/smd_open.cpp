#include "files/smd_open.h"

#include "platform/cp437.h"
#include "ui/dialogs.h"

namespace tavo {

using namespace tavo::literals;

OpenResult open_for_writing(DosTextWriter& writer, const std::string& file_name, ErrorCode* error) {
  if (error != nullptr) *error = kOk;
  if (file_exists(file_name)) {
    std::string question = "|Das File »"_cp437;
    question += file_name_part(file_name);
    question += "«|existiert schon!||Wollen Sie es überschreiben?"_cp437;
    if (message_box(1, question, 1, "    Ja|   Nein") != 1) return OpenResult::kDeclined;
    ErrorCode code = rename_to_backup(file_name);
    if (code != kOk) {
      report_error(code);
      if (error != nullptr) *error = code;
      return OpenResult::kFailed;
    }
  }
  if (!writer.create(file_name)) {
    report_error(writer.error());
    if (error != nullptr) *error = writer.error();
    return OpenResult::kFailed;
  }
  return OpenResult::kOpened;
}

bool open_for_reading(DosTextReader& reader, const std::string& file_name) {
  if (reader.open(file_name)) return true;
  std::string message = "|Ein File unter dem Namen|»"_cp437;
  message += file_name_part(file_name);
  message += "«|existiert nicht!"_cp437;
  message_box(5, message, 1, "    OK");
  return false;
}

}  // namespace tavo
