/*
 * Turns a kind's numeric code into its display text through a fixed table indexed by the code
 * itself, so the entries must stand in the order of ObjectKind.
 */
#include "model/object_kind.h"

namespace tavo {

std::string_view kind_display_name(int code) {
  static constexpr std::string_view kNames[kObjectKindCount] = {
      "UNDEFINIERT",
      "Wurzel-Objekt",
      "Anweisung",
      "Prozedur-Aufruf",
      "Abbruch-Anweisung",
      "pre-abweisende Schleife",
      "post-abweisende Schleife",
      "Schleife fester Anzahl",
      "einfache Alternative",
      "mehrfache Alternative",
      "Parallel-Konstrukt",
      "Fallunterscheidung If",
      "Fallunterscheidung Case",
  };
  return is_valid_kind(code) ? kNames[code] : std::string_view("???unbekannt???");
}

}  // namespace tavo
