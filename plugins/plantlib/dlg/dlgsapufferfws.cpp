#include "plugins/plantlib/dlg/dlgsapufferfws.h"

#include <QCheckBox>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"
#include "plugins/plantlib/pufferblock.h"

static_assert(offsetof(TPufferFWSdata, HTAnbindung) == TPufferanlageDlg::OffsetHTAnbindung);
static_assert(offsetof(TPufferFWSdata, NTAnbindung) == TPufferanlageDlg::OffsetNTAnbindung);
static_assert(offsetof(TPufferFWSdata, WWAnbindung) == TPufferanlageDlg::OffsetWWAnbindung);
static_assert(offsetof(TPufferFWSdata, WWVorrang) == TPufferanlageDlg::OffsetWWVorrang);

namespace {

// The option text of a store is at most this long [characters].
constexpr int32_t FilterLaenge = 255;

}  // namespace

TSAPufferFWSDLG::TSAPufferFWSDLG(QWidget* eltern) : TPufferanlageDlg(eltern) {
  setObjectName(QStringLiteral("TSAPufferFWSDLG"));
  setWindowTitle(QStringLiteral("SAPufferFWSDLG"));
  Auswahl = Benannt(new QCheckBox(QtText(_("Auswahl Pufferspeicherentladung"))), "Auswahl");
  Auswahl->hide();
  fuegeParameterHinzu(Auswahl);
  gestalte();
}

TAbstractKomp* TSAPufferFWSDLG::pufferspeicher() const {
  if (TAbstractKomp* katalogspeicher = unterkomponente("Pufferspeicher")) return katalogspeicher;
  return TPufferanlageDlg::pufferspeicher();
}

std::string TSAPufferFWSDLG::speicherfilter(TAbstractKomp& speicher) const {
  bool flag = false;
  std::string option, firma;
  speicher.getAnzeigename(flag, option, FilterLaenge);
  speicher.getFirmenkennungFilter(firma);
  // The maker's filter is a field of its own, also behind an option text
  // without its closing ';' ("WTO=0;WTU=0").
  if (!firma.empty() && !option.empty() && option.back() != ';') option += ';';
  return option + firma;
}

void ZeigeSAPufferFWSDLG(TAbstractKomp& anlage, int32_t& code, void*) {
  ZeigeAnlagendialog<TSAPufferFWSDLG>(anlage, code);
}
