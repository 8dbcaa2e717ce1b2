#pragma once
// The program as JSON for `tavo-cli dump`. Texts go out as UTF-8.
#include <functional>

#include <nlohmann/json.hpp>

#include "config/printer_settings.h"
#include "config/settings.h"
#include "model/structogram_list.h"

namespace tavo::cli {

using Json = nlohmann::ordered_json;

// Adds further fields to a symbol's object (the layout's sizes, for one).
using SymbolFields = std::function<void(const TreeNode& node, Json& object)>;

// {"kind", "text", "size", "rotated", the kind's own fields, "columns"}.
Json symbol_to_json(const TreeNode& node, const SymbolFields& extra = {});
// The sixteen keys of the settings block.
Json settings_to_json(const Settings& settings, const PrinterSettings& printer);
// {"program", "settings", "structograms"}.
Json program_to_json(const StructogramList& program, const Settings& settings, const PrinterSettings& printer,
                     const SymbolFields& extra = {});

}  // namespace tavo::cli
