/*
 * Picks the source language for an import, from a file name's extension or from a language given
 * by name. Both lookups fold the text to upper case first and give nullopt when nothing matches.
 */
#include "files/source_import/source_language.h"

#include "model/strings.h"

namespace tavo {

std::optional<SourceLanguage> source_language_of_file(std::string_view file_name) {
  const std::size_t dot = file_name.rfind('.');
  const std::size_t slash = file_name.find_last_of("/\\");
  // A dot in a directory name does not count: in "src.c/main" the last dot stands before the
  // slash, so the result is nullopt.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::nullopt;
  const std::string ext = upper_case(file_name.substr(dot + 1));
  if (ext == "PY") return SourceLanguage::kPython;
  if (ext == "C") return SourceLanguage::kC;
  if (ext == "JAVA") return SourceLanguage::kJava;
  return std::nullopt;
}

std::optional<SourceLanguage> source_language_named(std::string_view name) {
  const std::string upper = upper_case(name);
  if (upper == "PYTHON") return SourceLanguage::kPython;
  if (upper == "C") return SourceLanguage::kC;
  if (upper == "JAVA") return SourceLanguage::kJava;
  return std::nullopt;
}

}  // namespace tavo
