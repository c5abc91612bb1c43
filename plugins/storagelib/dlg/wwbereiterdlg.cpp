/*
 * Edits a hot-water heater with an exchanger and a tank on three pages: the two components, the
 * control settings and the legionella switching. The constructor builds the pages, FormShow() sets
 * m_fuellen while the form is filled, setdata() shows the record and getdata() writes it back.
 * Both circuits share one charging time: a specific circuit shows a flow computed from tank volume
 * and time, a fixed one its own input, and the click handlers keep the edits enabled to match.
 * Loading another exchanger can turn both circuits to fixed flows.
 */
#include "plugins/storagelib/dlg/wwbereiterdlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/storagelib/dlg/dlghilfen.h"
#include "plugins/storagelib/wwbereiter.h"

namespace {

bool gesetzt(uint8_t flag) { return flag != 0; }
uint8_t flag(bool gesetzt) { return gesetzt ? 1 : 0; }

// Only positive charging times: the flows are computed by dividing by it.
constexpr TWertebereich NurPositiv{TWertebereichArt::positiv};

QCheckBox* neueCheckbox(const char* name, const char* text) {
  return Benannt(new QCheckBox(QtText(Uebersetze(text))), name);
}

void fett(QGroupBox& gruppe) { gruppe.setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }")); }

}  // namespace

TWWBereiterDlg::TWWBereiterDlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TWWBereiterDlg"));
  setWindowTitle(QtText(_("Warmwasserbereitung")));
  baueKomponenten();
  baueRegelung();
  BaueLegionellenSeite(Legionellen, *this, *PageControl1, 2, "TSlegionellen", false);
  FormCreate();
}

void TWWBereiterDlg::baueKomponenten() {
  // The base's first page: the name stays in its hidden edit.
  TSKomponenten = TabSheet1;
  PageControl1->setTabText(PageControl1->indexOf(TabSheet1), QtText(_("Komponenten")));
  Label2->hide();
  Edit1->hide();
  BaueKomponentenPanel(Panel1, "gbLaden1", N_("WaErmeuEbertrager"), "btnauswaehlen1", "BtnParameter1", 1);
  BaueKomponentenPanel(Panel2, "gbLaden2", N_("Warmwasserbereitschaftsspeicher"), "btnauswaehlen2", "BtnParameter2", 2);
  // Hidden until FormShow() knows the owner and decides whether the exchanger may be exchanged.
  btnauswaehlen1->hide();
  size_t platz = 0;
  for (TKomponentenPanel* panel : {&Panel1, &Panel2}) {
    fett(*panel->Gruppe);
    fuegeParameterHinzu(panel->Gruppe);
    // panel and platz are copied into the lambda because both are locals of this loop; the pointer
    // stays good, as it leads to a member of the dialog.
    connect(panel->Auswaehlen, &QPushButton::clicked, this, [this, panel, platz] { AuswaehlenClick(*panel, platz); });
    connect(panel->Parameter, &QPushButton::clicked, this, [this, panel, platz] { ParameterClick(*panel, platz); });
    ++platz;
  }
}

QGroupBox* TWWBereiterDlg::baueKreis(TKreis& kreis, const char* gruppe, const char* titel, const char* fest,
                                     const char* spezifisch, const char* edit) {
  QGroupBox* box = NeueGruppe(gruppe, titel);
  auto* raster = new QGridLayout(box);
  // A group of its own keeps the choice exclusive within this circuit, independent of the other
  // circuit's pair.
  auto* paar = new QButtonGroup(this);
  kreis.Fest = NeuerRadioknopf(fest, N_("Fest"), *paar);
  kreis.Spezifisch = NeuerRadioknopf(spezifisch, N_("aus Ladezeit berechnet"), *paar);
  raster->addWidget(kreis.Fest, 0, 0, 1, 3);
  kreis.Volumenstrom = NEditZeile(*raster, edit, N_("Volumenstrom: "), TFormelstring::Vpunkt, "0", "0",
                                  StandardWertebereich, Einheiten2);
  raster->addWidget(kreis.Spezifisch, raster->rowCount(), 0, 1, 3);
  raster->setColumnStretch(3, 1);
  // clicked comes from the user, not from setChecked(), so code that switches a circuit has to
  // call FestClick() or SpezifischClick() itself. kreis is captured by reference and has to stay
  // alive as long as the buttons can be clicked, as the two members do.
  connect(kreis.Fest, &QRadioButton::clicked, this, [this, &kreis] { FestClick(kreis); });
  connect(kreis.Spezifisch, &QRadioButton::clicked, this, [this, &kreis] { SpezifischClick(kreis); });
  return box;
}

void TWWBereiterDlg::baueRegelung() {
  TSRegelung = Benannt(new QWidget, "TSRegelung");
  auto* raster = new QGridLayout(TSRegelung);
  auto* oben = new QGridLayout;
  nladezeit = NEditZeile(*oben, "nladezeit", N_("Ladezeit: "), TFormelstring::Zeit, "0", "0", NurPositiv, Einheiten2);
  cblegionellen = neueCheckbox("cblegionellen", N_("Legionellenschaltung"));
  oben->addWidget(cblegionellen, 0, 4);
  oben->setColumnStretch(3, 1);
  raster->addLayout(oben, 0, 0, 1, 2);

  QGroupBox* primaer =
      baueKreis(Primaer, "GBPrimaerkreis", N_("PrimaErkreis"), "rbpvolfest", "rbpvolspez", "npvolumenstrom");
  CBbeimischung = neueCheckbox("CBbeimischung", N_("Beimischventil"));
  // The cast holds because baueKreis() gives the box a QGridLayout; row 3 follows the rows it
  // filled.
  static_cast<QGridLayout*>(primaer->layout())->addWidget(CBbeimischung, 3, 0, 1, 3);
  raster->addWidget(primaer, 1, 0, Qt::AlignTop);

  QGroupBox* sekundaer =
      baueKreis(Sekundaer, "GBSekundaerkreis", N_("SekundaErkreis"), "rbsvolfest", "rbsvolspez", "nsvolumenstrom");
  auto* sekRaster = static_cast<QGridLayout*>(sekundaer->layout());
  chdrehzahlgeregelt = neueCheckbox("chdrehzahlgeregelt", N_("drehzahlgeregelte Pumpe"));
  sekRaster->addWidget(chdrehzahlgeregelt, 3, 0, 1, 3);
  gbdrehzahlgeregelt = NeueGruppe("gbdrehzahlgeregelt", N_("drehzahlgeregelte Pumpe"));
  auto* pumpe = new QGridLayout(gbdrehzahlgeregelt);
  nsminvol = NEditZeile(*pumpe, "nsminvol", N_("Minimaler Volumenstrom: "), TFormelstring::Prozent, "0", "0",
                        StandardWertebereich, Einheiten2);
  nsmaxvol = NEditZeile(*pumpe, "nsmaxvol", N_("Maximaler Volumenstrom: "), TFormelstring::Prozent, "0", "0",
                        StandardWertebereich, Einheiten2);
  auto* sollpaar = new QButtonGroup(this);
  rbtssolabs = NeuerRadioknopf("rbtssolabs", N_("fest vorgegeben:"), *sollpaar);
  rbtssolplus = NeuerRadioknopf("rbtssolplus", N_("uEbernehmen"), *sollpaar);
  pumpe->addWidget(rbtssolabs, pumpe->rowCount(), 0, 1, 3);
  ntssolabs = NEditZeile(*pumpe, "ntssolabs", N_("Solltemperatur: "), TFormelstring::Temperatur, "0", "0",
                         StandardWertebereich, Einheiten2);
  pumpe->addWidget(rbtssolplus, pumpe->rowCount(), 0, 1, 3);
  sekRaster->addWidget(gbdrehzahlgeregelt, 4, 0, 1, 4);
  raster->addWidget(sekundaer, 1, 1, Qt::AlignTop);
  raster->setRowStretch(2, 1);
  PageControl1->insertTab(1, TSRegelung, QtText(_("Regelung")));

  // textChanged also fires while the form is being filled, which is why nladezeitChange() looks at
  // m_fuellen first.
  connect(nladezeit, &QLineEdit::textChanged, this, [this] { nladezeitChange(); });
  connect(cblegionellen, &QCheckBox::clicked, this, [this] { cblegionellenClick(); });
  connect(chdrehzahlgeregelt, &QCheckBox::clicked, this, [this] { chdrehzahlgeregeltClick(); });
  for (QRadioButton* r : {rbtssolabs, rbtssolplus})
    connect(r, &QRadioButton::clicked, this, [this] { rbtssolabsClick(); });
}

TWWbereiterBivdata& TWWBereiterDlg::daten() const {
  return KomponenteAls<TWWbereiter>(m_komponente, "TWWBereiterDlg").Parameter();
}

// Null without a component or when the list is shorter than the index. The list keeps ownership,
// so fetch the pointer again after an exchange instead of keeping it.
TAbstractKomp* TWWBereiterDlg::platz(size_t index) const {
  if (m_komponente == nullptr) return nullptr;
  TKomponentenListe& plaetze = m_komponente->getUnterkomponenten();
  return plaetze.size() > index ? plaetze[index].get() : nullptr;
}

void TWWBereiterDlg::FormShow() {
  if (m_komponente == nullptr) return TParameterDlggross::FormShow();
  // Set before the base's FormShow(), so that signals raised during it don't write half-filled
  // values into the record or recompute flows.
  m_fuellen = true;
  TParameterDlggross::FormShow();
  BtnSchliessen->hide();
  Btnspeichern->hide();
  PageControl1->setCurrentWidget(TSKomponenten);
  if (m_komponente->getKennungPtr()->Markierung == TWWbereiter::MarkierungStation)
    gbLaden1->setTitle(QtText(_("WaErmeuEbergabestation")));
  TAbstractKomp* owner = m_komponente->getmyowner();
  // An exchanger can be chosen from the library just when the heater's owner has the class name
  // AuswahlEigentuemer; a heater without an owner keeps the button hidden.
  btnauswaehlen1->setVisible(owner != nullptr && owner->getKennungPtr()->Klassenname.str() == AuswahlEigentuemer);
  m_fuellen = false;
}

void TWWBereiterDlg::zeigeVolumenstrom(TKreis& kreis, double fest) {
  if (kreis.Spezifisch->isChecked()) {
    const double volumen = KomponenteAls<TWWbereiter>(m_komponente, "TWWBereiterDlg").Volumen();
    kreis.Volumenstrom->SetWert(LadezeitVolumenstrom(volumen, m_ladezeit));
  } else {
    setNeditData(*kreis.Volumenstrom, QUEL_FELDBEZUG(fest), 1.0, 0.0, 0.0);
  }
}

void TWWBereiterDlg::setdata() {
  TWWbereiterBivdata& d = daten();
  Edit1->setText(QtText(m_komponente->getKennungPtr()->Name.str()));
  cblegionellen->setChecked(gesetzt(d.Legionellenschaltung));
  cblegionellenClick();
  ZeigeLegionellen(Legionellen, *this, d.Legionellen);
  CBbeimischung->setChecked(gesetzt(d.Beimischung));
  // zeigeVolumenstrom() computes with m_ladezeit, so it has to be taken over before the flows are
  // shown.
  m_ladezeit = d.Ladezeit;
  setNeditData(*nladezeit, QUEL_FELDBEZUG(d.Ladezeit), 1.0, 0.0, 0.0);
  (gesetzt(d.PSpezifisch) ? rbpvolspez : rbpvolfest)->setChecked(true);
  (gesetzt(d.SSpezifisch) ? rbsvolspez : rbsvolfest)->setChecked(true);
  // The radio buttons must be set by now, as they decide between the computed and the stored flow.
  zeigeVolumenstrom(Primaer, d.PVolumenstrom);
  zeigeVolumenstrom(Sekundaer, d.SVolumenstrom);
  // The handlers are called by hand, as setChecked() sends no click. With the primary circuit
  // fixed and the secondary specific, FestClick() finds the other circuit not fixed and
  // SpezifischClick() enables the charging time too, so it stays open to input; with both fixed
  // it's locked.
  for (TKreis* kreis : {&Primaer, &Sekundaer}) {
    if (kreis->Fest->isChecked()) {
      FestClick(*kreis);
    } else {
      SpezifischClick(*kreis);
    }
  }
  setNeditData(*nsminvol, QUEL_FELDBEZUG(d.PMinVol), 1.0, 0.0, 0.0);
  setNeditData(*nsmaxvol, QUEL_FELDBEZUG(d.PMaxVol), 1.0, 0.0, 0.0);
  setNeditData(*ntssolabs, QUEL_FELDBEZUG(d.SollTempFest), 1.0, 0.0, 0.0);
  (gesetzt(d.SollTempFestGewaehlt) ? rbtssolabs : rbtssolplus)->setChecked(true);
  chdrehzahlgeregelt->setChecked(gesetzt(d.Drehzahlgeregelt));
  // Follows the choice of the set temperature, because a pump without speed control turns that
  // choice to rbtssolplus, whatever the record holds.
  chdrehzahlgeregeltClick();
  // False keeps the stored flows: opening the dialog must not take over the exchanger's nominal
  // flow.
  zeigeWT(false);
  ZeigeKomponentenPanel(Panel2, platz(TWWbereiter::PlatzTank));
}

void TWWBereiterDlg::getdata() {
  TWWbereiterBivdata& d = daten();
  m_komponente->getKennungPtr()->Name = Edit1->text().toStdString();
  d.Legionellenschaltung = flag(cblegionellen->isChecked());
  UebernimmLegionellen(Legionellen, *this, d.Legionellen);
  d.Beimischung = flag(CBbeimischung->isChecked());
  // A computed flow stays on screen only: the fixed flow keeps its value.
  if (rbpvolfest->isChecked()) getNeditData(*npvolumenstrom, QUEL_FELDBEZUG(d.PVolumenstrom), 1.0, 0.0, 0.0);
  if (rbsvolfest->isChecked()) getNeditData(*nsvolumenstrom, QUEL_FELDBEZUG(d.SVolumenstrom), 1.0, 0.0, 0.0);
  d.PSpezifisch = flag(rbpvolspez->isChecked());
  d.SSpezifisch = flag(rbsvolspez->isChecked());
  getNeditData(*nladezeit, QUEL_FELDBEZUG(d.Ladezeit), 1.0, 0.0, 0.0);
  getNeditData(*nsminvol, QUEL_FELDBEZUG(d.PMinVol), 1.0, 0.0, 0.0);
  getNeditData(*nsmaxvol, QUEL_FELDBEZUG(d.PMaxVol), 1.0, 0.0, 0.0);
  getNeditData(*ntssolabs, QUEL_FELDBEZUG(d.SollTempFest), 1.0, 0.0, 0.0);
  d.SollTempFestGewaehlt = flag(rbtssolabs->isChecked());
  d.Drehzahlgeregelt = flag(chdrehzahlgeregelt->isChecked());
}

// The charging time matters to specific circuits alone, so it's locked once the other circuit is
// fixed as well.
void TWWBereiterDlg::FestClick(TKreis& kreis) {
  AktiviereNEdit(*kreis.Volumenstrom, true);
  const bool andererFest = (&kreis == &Primaer ? rbsvolfest : rbpvolfest)->isChecked();
  AktiviereNEdit(*nladezeit, !andererFest);
}

void TWWBereiterDlg::SpezifischClick(TKreis& kreis) {
  AktiviereNEdit(*kreis.Volumenstrom, false);
  AktiviereNEdit(*nladezeit, true);
  // While the form is being filled, the record already holds the choice and the flows are shown by
  // setdata(). After a click, the choice goes into the record at once, not first with getdata().
  if (m_fuellen) return;
  (&kreis == &Primaer ? daten().PSpezifisch : daten().SSpezifisch) = 1;
  nladezeitChange();
}

void TWWBereiterDlg::nladezeitChange() {
  double ladezeit = 0;
  // Text that isn't a valid charging time leaves m_ladezeit, the record and the shown flows at the
  // last valid value.
  if (m_fuellen || !GueltigerWert(*nladezeit, ladezeit)) return;
  m_ladezeit = ladezeit;
  daten().Ladezeit = ladezeit;
  for (TKreis* kreis : {&Primaer, &Sekundaer})
    if (kreis->Spezifisch->isChecked()) zeigeVolumenstrom(*kreis, 0.0);
}

void TWWBereiterDlg::rbtssolabsClick() {
  AktiviereNEdit(*ntssolabs, chdrehzahlgeregelt->isChecked() && rbtssolabs->isChecked());
}

void TWWBereiterDlg::chdrehzahlgeregeltClick() {
  const bool an = chdrehzahlgeregelt->isChecked();
  gbdrehzahlgeregelt->setEnabled(an);
  if (!an) rbtssolplus->setChecked(true);
  rbtssolabsClick();
}

void TWWBereiterDlg::cblegionellenClick() {
  // The page is looked up by its widget, so the lookup holds when pages are inserted before it.
  // Hiding the tab leaves the settings in place, and getdata() still takes them over.
  PageControl1->setTabVisible(PageControl1->indexOf(Legionellen.Seite), cblegionellen->isChecked());
}

void TWWBereiterDlg::zeigeWT(bool neu) {
  TAbstractKomp* wt = platz(TWWbereiter::PlatzWT);
  ZeigeKomponentenPanel(Panel1, wt);
  if (!neu || wt == nullptr) return;
  double nennvolumenstrom = 0;  // [l/h], 0 unless the exchanger has a fixed kA
  wt->getparams(&nennvolumenstrom);
  if (!(nennvolumenstrom > 0)) return;
  for (TKreis* kreis : {&Primaer, &Sekundaer}) {
    kreis->Fest->setChecked(true);
    // In the first round the secondary circuit may still be specific, so the charging time stays
    // enabled; in the second both are fixed and it's locked.
    FestClick(*kreis);
    kreis->Volumenstrom->SetWert(nennvolumenstrom);
  }
}

void TWWBereiterDlg::AuswaehlenClick(TKomponentenPanel& panel, size_t index) {
  TAbstractKomp* k = platz(index);
  if (k == nullptr) return;
  const bool wt = index == TWWbereiter::PlatzWT;
  const std::string& ordner = wt ? UnterOrdner().WaermetauscherOrdner : UnterOrdner().WWSpeicherOrdner;
  // The tank's own options serve as the filter for its replacement; exchangers are offered
  // unfiltered.
  const std::string filter = wt ? std::string() : k->getKennungPtr()->Optionen.str();
  const std::string datei = WaehleKomponentendatei(*k->getKennungPtr(), ordner, filter);
  if (datei.empty()) return;
  // The new component gets this heater's connections as it takes its place.
  ladeKomponente(datei, k);
  if (wt) {
    zeigeWT(true);
  } else {
    ZeigeKomponentenPanel(panel, platz(index));
  }
}

void TWWBereiterDlg::ParameterClick(TKomponentenPanel& panel, size_t index) {
  TAbstractKomp* k = platz(index);
  if (k == nullptr) return;
  zeigeKomponentendialog(k);
  // The component's own dialog may have changed what the panel shows, so it's filled anew.
  ZeigeKomponentenPanel(panel, platz(index));
}

void ZeigeWWBereiterDlg(TAbstractKomp& komponente, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TWWBereiterDlg dialog;
  // The component has to be bound first; without one FormShow() does no more than the base.
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
