#include "output/print_job/print_output_file.h"

#include "output/port_channel.h"
#include "output/print_job/print_variants.h"
#include "platform/cp437.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/dos_text_file.h"
#include "ui/dialogs.h"

namespace tavo {

using namespace tavo::literals;

namespace {

// Results 1 to 4 of the selector: the directory is not there.
bool missing_directory(ErrorCode code) { return code >= 1 && code <= 4; }

// The overwrite question for an existing file; false when nothing may be
// written. The backup is made when the new file is complete.
bool may_overwrite(const std::string& file_name) {
  if (!dos_file_exists(file_name) || dos_is_stream(file_name)) return true;
  const SplitPath split = split_path(file_name);
  std::string question = "|Das File »"_cp437;
  question += split.name + split.ext;
  question += "«|existiert schon!||Wollen Sie es überschreiben?"_cp437;
  return message_box(1, question, 1, "    Ja|   Nein") == 1;
}

}  // namespace

bool redirects_to_file(const PrintJob& job) {
  return job.settings.redirect_to_file || writes_file_only(job.printer.definition.printer_type);
}

bool open_print_job_output(PrintJob& job) {
  PrintChannel& channel = job.printer.channel;
  if (!redirects_to_file(job)) {
    if (channel.port_closed) {
      setup_port(channel, job.settings.bios_output, job.settings.port_number, job.question);
      open_print_output(channel);
    } else {
      // The port stays open between jobs; an "Abbruch" of the last job
      // does not stop this one.
      channel.job_aborted = false;
      channel.byte_ignored = false;
    }
    return true;
  }
  FileSelection selection;
  selection.directory = job.directories.outputs_dir;
  selection.mask = job.printer.definition.output_mask;
  selection.title = kRedirectionTitle;
  selection.saving_mode = true;
  for (;;) {
    const ErrorCode code = file_selector(selection);
    if (missing_directory(code)) {
      job.directories.outputs_dir = document_home(job.directories);
      selection.directory = document_home(job.directories);
      selection.aborted = false;
      continue;
    }
    if (code != kOk) {
      report_error(code);
      return false;
    }
    break;
  }
  if (selection.aborted || selection.file_name.empty()) return false;
  if (!selection.directory.empty()) job.directories.outputs_dir = selection.directory;
  if (!may_overwrite(selection.file_name)) return false;
  // A fresh channel for the file: the port's abort of an earlier job does
  // not carry over.
  channel.job_aborted = false;
  channel.byte_ignored = false;
  if (const ErrorCode code = begin_redirected_output(channel, selection.file_name, DosBackup::kKeep); code != kOk) {
    report_error(code);
    return false;
  }
  return true;
}

void close_print_job_output(PrintJob& job) {
  // A job that failed or was aborted leaves no partial file; an old one stays.
  PrintChannel& channel = job.printer.channel;
  if (channel.redirected) note_error(job, end_redirected_output(channel, job.error == kOk && !channel.job_aborted));
}

}  // namespace tavo
