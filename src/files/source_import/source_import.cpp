/*
 * Imports one source file as structograms: read, decode, parse, map to an intermediate program,
 * then build into the context. Each stage needs the result of the one before, and a failure ends
 * the import at once. Failures from decoding to mapping are told through refuse(), before the
 * context is handed to the builder. What was only simplified is gathered in notes during mapping
 * and shown at the end.
 */
#include "files/source_import/source_import.h"

#include "files/smd_open.h"
#include "files/source_import/language_mappings.h"
#include "files/source_import/source_text.h"
#include "files/source_import/structogram_building.h"
#include "files/source_import/syntax_tree.h"
#include "platform/cp437.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_path.h"
#include "ui/dialogs.h"

namespace tavo {

using namespace tavo::literals;
using namespace tavo::source_import;

namespace {

// The first line indented by 256 columns or more (a tab to the next
// multiple of 8), or 0: Python's grammar keeps indentations below 256.
long first_too_wide_indentation(const SourceText& source) {
  // A tab at column 3 moves to (3 / 8 + 1) * 8 = 8. 31 tabs make 248, and 8 spaces more reach the
  // 256 that is reported. The result counts lines from 1.
  for (std::size_t n = 0; n < source.line_starts.size(); ++n) {
    int column = 0;
    for (std::size_t i = source.line_starts[n]; i < source.utf8.size(); ++i) {
      const char c = source.utf8[i];
      if (c == ' ') ++column;
      else if (c == '\t') column = (column / 8 + 1) * 8;
      else break;
    }
    if (column >= 256) return static_cast<long>(n) + 1;
  }
  return 0;
}

// A line of 0 leaves the line number out of the message. The error code is returned so that
// callers can refuse and leave in one statement.
ErrorCode refuse(const std::string& shown_name, long line, const std::string& what) {
  std::string text = "Quelltext »"_cp437 + shown_name + "«"_cp437;
  if (line > 0) text += ", Zeile " + std::to_string(line);
  text += ":|" + what + "|Nichts wurde übernommen."_cp437;
  message_box(5, text, 1, "    OK");
  return kErrSourceRefused;
}

}  // namespace

ErrorCode import_source_file(SmdContext& context, const std::string& file_name, SourceLanguage language,
                             bool as_new) {
  const SplitPath split = split_path(file_name);
  const std::string shown_name = utf8_to_cp437(split.name + split.ext);
  std::string bytes;
  if (ErrorCode code = read_named_file(file_name, bytes); code != kOk) return code;

  SourceText source;
  DecodeFailure failure;
  if (!decode_source(bytes, source, failure)) {
    // A named encoding means that it is not known; otherwise the bytes themselves did not decode,
    // and failure.line tells where.
    if (!failure.encoding.empty()) {
      return refuse(shown_name, 0, "die Kodierung »"_cp437 + utf8_to_cp437(failure.encoding) + "« ist unbekannt"_cp437);
    }
    return refuse(shown_name, failure.line,
                  "kein UTF-8; eine Datei in|Latin-1 sagt es am Anfang:|»coding: latin-1«"_cp437);
  }
  bytes = std::string();
  SyntaxTree tree;
  if (!tree.parse(language, source.utf8)) return refuse(shown_name, 0, "der Parser ließ sich|nicht starten"_cp437);
  if (auto error = first_error_offset(tree.root())) {
    // Looked at only after parsing has failed, to give a clearer reason than a syntax error. A
    // wide indentation that the parser accepts, as in a continued line, is not refused.
    const long too_wide = language == SourceLanguage::kPython ? first_too_wide_indentation(source) : 0;
    if (too_wide > 0) return refuse(shown_name, too_wide, "eingerückt um mehr als|255 Spalten"_cp437);
    return refuse(shown_name, source.line_of(*error), "ein Syntaxfehler"_cp437);
  }
  SourceNotes notes;
  MappingResult mapped;
  switch (language) {
    case SourceLanguage::kPython: mapped = map_python(source, tree.root(), split.name, notes); break;
    case SourceLanguage::kC: mapped = map_c(source, tree.root(), split.name, notes); break;
    case SourceLanguage::kJava: mapped = map_java(source, tree.root(), split.name, notes); break;
  }
  // Must come before build_structograms(), since the message says that nothing was taken over.
  if (mapped.too_deep_line > 0) {
    return refuse(shown_name, mapped.too_deep_line, "mehr als 255 Ebenen|ineinander"_cp437);
  }
  const ErrorCode code = build_structograms(context, mapped.program, as_new);
  // The notes are shown whatever the builder returned.
  notes.show(shown_name);
  return code;
}

}  // namespace tavo
