// The building's check of its parameters and of the template's data sets
// before a run.
#include "foundation/komponenten/feldpruefung.h"
#include "plugins/buildinglib/eingabexml.h"
#include "plugins/buildinglib/gebaeude.h"
#include "plugins/buildinglib/gebaeudegrenzen.h"

bool TBuilding::pruefeDaten(int32_t wert) {
  if (!TStdKomp::pruefeDaten(wert)) return false;
  const std::string name = KomponentenName(*this);
  const Gebaeudeparameter& p = Parameter();
  if (!PruefeFeldwerte(GebaeudefelderInGebrauch(p), p, name, m_fehler) ||
      !PruefeFeldwerte(GebaeudeLaufgrenzen(), p, name, m_fehler))
    return false;
  return PruefeDatensaetze(ladeSimulationsvorlage().Datensaetze(), name, m_fehler);
}
