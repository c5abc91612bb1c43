// Reads arbitrary bytes as a saved parameter variation (".PIni") as the
// variation window does. A file that reads keeps to the result tables'
// size; its runs, extremes, table, chart and axis texts can be made; and
// written (unless a text holds a line break) and read again it gives the
// same slots and results, to the 15 digits the file holds.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "app/variation/variationskonfiguration.h"
#include "fuzz/fuzzhilfen.h"

namespace {

// Numbers are written with 15 significant digits, as the file has always
// held them.
bool gleich(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || a == b || std::fabs(a - b) <= 1e-14 * std::max(std::fabs(a), std::fabs(b));
}

bool gleicheSlots(const TVariationsParameter& a, const TVariationsParameter& b) {
  return a.Dialog == b.Dialog && a.Parameter == b.Parameter && a.Hint == b.Hint && a.DataRel == b.DataRel &&
         gleich(a.Min, b.Min) && gleich(a.Max, b.Max) && a.Anzahl == b.Anzahl && a.SiEinheit == b.SiEinheit &&
         a.ParameterName == b.ParameterName && a.UrsprungsWert == b.UrsprungsWert && a.KurzText == b.KurzText &&
         gleich(a.UmrechFakt1, b.UmrechFakt1) && gleich(a.UmrechFakt2, b.UmrechFakt2) && a.CBIndex == b.CBIndex &&
         a.Klassenname == b.Klassenname;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  TVariationsmodell modell;
  std::string fehler;
  if (!LiesKonfiguration(modell, SchreibeFuzzDatei("variation.PIni", daten, groesse), fehler)) return 0;
  if (modell.Tiefe < -1 || modell.Tiefe > 1 || modell.Anzahl(0) < 0 || modell.Anzahl(0) > MaxAnzahl1 ||
      modell.Anzahl(1) < 0 || modell.Anzahl(1) > MaxAnzahl2)
    std::abort();
  TVariationsmodell abgeleitet = modell;
  abgeleitet.BerechneLaufwerte(0.0);
  (void)abgeleitet.Auftraege(180.0);
  (void)abgeleitet.BerechneExtrema("P1", "P2");
  (void)abgeleitet.Tabelle("P1", "P2");
  (void)abgeleitet.Diagramm("P2", {true, true, true}, "X");
  for (TVariationsParameter& slot : abgeleitet.Slots) (void)XWerte(slot);

  TVariationsmodell zurueck;
  const std::string datei = (FuzzOrdner() / "zurueck.PIni").string();
  try {
    SchreibeKonfiguration(modell, datei);
  } catch (const std::invalid_argument&) {
    return 0;  // a text holding a line break, which the window reports
  }
  if (!LiesKonfiguration(zurueck, datei, fehler) || zurueck.Tiefe != modell.Tiefe) std::abort();
  for (size_t s = 0; s < 2; ++s)
    if (!gleicheSlots(zurueck.Slots[s], modell.Slots[s])) std::abort();
  for (int32_t i = 0; i < modell.Anzahl(0); ++i)
    for (int32_t k = 0; k < modell.Anzahl(1); ++k) {
      const auto ui = static_cast<size_t>(i), uk = static_cast<size_t>(k);
      if (!gleich(zurueck.Ergebnisse.N[ui][uk], modell.Ergebnisse.N[ui][uk]) ||
          !gleich(zurueck.Ergebnisse.D[ui][uk], modell.Ergebnisse.D[ui][uk]) ||
          !gleich(zurueck.Ergebnisse.E[ui][uk], modell.Ergebnisse.E[ui][uk]))
        std::abort();
    }

  return 0;
}
