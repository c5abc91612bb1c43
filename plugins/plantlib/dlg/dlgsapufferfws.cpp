/*
 * Adapts the buffer systems' base dialog to blocks laid out as TPufferFWSdata. The base does the
 * showing and storing and calls back here for the tank to edit and the filter of its library.
 */
#include "plugins/plantlib/dlg/dlgsapufferfws.h"

#include <QCheckBox>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"
#include "plugins/plantlib/dlg/speicherwahl.h"
#include "plugins/plantlib/pufferblock.h"

// The base addresses these four settings by byte offset, so a field moved in the block must stop
// the build instead of letting the dialog edit another byte.
static_assert(offsetof(TPufferFWSdata, HTAnbindung) == TPufferanlageDlg::OffsetHTAnbindung);
static_assert(offsetof(TPufferFWSdata, NTAnbindung) == TPufferanlageDlg::OffsetNTAnbindung);
static_assert(offsetof(TPufferFWSdata, WWAnbindung) == TPufferanlageDlg::OffsetWWAnbindung);
static_assert(offsetof(TPufferFWSdata, WWVorrang) == TPufferanlageDlg::OffsetWWVorrang);

TSAPufferFWSDLG::TSAPufferFWSDLG(QWidget* eltern) : TPufferanlageDlg(eltern) {
  setObjectName(QStringLiteral("TSAPufferFWSDLG"));
  setWindowTitle(QStringLiteral("SAPufferFWSDLG"));
  Auswahl = Benannt(new QCheckBox(QtText(_("Auswahl Pufferspeicherentladung"))), "Auswahl");
  Auswahl->hide();
  fuegeParameterHinzu(Auswahl);
  gestalte();
}

TAbstractKomp* TSAPufferFWSDLG::pufferspeicher() const {
  // The catalogue buffer goes first; the base's tank is asked for only when that lookup gives
  // nullptr.
  if (TAbstractKomp* katalogspeicher = unterkomponente("Pufferspeicher")) return katalogspeicher;
  return TPufferanlageDlg::pufferspeicher();
}

std::string TSAPufferFWSDLG::speicherfilter(TAbstractKomp& speicher) const { return SpeicherOptionsfilter(speicher); }

void ZeigeSAPufferFWSDLG(TAbstractKomp& anlage, int32_t& code, void*) {
  ZeigeAnlagendialog<TSAPufferFWSDLG>(anlage, code);
}
