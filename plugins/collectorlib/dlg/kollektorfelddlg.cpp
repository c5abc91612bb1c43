#include "plugins/collectorlib/dlg/kollektorfelddlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/grenzpruefung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladedialog.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/einheitenlabels.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/collectorlib/dlg/kreisdlgbausteine.h"
#include "plugins/collectorlib/kollektorfelder1.h"

namespace {

// The owning system whose field runs its loop pump without speed control.
constexpr const char* AnlageOhneDrehzahlregelung = "TSAPW_3";

// Specific heat capacities of glycol and water as the dialog shows them [J/(kg K)].
constexpr double CpGlykol = 2700.0, CpWasser = 4180.0;

}  // namespace

TKollektorfeldDlg::TKollektorfeldDlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TKollektorfeldDlg"));
  setWindowTitle(QStringLiteral("KollektorfeldDlg"));
  // The field's name is kept as it is, not edited here.
  Edit1->hide();
  Label2->hide();

  // Page "Kollektorkreis": the base's first page.
  TSKollektorkreis = TabSheet1;
  PageControl1->setTabText(PageControl1->indexOf(TabSheet1), QtText(_("Kollektorkreis")));
  gbLaden2 = NeueGruppe("gbLaden2", N_("Kollektorfeld"));
  auto* ladezeile = new QHBoxLayout(gbLaden2);
  BtnParameter2 = Benannt(new QPushButton(QtText(_("Parameter"))), "BtnParameter2");
  ladezeile->addWidget(BtnParameter2);
  ladezeile->addStretch(1);
  connect(BtnParameter2, &QPushButton::clicked, this, &TKollektorfeldDlg::BtnParameter2Click);
  fuegeParameterHinzu(gbLaden2);

  auto* volumen = NeueGruppe("GBVolumenstrom", N_("Volumenstrom"));
  auto* volumenraster = new QGridLayout(volumen);
  npvolumenstrom = NEditZeile(*volumenraster, {"npvolumenstrom", N_("Volumenstrom: "), TFormelstring::Vpunkt, "5", "100000"},
                              Einheiten2);
  auto* paar1 = new QButtonGroup(this);
  RB_spez1_fest = NeuerRadioknopf("RB_spez1_fest", N_("fest"), *paar1);
  RB_spez1_Kollektor = NeuerRadioknopf("RB_spez1_Kollektor", N_("pro KollektorflaEche"), *paar1);
  volumenraster->addWidget(RB_spez1_fest, 0, 3);
  volumenraster->addWidget(RB_spez1_Kollektor, 0, 4);
  volumenraster->setColumnStretch(5, 1);
  fuegeParameterHinzu(volumen);

  auto* medium = NeueGruppe("GBMedium", N_("Medium"));
  auto* mediumraster = new QGridLayout(medium);
  auto* mediumpaar = new QButtonGroup(this);
  rbwasser = NeuerRadioknopf("rbwasser", N_("Wasser"), *mediumpaar);
  rbwasserglykol = NeuerRadioknopf("rbwasserglykol", N_("Wasser - Glykol"), *mediumpaar);
  mediumraster->addWidget(rbwasser, 0, 0);
  mediumraster->addWidget(rbwasserglykol, 0, 1);
  nprozglyk = NEditZeile(*mediumraster, {"nprozglyk", N_("Polypropylenglycol"), TFormelstring::Prozent, "0", "1"}, Einheiten2);
  nspezwkap = NEditZeile(*mediumraster,
                         {"nspezwkap", N_("resultierende spez. WaErmekapazitaEt: "), TFormelstring::spez_WaermeKap_kg},
                         Einheiten2);
  nspezwkap->setReadOnly(true);
  mediumraster->setColumnStretch(3, 1);
  fuegeParameterHinzu(medium);

  // Page "Speicheranbindung".
  TSSpeicheranbindung = Benannt(new QWidget, "TSSpeicheranbindung");
  auto* anbindung = new QVBoxLayout(TSSpeicheranbindung);
  auto* wtzeile = new QHBoxLayout;
  CBmitWT = Benannt(new QCheckBox, "CBmitWT");
  wtzeile->addWidget(CBmitWT, 0, Qt::AlignTop);
  gbLaden1 = NeueGruppe("gbLaden1", N_("externer WaErmeuEbertrager"));
  auto* wtraster = new QGridLayout(gbLaden1);
  lhersteller1 = Benannt(new QLabel, "lhersteller1");
  ltyp1 = Benannt(new QLabel, "ltyp1");
  lbezeichner1 = Benannt(new QLabel, "lbezeichner1");
  auto* bezeichnung = NeuesLabel(N_("Bezeichnung:"));
  wtraster->addWidget(NeuesLabel(N_("Hersteller:")), 0, 0);
  wtraster->addWidget(lhersteller1, 0, 1);
  wtraster->addWidget(NeuesLabel(N_("Typ:")), 1, 0);
  wtraster->addWidget(ltyp1, 1, 1);
  wtraster->addWidget(bezeichnung, 2, 0);
  wtraster->addWidget(lbezeichner1, 2, 1);
  bezeichnung->hide();
  lbezeichner1->hide();
  lkennwerte1 = Benannt(NeuesLabel(N_("Kennwerte gemaEsZ Bibliothek")), "lkennwerte1");
  lkennwerte1->hide();
  wtraster->addWidget(lkennwerte1, 3, 0, 1, 2);
  btnauswaehlen1 = Benannt(new QPushButton(QtText(_("AuswaEhlen"))), "btnauswaehlen1");
  BtnParameter1 = Benannt(new QPushButton(QtText(_("Parameter"))), "BtnParameter1");
  wtraster->addWidget(btnauswaehlen1, 0, 2);
  wtraster->addWidget(BtnParameter1, 1, 2);
  wtraster->setColumnStretch(1, 1);
  connect(btnauswaehlen1, &QPushButton::clicked, this, &TKollektorfeldDlg::btnauswaehlen1Click);
  connect(BtnParameter1, &QPushButton::clicked, this, &TKollektorfeldDlg::BtnParameter1Click);
  wtzeile->addWidget(gbLaden1, 1);
  anbindung->addLayout(wtzeile);
  auto* armaturenraster = new QGridLayout;
  narmaturen = NEditZeile(*armaturenraster,
                          {"narmaturen", N_("Anzahl der ungedaEmmten Armaturen: "), TFormelstring::Pseudoeinheit},
                          Einheiten2);
  armaturenraster->setColumnStretch(3, 1);
  anbindung->addLayout(armaturenraster);
  GroupBox1 = NeueGruppe("GroupBox1", N_("SekundaErkreis"));
  auto* sekraster = new QGridLayout(GroupBox1);
  nsvolumenstrom =
      NEditZeile(*sekraster, {"nsvolumenstrom", N_("Volumenstrom: "), TFormelstring::Vpunkt}, Einheiten2);
  auto* paar2 = new QButtonGroup(this);
  RB_spez2_fest = NeuerRadioknopf("RB_spez2_fest", N_("fest"), *paar2);
  RB_spez2_Kollektor = NeuerRadioknopf("RB_spez2_Kollektor", N_("pro KollektorflaEche"), *paar2);
  sekraster->addWidget(RB_spez2_fest, 0, 3);
  sekraster->addWidget(RB_spez2_Kollektor, 0, 4);
  sekraster->setColumnStretch(5, 1);
  anbindung->addWidget(GroupBox1);
  anbindung->addStretch(1);
  PageControl1->insertTab(1, TSSpeicheranbindung, QtText(_("Speicheranbindung")));

  // Page "Regelung".
  TSRegelung = Benannt(new QWidget, "TSRegelung");
  auto* regelung = new QVBoxLayout(TSRegelung);
  auto* schaltraster = new QGridLayout;
  const auto schaltzeile = [&](int zeile, QWidget* vorn, TNEdit* edit, const char* danach) {
    schaltraster->addWidget(vorn, zeile, 1);
    schaltraster->addWidget(edit, zeile, 2);
    schaltraster->addWidget(edit->ALabEnht(), zeile, 3);
    if (danach) schaltraster->addWidget(NeuesLabel(danach), zeile, 4);
  };
  // The edits' own captions are replaced by the texts around them.
  const auto schaltedit = [&](const char* name, const char* minimum) {
    QGridLayout ablage;
    TNEdit* edit = NEditZeile(ablage, {name, "", TFormelstring::DeltaT, minimum, "30"}, Einheiten2);
    delete edit->ALabTxt();
    edit->SetALabTxt(nullptr);
    return edit;
  };
  ndtein = schaltedit("ndtein", "2");
  schaltraster->addWidget(NeuesLabel(N_("Kollektorkreis Ein: ")), 0, 0);
  schaltzeile(0, NeuesLabel(N_("Kollektorvorlauftemperatur ")), ndtein, N_("uEber Speicherbezugstemperatur"));
  auto* auspaar = new QButtonGroup(this);
  rbdtaus1 = NeuerRadioknopf("rbdtaus1", N_("Kollektorvorlauftemperatur"), *auspaar);
  rbdtausspr = NeuerRadioknopf("rbdtausspr", N_("Spreizung am WaErmetauscher im PrimaErkreis kleiner als "), *auspaar);
  ndtaus1 = schaltedit("ndtaus1", "1");
  ndtausspr = schaltedit("ndtausspr", "1");
  schaltraster->addWidget(NeuesLabel(N_("Kollektorkreis Aus: ")), 1, 0);
  schaltzeile(1, rbdtaus1, ndtaus1, N_("uEber Speicherbezugstemperatur"));
  schaltzeile(2, rbdtausspr, ndtausspr, nullptr);
  schaltraster->setColumnStretch(5, 1);
  regelung->addLayout(schaltraster);
  connect(ndtein, &QLineEdit::editingFinished, this, [this] { ndteinExit(*ndtein); });
  connect(ndtaus1, &QLineEdit::editingFinished, this, [this] { ndteinExit(*ndtaus1); });

  cBdrehzahlgeregelt = Benannt(new QCheckBox(QtText(_("Drehzahlgeregelte Kollektorkreispumpe"))), "cBdrehzahlgeregelt");
  regelung->addWidget(cBdrehzahlgeregelt);
  gbdrehzahlgeregelt = NeueGruppe("gbdrehzahlgeregelt", "");
  auto* drehzahlraster = new QGridLayout(gbdrehzahlgeregelt);
  nsminvol = NEditZeile(*drehzahlraster, {"nsminvol", N_("Minimaler Volumenstrom: "), TFormelstring::Prozent, "0", "100"},
                        Einheiten2);
  nsmaxvol = NEditZeile(*drehzahlraster, {"nsmaxvol", N_("Maximaler Volumenstrom: "), TFormelstring::Prozent, "0", "100"},
                        Einheiten2);
  ltssol = Benannt(NeuesLabel(N_("Zieltemperatur:")), "ltssol");
  drehzahlraster->addWidget(ltssol, 2, 0);
  auto* zielpaar = new QButtonGroup(this);
  rbtssolabs = NeuerRadioknopf("rbtssolabs", N_("absolute Zieltemperatur"), *zielpaar);
  rbtssolplus = NeuerRadioknopf("rbtssolplus", N_("relative Zieltemperatur"), *zielpaar);
  QGridLayout ablage;
  ntssolabs = NEditZeile(ablage, {"ntssolabs", "", TFormelstring::Temperatur, "0", "100"}, Einheiten2);
  ntssolplus = NEditZeile(ablage, {"ntssolplus", N_("Bezugstemperatur + "), TFormelstring::DeltaT, "0", "50"}, Einheiten2);
  delete ntssolabs->ALabTxt();
  ntssolabs->SetALabTxt(nullptr);
  drehzahlraster->addWidget(rbtssolabs, 3, 0);
  drehzahlraster->addWidget(ntssolabs, 3, 1);
  drehzahlraster->addWidget(ntssolabs->ALabEnht(), 3, 2);
  drehzahlraster->addWidget(rbtssolplus, 4, 0);
  auto* pluszeile = new QHBoxLayout;
  pluszeile->addWidget(ntssolplus->ALabTxt());
  pluszeile->addWidget(ntssolplus);
  drehzahlraster->addLayout(pluszeile, 4, 1);
  drehzahlraster->addWidget(ntssolplus->ALabEnht(), 4, 2);
  drehzahlraster->setColumnStretch(3, 1);
  nsminvol->ALabTxt()->setObjectName(QStringLiteral("lsminvol"));
  nsmaxvol->ALabTxt()->setObjectName(QStringLiteral("lsmaxvol"));
  nsminvol->ALabEnht()->setObjectName(QStringLiteral("lesminvol"));
  nsmaxvol->ALabEnht()->setObjectName(QStringLiteral("lesmaxvol"));
  ntssolabs->ALabEnht()->setObjectName(QStringLiteral("letssolabs"));
  ntssolplus->ALabEnht()->setObjectName(QStringLiteral("letssolplus"));
  regelung->addWidget(gbdrehzahlgeregelt);

  Panmatchflow = Benannt(new QWidget, "Panmatchflow");
  auto* matchzeile = new QHBoxLayout(Panmatchflow);
  matchzeile->setContentsMargins(0, 0, 0, 0);
  cbMatchflow = Benannt(new QCheckBox(QtText(_("Matchflow"))), "cbMatchflow");
  AdvNSchwellwert = KreisPanelEdit("AdvNSchwellwert", N_("Schwellenwert"), TFormelstring::Temperatur, "1", Einheiten2);
  AdvNSWDT = KreisPanelEdit("AdvNSWDT", N_("Zieltemp. Differenz"), TFormelstring::DeltaT, "0.1", Einheiten2);
  matchzeile->addWidget(cbMatchflow);
  matchzeile->addWidget(AdvNSchwellwert);
  matchzeile->addWidget(AdvNSWDT);
  matchzeile->addStretch(1);
  regelung->addWidget(Panmatchflow);
  auto* fuehlerzeile = new QHBoxLayout;
  CBFuehlerumschaltung = Benannt(new QCheckBox(QtText(_("FuEhlerumschaltung"))), "CBFuehlerumschaltung");
  PanFuehlerumschaltung = Benannt(new QWidget, "PanFuehlerumschaltung");
  auto* fuehlerpanel = new QHBoxLayout(PanFuehlerumschaltung);
  fuehlerpanel->setContentsMargins(0, 0, 0, 0);
  AdvNFuehlerumschwert =
      KreisPanelEdit("AdvNFuehlerumschwert", N_("TKollvorlauf - Tspeicher oben>"), TFormelstring::DeltaT, "0.1", Einheiten2);
  fuehlerpanel->addWidget(AdvNFuehlerumschwert);
  fuehlerzeile->addWidget(CBFuehlerumschaltung);
  fuehlerzeile->addWidget(PanFuehlerumschaltung);
  fuehlerzeile->addStretch(1);
  regelung->addLayout(fuehlerzeile);
  regelung->addStretch(1);
  PageControl1->insertTab(2, TSRegelung, QtText(_("Regelung")));

  BeiAuswahl(RB_spez1_fest, this, &TKollektorfeldDlg::rgfestspez1Click);
  BeiAuswahl(RB_spez1_Kollektor, this, &TKollektorfeldDlg::rgfestspez1Click);
  BeiAuswahl(RB_spez2_fest, this, &TKollektorfeldDlg::rgfestspez2Click);
  BeiAuswahl(RB_spez2_Kollektor, this, &TKollektorfeldDlg::rgfestspez2Click);
  BeiAuswahl(rbwasser, this, &TKollektorfeldDlg::rbwasserClick);
  BeiAuswahl(rbwasserglykol, this, &TKollektorfeldDlg::rbwasserglykolClick);
  BeiAuswahl(rbdtaus1, this, &TKollektorfeldDlg::rbdtaus1Click);
  BeiAuswahl(rbdtausspr, this, &TKollektorfeldDlg::rbdtaussprClick);
  BeiAuswahl(rbtssolabs, this, &TKollektorfeldDlg::rbtssolabsClick);
  BeiAuswahl(rbtssolplus, this, &TKollektorfeldDlg::rbtssolplusClick);
  BeiAenderung(CBmitWT, this, &TKollektorfeldDlg::CBmitWTClick);
  BeiAenderung(cBdrehzahlgeregelt, this, &TKollektorfeldDlg::chdrehzahlgeregeltClick);
  BeiAenderung(cbMatchflow, this, &TKollektorfeldDlg::cbMatchflowClick);
  BeiAenderung(CBFuehlerumschaltung, this, &TKollektorfeldDlg::cbMatchflowClick);
  connect(nprozglyk, &QLineEdit::textChanged, this, &TKollektorfeldDlg::nprozglykChange);

  // The base's close and save buttons are not used here.
  BtnSchliessen->hide();
  Btnspeichern->hide();
  FormCreate();
}

TKollektorfelder1& TKollektorfeldDlg::feld() const {
  auto* f = dynamic_cast<TKollektorfelder1*>(Komponente());
  if (f == nullptr) throw std::logic_error("TKollektorfeldDlg: die Komponente ist kein Kollektorfeld");
  return *f;
}

TKollektorfeldParameter& TKollektorfeldDlg::parameter() const { return feld().Parameter(); }

void TKollektorfeldDlg::FormShow() {
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  TKollektorfelder1& f = feld();
  m_flaeche = f.Kollektorflaeche();
  gbLaden1->setVisible(f.Waermetauscher() != nullptr);
  kopiereWTKennung();
  TParameterDlggross::FormShow();
  GroupBox1->setVisible(!f.SekundaerstromVorgegeben());
  PageControl1->setCurrentWidget(TSKollektorkreis);
  cBdrehzahlgeregelt->setVisible(true);
  const uint8_t modus = f.getKennungPtr()->Markierung;
  StatusBar1->setVisible(modus != 0 && modus != 8);
  TAbstractKomp* anlage = f.getmyowner();
  if (anlage != nullptr && anlage->getKennungPtr()->Klassenname.str() == AnlageOhneDrehzahlregelung) {
    gbdrehzahlgeregelt->hide();
    cBdrehzahlgeregelt->setChecked(false);
    cBdrehzahlgeregelt->hide();
  }
}

void TKollektorfeldDlg::setdata() {
  TKollektorfeldParameter& p = parameter();
  // 1. The heat exchanger's check box by the exchanger option.
  const int seite = PageControl1->indexOf(TSSpeicheranbindung);
  PageControl1->setTabVisible(seite, m_wtOption != WTOptionOhne);
  if (m_wtOption == WTOptionOhne) {
    CBmitWT->setChecked(false);
    CBmitWT->setEnabled(false);
  } else if (m_wtOption == WTOptionMit) {
    CBmitWT->setChecked(true);
    CBmitWT->setEnabled(false);
  } else {
    CBmitWT->setEnabled(true);
    CBmitWT->setChecked(p.MitWT != 0);
  }
  CBmitWTClick();
  // 2. The loop's flow, in the quantity of its flag.
  npvolumenstrom->SetAFormelZeichen(p.VolumenstromSpezifisch ? TFormelstring::spezVpunkt : TFormelstring::Vpunkt);
  setNeditData(*npvolumenstrom, p.Volumenstrom, 1, 0, 0);
  (p.VolumenstromSpezifisch ? RB_spez1_Kollektor : RB_spez1_fest)->setChecked(true);
  // 3. The fluid.
  setNeditData(*nprozglyk, p.Glykolanteil, 1, 0, 0);
  (p.Glykolanteil > 0 ? rbwasserglykol : rbwasser)->setChecked(true);
  nprozglykChange();
  // 4. The store side.
  nsvolumenstrom->SetAFormelZeichen(p.SekVolumenstromSpezifisch ? TFormelstring::spezVpunkt : TFormelstring::Vpunkt);
  setNeditData(*nsvolumenstrom, p.SekVolumenstrom, 1, 0, 0);
  (p.SekVolumenstromSpezifisch ? RB_spez2_Kollektor : RB_spez2_fest)->setChecked(true);
  double armaturen = p.AnzahlArmaturen;
  setNeditData(*narmaturen, armaturen, 1, 0, 0);
  setNeditData(*nsminvol, p.MinVolumen, 1, 0, 0);
  setNeditData(*nsmaxvol, p.MaxVolumen, 1, 0, 0);
  // 5. The target temperature: the edit of the other kind shows a default.
  double absolut = 60.0, relativ = 10.0;
  if (p.ZielAbsolut == 1) {
    setNeditData(*ntssolabs, p.TZiel, 1, 0, 0);
    setNeditData(*ntssolplus, relativ, 1, 0, 0);
    rbtssolabs->setChecked(true);
  } else {
    setNeditData(*ntssolplus, p.TZiel, 1, 0, 0);
    setNeditData(*ntssolabs, absolut, 1, 0, 0);
    rbtssolplus->setChecked(true);
  }
  // 6. and 7. Speed control and switching differences.
  cBdrehzahlgeregelt->setChecked(p.Drehzahlgeregelt != 0);
  chdrehzahlgeregeltClick();  // also when the box kept its state
  setNeditData(*ndtein, p.DTEin, 1, 0, 0);
  (p.AusSpreizung ? rbdtausspr : rbdtaus1)->setChecked(true);
  setNeditData(*ndtausspr, p.DTAus, 1, 0, 0);
  setNeditData(*ndtaus1, p.DTAus, 1, 0, 0);
  // 8. Matched flow, shown when the system offers it.
  Panmatchflow->setVisible(p.MatchedFlowAngeboten != 0);
  cbMatchflow->setChecked(p.MatchedFlow != 0);
  cbMatchflow->setEnabled(p.Drehzahlgeregelt != 0);
  setAdvNeditData(*AdvNSWDT, p.MatchedFlowDT, 1, 0, 0);
  setAdvNeditData(*AdvNSchwellwert, p.MatchedFlowSchwelle, 1, 0, 0);
  AdvNSWDT->setEnabled(p.MatchedFlow != 0);
  AdvNSchwellwert->setEnabled(p.MatchedFlow != 0);
  // 9. Sensor switching can be switched off here, never on.
  CBFuehlerumschaltung->setEnabled(p.Drehzahlgeregelt != 0);
  CBFuehlerumschaltung->setChecked(p.Fuehlerumschaltung != 0);
  setAdvNeditData(*AdvNFuehlerumschwert, p.FuehlerumschaltDT, 1, 0, 0);
  PanFuehlerumschaltung->setVisible(p.Fuehlerumschaltung != 0);
  CBFuehlerumschaltung->setVisible(p.Fuehlerumschaltung != 0);
  // 10. The field's mode.
  const uint8_t modus = Komponente()->getKennungPtr()->Markierung;
  if (modus == 1 || modus == 8) {
    rbtssolabs->hide();
    ZeigeNEdit(*ntssolabs, false);
    CBFuehlerumschaltung->hide();
  } else if (modus >= 3 && modus <= 7) {
    for (TNEdit* e : {ndtein, ndtaus1, ndtausspr, nsminvol, nsmaxvol, ntssolabs, ntssolplus}) e->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{rbdtaus1, rbdtausspr, cBdrehzahlgeregelt, rbtssolabs, rbtssolplus,
                                                      cbMatchflow, CBFuehlerumschaltung, AdvNFuehlerumschwert, AdvNSWDT})
      w->setEnabled(false);
  }
  // 11. The heat exchanger's labels.
  zeigeWTLabels();
  UebersetzeEinheitenlabels(*this);
}

void TKollektorfeldDlg::getdata() {
  TKollektorfeldParameter& p = parameter();
  p.MitWT = CBmitWT->isChecked() ? 1 : 0;
  getNeditData(*npvolumenstrom, p.Volumenstrom, 1, 0, 0);
  p.VolumenstromSpezifisch = RB_spez1_Kollektor->isChecked() ? 1 : 0;
  getNeditData(*nprozglyk, p.Glykolanteil, 1, 0, 0);
  getNeditData(*nsvolumenstrom, p.SekVolumenstrom, 1, 0, 0);
  p.SekVolumenstromSpezifisch = RB_spez2_Kollektor->isChecked() ? 1 : 0;
  double armaturen = p.AnzahlArmaturen;
  getNeditData(*narmaturen, armaturen, 1, 0, 0);
  p.AnzahlArmaturen = static_cast<int32_t>(std::lround(armaturen));
  getNeditData(*nsminvol, p.MinVolumen, 1, 0, 0);
  getNeditData(*nsmaxvol, p.MaxVolumen, 1, 0, 0);
  if (rbtssolabs->isChecked()) {
    p.ZielAbsolut = 1;
    getNeditData(*ntssolabs, p.TZiel, 1, 0, 0);
  } else {
    p.ZielAbsolut = 0;
    getNeditData(*ntssolplus, p.TZiel, 1, 0, 0);
  }
  p.Drehzahlgeregelt = cBdrehzahlgeregelt->isChecked() ? 1 : 0;
  getNeditData(*ndtein, p.DTEin, 1, 0, 0);
  if (rbdtausspr->isChecked()) {
    p.AusSpreizung = 1;
    getNeditData(*ndtausspr, p.DTAus, 1, 0, 0);
  } else {
    p.AusSpreizung = 0;
    getNeditData(*ndtaus1, p.DTAus, 1, 0, 0);
  }
  p.MatchedFlow = cbMatchflow->isChecked() ? 1 : 0;
  getAdvNeditData(*AdvNSWDT, p.MatchedFlowDT, 1, 0, 0);
  getAdvNeditData(*AdvNSchwellwert, p.MatchedFlowSchwelle, 1, 0, 0);
  p.Fuehlerumschaltung = CBFuehlerumschaltung->isChecked() && p.Drehzahlgeregelt != 0 ? 1 : 0;
  getAdvNeditData(*AdvNFuehlerumschwert, p.FuehlerumschaltDT, 1, 0, 0);
}

void TKollektorfeldDlg::rbwasserClick() {
  nprozglyk->SetWert(0.0);
  nprozglyk->setEnabled(false);
}

void TKollektorfeldDlg::rbwasserglykolClick() { nprozglyk->setEnabled(true); }

void TKollektorfeldDlg::nprozglykChange() {
  double anteil = 0;
  if (!GueltigerWert(*nprozglyk, anteil) || anteil < 0) return;
  nspezwkap->SetWert(anteil * CpGlykol + (1.0 - anteil) * CpWasser);
}

void TKollektorfeldDlg::wandleVolumenstrom(bool sekundaer) {
  if (Komponente() == nullptr) return;
  const bool proFlaeche = (sekundaer ? RB_spez2_Kollektor : RB_spez1_Kollektor)->isChecked();
  TKollektorfeldParameter& p = parameter();
  if (proFlaeche == ((sekundaer ? p.SekVolumenstromSpezifisch : p.VolumenstromSpezifisch) != 0)) return;
  // Before the field's first run its area is unknown: the flow cannot be
  // converted, so the choice goes back.
  if (!(m_flaeche > 0)) {
    (sekundaer ? (proFlaeche ? RB_spez2_fest : RB_spez2_Kollektor)
               : (proFlaeche ? RB_spez1_fest : RB_spez1_Kollektor))
        ->setChecked(true);
    return;
  }
  getdata();
  double volumenstrom = sekundaer ? p.SekVolumenstrom : p.Volumenstrom;
  volumenstrom = proFlaeche ? volumenstrom / m_flaeche : volumenstrom * m_flaeche;
  (sekundaer ? p.SekVolumenstrom : p.Volumenstrom) = volumenstrom;
  setdata();
}

void TKollektorfeldDlg::rgfestspez1Click() { wandleVolumenstrom(false); }
void TKollektorfeldDlg::rgfestspez2Click() { wandleVolumenstrom(true); }

void TKollektorfeldDlg::CBmitWTClick() {
  gbLaden1->setEnabled(CBmitWT->isChecked());
  GroupBox1->setEnabled(CBmitWT->isChecked());
}

void TKollektorfeldDlg::kopiereWTKennung() {
  TAbstractKomp* wt = Komponente() ? feld().Waermetauscher() : nullptr;
  m_wtKennung = wt ? *wt->getKennungPtr() : TKomponentenKennung{};
}

void TKollektorfeldDlg::zeigeWTLabels() { ZeigeWTKennung(m_wtKennung, *lhersteller1, *ltyp1, *lbezeichner1); }

void TKollektorfeldDlg::btnauswaehlen1Click() {
  TAbstractKomp* wt = feld().Waermetauscher();
  if (wt == nullptr) return;
  kopiereWTKennung();
  const std::string datei = WaehleWTDatei(m_wtKennung);
  if (datei.empty()) return;
  ladeKomponente(datei, wt);
  kopiereWTKennung();
  zeigeWTLabels();
}

void TKollektorfeldDlg::BtnParameter1Click() {
  TAbstractKomp* wt = feld().Waermetauscher();
  if (wt == nullptr) return;
  zeigeKomponentendialog(wt);
  kopiereWTKennung();
  zeigeWTLabels();
}

void TKollektorfeldDlg::BtnParameter2Click() {
  TAbstractKomp* kreis = feld().Kollektorkreis();
  if (kreis != nullptr) zeigeKomponentendialog(kreis);
}

void TKollektorfeldDlg::ndteinExit(TNEdit& verlassen) { PruefeSchaltdifferenzen(*ndtein, *ndtaus1, &verlassen == ndtein); }

void TKollektorfeldDlg::rbdtaus1Click() {
  ndtausspr->setEnabled(false);
  ndtaus1->setEnabled(true);
}

void TKollektorfeldDlg::rbdtaussprClick() {
  ndtausspr->setEnabled(true);
  ndtaus1->setEnabled(false);
}

void TKollektorfeldDlg::chdrehzahlgeregeltClick() {
  const bool geregelt = cBdrehzahlgeregelt->isChecked();
  if (cbMatchflow->isChecked() && !geregelt) cbMatchflow->setChecked(false);
  gbdrehzahlgeregelt->setEnabled(geregelt);
  const bool angeboten = Komponente() != nullptr && parameter().MatchedFlowAngeboten != 0;
  cbMatchflow->setEnabled(geregelt && angeboten);
  const bool fuehler = Komponente() != nullptr && parameter().Fuehlerumschaltung != 0;
  CBFuehlerumschaltung->setEnabled(geregelt && fuehler);
  PanFuehlerumschaltung->setVisible(CBFuehlerumschaltung->isEnabled() && fuehler);
  ntssolabs->setEnabled(geregelt && rbtssolabs->isChecked());
  ntssolplus->setEnabled(geregelt && rbtssolplus->isChecked());
}

void TKollektorfeldDlg::rbtssolabsClick() {
  ntssolplus->setEnabled(false);
  ntssolabs->setEnabled(true);
}

void TKollektorfeldDlg::rbtssolplusClick() {
  ntssolplus->setEnabled(true);
  ntssolabs->setEnabled(false);
}

void TKollektorfeldDlg::cbMatchflowClick() {
  AdvNSchwellwert->setEnabled(cbMatchflow->isChecked());
  AdvNSWDT->setEnabled(cbMatchflow->isChecked());
}

void ZeigeKollektorfeldDlg(TAbstractKomp& komponente, int32_t& code, void* daten) {
  if (!FensterMoeglich(code)) return;
  TKollektorfeldDlg dialog;
  if (daten != nullptr) dialog.SetzeWTOption(*static_cast<const int32_t*>(daten));
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
