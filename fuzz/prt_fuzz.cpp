// The printer definition reader: the entries of any file, and the set-up
// that checks them.
#include "fuzz_support.h"
#include "output/definition_reader.h"
#include "platform/dos/dos_text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tavo::fuzz::start_input();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  tavo::DosTextReader reader;
  reader.open_memory(bytes);
  tavo::DefinitionEntries entries;
  if (tavo::read_definition_entries(reader, entries) != 0) return 0;
  tavo::PrinterDefinition definition;
  (void)tavo::setup_printer(entries, definition);  // refused or taken: either is an answer
  return 0;
}
