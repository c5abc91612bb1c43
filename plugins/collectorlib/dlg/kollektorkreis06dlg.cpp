/*
 * Edits the parameters of a collector loop on tabbed pages and writes the input into the loop's
 * own parameter block. The constructor builds the controls and connects their handlers. FormShow
 * then reads the bound component, caches its reference area, station mode and heat exchanger
 * identification, and decides which pages appear. setdata carries the block into the controls and
 * getdata carries it back, so a field added to one needs its partner in the other. Most handlers
 * just adjust enabled states, but switching a flow between fixed and per-area runs getdata,
 * converts the stored number and runs setdata again.
 */
#include "plugins/collectorlib/dlg/kollektorkreis06dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <stdexcept>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/einheitenlabels.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/collectorlib/dlg/kreisdlgbausteine.h"
#include "plugins/collectorlib/kollektorkreisgrenzen.h"
#include "plugins/collectorlib/kollektorkreis06.h"

namespace {

// Specific heat capacities of glycol and water as the dialog shows them [J/(kg K)].
constexpr double CpGlykol = 2700.0, CpWasser = 4180.0;
// "Vorschlag" chooses the larger station above this reference area [m²].
constexpr double GrosseStationAb = 20.0;

// The edit whose caption is replaced by the texts around it.
TNEdit* editOhneBeschriftung(const TNEditZeile& zeile, const TEinheiten& einheiten) {
  // NEditZeile needs a grid to put its widgets into, so a local one takes them for the moment.
  // When a QGridLayout goes out of scope it deletes its layout items but not the widgets. The edit
  // and its unit label therefore survive, and the caller has to place both in a real layout.
  QGridLayout ablage;
  TNEdit* edit = NEditZeile(ablage, zeile, einheiten);
  // The edit holds a pointer to its caption label. It has to be cleared together with the delete,
  // or later code that asks for the caption would reach a destroyed object.
  delete edit->ALabTxt();
  edit->SetALabTxt(nullptr);
  return edit;
}

}  // namespace

// The controls are built first, then the handlers are connected, and FormCreate comes last, so
// neither a handler nor the base's set-up meets a control pointer that is still null. The
// component is bound after construction. Nothing in here may therefore call kreis() or
// parameter(), which throw without one.
TKollektorkreis06Dlg::TKollektorkreis06Dlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TKollektorkreis06Dlg"));
  setWindowTitle(QtText(_("Kollektorkreis Dialog")));

  // Page "Kollektorkreis": the base's first page.
  TSKollektorkreis = TabSheet1;
  PageControl1->setTabText(PageControl1->indexOf(TabSheet1), QtText(_("Kollektorkreis")));
  auto* medium = NeueGruppe("GBMedium", N_("Medium"));
  auto* mediumraster = new QGridLayout(medium);
  mediumraster->addWidget(NeuesLabel(N_("Wasser-Glykol")), 0, 0, 1, 3);
  nprozglyk = NEditZeile(*mediumraster, FeldZeile(Kollektorkreis06Feld("nprozglyk")), Einheiten2);
  nspezwkap = NEditZeile(*mediumraster,
                         {"nspezwkap", N_("resultierende spez. WaErmekapazitaEt: "), TFormelstring::spez_WaermeKap_kg},
                         Einheiten2);
  // The value is computed by nprozglykChange and getdata does not read it, so anything typed here
  // would be lost.
  nspezwkap->setReadOnly(true);
  mediumraster->setColumnStretch(3, 1);
  fuegeParameterHinzu(medium);

  GBVolumenstrom = NeueGruppe("GBVolumenstrom", N_("Volumenstrom"));
  rgfestspez1 = Benannt(new QButtonGroup(this), "rgfestspez1");
  // VolumenstromZeile also creates the two radio buttons and hands them back through RB_spez1_fest
  // and RB_spez1_Kollektor. Both are null before this call, and the connections at the end of the
  // constructor need them.
  npvolumenstrom = VolumenstromZeile(*GBVolumenstrom, FeldZeile(Kollektorkreis06Feld("npvolumenstrom")),
                                     "RB_spez1_fest", "RB_spez1_Kollektor", *rgfestspez1, RB_spez1_fest,
                                     RB_spez1_Kollektor, Einheiten2);
  fuegeParameterHinzu(GBVolumenstrom);

  gbLaden2 = NeueGruppe("gbLaden2", N_("Kollektorfeld"));
  auto* ladezeile = new QHBoxLayout(gbLaden2);
  BtnParameter2 = Benannt(new QPushButton(QtText(_("Parameter"))), "BtnParameter2");
  ladezeile->addWidget(BtnParameter2);
  ladezeile->addStretch(1);
  fuegeParameterHinzu(gbLaden2);

  GBSolarstation = NeueGruppe("GBSolarstation", N_("Solarstation"));
  auto* stationzeile = new QHBoxLayout(GBSolarstation);
  CBSolarstation = Benannt(new QComboBox, "CBSolarstation");
  CBSolarstation->addItem(QtText(_("Corvell Solarladestation 20 Lumar S")));
  CBSolarstation->addItem(QtText(_("Corvell Solarladestation 60 Lumar S")));
  AdvGlowButton1 = Benannt(new QPushButton(QtText(_("Vorschlag"))), "AdvGlowButton1");
  stationzeile->addWidget(CBSolarstation);
  stationzeile->addWidget(AdvGlowButton1);
  stationzeile->addStretch(1);
  fuegeParameterHinzu(GBSolarstation);

  // Page "Netzanbindung".
  TSNetzanbindung = Benannt(new QWidget, "TSNetzanbindung");
  auto* anbindung = new QVBoxLayout(TSNetzanbindung);
  // NeueWTGruppe returns a bundle of pointers to one ready-made group. They are copied into
  // members because FormShow, setdata and the exchanger handlers address single parts of it. The
  // group itself still has to be added to the page.
  const TWTGruppe wt = NeueWTGruppe();
  gbLaden1 = wt.Gruppe;
  lhersteller1 = wt.Hersteller;
  ltyp1 = wt.Typ;
  lbezeichner1 = wt.Bezeichnung;
  lkennwerte1 = wt.Kennwerte;
  btnauswaehlen1 = wt.Auswaehlen;
  BtnParameter1 = wt.Parameter;
  anbindung->addWidget(gbLaden1);
  GroupBox1 = NeueGruppe("GroupBox1", N_("SekundaErkreis"));
  rgfestspez2 = Benannt(new QButtonGroup(this), "rgfestspez2");
  nsvolumenstrom = VolumenstromZeile(*GroupBox1, {"nsvolumenstrom", N_("Volumenstrom: "), TFormelstring::Vpunkt},
                                     "RB_spez2_fest", "RB_spez2_Kollektor", *rgfestspez2, RB_spez2_fest,
                                     RB_spez2_Kollektor, Einheiten2);
  anbindung->addWidget(GroupBox1);
  anbindung->addStretch(1);
  // Index 1 puts the page directly behind the first one, and the control page takes index 2 later.
  // FormShow looks the pages up with indexOf, so it does not depend on these numbers.
  PageControl1->insertTab(1, TSNetzanbindung, QtText(_("Netzanbindung")));

  // Page "Regelung".
  TSRegelung = Benannt(new QWidget, "TSRegelung");
  auto* regelung = new QVBoxLayout(TSRegelung);
  auto* schaltraster = new QGridLayout;
  // Each of the two rows reads as a sentence with text before and after the number, which is why
  // the edits come without their own caption. Their unit labels have no layout yet and go into
  // column 3 below.
  ndtein = editOhneBeschriftung(FeldZeile(Kollektorkreis06Feld("ndtein")), Einheiten2);
  ndtaus1 = editOhneBeschriftung(FeldZeile(Kollektorkreis06Feld("ndtaus1")), Einheiten2);
  schaltraster->addWidget(NeuesLabel(N_("Kollektorkreis Ein: ")), 0, 0);
  schaltraster->addWidget(NeuesLabel(N_("Kollektorvorlauftemperatur ")), 0, 1);
  schaltraster->addWidget(ndtein, 0, 2);
  schaltraster->addWidget(ndtein->ALabEnht(), 0, 3);
  schaltraster->addWidget(NeuesLabel(N_("uEber Speicherbezugstemperatur")), 0, 4);
  schaltraster->addWidget(NeuesLabel(N_("Kollektorkreis Aus: ")), 1, 0);
  schaltraster->addWidget(ndtaus1, 1, 2);
  schaltraster->addWidget(ndtaus1->ALabEnht(), 1, 3);
  schaltraster->addWidget(NeuesLabel(N_("uEber Speicherbezugstemperatur")), 1, 4);
  schaltraster->setColumnStretch(5, 1);
  regelung->addLayout(schaltraster);
  // Both edits share one handler. Each lambda passes on its own edit, because the check of the two
  // differences has to know which of them was just finished.
  connect(ndtein, &QLineEdit::editingFinished, this, [this] { ndteinExit(*ndtein); });
  connect(ndtaus1, &QLineEdit::editingFinished, this, [this] { ndteinExit(*ndtaus1); });

  cBdrehzahlgeregelt =
      Benannt(new QCheckBox(QtText(_("Drehzahlgeregelte Kollektorkreispumpe"))), "cBdrehzahlgeregelt");
  regelung->addWidget(cBdrehzahlgeregelt);
  gbRegelung = NeueGruppe("gbRegelung", N_("Regelung"));
  auto* regelraster = new QGridLayout(gbRegelung);
  // What is added to this grid becomes a child of gbRegelung, directly or inside a nested panel.
  // cBdrehzahlgeregeltClick switches exactly the children of that group, so a control placed
  // outside it would not follow the speed control box.
  nsminvol = NEditZeile(*regelraster, FeldZeile(Kollektorkreis06Feld("nsminvol")), Einheiten2);
  nsmaxvol = NEditZeile(*regelraster, FeldZeile(Kollektorkreis06Feld("nsmaxvol")), Einheiten2);
  regelraster->addWidget(NeuesLabel(N_("Zieltemperatur")), 2, 0);
  RG_Zieltemperatur = Benannt(new QButtonGroup(this), "RG_Zieltemperatur");
  rbtssolabs = NeuerRadioknopf("rbtssolabs", N_("abs. Zieltemperatur"), *RG_Zieltemperatur);
  rbtssolplus = NeuerRadioknopf("rbtssolplus", N_("rel. Zieltemperatur"), *RG_Zieltemperatur);
  ntssolabs = editOhneBeschriftung(FeldZeile(Kollektorkreis06Feld("ntssolabs")), Einheiten2);
  // Another temporary grid, this time for an edit that keeps its caption. Caption and edit move
  // together into pluszeile so that they share one cell of the group's grid, and the unit label
  // goes beside them. The grid ends with the constructor and leaves the widgets alone.
  QGridLayout ablage;
  ntssolplus = NEditZeile(ablage, FeldZeile(Kollektorkreis06Feld("ntssolplus")), Einheiten2);
  regelraster->addWidget(rbtssolabs, 3, 0);
  regelraster->addWidget(ntssolabs, 3, 1);
  regelraster->addWidget(ntssolabs->ALabEnht(), 3, 2);
  regelraster->addWidget(rbtssolplus, 4, 0);
  auto* pluszeile = new QHBoxLayout;
  pluszeile->addWidget(ntssolplus->ALabTxt());
  pluszeile->addWidget(ntssolplus);
  regelraster->addLayout(pluszeile, 4, 1);
  regelraster->addWidget(ntssolplus->ALabEnht(), 4, 2);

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
  regelraster->addWidget(Panmatchflow, 5, 0, 1, 4);
  auto* fuehlerzeile = new QHBoxLayout;
  CBFuehlerumschaltung = Benannt(new QCheckBox(QtText(_("FuEhlerumschaltung"))), "CBFuehlerumschaltung");
  PanFuehlerumschaltung = Benannt(new QWidget, "PanFuehlerumschaltung");
  auto* fuehlerpanel = new QHBoxLayout(PanFuehlerumschaltung);
  fuehlerpanel->setContentsMargins(0, 0, 0, 0);
  AdvNFuehlerumschwert = KreisPanelEdit("AdvNFuehlerumschwert", N_("TKollvorlauf - Tspeicher oben>"),
                                        TFormelstring::DeltaT, "0.1", Einheiten2);
  fuehlerpanel->addWidget(AdvNFuehlerumschwert);
  fuehlerzeile->addWidget(CBFuehlerumschaltung);
  fuehlerzeile->addWidget(PanFuehlerumschaltung);
  fuehlerzeile->addStretch(1);
  regelraster->addLayout(fuehlerzeile, 6, 0, 1, 4);
  regelraster->setColumnStretch(3, 1);
  regelung->addWidget(gbRegelung);

  cbtopladefunktion =
      Benannt(new QCheckBox(QtText(_("Topladefunktion/Intervallschaltung"))), "cbtopladefunktion");
  // Qt keeps an explicit hide() when the parent page is shown later. A box that was merely not
  // shown yet would appear together with the page.
  cbtopladefunktion->hide();
  regelung->addWidget(cbtopladefunktion);
  // The manufacturer's top-charging panel and the choice of the reference
  // sensor have no parameters of this loop: never shown.
  Panventrixtopladeregelung = Benannt(new QGroupBox(QtText(_("Toplade/Intervallfunktion im Sommerbetrieb"))),
                                      "Panventrixtopladeregelung");
  auto* topraster = new QVBoxLayout(Panventrixtopladeregelung);
  for (const char* text : {N_("Topladetemperatur"), N_("Stillstandszeit"), N_("Laufzeit")})
    topraster->addWidget(NeuesLabel(text));
  Panventrixtopladeregelung->hide();
  regelung->addWidget(Panventrixtopladeregelung);
  Alt_RGbezugsfuehler = NeueGruppe("Alt_RGbezugsfuehler", N_("BezugsfuEhler"));
  auto* bezugraster = new QVBoxLayout(Alt_RGbezugsfuehler);
  auto* bezugpaar = new QButtonGroup(this);
  bezugraster->addWidget(NeuerRadioknopf("rbSpeicherbezug", N_("Speicherbezugstemperatur"), *bezugpaar));
  bezugraster->addWidget(NeuerRadioknopf("rbRuecklauffuehler", N_("RuEcklauffuEhler im Kollektorkreis"), *bezugpaar));
  Alt_RGbezugsfuehler->hide();
  regelung->addWidget(Alt_RGbezugsfuehler);
  regelung->addStretch(1);
  PageControl1->insertTab(2, TSRegelung, QtText(_("Regelung")));

  // Both buttons of a pair lead to the same handler. It takes no argument and reads the state of
  // the buttons itself, so it does not matter which of them reports the change.
  BeiAuswahl(RB_spez1_fest, this, &TKollektorkreis06Dlg::rgfestspez1Click);
  BeiAuswahl(RB_spez1_Kollektor, this, &TKollektorkreis06Dlg::rgfestspez1Click);
  BeiAuswahl(RB_spez2_fest, this, &TKollektorkreis06Dlg::rgfestspez2Click);
  BeiAuswahl(RB_spez2_Kollektor, this, &TKollektorkreis06Dlg::rgfestspez2Click);
  BeiAuswahl(rbtssolabs, this, &TKollektorkreis06Dlg::RG_ZieltemperaturClick);
  BeiAuswahl(rbtssolplus, this, &TKollektorkreis06Dlg::RG_ZieltemperaturClick);
  BeiAenderung(cBdrehzahlgeregelt, this, &TKollektorkreis06Dlg::cBdrehzahlgeregeltClick);
  BeiAenderung(cbMatchflow, this, &TKollektorkreis06Dlg::cbMatchflowClick);
  // textChanged also fires when the program sets the text, so the heat capacity follows loading as
  // well as typing.
  connect(nprozglyk, &QLineEdit::textChanged, this, &TKollektorkreis06Dlg::nprozglykChange);
  connect(AdvGlowButton1, &QPushButton::clicked, this, &TKollektorkreis06Dlg::AdvGlowButton1Click);
  connect(btnauswaehlen1, &QPushButton::clicked, this, &TKollektorkreis06Dlg::btnauswaehlen1Click);
  connect(BtnParameter1, &QPushButton::clicked, this, &TKollektorkreis06Dlg::BtnParameter1Click);
  connect(BtnParameter2, &QPushButton::clicked, this, &TKollektorkreis06Dlg::BtnParameter2Click);

  BtnSchliessen->hide();
  Btnspeichern->hide();
  FormCreate();
}

// Gives typed access to the bound component. Without a component, or with one of another type, the
// cast yields null and a logic_error is thrown. Code that can run unbound, such as FormShow,
// wandleVolumenstrom and kopiereWTKennung, therefore tests Komponente() first.
TKollektorkreis06& TKollektorkreis06Dlg::kreis() const {
  auto* k = dynamic_cast<TKollektorkreis06*>(Komponente());
  if (k == nullptr) throw std::logic_error("TKollektorkreis06Dlg: die Komponente ist kein Kollektorkreis06");
  return *k;
}

// Returns a reference into the component, not a copy, so whatever getdata writes is at once the
// state of the loop.
TKollektorkreis06Parameter& TKollektorkreis06Dlg::parameter() const { return kreis().Parameter(); }

// Fits the pages to the kind of loop that is bound. Without a component just the base's part runs,
// since everything else here asks the loop.
void TKollektorkreis06Dlg::FormShow() {
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  TKollektorkreis06& k = kreis();
  const bool mitWT = k.Waermetauscher() != nullptr;
  gbLaden1->setVisible(mitWT);
  PageControl1->setTabVisible(PageControl1->indexOf(TSNetzanbindung), mitWT);
  // setdata relies on m_wtKennung, m_flaeche and m_station. All three are filled before control
  // passes to the base's FormShow, or the first display would work with an empty identification,
  // no area and no station.
  kopiereWTKennung();
  m_flaeche = k.Bezugsflaeche();
  m_station = k.Stationsmodus();
  TParameterDlggross::FormShow();
  Edit1->show();
  Label2->show();
  nspezwkap->setFrame(false);
  const uint8_t modus = k.getKennungPtr()->Markierung;
  StatusBar1->setVisible(modus != 0 && modus != 8);
  Panventrixtopladeregelung->hide();
  // Such a loop gets no speed control. Clearing the box matters beyond its look: the next getdata
  // then stores 0 for Drehzahlgeregelt and, depending on it, 0 for Fuehlerumschaltung. Hiding the
  // box alone would keep the old flags.
  if (k.istVentrixRegelung()) {
    gbRegelung->hide();
    cBdrehzahlgeregelt->setChecked(false);
    cBdrehzahlgeregelt->hide();
  }
  GBSolarstation->setVisible(m_station);
  // In station mode the exchanger page disappears even if the loop has an exchanger, so this has
  // to come after the setTabVisible call above that shows it.
  if (m_station) {
    PageControl1->setTabVisible(PageControl1->indexOf(TSNetzanbindung), false);
    PageControl1->setTabVisible(PageControl1->indexOf(TSRegelung), false);
    GBVolumenstrom->hide();
  }
  zeigeGroessen();
  // The dialog opens on the first page, which none of the cases above hides.
  PageControl1->setCurrentWidget(TSKollektorkreis);
}

// The flows in the quantity of their flag; the conversion is offered only
// with a reference area.
void TKollektorkreis06Dlg::zeigeGroessen() {
  // Only the quantity of the edits changes here, not the numbers in them. The caller has to see to
  // it that number and flag belong together.
  const TKollektorkreis06Parameter& p = parameter();
  npvolumenstrom->SetAFormelZeichen(p.VolumenstromSpezifisch ? TFormelstring::spezVpunkt : TFormelstring::Vpunkt);
  nsvolumenstrom->SetAFormelZeichen(p.SekVolumenstromSpezifisch ? TFormelstring::spezVpunkt : TFormelstring::Vpunkt);
  // With an area of 0 the conversion would divide by zero, so all four buttons are disabled and
  // each flow stays in the quantity it was stored in.
  const bool wandelbar = m_flaeche > 0.0;
  for (QRadioButton* knopf : {RB_spez1_fest, RB_spez1_Kollektor, RB_spez2_fest, RB_spez2_Kollektor})
    knopf->setEnabled(wandelbar);
}

// Fills the controls from the parameter block and then derives their enabled and visible states.
// It runs again after each flow conversion, so it must give the right picture from any earlier
// state of the controls, not just from a fresh dialog.
void TKollektorkreis06Dlg::setdata() {
  TKollektorkreis06Parameter& p = parameter();
  TKollektorkreis06& k = kreis();
  Edit1->setText(QtText(Uebersetze(k.getKennungPtr()->Name.str())));
  // Comes before the flow values are set, so that each edit already has the quantity its number is
  // meant in.
  zeigeGroessen();
  setNeditData(*npvolumenstrom, QUEL_FELDBEZUG(p.Volumenstrom), 1, 0, 0);
  (p.VolumenstromSpezifisch ? RB_spez1_Kollektor : RB_spez1_fest)->setChecked(true);
  setNeditData(*nsvolumenstrom, QUEL_FELDBEZUG(p.SekVolumenstrom), 1, 0, 0);
  (p.SekVolumenstromSpezifisch ? RB_spez2_Kollektor : RB_spez2_fest)->setChecked(true);
  setNeditData(*nprozglyk, QUEL_FELDBEZUG(p.Glykolanteil), 1, 0, 0);
  // Called directly because textChanged stays silent when the new text equals the old one, and the
  // heat capacity would then remain unset.
  nprozglykChange();
  setNeditData(*ndtein, QUEL_FELDBEZUG(p.DTEin), 1, 0, 0);
  setNeditData(*ndtaus1, QUEL_FELDBEZUG(p.DTAus), 1, 0, 0);
  setNeditData(*nsminvol, QUEL_FELDBEZUG(p.MinFaktor), 1, 0, 0);
  setNeditData(*nsmaxvol, QUEL_FELDBEZUG(p.MaxFaktor), 1, 0, 0);
  setNeditData(*ntssolabs, QUEL_FELDBEZUG(p.TZielAbsolut), 1, 0, 0);
  setNeditData(*ntssolplus, QUEL_FELDBEZUG(p.TZielRelativ), 1, 0, 0);
  (p.ZielAbsolut ? rbtssolabs : rbtssolplus)->setChecked(true);
  cBdrehzahlgeregelt->setChecked(p.Drehzahlgeregelt != 0);
  cBdrehzahlgeregeltClick();  // also when the box kept its state
  // Hiding the panel does not take it out of the data path. Its values are still loaded below and
  // read back by getdata, so a loop that does not offer Matchflow keeps its stored settings.
  Panmatchflow->setVisible(p.MatchflowAngeboten != 0);
  cbMatchflow->setChecked(p.Matchflow != 0);
  setAdvNeditData(*AdvNSWDT, QUEL_FELDBEZUG(p.MatchflowDT), 1, 0, 0);
  setAdvNeditData(*AdvNSchwellwert, QUEL_FELDBEZUG(p.MatchflowSchwelle), 1, 0, 0);
  // Has to follow cBdrehzahlgeregeltClick, which with speed control on enables everything in the
  // group, these two edits included. With speed control off Panmatchflow itself is disabled, and
  // Qt keeps the children of a disabled parent disabled whatever the Matchflow box says.
  cbMatchflowClick();
  cbMatchflow->setEnabled(p.Drehzahlgeregelt != 0);
  CBFuehlerumschaltung->setChecked(p.Fuehlerumschaltung != 0);
  CBFuehlerumschaltung->setEnabled(p.Drehzahlgeregelt != 0);
  setAdvNeditData(*AdvNFuehlerumschwert, QUEL_FELDBEZUG(p.FuehlerumschaltDT), 1, 0, 0);
  // Box and threshold are shown only for a loop whose stored flag is set.
  CBFuehlerumschaltung->setVisible(p.Fuehlerumschaltung != 0);
  PanFuehlerumschaltung->setVisible(p.Fuehlerumschaltung != 0);
  cbtopladefunktion->setChecked(p.Toplade != 0);
  // Any stored value other than 1 selects the first entry, so an unexpected number cannot leave
  // the list without a selection.
  if (m_station) CBSolarstation->setCurrentIndex(p.Station == 1 ? 1 : 0);

  const uint8_t modus = k.getKennungPtr()->Markierung;
  // Markierung decides what may be changed. Values 1 and 8 take away the choice of the target and
  // the sensor switching but leave the edit of the relative target. Values 3 to 7 lock inputs
  // instead of hiding them. Others, such as 0 and 2, change nothing here.
  if (modus == 1 || modus == 8) {
    for (QWidget* w : std::initializer_list<QWidget*>{rbtssolabs, rbtssolplus, CBFuehlerumschaltung,
                                                      PanFuehlerumschaltung})
      w->hide();
    ZeigeNEdit(*ntssolabs, false);
  } else if (modus >= 3 && modus <= 7) {
    // findChildren descends into groups and panels, so nested edits and buttons are reached too,
    // while labels keep their normal look. The lock stands after cBdrehzahlgeregeltClick because
    // that call would enable the controls of the group again.
    for (QWidget* w : TSRegelung->findChildren<QWidget*>())
      if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w)) w->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{npvolumenstrom, nsvolumenstrom, RB_spez1_fest,
                                                      RB_spez1_Kollektor, RB_spez2_fest, RB_spez2_Kollektor})
      w->setEnabled(false);
  }
  ZeigeWTKennung(m_wtKennung, *lhersteller1, *ltyp1, *lbezeichner1);
  UebersetzeEinheitenlabels(*this);
}

// Reads each control back into the field setdata filled it from. Hidden and disabled controls are
// read as well, which is how settings the user cannot see survive an edit.
void TKollektorkreis06Dlg::getdata() {
  TKollektorkreis06Parameter& p = parameter();
  getNeditData(*nprozglyk, QUEL_FELDBEZUG(p.Glykolanteil), 1, 0, 0);
  getNeditData(*npvolumenstrom, QUEL_FELDBEZUG(p.Volumenstrom), 1, 0, 0);
  p.VolumenstromSpezifisch = RB_spez1_Kollektor->isChecked() ? 1 : 0;
  getNeditData(*nsvolumenstrom, QUEL_FELDBEZUG(p.SekVolumenstrom), 1, 0, 0);
  p.SekVolumenstromSpezifisch = RB_spez2_Kollektor->isChecked() ? 1 : 0;
  getNeditData(*ndtein, QUEL_FELDBEZUG(p.DTEin), 1, 0, 0);
  getNeditData(*ndtaus1, QUEL_FELDBEZUG(p.DTAus), 1, 0, 0);
  getNeditData(*nsminvol, QUEL_FELDBEZUG(p.MinFaktor), 1, 0, 0);
  getNeditData(*nsmaxvol, QUEL_FELDBEZUG(p.MaxFaktor), 1, 0, 0);
  p.ZielAbsolut = rbtssolabs->isChecked() ? 1 : 0;
  getNeditData(*ntssolabs, QUEL_FELDBEZUG(p.TZielAbsolut), 1, 0, 0);
  getNeditData(*ntssolplus, QUEL_FELDBEZUG(p.TZielRelativ), 1, 0, 0);
  p.Drehzahlgeregelt = cBdrehzahlgeregelt->isChecked() ? 1 : 0;
  p.Matchflow = cbMatchflow->isChecked() ? 1 : 0;
  getAdvNeditData(*AdvNSWDT, QUEL_FELDBEZUG(p.MatchflowDT), 1, 0, 0);
  getAdvNeditData(*AdvNSchwellwert, QUEL_FELDBEZUG(p.MatchflowSchwelle), 1, 0, 0);
  // Uses the Drehzahlgeregelt flag stored a few lines above, so the order counts. A ticked box
  // with speed control switched off is stored as 0.
  p.Fuehlerumschaltung = CBFuehlerumschaltung->isChecked() && p.Drehzahlgeregelt != 0 ? 1 : 0;
  getAdvNeditData(*AdvNFuehlerumschwert, QUEL_FELDBEZUG(p.FuehlerumschaltDT), 1, 0, 0);
  p.Toplade = cbtopladefunktion->isChecked() ? 1 : 0;
  // Station is written only in station mode. For any other loop the list was not filled from the
  // block, and its index would overwrite the stored value.
  if (m_station) p.Station = static_cast<uint8_t>(CBSolarstation->currentIndex() == 1 ? 1 : 0);
}

// Mixes the two heat capacities in proportion to the glycol share, which the formula takes as a
// fraction: 0.4 gives 0.4 * 2700 + 0.6 * 4180 = 3588 J/(kg K). While the text is no valid number,
// or is negative, the last result stays on display.
void TKollektorkreis06Dlg::nprozglykChange() {
  double anteil = 0;
  if (!GueltigerWert(*nprozglyk, anteil) || anteil < 0) return;
  nspezwkap->SetWert(anteil * CpGlykol + (1.0 - anteil) * CpWasser);
}

// Converts one flow after its radio buttons changed, so that the physical flow stays the same.
// With 10 m² a fixed flow of 400 becomes 40 per m², and switching back multiplies by 10 again.
void TKollektorkreis06Dlg::wandleVolumenstrom(bool sekundaer) {
  // Written as a negated comparison so that an area that is not a number is turned away together
  // with 0 and negative ones.
  if (Komponente() == nullptr || !(m_flaeche > 0.0)) return;
  const bool proFlaeche = (sekundaer ? RB_spez2_Kollektor : RB_spez1_Kollektor)->isChecked();
  TKollektorkreis06Parameter& p = parameter();
  // Button and stored flag already agree, so there is nothing to convert. A call caused by setdata
  // setting the buttons also ends here; without this test the value would be converted a second
  // time.
  if (proFlaeche == ((sekundaer ? p.SekVolumenstromSpezifisch : p.VolumenstromSpezifisch) != 0)) return;
  // Must run before the conversion. The edit still shows the number in the old quantity and
  // getdata stores it that way, while the flag already takes the new choice. It also saves the
  // other inputs, which setdata would otherwise reset to their stored values.
  getdata();
  // Refers to the chosen field itself, so schreibe changes the parameter block and setdata then
  // displays the new number.
  const TFeldbezug<double> volumenstrom =
      sekundaer ? QUEL_FELDBEZUG(p.SekVolumenstrom) : QUEL_FELDBEZUG(p.Volumenstrom);
  volumenstrom.schreibe(proFlaeche ? volumenstrom.lies() / m_flaeche : volumenstrom.lies() * m_flaeche);
  setdata();
}

void TKollektorkreis06Dlg::rgfestspez1Click() { wandleVolumenstrom(false); }
void TKollektorkreis06Dlg::rgfestspez2Click() { wandleVolumenstrom(true); }

void TKollektorkreis06Dlg::ndteinExit(TNEdit& verlassen) {
  // The last argument is true when ndtein was left and false for ndtaus1.
  PruefeSchaltdifferenzen(*ndtein, *ndtaus1, &verlassen == ndtein);
}

void TKollektorkreis06Dlg::RG_ZieltemperaturClick() {
  // Only the edit of the chosen target accepts input. The other keeps its number, and getdata
  // stores both.
  ntssolabs->setEnabled(rbtssolabs->isChecked());
  ntssolplus->setEnabled(rbtssolplus->isChecked());
}

// Every control of the control group follows the box.
void TKollektorkreis06Dlg::cBdrehzahlgeregeltClick() {
  // findChildren reaches the nested panels as well. Switching on also enables both target edits,
  // so RG_ZieltemperaturClick has to disable the one not chosen afterwards. After switching off
  // there is nothing left to refine.
  const bool geregelt = cBdrehzahlgeregelt->isChecked();
  for (QWidget* w : gbRegelung->findChildren<QWidget*>()) w->setEnabled(geregelt);
  if (geregelt) RG_ZieltemperaturClick();
}

void TKollektorkreis06Dlg::cbMatchflowClick() {
  AdvNSchwellwert->setEnabled(cbMatchflow->isChecked());
  AdvNSWDT->setEnabled(cbMatchflow->isChecked());
}

void TKollektorkreis06Dlg::AdvGlowButton1Click() {
  // The area is asked for again instead of using the value from FormShow, so a change of the loop
  // since then counts. Exactly 20 m² still gives the smaller station, 20.5 m² the larger one. The
  // choice reaches the parameter block with the next getdata.
  m_flaeche = kreis().Bezugsflaeche();
  CBSolarstation->setCurrentIndex(m_flaeche > GrosseStationAb ? 1 : 0);
}

// Keeps a copy of the exchanger's identification for the labels. Without a component or an
// exchanger the copy is reset to an empty one, so no text of an earlier exchanger remains.
void TKollektorkreis06Dlg::kopiereWTKennung() {
  TAbstractKomp* wt = Komponente() ? kreis().Waermetauscher() : nullptr;
  m_wtKennung = wt ? *wt->getKennungPtr() : TKomponentenKennung{};
}

void TKollektorkreis06Dlg::btnauswaehlen1Click() {
  TAbstractKomp* wt = kreis().Waermetauscher();
  if (wt == nullptr) return;
  // The selection starts from m_wtKennung, so the copy is brought up to date first. An empty file
  // name means that nothing was chosen, and the exchanger stays as it is.
  kopiereWTKennung();
  const std::string datei = WaehleWTDatei(m_wtKennung);
  if (datei.empty()) return;
  // After loading, the loop sets up its components again, and only then is the identification
  // copied. kopiereWTKennung asks the loop for the exchanger anew instead of relying on the
  // pointer held here.
  ladeKomponente(datei, wt);
  kreis().setzekomponenten();
  kopiereWTKennung();
  ZeigeWTKennung(m_wtKennung, *lhersteller1, *ltyp1, *lbezeichner1);
}

void TKollektorkreis06Dlg::BtnParameter1Click() {
  TAbstractKomp* wt = kreis().Waermetauscher();
  if (wt == nullptr) return;
  // The exchanger's own dialog may change its identification, so copy and labels are renewed once
  // it has returned.
  zeigeKomponentendialog(wt);
  kopiereWTKennung();
  ZeigeWTKennung(m_wtKennung, *lhersteller1, *ltyp1, *lbezeichner1);
}

void TKollektorkreis06Dlg::BtnParameter2Click() {
  // Runs before the inner loop is asked for, so that its dialog opens on the state this call
  // leaves behind. Kollektorkreis() may return null, and then no dialog opens.
  kreis().setzekomponenten();
  TAbstractKomp* kollkreis = kreis().Kollektorkreis();
  if (kollkreis != nullptr) zeigeKomponentendialog(kollkreis);
}

void ZeigeKollektorkreis06Dlg(TAbstractKomp& komponente, int32_t& code, void*) {
  // Tested before the dialog is constructed, since widgets cannot be created where no window is
  // possible. code then keeps what this check left in it.
  if (!FensterMoeglich(code)) return;
  TKollektorkreis06Dlg dialog;
  // Binding has to precede showing, because FormShow takes everything from the component. The
  // dialog lives on the stack and is destroyed when this function returns.
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
