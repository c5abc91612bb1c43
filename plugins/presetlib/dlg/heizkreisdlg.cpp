#include "plugins/presetlib/dlg/heizkreisdlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/presetlib/standardheizkreis.h"

namespace {

// The supply and return edits of one circuit, in a group of their own.
QGroupBox* kreisgruppe(const char* name, const char* titel, TNEdit*& vorlauf, const char* vorlaufName,
                       TNEdit*& ruecklauf, const char* ruecklaufName, const TEinheiten& einheiten) {
  QGroupBox* gruppe = NeueGruppe(name, titel);
  auto* raster = new QGridLayout(gruppe);
  vorlauf = NEditZeile(*raster, {vorlaufName, N_("Vorlauftemperatur"), TFormelstring::Temperatur, "0", "100"}, einheiten);
  ruecklauf =
      NEditZeile(*raster, {ruecklaufName, N_("RuEcklauftemperatur"), TFormelstring::Temperatur, "0", "100"}, einheiten);
  raster->setColumnStretch(3, 1);
  return gruppe;
}

// Whether the edits' supply lies above their return; edits that hold no
// number yet are left to the check of OK.
bool vorlaufUeberRuecklauf(const TNEdit& vorlauf, const TNEdit& ruecklauf) {
  double v = 0, r = 0;
  return !GueltigerWert(vorlauf, v) || !GueltigerWert(ruecklauf, r) || r < v;
}

}  // namespace

THeizkreisdlg::THeizkreisdlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("THeizkreisdlg"));
  setWindowTitle(QtText(_("Heizkreis")));

  GBHochtemperatur = kreisgruppe("GBHochtemperatur", N_("Hochtemperatur-Heizkreis"), NVorlauf1, "NVorlauf1",
                                 NRuecklauf1, "NRuecklauf1", Einheiten2);
  fuegeParameterHinzu(GBHochtemperatur);
  GBNiedertemperatur = kreisgruppe("GBNiedertemperatur", N_("Niedertemperatur-Heizkreis"), NVorlauf2, "NVorlauf2",
                                   NRuecklauf2, "NRuecklauf2", Einheiten2);
  fuegeParameterHinzu(GBNiedertemperatur);

  GBAufteilung = NeueGruppe("GBAufteilung", N_("Aufteilung auf die Heizkreise"));
  auto* raster = new QGridLayout(GBAufteilung);
  auto* paar = new QButtonGroup(this);
  RBProzaufteilung = NeuerRadioknopf("RBProzaufteilung", N_("prozentuale Aufteilung"), *paar);
  RBGrundlast = NeuerRadioknopf("RBGrundlast", N_("Niedertemperaturkreis als Grundlast"), *paar);
  raster->addWidget(RBProzaufteilung, 0, 0, 1, 3);
  NProzHochtemperatur = NEditZeile(
      *raster, {"NProzHochtemperatur", N_("Anteil des HT-Kreises"), TFormelstring::Prozent, "0", "1"}, Einheiten2);
  raster->addWidget(RBGrundlast, 2, 0, 1, 3);
  NGrundlastbis = NEditZeile(
      *raster, {"NGrundlastbis", N_("Niedertemperaturkreis als Grundlast bis"), TFormelstring::Prozent, "0", "1"},
      Einheiten2);
  raster->setColumnStretch(3, 1);
  fuegeParameterHinzu(GBAufteilung);

  for (QRadioButton* knopf : {RBProzaufteilung, RBGrundlast})
    connect(knopf, &QRadioButton::toggled, this, [this](bool an) {
      if (an) RBProzaufteilungClick();
    });
  for (TNEdit* edit : {NVorlauf1, NRuecklauf1, NVorlauf2, NRuecklauf2})
    connect(edit, &QLineEdit::editingFinished, this, [this] { NVorlauf1Exit(); });

  BtnSchliessen->hide();
  Btnspeichern->hide();
  FormCreate();
}

THeizkreisParameter& THeizkreisdlg::parameter() const { return ParameterAls<THeizkreisParameter>(); }

void THeizkreisdlg::setdata() {
  THeizkreisParameter& p = parameter();
  Edit1->setText(QtText(Uebersetze(Komponente()->getKennungPtr()->Name.str())));
  setNeditData(*NVorlauf1, QUEL_FELDBEZUG(p.Vorlauf1), 1, 0, 0);
  setNeditData(*NRuecklauf1, QUEL_FELDBEZUG(p.Ruecklauf1), 1, 0, 0);
  setNeditData(*NVorlauf2, QUEL_FELDBEZUG(p.Vorlauf2), 1, 0, 0);
  setNeditData(*NRuecklauf2, QUEL_FELDBEZUG(p.Ruecklauf2), 1, 0, 0);
  setNeditData(*NProzHochtemperatur, QUEL_FELDBEZUG(p.ProzHochtemperatur), 1, 0, 0);
  setNeditData(*NGrundlastbis, QUEL_FELDBEZUG(p.Grundlastbis), 1, 0, 0);
  RBProzaufteilung->setChecked(p.Prozaufteilung != 0);
  RBGrundlast->setChecked(p.Prozaufteilung == 0);
  RBProzaufteilungClick();
}

void THeizkreisdlg::getdata() {
  THeizkreisParameter& p = parameter();
  getNeditData(*NVorlauf1, QUEL_FELDBEZUG(p.Vorlauf1), 1, 0, 0);
  getNeditData(*NRuecklauf1, QUEL_FELDBEZUG(p.Ruecklauf1), 1, 0, 0);
  getNeditData(*NVorlauf2, QUEL_FELDBEZUG(p.Vorlauf2), 1, 0, 0);
  getNeditData(*NRuecklauf2, QUEL_FELDBEZUG(p.Ruecklauf2), 1, 0, 0);
  p.Prozaufteilung = RBProzaufteilung->isChecked() ? 1 : 0;
  getNeditData(*NProzHochtemperatur, QUEL_FELDBEZUG(p.ProzHochtemperatur), 1, 0, 0);
  p.ProzNiedertemperatur = 1 - p.ProzHochtemperatur;
  getNeditData(*NGrundlastbis, QUEL_FELDBEZUG(p.Grundlastbis), 1, 0, 0);
}

void THeizkreisdlg::RBProzaufteilungClick() {
  const bool grundlast = RBGrundlast->isChecked();
  AktiviereNEdit(*NGrundlastbis, grundlast);
  AktiviereNEdit(*NProzHochtemperatur, !grundlast);
}

bool THeizkreisdlg::NVorlauf1Exit() {
  for (auto [vorlauf, ruecklauf] : {std::pair{NVorlauf1, NRuecklauf1}, std::pair{NVorlauf2, NRuecklauf2}}) {
    if (vorlaufUeberRuecklauf(*vorlauf, *ruecklauf)) continue;
    MeldungsDialog(_("Die Vorlauftemperatur muss hoEher als die RuEcklauftemperatur sein!"), mtWarning, mbOKOnly, 0,
                   mbOK);
    vorlauf->setFocus();
    return false;
  }
  return true;
}

void THeizkreisdlg::BtnOKClick(int32_t knopf) {
  if (!NVorlauf1Exit()) return;
  TParameterDlggross::BtnOKClick(knopf);
}

void ZeigeHeizkreisdlg(TAbstractKomp& komponente, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  THeizkreisdlg dialog;
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
