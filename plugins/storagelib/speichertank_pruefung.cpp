// The multi-port, the buffer and the combination stores' check of their
// tanks and their exchangers' kA before a run.
#include <vector>

#include "foundation/komponenten/feldpruefung.h"
#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/pufferspeicher.h"
#include "plugins/storagelib/speicher03.h"
#include "plugins/storagelib/speichertankgrenzen.h"
#include "plugins/storagelib/speichertauschergrenzen.h"
#include "plugins/storagelib/stdkombispeicher.h"

bool TSpeicher03::pruefeDaten(int32_t wert) {
  if (!TStandardspeicher2::pruefeDaten(wert)) return false;
  std::vector<TNFeld> felder(Speicher03Tankfelder().begin(), Speicher03Tankfelder().end());
  felder.push_back(Speicher03TauscherfeldInGebrauch(m_parameter));
  return PruefeFeldwerte(felder, m_parameter, KomponentenName(*this), m_fehler);
}

bool TPufferSpeicher::pruefeDaten(int32_t wert) {
  if (!TStandardspeicher2::pruefeDaten(wert)) return false;
  return PruefeFeldwerte(PufferTankfelder(), m_parameter, KomponentenName(*this), m_fehler);
}

bool TStdKombiSpeicher::pruefeDaten(int32_t wert) {
  if (!TStandardspeicher2::pruefeDaten(wert)) return false;
  std::vector<TNFeld> felder = KombiTankfelderInGebrauch(*m_kombi);
  felder.push_back(KombiTauscherfeldInGebrauch(*m_kombi));
  return PruefeFeldwerte(felder, *m_kombi, KomponentenName(*this), m_fehler);
}

bool TKombiSpTank::pruefeDaten(int32_t wert) {
  if (!TStdKombiSpeicher::pruefeDaten(wert)) return false;
  return PruefeFeldwerte(KombiInnentankfelderInGebrauch(m_parameter), m_parameter, KomponentenName(*this), m_fehler);
}
