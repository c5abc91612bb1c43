/*
 * Builds the pages shared by the collector field dialogs and moves flows, fluid, target
 * temperature and switching differences between the controls and the parameter block. It knows the
 * block only through accessors and field references supplied by the derived dialog. The setze
 * functions fill the controls, the hole functions read them, and the click handlers keep dependent
 * edits in step. Changing a flow's quantity takes the longest path: the handler runs getdata,
 * converts the stored value and runs setdata. bereiteAnzeigeVor must have supplied the collector
 * area first, otherwise the change is refused.
 */
#include "plugins/collectorlib/dlg/kollektorfelddlgbasis.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>
#include <filesystem>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/grenzpruefung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladedialog.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/collectorlib/kollektorkreisgrenzen.h"

namespace {

// Specific heat capacities of glycol and water as the dialog shows them [J/(kg K)].
constexpr double CpGlykol = 2700.0, CpWasser = 4180.0;

// The two choices of a flow, fixed and per collector area: alone in the
// grid, or as the items of a radio group there.
void flaechenwahl(QGridLayout& raster, const char* gruppe, const char* fest, const char* proFlaeche,
                  QObject* eltern, QRadioButton*& knopfFest, QRadioButton*& knopfFlaeche) {
  // The button group makes the two choices exclude each other. With a group name such as
  // "rgfestspez1" the buttons are called "rgfestspez1_fest" and "rgfestspez1_Kollektor"; with
  // nullptr they take the names passed for them.
  auto* paar = new QButtonGroup(eltern);
  const std::string name = gruppe ? gruppe : "";
  knopfFest = NeuerRadioknopf(gruppe ? (name + "_fest").c_str() : fest, N_("fest"), *paar);
  knopfFlaeche = NeuerRadioknopf(gruppe ? (name + "_Kollektor").c_str() : proFlaeche, N_("pro KollektorflaEche"), *paar);
  if (gruppe == nullptr) {
    raster.addWidget(knopfFest, 0, 3);
    raster.addWidget(knopfFlaeche, 0, 4);
  } else {
    auto* box = NeueGruppe(gruppe, "");
    auto* zeile = new QHBoxLayout(box);
    zeile->addWidget(knopfFest);
    zeile->addWidget(knopfFlaeche);
    raster.addWidget(box, 0, 3, 1, 2);
  }
  raster.setColumnStretch(5, 1);
}

}  // namespace

TKollektorfeldDlgBasis::TKollektorfeldDlgBasis(QWidget* eltern, const TForm& form)
    : TParameterDlggross(eltern), m_zielAndereNull(form.ZielAndereNull) {
  setObjectName(QString::fromLatin1(form.Objektname));
  setWindowTitle(QString::fromLatin1(form.Titel));
  // The field's name is not edited here.
  Edit1->hide();
  Label2->hide();

  // Page "Kollektorkreis": the base's first page.
  TSKollektorkreis = TabSheet1;
  // The first page comes from the base class and is only renamed; the other two are inserted at 1
  // and 2 further down.
  PageControl1->setTabText(PageControl1->indexOf(TabSheet1), QtText(_("Kollektorkreis")));
  gbLaden2 = NeueGruppe("gbLaden2", N_("Kollektorfeld"));
  auto* ladezeile = new QHBoxLayout(gbLaden2);
  BtnParameter2 = Benannt(new QPushButton(QtText(_("Parameter"))), "BtnParameter2");
  ladezeile->addWidget(BtnParameter2);
  ladezeile->addStretch(1);
  connect(BtnParameter2, &QPushButton::clicked, this, &TKollektorfeldDlgBasis::BtnParameter2Click);
  fuegeParameterHinzu(gbLaden2);

  auto* volumen = NeueGruppe("GBVolumenstrom", N_("Volumenstrom"));
  m_volumenraster = new QGridLayout(volumen);
  npvolumenstrom = NEditZeile(*m_volumenraster, FeldZeile(KollektorfeldFeld("npvolumenstrom")), Einheiten2);
  flaechenwahl(*m_volumenraster, form.Flaechenwahl1, "RB_spez1_fest", "RB_spez1_Kollektor", this, RB_spez1_fest,
               RB_spez1_Kollektor);
  fuegeParameterHinzu(volumen);

  auto* medium = NeueGruppe("GBMedium", N_("Medium"));
  auto* mediumraster = new QGridLayout(medium);
  auto* mediumpaar = new QButtonGroup(this);
  rbwasser = NeuerRadioknopf("rbwasser", N_("Wasser"), *mediumpaar);
  rbwasserglykol = NeuerRadioknopf("rbwasserglykol", N_("Wasser - Glykol"), *mediumpaar);
  mediumraster->addWidget(rbwasser, 0, 0);
  mediumraster->addWidget(rbwasserglykol, 0, 1);
  nprozglyk = NEditZeile(*mediumraster, FeldZeile(KollektorfeldFeld("nprozglyk")), Einheiten2);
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
  // The box stands beside the group, not in it: CBmitWTClick greys the group, and a box inside it
  // could not be ticked again.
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
  connect(btnauswaehlen1, &QPushButton::clicked, this, &TKollektorfeldDlgBasis::btnauswaehlen1Click);
  connect(BtnParameter1, &QPushButton::clicked, this, &TKollektorfeldDlgBasis::BtnParameter1Click);
  wtzeile->addWidget(gbLaden1, 1);
  anbindung->addLayout(wtzeile);
  auto* armaturenraster = new QGridLayout;
  narmaturen = NEditZeile(*armaturenraster,
                          {"narmaturen", N_("Anzahl der ungedaEmmten Armaturen: "), TFormelstring::Pseudoeinheit},
                          Einheiten2);
  armaturenraster->setColumnStretch(3, 1);
  anbindung->addLayout(armaturenraster);
  GroupBox1 = NeueGruppe("GroupBox1", N_("SekundaErkreis"));
  m_sekraster = new QGridLayout(GroupBox1);
  nsvolumenstrom =
      NEditZeile(*m_sekraster, {"nsvolumenstrom", N_("Volumenstrom: "), TFormelstring::Vpunkt}, Einheiten2);
  flaechenwahl(*m_sekraster, form.Flaechenwahl2, "RB_spez2_fest", "RB_spez2_Kollektor", this, RB_spez2_fest,
               RB_spez2_Kollektor);
  anbindung->addWidget(GroupBox1);
  anbindung->addStretch(1);
  PageControl1->insertTab(1, TSSpeicheranbindung, QtText(_("Speicheranbindung")));

  // Page "Regelung": the switching differences.
  TSRegelung = Benannt(new QWidget, "TSRegelung");
  m_regelung = new QVBoxLayout(TSRegelung);
  auto* schaltraster = new QGridLayout;
  // Fills one row of the switching grid: column 1 takes the text or radio button, 2 the edit, 3
  // its unit and 4 the text after it, if given. Column 0 is filled separately.
  const auto schaltzeile = [&](int zeile, QWidget* vorn, TNEdit* edit, const char* danach) {
    schaltraster->addWidget(vorn, zeile, 1);
    schaltraster->addWidget(edit, zeile, 2);
    schaltraster->addWidget(edit->ALabEnht(), zeile, 3);
    if (danach) schaltraster->addWidget(NeuesLabel(danach), zeile, 4);
  };
  // The edits' own captions are replaced by the texts around them.
  const auto schaltedit = [&](const char* name, const char* minimum) {
    // NEditZeile needs a grid, so the edit goes into a temporary one. Destroying a Qt layout does
    // not delete the widgets in it, so the edit and its unit label outlive the block and move to
    // schaltraster later. The caption is deleted and its pointer cleared, so that the edit does
    // not keep a pointer to a freed label.
    QGridLayout ablage;
    TNEdit* edit = NEditZeile(ablage, {name, "", TFormelstring::DeltaT, minimum, form.DTMax}, Einheiten2);
    delete edit->ALabTxt();
    edit->SetALabTxt(nullptr);
    return edit;
  };
  ndtein = schaltedit("ndtein", form.DTEinMin);
  schaltraster->addWidget(NeuesLabel(N_("Kollektorkreis Ein: ")), 0, 0);
  schaltzeile(0, NeuesLabel(N_("Kollektorvorlauftemperatur ")), ndtein, N_("uEber Speicherbezugstemperatur"));
  auto* auspaar = new QButtonGroup(this);
  rbdtaus1 = NeuerRadioknopf("rbdtaus1", N_("Kollektorvorlauftemperatur"), *auspaar);
  rbdtausspr = NeuerRadioknopf("rbdtausspr", N_("Spreizung am WaErmetauscher im PrimaErkreis kleiner als "), *auspaar);
  ndtaus1 = schaltedit("ndtaus1", form.DTAusMin);
  ndtausspr = schaltedit("ndtausspr", form.DTAusMin);
  schaltraster->addWidget(NeuesLabel(N_("Kollektorkreis Aus: ")), 1, 0);
  schaltzeile(1, rbdtaus1, ndtaus1, N_("uEber Speicherbezugstemperatur"));
  schaltzeile(2, rbdtausspr, ndtausspr, nullptr);
  schaltraster->setColumnStretch(5, 1);
  m_regelung->addLayout(schaltraster);
  // Only these two edits are checked against each other; ndtausspr holds a spread at the
  // exchanger, not a difference to the store. editingFinished comes when the edit is left or
  // Return is pressed, not with each key.
  connect(ndtein, &QLineEdit::editingFinished, this, [this] { ndteinExit(*ndtein); });
  connect(ndtaus1, &QLineEdit::editingFinished, this, [this] { ndteinExit(*ndtaus1); });
  PageControl1->insertTab(2, TSRegelung, QtText(_("Regelung")));

  // The speed control's limits and target temperature.
  gbdrehzahlgeregelt = NeueGruppe("gbdrehzahlgeregelt", "");
  // The group gets no place in a page here; the derived constructor adds it where its pump is
  // controlled.
  auto* drehzahlraster = new QGridLayout(gbdrehzahlgeregelt);
  nsminvol = NEditZeile(*drehzahlraster, {"nsminvol", N_("Minimaler Volumenstrom: "), TFormelstring::Prozent, "0", "100"},
                        Einheiten2);
  nsmaxvol = NEditZeile(*drehzahlraster, {"nsmaxvol", N_("Maximaler Volumenstrom: "), TFormelstring::Prozent, "0", "100"},
                        Einheiten2);
  ltssol = Benannt(NeuesLabel(N_("Zieltemperatur:")), "ltssol");
  drehzahlraster->addWidget(ltssol, 2, 0);
  auto* zielpaar = new QButtonGroup(this);
  rbtssolabs = NeuerRadioknopf("rbtssolabs", form.ZielAbsolut, *zielpaar);
  rbtssolplus = NeuerRadioknopf("rbtssolplus", form.ZielRelativ, *zielpaar);
  // A temporary grid again, this time until the constructor ends; by then both edits sit in the
  // layout of the speed control group.
  QGridLayout ablage;
  ntssolabs = NEditZeile(ablage, {"ntssolabs", "", TFormelstring::Temperatur, "0", "100"}, Einheiten2);
  ntssolplus = NEditZeile(ablage, {"ntssolplus", form.ZielBezug, TFormelstring::DeltaT, "0", "50"}, Einheiten2);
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

  BeiAuswahl(RB_spez1_fest, this, &TKollektorfeldDlgBasis::rgfestspez1Click);
  BeiAuswahl(RB_spez1_Kollektor, this, &TKollektorfeldDlgBasis::rgfestspez1Click);
  BeiAuswahl(RB_spez2_fest, this, &TKollektorfeldDlgBasis::rgfestspez2Click);
  BeiAuswahl(RB_spez2_Kollektor, this, &TKollektorfeldDlgBasis::rgfestspez2Click);
  BeiAuswahl(rbwasser, this, &TKollektorfeldDlgBasis::rbwasserClick);
  BeiAuswahl(rbwasserglykol, this, &TKollektorfeldDlgBasis::rbwasserglykolClick);
  BeiAuswahl(rbdtaus1, this, &TKollektorfeldDlgBasis::rbdtaus1Click);
  BeiAuswahl(rbdtausspr, this, &TKollektorfeldDlgBasis::rbdtaussprClick);
  BeiAuswahl(rbtssolabs, this, &TKollektorfeldDlgBasis::rbtssolabsClick);
  BeiAuswahl(rbtssolplus, this, &TKollektorfeldDlgBasis::rbtssolplusClick);
  BeiAenderung(CBmitWT, this, &TKollektorfeldDlgBasis::CBmitWTClick);
  // textChanged also comes when the program sets a new text, so clearing the share in
  // rbwasserClick updates the heat capacity too.
  connect(nprozglyk, &QLineEdit::textChanged, this, &TKollektorfeldDlgBasis::nprozglykChange);

  // The base's close and save buttons are not used here.
  BtnSchliessen->hide();
  Btnspeichern->hide();
}

// Keeps what later steps need: the area for wandleVolumenstrom, where 0 means that a flow cannot
// be converted, and a copy of the exchanger's identification for the labels.
void TKollektorfeldDlgBasis::bereiteAnzeigeVor(double flaeche) {
  m_flaeche = flaeche;
  kopiereWTKennung();
}

// The option outranks the stored flag: WTOptionOhne hides the page and clears the box, WTOptionMit
// ticks it, both lock it, and only otherwise does mitWT decide. getdata reads the box, so a forced
// state is what gets stored.
void TKollektorfeldDlgBasis::setzeWTOption(bool mitWT) {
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
    CBmitWT->setChecked(mitWT);
  }
  // Called directly because the box sends no change if it already had the state.
  CBmitWTClick();
}

void TKollektorfeldDlgBasis::setzeVolumenstrom(bool sekundaer) {
  TNEdit& edit = sekundaer ? *nsvolumenstrom : *npvolumenstrom;
  const bool flaeche = proFlaeche(sekundaer) != 0;
  edit.SetAFormelZeichen(flaeche ? TFormelstring::spezVpunkt : TFormelstring::Vpunkt);
  setNeditData(edit, volumenstrom(sekundaer), 1, 0, 0);
  // Ticking the button below runs wandleVolumenstrom, which does nothing in that case because the
  // choice then equals the stored flag.
  QRadioButton* fest = sekundaer ? RB_spez2_fest : RB_spez1_fest;
  QRadioButton* proKollektor = sekundaer ? RB_spez2_Kollektor : RB_spez1_Kollektor;
  (flaeche ? proKollektor : fest)->setChecked(true);
}

// There is no separate flag for the fluid: a share above 0 selects the glycol mixture, and 0
// selects water, whose handler locks the share edit.
void TKollektorfeldDlgBasis::setzeMedium(TFeldbezug<double> glykolanteil) {
  setNeditData(*nprozglyk, glykolanteil, 1, 0, 0);
  (glykolanteil.lies() > 0 ? rbwasserglykol : rbwasser)->setChecked(true);
  // Needed because textChanged stays silent if the share's text is the same as before.
  nprozglykChange();
}

// Shows the stored target in the edit of its kind and a default in the other. With the defaults 60
// and 10, an absolute 70 gives 70 absolute and 10 relative, while a relative 15 gives 60 and 15.
// If m_zielAndereNull is set, a newly ticked radio button puts 0 in the other edit.
void TKollektorfeldDlgBasis::setzeZiel(TFeldbezug<double> ziel, bool absolut, double andereAbsolut,
                                       double andereRelativ) {
  if (absolut) {
    setNeditData(*ntssolabs, ziel, 1, 0, 0);
    setNeditData(*ntssolplus, QUEL_FELDBEZUG(andereRelativ), 1, 0, 0);
    rbtssolabs->setChecked(true);
  } else {
    setNeditData(*ntssolplus, ziel, 1, 0, 0);
    setNeditData(*ntssolabs, QUEL_FELDBEZUG(andereAbsolut), 1, 0, 0);
    rbtssolplus->setChecked(true);
  }
}

void TKollektorfeldDlgBasis::holeZiel(TFeldbezug<double> ziel, uint8_t& absolut) {
  // The flag is written first, as it also picks the edit to read; the value of the other one is
  // dropped.
  absolut = rbtssolabs->isChecked() ? 1 : 0;
  getNeditData(absolut ? *ntssolabs : *ntssolplus, ziel, 1, 0, 0);
}

void TKollektorfeldDlgBasis::setzeSchaltdifferenzen(TFeldbezug<double> ein, TFeldbezug<double> aus, bool spreizung) {
  setNeditData(*ndtein, ein, 1, 0, 0);
  (spreizung ? rbdtausspr : rbdtaus1)->setChecked(true);
  // There is a single stored value for switching off, so both edits show it; the radio button
  // tells which meaning applies.
  setNeditData(*ndtausspr, aus, 1, 0, 0);
  setNeditData(*ndtaus1, aus, 1, 0, 0);
}

void TKollektorfeldDlgBasis::holeSchaltdifferenzen(TFeldbezug<double> ein, TFeldbezug<double> aus, uint8_t& spreizung) {
  getNeditData(*ndtein, ein, 1, 0, 0);
  spreizung = rbdtausspr->isChecked() ? 1 : 0;
  // Only the edit of the chosen kind is stored; a number typed in the other one before switching
  // is lost.
  getNeditData(spreizung ? *ndtausspr : *ndtaus1, aus, 1, 0, 0);
}

// While a choice is being changed, this stores the new flag with the value still in the old
// quantity; wandleVolumenstrom converts the value right afterwards.
void TKollektorfeldDlgBasis::holeVolumenstroeme(TFeldbezug<double> glykolanteil, TFeldbezug<int32_t> armaturen) {
  getNeditData(*npvolumenstrom, volumenstrom(false), 1, 0, 0);
  proFlaeche(false) = RB_spez1_Kollektor->isChecked() ? 1 : 0;
  getNeditData(*nprozglyk, glykolanteil, 1, 0, 0);
  getNeditData(*nsvolumenstrom, volumenstrom(true), 1, 0, 0);
  proFlaeche(true) = RB_spez2_Kollektor->isChecked() ? 1 : 0;
  double anzahl = armaturen.lies();
  getNeditData(*narmaturen, QUEL_FELDBEZUG(anzahl), 1, 0, 0);
  // Rounds to the nearest whole number, so 2.6 becomes 3 where a plain cast would give 2.
  armaturen.schreibe(static_cast<int32_t>(std::lround(anzahl)));
}

// At most one of the two target edits is enabled: the one whose radio button is ticked, and only
// with speed control on.
void TKollektorfeldDlgBasis::aktiviereDrehzahlgruppe(bool geregelt) {
  gbdrehzahlgeregelt->setEnabled(geregelt);
  ntssolabs->setEnabled(geregelt && rbtssolabs->isChecked());
  ntssolplus->setEnabled(geregelt && rbtssolplus->isChecked());
}

void TKollektorfeldDlgBasis::rbwasserClick() {
  nprozglyk->SetWert(0.0);
  nprozglyk->setEnabled(false);
}

void TKollektorfeldDlgBasis::rbwasserglykolClick() { nprozglyk->setEnabled(true); }

void TKollektorfeldDlgBasis::nprozglykChange() {
  double anteil = 0;
  if (!GueltigerWert(*nprozglyk, anteil) || anteil < 0) return;
  // Weights the two heat capacities by the share: 0.4 gives 0.4 * 2700 + 0.6 * 4180 = 3588.
  // Invalid or negative input has returned above, so the value shown before stays.
  nspezwkap->SetWert(anteil * CpGlykol + (1.0 - anteil) * CpWasser);
}

void TKollektorfeldDlgBasis::wandleVolumenstrom(bool sekundaer) {
  if (Komponente() == nullptr) return;
  const bool flaeche = (sekundaer ? RB_spez2_Kollektor : RB_spez1_Kollektor)->isChecked();
  // Nothing to convert if the choice already matches the flag. This also ends the nested calls
  // that setdata and the reset below cause by ticking a button.
  if (flaeche == (proFlaeche(sekundaer) != 0)) return;
  // Before the field's first run its area is unknown: the flow cannot be
  // converted, so the choice goes back.
  if (!(m_flaeche > 0)) {
    (sekundaer ? (flaeche ? RB_spez2_fest : RB_spez2_Kollektor) : (flaeche ? RB_spez1_fest : RB_spez1_Kollektor))
        ->setChecked(true);
    return;
  }
  // getdata saves the other edits, which setdata would overwrite, and switches the flag. Then the
  // value is converted: with an area of 10, a fixed 300 becomes 30 per area, and switching back
  // gives 300. setdata finally shows the value in the new unit.
  getdata();
  const TFeldbezug<double> wert = volumenstrom(sekundaer);
  wert.schreibe(flaeche ? wert.lies() / m_flaeche : wert.lies() * m_flaeche);
  setdata();
}

void TKollektorfeldDlgBasis::rgfestspez1Click() { wandleVolumenstrom(false); }
void TKollektorfeldDlgBasis::rgfestspez2Click() { wandleVolumenstrom(true); }

void TKollektorfeldDlgBasis::CBmitWTClick() {
  gbLaden1->setEnabled(CBmitWT->isChecked());
  GroupBox1->setEnabled(CBmitWT->isChecked());
}

void TKollektorfeldDlgBasis::kopiereWTKennung() {
  // Without a component waermetauscher() would throw, so it is asked only if one is bound; a
  // missing exchanger gives a default identification instead of keeping the previous one.
  TAbstractKomp* wt = Komponente() ? waermetauscher() : nullptr;
  m_wtKennung = wt ? *wt->getKennungPtr() : TKomponentenKennung{};
}

void TKollektorfeldDlgBasis::zeigeWTLabels() { ZeigeWTKennung(m_wtKennung, *lhersteller1, *ltyp1, *lbezeichner1); }

// The copy is refreshed twice: before the choice, which is given it, and after loading, which can
// change the exchanger's identification. An empty file name leaves the exchanger and the labels
// alone.
void TKollektorfeldDlgBasis::btnauswaehlen1Click() {
  TAbstractKomp* wt = Komponente() ? waermetauscher() : nullptr;
  if (wt == nullptr) return;
  kopiereWTKennung();
  const std::string datei = WaehleWTDatei(m_wtKennung);
  if (datei.empty()) return;
  ladeKomponente(datei, wt);
  kopiereWTKennung();
  zeigeWTLabels();
}

void TKollektorfeldDlgBasis::BtnParameter1Click() {
  TAbstractKomp* wt = Komponente() ? waermetauscher() : nullptr;
  if (wt == nullptr) return;
  zeigeKomponentendialog(wt);
  // The exchanger's own dialog may have changed its identification, so the copy and the labels are
  // renewed.
  kopiereWTKennung();
  zeigeWTLabels();
}

void TKollektorfeldDlgBasis::BtnParameter2Click() {
  TAbstractKomp* kreis = Komponente() ? kollektorkreis() : nullptr;
  if (kreis != nullptr) zeigeKomponentendialog(kreis);
}

void TKollektorfeldDlgBasis::ndteinExit(TNEdit& verlassen) {
  PruefeSchaltdifferenzen(*ndtein, *ndtaus1, &verlassen == ndtein);
}

// The disabled edit keeps its number; holeSchaltdifferenzen picks by the radio button, not by
// which edit is enabled.
void TKollektorfeldDlgBasis::rbdtaus1Click() {
  ndtausspr->setEnabled(false);
  ndtaus1->setEnabled(true);
}

void TKollektorfeldDlgBasis::rbdtaussprClick() {
  ndtausspr->setEnabled(true);
  ndtaus1->setEnabled(false);
}

// Does not look at speed control: while the surrounding group is disabled, Qt keeps its children
// disabled whatever is set here.
void TKollektorfeldDlgBasis::rbtssolabsClick() {
  ntssolplus->setEnabled(false);
  ntssolabs->setEnabled(true);
  if (m_zielAndereNull) ntssolplus->SetWert(0.0);
}

void TKollektorfeldDlgBasis::rbtssolplusClick() {
  ntssolplus->setEnabled(true);
  ntssolabs->setEnabled(false);
  // Only dialogs with m_zielAndereNull clear the absolute target here; otherwise it is still there
  // when the user returns to it.
  if (m_zielAndereNull) ntssolabs->SetWert(0.0);
}
