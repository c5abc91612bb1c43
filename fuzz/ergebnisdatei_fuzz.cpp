// Reads arbitrary bytes as a variant's result file (".erg") as the result
// graph does: the head with its columns, then the rows of the first eight
// columns. A file that reads must give every column read one value per row
// (and the closing one), a second series exactly for the ratio columns, and
// a time axis that moves forward.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ergebnisgrafik/ergebnisleser.h"
#include "fuzz/fuzzhilfen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  std::vector<std::string> auswahl;
  TDatei_inBaum leser(auswahl);
  leser.Dateiname = SchreibeFuzzDatei("ergebnis.erg", daten, groesse);
  leser.DreiD = groesse % 2;  // half the inputs in the report chart's units
  if (!leser.LeseDateikopf()) return 0;
  std::vector<std::string> namen;
  for (const TErgSpalte& s : leser.Spalten)
    if (namen.size() < static_cast<size_t>(MaxKurven)) namen.push_back(s.Kurzname);

  auto record = NeuerGrafikrecord(0);
  Kurvenwerte werte;
  int32_t anzahl = 0;
  if (!leser.LeseDaten(leser.Dateiname, &namen, werte, *record, anzahl)) return 0;
  if (anzahl < 0 || anzahl > MaxKurven) std::abort();
  for (int32_t c = 0; c < MaxKurven; ++c) {
    const TKurvenreihen& r = werte[static_cast<size_t>(c)];
    if (c >= anzahl) {
      if (!r.Reihe1.empty() || !r.Reihe2.empty()) std::abort();
      continue;
    }
    const size_t zeilen = static_cast<size_t>(leser.AnzahlZeilen) + 1;
    const bool verhaeltnis = record->Kurven[static_cast<size_t>(c)].Verhaeltnis != 0;
    if (r.Reihe1.size() != zeilen || r.Reihe2.size() != (verhaeltnis ? zeilen : 0)) std::abort();
  }
  if (anzahl > 0) {
    if (leser.AnzahlZeilen < 2 || leser.Schritt < 1 || !(leser.Endzeit >= leser.Startzeit)) std::abort();
    leser.SetzeZeitachse(record->Zeitachse);
  }
  return 0;
}
