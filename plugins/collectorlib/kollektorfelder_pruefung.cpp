// The collector fields' check of their loop parameters before a run.
#include <array>

#include "foundation/komponenten/feldpruefung.h"
#include "plugins/collectorlib/kollektorfelder1.h"
#include "plugins/collectorlib/kollektorfelder2wt.h"
#include "plugins/collectorlib/kollektorfeldersb1.h"
#include "plugins/collectorlib/kollektorkreisgrenzen.h"

bool TKollektorfelder1::pruefeDaten(int32_t wert) {
  if (!TStdKomp::pruefeDaten(wert)) return false;
  return PruefeFeldwerte(KollektorfeldFelder(), m_parameter, KomponentenName(*this), m_fehler);
}

bool TKollektorfelder2WT::pruefeDaten(int32_t wert) {
  if (!TStdKomp::pruefeDaten(wert)) return false;
  return PruefeFeldwerte(KollektorfeldFelder(), m_parameter, KomponentenName(*this), m_fehler);
}

bool TKollektorfelderSB1::pruefeDaten(int32_t wert) {
  if (!TStdKomp::pruefeDaten(wert)) return false;
  std::array<bool, AnzahlAnbindungen> vorhanden{};
  for (size_t k = 0; k < AnzahlAnbindungen; ++k) vorhanden[k] = m_parameter.Anbindung[k].Vorhanden != 0;
  return PruefeFeldwerte(KollektorfeldSBFelder(vorhanden), m_parameter, KomponentenName(*this), m_fehler);
}
