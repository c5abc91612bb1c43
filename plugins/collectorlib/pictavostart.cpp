// Pictavo's start: the job and library are written, then the program runs
// with the job, the language and the unit system as four separate arguments,
// so a program path with blanks starts the right program.
#include "foundation/dachplanung/pictavoleser.h"
#include "plugins/collectorlib/pictavowriter.h"

bool TPictavoWriter::starte(const TProgrammstarter& starter) {
  schreibeAuftrag();
  const std::vector<std::string> argumente{m_leser->Programmpfad(), "/Job=" + m_leser->IniDatei(),
                                           "/language=" + TPictavoReader::Sprachkuerzel(), "/unit=" + Einheit()};
  return starter(argumente) == 0;
}
