/*
 * Turns a printer status byte into an error code and an error code into a user's decision. The
 * decision is also stored in the channel's flags, where the sending code sees an abort.
 */
#include "output/port_status.h"

#include "platform/cp437.h"

namespace tavo {

using namespace tavo::literals;

ErrorCode evaluate_port_status(std::uint8_t status) {
  ErrorCode result = kOk;
  const bool time_out = (status & 0x01) != 0;
  if (time_out) result = kPortTimeOut;
  // Each later test overrides the earlier ones: 0x31 gives 159, 0x21 gives 151 because bit 0x10 is
  // clear, and 0x30 gives 0, as the paper bit counts only with a time-out.
  if ((status & 0x20) != 0 && time_out) result = kPortOutOfPaper;
  if ((status & 0x10) == 0) result = kPortNotSelected;
  return result;
}

std::string port_error_text(ErrorCode status) {
  switch (status) {
    case kPortNotSelected:
      return "Drucker nicht eingeschaltet;|nicht angeschlossen oder nicht|selektiert; d.h. ON-LINE?";
    case kPortOutOfPaper: return "Kein Papier - bitte einlegen!|";
    case kPortTimeOut: return "Wartezeit überschritten und|keine Reaktion!|"_cp437;
    default: return "!!!Unbekannter Druckerfehler!!!|";
  }
}

PortAnswer ask_port_error(PrintChannel& channel, ErrorCode status) {
  PortAnswer answer = PortAnswer::kAbort;
  if (channel.question) {
    const int chosen = channel.question(
        2,
        "    Fehler bei der Ausgabe :|" + port_error_text(status) +
            "|Ignoriere=Nur für diesen Fehler|Abbruch  =Für gesamten Ausdruck"_cp437,
        2, " Abbruch|Wiederhole|Ignorieren");
    // Any value other than 2 or 3 leaves the answer at abort.
    if (chosen == 2) answer = PortAnswer::kRetry;
    if (chosen == 3) answer = PortAnswer::kIgnore;
  }
  if (answer == PortAnswer::kAbort) channel.job_aborted = true;
  if (answer == PortAnswer::kIgnore) channel.byte_ignored = true;
  return answer;
}

}  // namespace tavo
