/*
 * Edits a buffer system whose discharge choice is one byte of the parameter block, found at an
 * offset given to the constructor. The buffer systems' base dialog does the rest: it asks the
 * overrides here for the tank, the heater and the library filter, and its setdata and getdata run
 * before the byte is read or written.
 */
#include "plugins/plantlib/dlg/dlgsaorvata1.h"

#include <QCheckBox>
#include <QGroupBox>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"
#include "plugins/plantlib/pufferblock.h"

// Ties only the default offset to the block's layout; a caller that passes another `auswahl`
// answers for it.
static_assert(offsetof(TPufferFWSdata, Merker16) == TSAOrvatA1Dlg::OffsetAuswahl);

TSAOrvatA1Dlg::TSAOrvatA1Dlg(QWidget* eltern, size_t auswahl) : TPufferanlageDlg(eltern), m_auswahl(auswahl) {
  setObjectName(QStringLiteral("TSAOrvatA1Dlg"));
  setWindowTitle(QStringLiteral("SAOrvatA1Dlg"));
  GroupBox3->setTitle(QtText(_("Warmwasserbereitung")));
  Auswahl = Benannt(new QCheckBox(QtText(_("Auswahl Pufferspeicherentladung"))), "Auswahl");
  Auswahl->hide();
  fuegeParameterHinzu(Auswahl);
  gestalte();
}

TAbstractKomp* TSAOrvatA1Dlg::pufferspeicher() const { return unterkomponente("Pufferspeicher"); }

TAbstractKomp* TSAOrvatA1Dlg::wwbereitung() const { return unterkomponente("WWbereiter"); }

std::string TSAOrvatA1Dlg::speicherfilter(TAbstractKomp&) const { return {}; }

void TSAOrvatA1Dlg::setdata() {
  TPufferanlageDlg::setdata();
  const std::span<uint8_t> block = parameterblock();
  // With offset 16 the block needs at least 17 bytes; a shorter one leaves the box untouched.
  if (block.size() > m_auswahl) Auswahl->setChecked(block[m_auswahl] != 0);
}

void TSAOrvatA1Dlg::getdata() {
  TPufferanlageDlg::getdata();
  // As the priority: a stored byte the box shows unchanged stays.
  const std::span<uint8_t> block = parameterblock();
  // A stored 5 shows as ticked and stays 5; unticking writes 0.
  if (block.size() > m_auswahl && (block[m_auswahl] != 0) != Auswahl->isChecked())
    block[m_auswahl] = Auswahl->isChecked() ? 1 : 0;
}

void ZeigeSAOrvatA1Dlg(TAbstractKomp& anlage, int32_t& code, void*) {
  ZeigeAnlagendialog<TSAOrvatA1Dlg>(anlage, code);
}
