// Reads arbitrary bytes as the measured-data wizard's work state (".mtp").
// One that reads must fit its record (a column per dataset, a row per
// interval of the year) and save and read back to the same record, headings,
// widths and cells.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/messdaten/bearbeitungsstand.h"
#include "foundation/kern/fehler.h"
#include "fuzz/fuzzhilfen.h"
#include "fuzz/messdatenlesen.h"

namespace {

bool gleicheTabelle(const TJahrestabelle& a, const TJahrestabelle& b) {
  if (a.Zeilen() != b.Zeilen() || a.Datensaetze() != b.Datensaetze() || a.Koepfe != b.Koepfe ||
      a.Spaltenbreiten != b.Spaltenbreiten)
    return false;
  for (int32_t d = 0; d < a.Datensaetze(); ++d)
    for (int32_t z = 0; z < a.Zeilen(); ++z)
      if (a.Text(z, d) != b.Text(z, d)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  TBearbeitungsstand stand;
  try {
    stand = LiesBearbeitungsstand(SchreibeFuzzDatei("stand.mtp", daten, groesse));
  } catch (const QuelException&) {
    return 0;
  }
  const TMessdatenbeschreibung& b = stand.Beschreibung;
  const TJahrestabelle& t = stand.Tabelle;
  const size_t spalten = static_cast<size_t>(b.AnzahlDatensaetze) + Zeitspalten;
  if (t.Datensaetze() != b.AnzahlDatensaetze || t.Koepfe.size() != spalten || t.Spaltenbreiten.size() != spalten ||
      t.Zeilen() != TageImKalenderjahr(Messjahr(b)) * 1440 / IntervallMinuten(b))
    std::abort();

  const std::string zweite = (FuzzOrdner() / "zweite.mtp").string();
  try {
    SchreibeBearbeitungsstand(zweite, b, b.Messdatei.str(), t);
  } catch (const QuelException&) {
    return 0;  // a path the record cannot hold again is not saved
  }
  const TBearbeitungsstand wieder = LiesBearbeitungsstand(zweite);
  if (!GleicheBeschreibung(wieder.Beschreibung, b) || !gleicheTabelle(wieder.Tabelle, t)) std::abort();
  return 0;
}
