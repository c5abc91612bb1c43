/*
 * Creates one edit per field description and moves values between the edits and a raw parameter
 * block by byte offset. m_felder, m_edits and m_anzeige share one index, so their order and length
 * must stay equal. Filling records the text shown and the member's value behind it, and writing
 * back uses that record to recognise an edit nobody changed.
 */
#include "foundation/ui/nfelder.h"

#include <QBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/qttext.h"

namespace {

// These sizes must match the types that uebernimm copies, because pruefeLage relies on them to
// keep the copies inside the block.
size_t groesseVon(TFeldtyp typ) {
  switch (typ) {
    case TFeldtyp::Double:
      return sizeof(double);
    case TFeldtyp::Single:
      return sizeof(float);
    case TFeldtyp::Int32:
      break;
  }
  return sizeof(int32_t);
}

}  // namespace

TNFelder::TNFelder(std::span<const TNFeld> felder, const TEinheiten* einheiten, QBoxLayout& ziel)
    : TNFelder(felder, einheiten) {
  for (TAdvNEdit* edit : m_edits) ziel.addWidget(edit);
}

TNFelder::TNFelder(std::span<const TNFeld> felder, const TEinheiten* einheiten)
    : m_felder(felder.begin(), felder.end()), m_anzeige(felder.size()) {
  for (const TNFeld& feld : m_felder) {
    auto* edit = new TAdvNEdit;
    edit->setObjectName(QString::fromLatin1(feld.Name));
    edit->SetAACaptionlabeltext(Uebersetze(feld.Beschriftung));
    edit->SetAAEinheiten(einheiten);
    edit->SetAAFormelZeichen(feld.Groesse);
    edit->SetAAWerteB(feld.Bereich);
    edit->SetAAZahlentyp(feld.Typ == TFeldtyp::Int32 ? TInteger : TReal);
    edit->SetAAMinimum(feld.Minimum);
    edit->SetAAMaximum(feld.Maximum);
    m_edits.push_back(edit);
  }
}

// Letter case counts here; an unknown name gives nullptr.
TAdvNEdit* TNFelder::Edit(std::string_view name) const {
  for (TAdvNEdit* edit : m_edits)
    if (edit->objectName() == QtText(name)) return edit;
  return nullptr;
}

void TNFelder::pruefeLage(size_t blockgroesse) const {
  // The offset is tested first so that the subtraction cannot wrap below zero. In a block of 16
  // bytes a double at offset 12 fails, as 8 > 4.
  for (const TNFeld& feld : m_felder)
    if (feld.Offset > blockgroesse || groesseVon(feld.Typ) > blockgroesse - feld.Offset)
      throw std::logic_error(std::string("Feld ") + feld.Name + " liegt ausserhalb des Parameterblocks");
}

void TNFelder::fuelle(const std::byte* block, size_t groesse) const {
  pruefeLage(groesse);
  for (size_t i = 0; i < m_felder.size(); ++i) {
    const TNFeld& feld = m_felder[i];
    const double wert = LiesFeld(feld, block);
    // The field's Faktor leads from the member to the base value: with 1000 a member of 2.5 is
    // shown from 2500, and uebernimm divides again.
    m_edits[i]->SetWert(wert * feld.Faktor);
    m_anzeige[i] = {m_edits[i]->Edit().text(), wert};
  }
}

bool TNFelder::Pruefe() const {
  for (TAdvNEdit* edit : m_edits)
    if (!edit->PruefeEingabe(true)) return false;
  return true;
}

void TNFelder::uebernimm(std::byte* block, size_t groesse) const {
  pruefeLage(groesse);
  // All values are read before the first is written, so a text that is no
  // number leaves the block as it was.
  std::vector<double> werte;
  for (size_t i = 0; i < m_edits.size(); ++i) {
    const TAdvNEdit& edit = *m_edits[i];
    // An empty remembered text means that nothing was recorded for this edit, so its value is read
    // from the edit.
    const bool unberuehrt = edit.Edit().text() == m_anzeige[i].Text && !m_anzeige[i].Text.isEmpty();
    werte.push_back(unberuehrt ? m_anzeige[i].Wert : edit.GetWert() / m_felder[i].Faktor);
  }
  for (size_t i = 0; i < m_felder.size(); ++i) {
    const TNFeld& feld = m_felder[i];
    const double wert = werte[i];
    if (feld.Typ == TFeldtyp::Double) {
      std::memcpy(block + feld.Offset, &wert, sizeof wert);
    } else if (feld.Typ == TFeldtyp::Single) {
      const float f = static_cast<float>(wert);
      std::memcpy(block + feld.Offset, &f, sizeof f);
    } else {
      constexpr double kleinste = std::numeric_limits<int32_t>::min(), groesste = std::numeric_limits<int32_t>::max();
      // Clamping comes before the cast, since casting a double outside the int32_t range is
      // undefined; 3e9 is stored as 2147483647. In the default rounding mode halves go to the even
      // number, so 2.5 becomes 2.
      const int32_t n = static_cast<int32_t>(std::clamp(std::nearbyint(wert), kleinste, groesste));
      std::memcpy(block + feld.Offset, &n, sizeof n);
    }
  }
}
