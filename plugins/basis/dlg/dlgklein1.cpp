/*
 * Base of a dialog that lets a derived form change a component's parameter block in place and
 * still take the changes back. setzeKomponente copies the block's bytes, and BtnAbbruchClick
 * writes that copy over the live block before it closes with DialogAbbruch. The m_abbruch flag
 * carries the press of the cancel button to the next PruefeNEdits call.
 */
#include "plugins/basis/dlg/dlgklein1.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/ui/nedit.h"
#include "plugins/basis/parameterdialog.h"

namespace {

// A component that is no TUrKomp gives an empty span, so setzeKomponente keeps no bytes and cancel
// writes nothing back.
std::span<uint8_t> parameterblock(TAbstractKomp* komponente) {
  auto* ur = SelbstAls<TUrKomp>(komponente);
  return ur != nullptr ? ur->Parameterbytes() : std::span<uint8_t>();
}

}  // namespace

TDlgklein1::TDlgklein1(QWidget* eltern) : TNubForm(eltern) {
  // The units table comes first: the derived form's edits take their
  // quantities from it as they are built.
  try {
    Einheiten2.SetDatei(EinheitenDatei());
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("Kleiner Dialog ohne Einheitentabelle: ") + fehler.what());
  }
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  Inhalt = new QVBoxLayout;
  Inhalt->setContentsMargins(10, 10, 10, 10);
  spalte->addLayout(Inhalt, 1);
  const TKnopfleiste leiste = BaueKnopfleiste(*this);
  BtnOK = leiste.OK;
  BtnAbbruch = leiste.Abbrechen;
  BtnAbbruch->setObjectName(QStringLiteral("BtnAbbruch"));
  // Cancel takes no focus, so pressing it leaves no edit whose check could
  // stand in the way.
  BtnAbbruch->setFocusPolicy(Qt::NoFocus);
  spalte->addWidget(leiste.Panel);
  connect(BtnAbbruch, &QPushButton::pressed, this, [this] { BtnAbbruchMouseDown(); });
  connect(BtnAbbruch, &QPushButton::clicked, this, [this] { BtnAbbruchClick(); });
}

void TDlgklein1::FormCreate() {
  m_abbruch = false;
  TNubForm::FormCreate();
}

void TDlgklein1::setzeKomponente(TAbstractKomp* komponente) {
  m_komponente = komponente;
  const std::span<uint8_t> block = parameterblock(komponente);
  m_kopie.assign(block.begin(), block.end());
}

void TDlgklein1::BtnAbbruchClick() {
  const std::span<uint8_t> block = parameterblock(m_komponente);
  // The sizes must agree: a copy of 40 bytes is dropped if the block now has 48, so a changed
  // layout is never overwritten in part.
  if (!m_kopie.empty() && block.size() == m_kopie.size()) std::copy(m_kopie.begin(), m_kopie.end(), block.begin());
  m_kopie.clear();
  m_abbruch = false;
  done(DialogAbbruch);
}

bool TDlgklein1::PruefeNEdits() {
  // The flag serves a single call: the check after a cancel press passes, and the next one tests
  // the edits again.
  if (m_abbruch) {
    m_abbruch = false;
    return true;
  }
  for (TNEdit* edit : findChildren<TNEdit*>()) {
    if (PruefeNEdit(*edit, false)) continue;
    edit->setFocus();
    return false;
  }
  return true;
}
