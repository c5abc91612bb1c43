// Reads arbitrary bytes as a measured file the wizard loads: its lines and
// fields at the guessed separator, then up to four of its columns placed in
// the year table, separated and at fixed width, and turned into hours. The
// separator guessed must be one of those offered; a line's fields must lie
// within it, none beyond the most a line has.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/kern/fehler.h"
#include "fuzz/fuzzhilfen.h"
#include "fuzz/messdatenlesen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  const std::string pfad = SchreibeFuzzDatei("messung.txt", daten, groesse);
  TMessdatei datei;
  try {
    datei = TMessdatei(pfad);
  } catch (const QuelException&) {
    return 0;
  }
  const char trenner = ErmittleTrennzeichen(pfad);
  if (std::string_view(",;#\t|@*-+&").find(trenner) == std::string_view::npos) std::abort();
  const int32_t spalten = datei.Spalten(trenner);
  for (int32_t z = 0; z < datei.Zeilen(); ++z) {
    const std::string_view zeile = datei.Zeile(z);
    if (zeile.find_first_of("\r\n") != std::string_view::npos || !datei.Feld(z, spalten, trenner).empty()) std::abort();
    const std::string_view erstes = datei.Feld(z, 0, trenner);
    if (erstes.size() > zeile.size() || erstes.data() != zeile.data()) std::abort();
  }

  TMessdatenbeschreibung b = NeueMessdatenbeschreibung();
  b.Trennzeichen = trenner;
  b.Messintervall = static_cast<int32_t>(groesse % 2);  // 60 or 30 minutes
  b.Dezimaltrenner = groesse % 8 < 4 ? '.' : ',';
  b.MitFehlercode = 1;
  b.Fehlercode = "-999";
  b.AnzahlDatensaetze = std::clamp(spalten, 1, 4);
  for (int32_t d = 0; d < b.AnzahlDatensaetze; ++d) {
    b.Datensaetze[d].Spalte = d + 1;
    b.Datensaetze[d].VonZeichen = 8 * d + 1;
    b.Datensaetze[d].AnzahlZeichen = 8;
    b.Datensaetze[d].Einheiten = Einheitensatz(d + 1);
  }
  for (const uint8_t getrennt : {1, 0}) {
    b.MitTrennzeichen = getrennt;
    PlatziereUndRechne(datei, b);
  }
  return 0;
}
