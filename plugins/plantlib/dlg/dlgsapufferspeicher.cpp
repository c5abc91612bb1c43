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

  CBTWWstationMitZirkWT = Benannt(new QCheckBox(QtText(_("TWW-Station mit Zirk-WT"))), "CBTWWstationMitZirkWT");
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

TSAPufferspeicherdata* TDLG_SAPufferspeicher::block() const {
  // The dialog opens only on the systems of this block (the system and the
  // one with three connections built on it); the system is reached through
  // its block and the component interface alone.
  const std::span<uint8_t> bytes = parameterblock();
  if (bytes.size() != sizeof(TSAPufferspeicherdata)) return nullptr;
  return reinterpret_cast<TSAPufferspeicherdata*>(bytes.data());
}

bool TDLG_SAPufferspeicher::dreiAnbindungen() const {
  std::string klasse;
  if (m_komponente != nullptr) m_komponente->getKlassenname(klasse);
  return GleichOhneGross(klasse, KlasseDreiAnbindungen) && block() != nullptr;
}

void TDLG_SAPufferspeicher::FormShow() {
  TPufferanlageDlg::FormShow();
  CBTWWstationMitZirkWT->setVisible(dreiAnbindungen());
}

void TDLG_SAPufferspeicher::setdata() {
  TPufferanlageDlg::setdata();
  if (dreiAnbindungen()) CBTWWstationMitZirkWT->setChecked(block()->ZirkWT != 0);
}

void TDLG_SAPufferspeicher::getdata() {
  TPufferanlageDlg::getdata();
  if (!dreiAnbindungen()) return;
  // As the priority: a stored byte the box shows unchanged stays.
  uint8_t& zirkWT = block()->ZirkWT;
  if ((zirkWT != 0) != CBTWWstationMitZirkWT->isChecked()) zirkWT = CBTWWstationMitZirkWT->isChecked() ? 1 : 0;
}

std::string TDLG_SAPufferspeicher::speicherfilter(TAbstractKomp& speicher) const {
  bool flag = false;
  std::string option;
  speicher.getAnzeigename(flag, option, FilterLaenge);
  return option;
}

// The system with three connections takes the settings back without
// setting its run up again, as its own controller dialog does.
void TDLG_SAPufferspeicher::AdvGlowButton1Click() {
  if (block() != nullptr && Anlage() != nullptr)
    ZeigeSystemregelung(*Anlage(), parameterblock().data() + offsetof(TSAPufferspeicherdata, Steuersatz),
                        !dreiAnbindungen());
}

void ZeigeDLG_SAPufferspeicher(TAbstractKomp& anlage, int32_t& code, void*) {
  ZeigeAnlagendialog<TDLG_SAPufferspeicher>(anlage, code);
}
