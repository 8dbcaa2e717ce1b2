#pragma once
// Where a print job writes: the redirection file chosen in the file
// selector (with the overwrite question and the backup), or the printer
// port, set up and opened when it is closed.
#include "output/print_job/print_job.h"

namespace tavo {

inline constexpr const char* kRedirectionTitle = " Druckumlenkung auf Disk ";

// Redirection is on when the settings ask for it and always for PCX, TIFF
// and the PDF file.
bool redirects_to_file(const PrintJob& job);

// Opens the output of the job; false when the job stops here (a cancel in
// the selector, "Nein" to the overwrite question, an error, which is
// reported).
bool open_print_job_output(PrintJob& job);

// Closes a redirection file; the port then counts as closed.
void close_print_job_output(PrintJob& job);

}  // namespace tavo
