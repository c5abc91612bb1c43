#include "plugins/plantlib/dlg/dlgsapufferspeicher.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <cstddef>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"
#include "plugins/plantlib/sapufferspeicher.h"

static_assert(offsetof(TSAPufferspeicherdata, HTAnbindung) == TPufferanlageDlg::OffsetHTAnbindung);
static_assert(offsetof(TSAPufferspeicherdata, NTAnbindung) == TPufferanlageDlg::OffsetNTAnbindung);
static_assert(offsetof(TSAPufferspeicherdata, WWAnbindung) == TPufferanlageDlg::OffsetWWAnbindung);
static_assert(offsetof(TSAPufferspeicherdata, WWVorrang) == TPufferanlageDlg::OffsetWWVorrang);

namespace {

// The option text of a store is at most this long [characters].
constexpr int32_t FilterLaenge = 255;

}  // namespace

TDLG_SAPufferspeicher::TDLG_SAPufferspeicher(QWidget* eltern) : TPufferanlageDlg(eltern) {
  setObjectName(QStringLiteral("TDLG_SAPufferspeicher"));
  setWindowTitle(QStringLiteral("DLG_SAPufferspeicher"));

  CBTWWstationMitZirkWT =
      Benannt(new QCheckBox(QtText(_("TWW-Station mit Zirk-WT"))), "CBTWWstationMitZirkWT");
  CBTWWstationMitZirkWT->hide();
  fuegeParameterHinzu(CBTWWstationMitZirkWT);

  GBSystemRegelung = NeueGruppe("GBSystemRegelung", N_("Systemregelung"));
  auto* zeile = new QHBoxLayout(GBSystemRegelung);
  AdvGlowButton1 = Benannt(new QPushButton(QtText(_("Parameter"))), "AdvGlowButton1");
  zeile->addWidget(AdvGlowButton1);
  zeile->addStretch();
  fuegeKomponenteHinzu(GBSystemRegelung);
  gestalte();

  connect(AdvGlowButton1, &QPushButton::clicked, this, [this] { AdvGlowButton1Click(); });
}

TSAPufferspeicher* TDLG_SAPufferspeicher::pufferanlage() const {
  // The dialog opens only on the systems of this block (the system and the
  // one with three connections built on it).
  if (parameterblock().size() != sizeof(TSAPufferspeicherdata)) return nullptr;
  return static_cast<TSAPufferspeicher*>(Anlage());
}

bool TDLG_SAPufferspeicher::mitZirkWT() const {
  std::string klasse;
  if (m_komponente != nullptr) m_komponente->getKlassenname(klasse);
  return GleichOhneGross(klasse, KlasseDreiAnbindungen) && pufferanlage() != nullptr;
}

void TDLG_SAPufferspeicher::FormShow() {
  TPufferanlageDlg::FormShow();
  CBTWWstationMitZirkWT->setVisible(mitZirkWT());
}

void TDLG_SAPufferspeicher::setdata() {
  TPufferanlageDlg::setdata();
  if (mitZirkWT()) CBTWWstationMitZirkWT->setChecked(pufferanlage()->Parameter().ZirkWT != 0);
}

void TDLG_SAPufferspeicher::getdata() {
  TPufferanlageDlg::getdata();
  if (!mitZirkWT()) return;
  // As the priority: a stored byte the box shows unchanged stays.
  uint8_t& zirkWT = pufferanlage()->Parameter().ZirkWT;
  if ((zirkWT != 0) != CBTWWstationMitZirkWT->isChecked()) zirkWT = CBTWWstationMitZirkWT->isChecked() ? 1 : 0;
}

std::string TDLG_SAPufferspeicher::speicherfilter(TAbstractKomp& speicher) const {
  bool flag = false;
  std::string option;
  speicher.getAnzeigename(flag, option, FilterLaenge);
  return option;
}

void TDLG_SAPufferspeicher::AdvGlowButton1Click() {
  if (TSAPufferspeicher* anlage = pufferanlage()) anlage->showregeldialog();
}

void ZeigeDLG_SAPufferspeicher(TAbstractKomp& anlage, int32_t& code, void*) {
  ZeigeAnlagendialog<TDLG_SAPufferspeicher>(anlage, code);
}
