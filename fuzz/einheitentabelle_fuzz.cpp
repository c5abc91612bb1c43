// Reads arbitrary bytes as the user's unit table ("einheiten.txt") as the
// program and its units dialog do. The loaded table keeps to its limits, each
// quantity's chosen unit is one of its own with a finite factor other than
// 0, and every quantity converts values, small, large and negative, with and
// without moving within the unit's family. The dialog's document chooses
// every unit in turn; saved, the file keeps its length and reads back with
// the same groups and quantities.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/einheiten/einheiten.h"
#include "foundation/kern/bytestrom.h"
#include "foundation/kern/fehler.h"
#include "fuzz/fuzzhilfen.h"
#include "modules/morcommon/einheitendokument.h"

namespace {

void pruefeTabelle(const std::string& datei) {
  TEinheiten tabelle;
  try {
    tabelle.SetDatei(datei);
  } catch (const QuelException&) {
    // the quantities read before the fault stay
  }
  if (tabelle.Anzahl() > MaxEinheitenGroessen) std::abort();
  for (int i = 0; i < tabelle.Anzahl(); ++i) {
    const TEinheitenGroesse& g = tabelle.Groesse(i);
    if (g.Einheiten.empty() || g.Einheiten.size() > MaxEinheitenJeGroesse || g.Gewaehlt < 0 ||
        g.Gewaehlt >= static_cast<int32_t>(g.Einheiten.size()))
      std::abort();
    for (const TEinheit& e : g.Einheiten)
      if (!std::isfinite(e.Faktor) || e.Faktor == 0.0 || !std::isfinite(e.OffSet)) std::abort();
    for (const double wert : {0.0, 1.5, -273.15, 1e-300, 3.6e12, -1e300})
      for (const bool automatisch : {false, true}) {
        TUmrechnung u;
        tabelle.Umrechnen(g.Schluessel, wert, automatisch, u);
        try {
          (void)EinheitenTextZuWert(u.ZahlStr, u.OffSet, u.Faktor);
        } catch (const std::exception&) {
          // a text such as "INF" that is no typed number
        }
      }
  }
}

void pruefeDokument(const std::string& datei, size_t groesse) {
  TEinheitendokument dokument;
  try {
    dokument.Lies(datei);
  } catch (const QuelException&) {
    return;
  }
  for (size_t g = 0; g < dokument.Gruppen.size(); ++g)
    for (size_t q = 0; q < dokument.Gruppen[g].Groessen.size(); ++q) {
      const TEinheitengroesse& groesse = dokument.Gruppen[g].Groessen[q];
      (void)groesse.Umrechnung(dokument.Gruppen[g].Invers);
      for (int e = -1; e <= static_cast<int>(groesse.Einheiten.size()); ++e) {
        (void)TEinheitendokument::Aenderungstext(groesse, e, dokument.Gruppen[g].Invers);
        dokument.Waehle(g, q, e);
      }
    }
  if (dokument.Inhalt().size() != groesse) std::abort();
  dokument.Speichere();
  TEinheitendokument zurueck;
  zurueck.Lies(datei);
  if (zurueck.Gruppen.size() != dokument.Gruppen.size()) std::abort();
  for (size_t g = 0; g < dokument.Gruppen.size(); ++g)
    if (zurueck.Gruppen[g].Groessen.size() != dokument.Gruppen[g].Groessen.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  const std::string datei = SchreibeFuzzDatei("einheiten.txt", daten, groesse);
  pruefeTabelle(datei);
  pruefeDokument(datei, groesse);
  return 0;
}
