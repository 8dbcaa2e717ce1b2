#pragma once
// The programming languages a structogram can be imported from.
#include <optional>
#include <string>
#include <string_view>

namespace tavo {

enum class SourceLanguage { kPython, kC, kJava };

// The language a file name's extension names (.py, .c, .java, any case).
std::optional<SourceLanguage> source_language_of_file(std::string_view file_name);
// The language named "python", "c" or "java" (any case).
std::optional<SourceLanguage> source_language_named(std::string_view name);

}  // namespace tavo
