/*
 * Builds the dialog of the heating demand and keeps its input, the component's parameter block and
 * a calculation object in step. An input runs through Jahresbedarfberechnen: getdata writes the
 * controls to the block, the component refills the calculation object, berechneBedarf runs the
 * model, and setdata shows the result. The demand mode takes another way: RBHeizlastClick stores
 * it in the calculation object, and getdata copies it to the block from there. m_nichtBereit holds
 * getdata and the recalculation back until FormShow has created the calculation object and run it
 * once.
 */
#include "plugins/presetlib/dlg/heizwaermedlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <numeric>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/jahresuhr.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/tagesuhr.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/tagestexte.h"
#include "plugins/presetlib/dlg/heizwaermedlgwerte.h"
#include "plugins/presetlib/dlg/heizwaermemonatlichdlg.h"
#include "plugins/presetlib/heizwaerme.h"

namespace {

// Passed for values that may fall below zero, such as the outdoor temperature with its limits of
// -50 and 20: -12 and 0 both have to be accepted there.
constexpr TWertebereich JedesVorzeichen{TWertebereichArt::positiv, TWertebereichArt::negativ, TWertebereichArt::zero};
// Zero is left out because the floor area is what the specific values are related to.
constexpr TWertebereich NurPositiv{TWertebereichArt::positiv};

// A read-only edit showing a derived value.
TNEdit* anzeige(QGridLayout& raster, const char* name, const char* text, TFormelstring groesse,
                const TEinheiten& einheiten) {
  // Read-only instead of disabled, and without focus, so the tab order passes it by. No
  // editingFinished is connected here, so a derived value does not start a calculation; it changes
  // through SetWert.
  TNEdit* edit = NEditZeile(raster, {name, text, groesse}, einheiten);
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  return edit;
}

}  // namespace

// Builds the three pages in code and connects the inputs, but reads no parameters, since no
// component is bound yet. Values arrive with FormShow. The combo boxes and radio buttons are
// connected through activated and clicked, which Qt emits for user actions and not for
// setCurrentIndex or setChecked; setdata can therefore set them without starting another
// calculation.
THeizwaermedlg::THeizwaermedlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("THeizwaermedlg"));
  // The designation is edited in EBezeichner.
  Edit1->hide();
  Label2->hide();
  // Creates an input row whose edit reports itself as the sender when editing is finished, so that
  // Jahresbedarfberechnen can check that edit's modified flag. A new input that affects the demand
  // should be made through this helper, otherwise its changes are not calculated.
  const auto eingabe = [this](QGridLayout& raster, const TNEditZeile& zeile) {
    TNEdit* edit = NEditZeile(raster, zeile, Einheiten2);
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { Jahresbedarfberechnen(edit); });
    return edit;
  };

  // Page "WaErmebedarf".
  PageControl1->setTabText(0, QtText(_("WaErmebedarf")));
  auto* namenszeile = new QHBoxLayout;
  namenszeile->addWidget(NeuesLabel(N_("Bezeichner")));
  EBezeichner = Benannt(new QLineEdit, "EBezeichner");
  namenszeile->addWidget(EBezeichner, 1);
  auto* namensfeld = new QWidget;
  namensfeld->setLayout(namenszeile);
  fuegeParameterHinzu(namensfeld);

  GBVorgabe = NeueGruppe("GBVorgabe", N_("Art der Bedarfsvorgabe"));
  auto* vorgabe = new QGridLayout(GBVorgabe);
  auto* modi = new QButtonGroup(this);
  NAuslegungsleistung = eingabe(*vorgabe, {"NAuslegungsleistung", N_("Heizlast"), TFormelstring::Leistung_thermisch});
  NJahreswaermebedarf = eingabe(*vorgabe, {"NJahreswaermebedarf", N_("ErzeugerwaErmeabgabe (Jahressumme)"),
                                           TFormelstring::Energie_thermisch, "0", "0", JedesVorzeichen});
  RBHeizlast = NeuerRadioknopf("RBHeizlast", N_("Heizlast"), *modi);
  RBJahreswert = NeuerRadioknopf("RBJahreswert", N_("ErzeugerwaErmeabgabe (Jahressumme)"), *modi);
  RBMonatswerte = NeuerRadioknopf("RBMonatswerte", N_("ErzeugerwaErmeabgabe (monatlich)"), *modi);
  // The radio buttons stand in for the captions of the two edits.
  for (auto [knopf, edit] : {std::pair{RBHeizlast, NAuslegungsleistung}, std::pair{RBJahreswert, NJahreswaermebedarf}}) {
    // The caption label remains a child widget after the layout has let go of it. Without the hide
    // it would still be painted at its old place, so only its layout item is deleted and the label
    // itself is hidden.
    QLabel* alt = edit->ALabTxt();
    delete vorgabe->replaceWidget(alt, knopf);  // the layout hands back the item it held
    alt->hide();
  }
  BtnMonatswerte = Benannt(new QPushButton(QtText(_("Monatswerte ..."))), "BtnMonatswerte");
  // Read once before anything is added, because the first addWidget raises rowCount and the button
  // would otherwise land one row below its radio button.
  const int monatszeile = vorgabe->rowCount();
  vorgabe->addWidget(RBMonatswerte, monatszeile, 0);
  vorgabe->addWidget(BtnMonatswerte, monatszeile, 1);
  // The position in the array is the demand mode itself: 0 heat load, 1 annual value, 2 monthly
  // values. The same order is used in setdata, RBHeizlastClick and the switch in getdata, so all
  // of them have to change together.
  for (int typ = 0; typ < 3; ++typ) {
    QRadioButton* knopf = std::array{RBHeizlast, RBJahreswert, RBMonatswerte}[static_cast<size_t>(typ)];
    connect(knopf, &QRadioButton::clicked, this, [this, typ] { RBHeizlastClick(typ); });
  }
  connect(BtnMonatswerte, &QPushButton::clicked, this, [this] { BtnMonatswerteClick(); });
  fuegeParameterHinzu(GBVorgabe);

  auto* gebaeude = NeueGruppe("GBGebaeude", N_("GebaEudedaten"));
  auto* daten = new QGridLayout(gebaeude);
  NBruttogeschossflaeche = eingabe(*daten, {"NBruttogeschossflaeche", N_("Beheizte NutzflaEche"), TFormelstring::Flaeche,
                                            "0", "10000", NurPositiv});
  NNorminnentemperatur =
      eingabe(*daten, {"NNorminnentemperatur", N_("Rauminnentemperatur"), TFormelstring::Temperatur, "0", "30"});
  NNormaussentemperatur = eingabe(*daten, {"NNormaussentemperatur", N_("NormausZentemperatur"),
                                           TFormelstring::Temperatur, "-50", "20", JedesVorzeichen});
  NNormaussentemperatur->setEnabled(false);
  NNormaussentemperatur->setToolTip(QtText(_("Dieser Wert bestimmt sich aus dem Klimadatensatz")));
  NHeizgrenztemperatur =
      eingabe(*daten, {"NHeizgrenztemperatur", N_("Heizgrenztemperatur"), TFormelstring::Temperatur, "0", "25"});
  CBGebaeudeart = Benannt(new QComboBox, "CBGebaeudeart");
  // The order of the entries is the stored value: getdata writes the index to Bauweise, so
  // reordering the list would change the meaning of existing parameters.
  for (const char* art : {N_("leichtes GebaEude"), N_("mittelschweres GebaEude"), N_("schweres GebaEude")})
    CBGebaeudeart->addItem(QtText(Uebersetze(art)));
  connect(CBGebaeudeart, &QComboBox::activated, this, [this] { Jahresbedarfberechnen(CBGebaeudeart); });
  const int artzeile = daten->rowCount();
  daten->addWidget(NeuesLabel(N_("Bauweise")), artzeile, 0);
  daten->addWidget(CBGebaeudeart, artzeile, 1, 1, 2);
  NspezNormwaermebedarf =
      anzeige(*daten, "NspezNormwaermebedarf", N_("Spez. NormwaErmestrombedarf"), TFormelstring::W_Flaeche, Einheiten2);
  NspezJahreswaermebedarf = anzeige(*daten, "NspezJahreswaermebedarf", N_("Spezifischer JahresheizwaErmebedarf"),
                                    TFormelstring::E_Flaeche, Einheiten2);
  LJahreswaermebedarf = Benannt(new QLabel, "LJahreswaermebedarf");
  daten->addWidget(LJahreswaermebedarf, daten->rowCount(), 0, 1, 3);
  fuegeParameterHinzu(gebaeude);

  // Page "FremdwaErme".
  TSFremdwaerme = Benannt(new QWidget, "TSFremdwaerme");
  auto* fremd = new QVBoxLayout(TSFremdwaerme);
  auto* solar = NeueGruppe("GBSolar", N_("solarer FremdwaErmeanfall"));
  auto* fenster = new QGridLayout(solar);
  fenster->addWidget(NeuesLabel(N_("VerhaEltnis Fenster- zu BruttogeschosZflaEche")), 0, 0, 1, 3);
  fenster->addWidget(NeuesLabel(N_("FensterflaEche")), 0, 3, 1, 2);
  // One row of the table per façade. The pointers to the member pointers let the loop below create
  // the edits and store them in the dialog's public fields.
  struct Fassade {
    const char* anteil;
    const char* flaeche;
    const char* text;
    TNEdit** anteilEdit;
    TNEdit** flaecheEdit;
  } const fassaden[] = {{"NNord", "NNordF", N_("Nord"), &NNord, &NNordF},
                        {"NOst", "NOstF", N_("Ost"), &NOst, &NOstF},
                        {"NSued", "NSuedF", N_("SuEd"), &NSued, &NSuedF},
                        {"NWest", "NWestF", N_("West"), &NWest, &NWestF}};
  // Share and area of a façade side by side: the area's row is moved up
  // beside the share and its caption hidden.
  const auto daneben = [&](TNEdit* edit, int zeile) {
    // Edit, unit and caption are separate items of the grid and have to be taken out one by one
    // before the edit and unit go into columns 3 and 4, right of the share's caption, edit and
    // unit.
    for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(edit->ALabEnht()),
                       static_cast<QWidget*>(edit->ALabTxt())})
      fenster->removeWidget(w);
    edit->ALabTxt()->hide();
    fenster->addWidget(edit, zeile, 3);
    fenster->addWidget(edit->ALabEnht(), zeile, 4);
  };
  for (const Fassade& f : fassaden) {
    *f.anteilEdit = eingabe(*fenster, {f.anteil, f.text, TFormelstring::Prozent, "0", "1"});
    // The row of the share just added, noted before the area edit appends its own. With the
    // captions in row 0, the north share stands in row 1 and its area is created in row 2, then
    // moved up to row 1. QGridLayout does not shrink its row count, so the next share starts in
    // row 3; the emptied row takes no height of its own.
    const int zeile = fenster->rowCount() - 1;
    *f.flaecheEdit = anzeige(*fenster, f.flaeche, f.text, TFormelstring::Flaeche, Einheiten2);
    daneben(*f.flaecheEdit, zeile);
  }
  NGesamtF = anzeige(*fenster, "NGesamtF", N_("GesamtfensterflaEche"), TFormelstring::Flaeche, Einheiten2);
  {
    // The total beside its caption, under the areas.
    const int zeile = fenster->rowCount() - 1;
    // The total keeps its caption, unlike the façade areas. daneben removes the label from the
    // grid and hides it, so it has to be shown and placed again, now across the three columns of
    // the shares.
    QLabel* text = NGesamtF->ALabTxt();
    daneben(NGesamtF, zeile);
    text->show();
    fenster->addWidget(text, zeile, 0, 1, 3, Qt::AlignRight);
  }
  CBFenstertyp = Benannt(new QComboBox, "CBFenstertyp");
  // The index in Fenstertypen is what the parameter block stores, so the entries have to be added
  // in the table's order and without gaps.
  for (const TFenstertyp& typ : Fenstertypen) CBFenstertyp->addItem(QtText(Uebersetze(typ.Name)));
  connect(CBFenstertyp, &QComboBox::activated, this, &THeizwaermedlg::CBFenstertypChange);
  const int typzeile = fenster->rowCount();
  fenster->addWidget(NeuesLabel(N_("Fenstertyp")), typzeile, 0);
  fenster->addWidget(CBFenstertyp, typzeile, 1, 1, 4);
  fremd->addWidget(solar);
  auto* innen = NeueGruppe("GBInnen", N_("Innerer FremdwaErmeanfall"));
  auto* innenraster = new QGridLayout(innen);
  NQInnen = eingabe(*innenraster, {"NQInnen", N_("Innerer FremdwaErmeanfall"), TFormelstring::W_Flaeche, "0", "100"});
  fremd->addWidget(innen);
  fremd->addStretch(1);
  PageControl1->insertTab(1, TSFremdwaerme, QtText(_("FremdwaErme")));

  // Page "Heizbetrieb".
  TSHeizbetrieb = Benannt(new QWidget, "TSHeizbetrieb");
  auto* betrieb = new QVBoxLayout(TSHeizbetrieb);
  auto* tage = NeueGruppe("GBBetriebszeiten", N_("Betriebszeiten"));
  auto* tagespalte = new QVBoxLayout(tage);
  auto* uhrreihe = new QHBoxLayout;
  JahresUhr1 = Benannt(new TJahresUhr(tage), "JahresUhr1");
  JahresUhr1->setToolTip(QtText(_("Jahreszeitschaltuhr: Klicken Sie um Schaltpunkte zu setzen!")));
  SBLupe = Benannt(new QPushButton(tage), "SBLupe");
  SBLupe->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  SBLupe->setToolTip(QtText(_("Detaillierte Eingabe der Betriebszeiten")));
  JahresUhr1->Set_MitLupe(true);
  JahresUhr1->Set_SBLupe(SBLupe);
  connect(SBLupe, &QPushButton::clicked, JahresUhr1, &TJahresUhr::zeigeJahrdetail);
  connect(JahresUhr1, &TJahresUhr::OnChange, this, [this] { Jahresbedarfberechnen(JahresUhr1); });
  uhrreihe->addWidget(JahresUhr1);
  uhrreihe->addWidget(SBLupe, 0, Qt::AlignTop);
  uhrreihe->addStretch(1);
  tagespalte->addLayout(uhrreihe);
  auto* tagereihe = new QHBoxLayout;
  tagereihe->addWidget(NeuesLabel(N_("Betriebstage:")));
  LBetriebstage = Benannt(new QLabel(tage), "LBetriebstage");
  tagereihe->addWidget(LBetriebstage, 1);
  tagespalte->addLayout(tagereihe);
  JahresUhr1->Set_LBetrieb(LBetriebstage);
  betrieb->addWidget(tage);

  auto* absenkung = NeueGruppe("GBAbsenkung", N_("Absenkungszeiten"));
  auto* absenkzeile = new QHBoxLayout(absenkung);
  TagesUhr1 = Benannt(new TTagesUhr(absenkung), "TagesUhr1");
  TagesUhr1->setToolTip(QtText(_("Tageszeitschaltuhr: Klicken Sie um Schaltstunden zu setzen!")));
  TagesUhr1->setMinimumSize(150, 150);
  connect(TagesUhr1, &TTagesUhr::OnChange, this, [this] { Jahresbedarfberechnen(TagesUhr1); });
  absenkzeile->addWidget(TagesUhr1);
  auto* rechts = new QVBoxLayout;
  CBallegleich = Benannt(new QCheckBox(QtText(_("alle Tage gleich"))), "CBallegleich");
  connect(CBallegleich, &QCheckBox::clicked, this, [this] { CBallegleichClick(true); });
  rechts->addWidget(CBallegleich);
  Label9 = Benannt(NeuesLabel(N_("Wochentag")), "Label9");
  rechts->addWidget(Label9);
  rechts->addLayout(NeueWochentagswahl(Edit2, UpDown1));
  // valueChanged also fires when the program calls setValue, unlike the signals of the combo
  // boxes. This is why FormShow and CBallegleichClick block the signals while they set the day
  // back to 0.
  connect(UpDown1, &QSpinBox::valueChanged, this, &THeizwaermedlg::UpDown1Click);
  auto* absenkraster = new QGridLayout;
  NAbsenkung = eingabe(*absenkraster, {"NAbsenkung", N_("Absenkung um"), TFormelstring::DeltaT, "0", "20"});
  rechts->addLayout(absenkraster);
  rechts->addStretch(1);
  absenkzeile->addLayout(rechts, 1);
  betrieb->addWidget(absenkung);
  betrieb->addStretch(1);
  PageControl1->insertTab(2, TSHeizbetrieb, QtText(_("Heizbetrieb")));

  FormCreate();
  // Remains set until FormShow has a component and a finished first calculation; until then
  // getdata returns at once and cannot write empty controls into a parameter block.
  m_nichtBereit = true;
}

THeizwaermedlg::~THeizwaermedlg() = default;

THeizwaermeParameter& THeizwaermedlg::parameter() const { return ParameterAls<THeizwaermeParameter>(); }

// Throws when no component is bound or when it is of another type, so callers may use the
// reference without a check.
THeizwaerme& THeizwaermedlg::heizwaerme() const {
  auto* komponente = dynamic_cast<THeizwaerme*>(Komponente());
  if (komponente == nullptr) throw std::logic_error("THeizwaermedlg ohne HeizwaErmebedarf");
  return *komponente;
}

// Prepares the dialog for the bound component; without one only the base class runs and the dialog
// stays not ready. The order matters: the clocks get their tables first, the base class shows its
// part while m_nichtBereit still blocks write-backs, then the calculation runs, and only after
// that is the flag cleared and setdata called to show calculated values.
void THeizwaermedlg::FormShow() {
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  m_nichtBereit = true;
  THeizwaermeParameter& p = parameter();
  JahresUhr1->SetWerte(p.Betriebstage);
  TagesUhr1->SetZeitenArray(&p.Absenkstunden);
  UpDown1->blockSignals(true);
  UpDown1->setValue(0);
  UpDown1->blockSignals(false);
  TParameterDlggross::FormShow();
  // m_messdaten is filled by setdata, so this test sees what its latest run left there. With an
  // import present the three temperatures are locked.
  if (m_messdaten != nullptr) {
    StatusBar1->show();
    StatusBar1->showMessage(QtText(_("Datenimport aktiviert")));
    for (TNEdit* e : {NNormaussentemperatur, NHeizgrenztemperatur, NNorminnentemperatur}) AktiviereNEdit(*e, false);
  }
  m_berechnung = std::make_unique<THeizwaermeBedarfsBerechnung>();
  // The object is new and empty here, so it must be filled from the component, demand mode
  // included, before berechneBedarf may run on it.
  heizwaerme().FuelleBedarfsBerechnung(*m_berechnung);
  berechneBedarf();
  m_nichtBereit = false;
  setdata();
  // Comes after setdata because it reads the check box that setdata has just set. With false it
  // adjusts the clock and the weekday controls without calculating again.
  CBallegleichClick(false);
}

// Shows the parameter block, and once the dialog is ready also the calculated annual demand. The
// derived values come after the edits they are computed from, since zeigeAbgeleitete reads the
// edits and not the block.
void THeizwaermedlg::setdata() {
  THeizwaermeParameter& p = parameter();
  setNeditData(*NBruttogeschossflaeche, QUEL_FELDBEZUG(p.Bruttogeschossflaeche), 1, 0, 0);
  setNeditData(*NAuslegungsleistung, QUEL_FELDBEZUG(p.Normwaermestrombedarf), 1, 0, 0);
  setNeditData(*NJahreswaermebedarf, QUEL_FELDBEZUG(p.WaermebedarfJaehrlich), 1, 0, 0);
  setNeditData(*NNorminnentemperatur, QUEL_FELDBEZUG(p.Norminnentemperatur), 1, 0, 0);
  setNeditData(*NNormaussentemperatur, QUEL_FELDBEZUG(p.Normaussentemperatur), 1, 0, 0);
  setNeditData(*NHeizgrenztemperatur, QUEL_FELDBEZUG(p.Heizgrenztemperatur), 1, 0, 0);
  if (!m_nichtBereit && m_berechnung) {
    // Set apart only when they differ, so that an untouched edit keeps the
    // exact value behind its rounded text.
    if (m_berechnung->Jahresbedarf != p.WaermebedarfJaehrlich) NJahreswaermebedarf->SetWert(m_berechnung->Jahresbedarf);
    LJahreswaermebedarf->setText(QtText(MitDoppelpunkt(_("JahresheizwaErmebedarf")) + " " +
                                        WertMitEinheit("Eth", -1, m_berechnung->Jahresbedarf)));
  }
  // A stored value above 2 is shown as the last entry; without the limit Qt would select nothing.
  // The window type and the demand mode below are limited in the same way.
  CBGebaeudeart->setCurrentIndex(std::min<int>(p.Bauweise, 2));
  setNeditData(*NNord, QUEL_FELDBEZUG(p.FensteranteilNord), 1, 0, 0);
  setNeditData(*NOst, QUEL_FELDBEZUG(p.FensteranteilOst), 1, 0, 0);
  setNeditData(*NSued, QUEL_FELDBEZUG(p.FensteranteilSued), 1, 0, 0);
  setNeditData(*NWest, QUEL_FELDBEZUG(p.FensteranteilWest), 1, 0, 0);
  CBFenstertyp->setCurrentIndex(std::min<int>(p.Fenstertyp, static_cast<int>(Fenstertypen.size()) - 1));
  setNeditData(*NQInnen, QUEL_FELDBEZUG(p.QInnen), 1, 0, 0);
  zeigeAbgeleitete();
  // The name is shown in translation, while the block may hold the untranslated text; getdata
  // takes account of this when it writes the name back.
  EBezeichner->setText(QtText(Uebersetze(Komponente()->getKennungPtr()->Name.str())));
  CBallegleich->setChecked(p.AlleTageGleich != 0);
  setNeditData(*NAbsenkung, QUEL_FELDBEZUG(p.Absenkung), 1, 0, 0);
  const int typ = std::min<int>(p.Vorgabetyp, 2);
  std::array{RBHeizlast, RBJahreswert, RBMonatswerte}[static_cast<size_t>(typ)]->setChecked(true);
  zeigeVorgabetyp(typ);
  THeizwaermeAbfrage abfrage;
  Komponente()->getparams(&abfrage);
  m_messdaten = abfrage.Messdaten;
}

// Works from the edits, so it has to run after they are set. Shares are fractions of the floor
// area: with 150 m² and a north share of 0.2 the window area is 30 m². The total is the sum of the
// shares times the floor area, so shares of 0.2 and 0.1 give 45 m².
void THeizwaermedlg::zeigeAbgeleitete() {
  double f = 0, pth = 0, eth = 0;
  // A floor area that cannot be read counts as 0, which also sets the window areas to 0.
  if (!GueltigerWert(*NBruttogeschossflaeche, f)) f = 0;
  if (!GueltigerWert(*NAuslegungsleistung, pth)) f = 0;
  GueltigerWert(*NJahreswaermebedarf, eth);
  NspezNormwaermebedarf->SetWert(ProFlaeche(pth, f));
  // The demand is held in joules, and dividing by 3600 gives watt-hours. For example, 5.4e10 J are
  // 1.5e7 Wh, which over 150 m² makes 100000 Wh, or 100 kWh, per m².
  NspezJahreswaermebedarf->SetWert(ProFlaeche(eth / 3600, f));
  double gesamt = 0;
  for (auto [anteil, flaeche] : {std::pair{NNord, NNordF}, std::pair{NOst, NOstF}, std::pair{NSued, NSuedF},
                                 std::pair{NWest, NWestF}}) {
    double a = 0;
    GueltigerWert(*anteil, a);
    flaeche->SetWert(a * f);
    gesamt += a;
  }
  NGesamtF->SetWert(gesamt * f);
}

// Writes the controls to the parameter block; the tables behind the two clocks are not touched
// here.
void THeizwaermedlg::getdata() {
  if (m_nichtBereit || !m_berechnung) return;
  THeizwaermeParameter& p = parameter();
  THeizwaermeBedarfsBerechnung& b = *m_berechnung;
  getNeditData(*NBruttogeschossflaeche, QUEL_FELDBEZUG(p.Bruttogeschossflaeche), 1, 0, 0);
  // The mode comes from the calculation object and not from the radio buttons, so RBHeizlastClick
  // has to store a new mode there before this runs.
  p.Vorgabetyp = b.Vorgabetyp;
  // Only the quantity the user prescribes is read back. The edit of the other one may show a
  // calculated result, and reading it would turn that result into an input. In the monthly mode
  // the annual demand is the sum of the twelve months.
  switch (b.Vorgabetyp) {
    case 0:
      getNeditData(*NAuslegungsleistung, QUEL_FELDBEZUG(p.Normwaermestrombedarf), 1, 0, 0);
      break;
    case 1:
      getNeditData(*NJahreswaermebedarf, QUEL_FELDBEZUG(p.WaermebedarfJaehrlich), 1, 0, 0);
      b.Jahresbedarf = p.WaermebedarfJaehrlich;
      break;
    default:
      b.Jahresbedarf = std::accumulate(std::begin(p.ErzeugerwaermeabgabenMonatlich),
                                       std::end(p.ErzeugerwaermeabgabenMonatlich), 0.0);
      p.WaermebedarfJaehrlich = b.Jahresbedarf;
      break;
  }
  getNeditData(*NNorminnentemperatur, QUEL_FELDBEZUG(p.Norminnentemperatur), 1, 0, 0);
  getNeditData(*NNormaussentemperatur, QUEL_FELDBEZUG(p.Normaussentemperatur), 1, 0, 0);
  getNeditData(*NHeizgrenztemperatur, QUEL_FELDBEZUG(p.Heizgrenztemperatur), 1, 0, 0);
  // currentIndex is -1 when nothing is selected, and the cast to uint8_t would turn that into 255;
  // it is stored as 0 instead.
  p.Bauweise = static_cast<uint8_t>(std::max(CBGebaeudeart->currentIndex(), 0));
  getNeditData(*NNord, QUEL_FELDBEZUG(p.FensteranteilNord), 1, 0, 0);
  getNeditData(*NOst, QUEL_FELDBEZUG(p.FensteranteilOst), 1, 0, 0);
  getNeditData(*NSued, QUEL_FELDBEZUG(p.FensteranteilSued), 1, 0, 0);
  getNeditData(*NWest, QUEL_FELDBEZUG(p.FensteranteilWest), 1, 0, 0);
  p.Fenstertyp = static_cast<uint8_t>(std::max(CBFenstertyp->currentIndex(), 0));
  getNeditData(*NQInnen, QUEL_FELDBEZUG(p.QInnen), 1, 0, 0);
  TKomponentenKennung& kennung = *Komponente()->getKennungPtr();
  // Written only when the text differs from the translation on display. Otherwise merely opening
  // the dialog in another language would replace the stored name by its translation.
  if (StdText(EBezeichner->text()) != Uebersetze(kennung.Name.str())) kennung.Name = StdText(EBezeichner->text());
  p.AlleTageGleich = CBallegleich->isChecked() ? 1 : 0;
  getNeditData(*NAbsenkung, QUEL_FELDBEZUG(p.Absenkung), 1, 0, 0);
}

// Reporting an unreachable month does not stop the caller: after the message the flow goes on and
// setdata shows what the model has computed.
void THeizwaermedlg::berechneBedarf() {
  if (!m_berechnung) return;
  heizwaerme().RechneNachVorgabetyp(*m_berechnung);
  if (m_berechnung->Plausibel != 0) return;
  MeldungsDialog(Format(_("Die Vorgabe fuEr die ErzeugerwaErmeabgabe Heizung im Monat %s ist zu hoch. Bitte pruEfen "
                          "Sie die Vorgaben, die Parameter zur HeizwaErme und den Wetterdatensatz."),
                        {Monatsname(m_berechnung->UnpassenderMonat)}),
                 mtWarning, mbOKOnly, 0, mbOK);
}

// The common path after an input. getdata has to come before FuelleBedarfsBerechnung, because the
// calculation object is filled from the component and would otherwise get the old parameters.
// Senders other than a modified edit, such as clocks, combo boxes and the check box, skip the
// input check.
void THeizwaermedlg::Jahresbedarfberechnen(QObject* sender) {
  if (m_nichtBereit || !m_berechnung) return;
  if (auto* edit = dynamic_cast<TNEdit*>(sender); edit != nullptr && edit->isModified()) {
    if (!pruefeEingaben()) {
      LJahreswaermebedarf->clear();
      return;
    }
    // The input is accepted, so the edit counts as unmodified until the user types again, and a
    // later editingFinished without a change does not repeat the check.
    edit->setModified(false);
  }
  getdata();
  heizwaerme().FuelleBedarfsBerechnung(*m_berechnung);
  berechneBedarf();
  setdata();
  TagesUhr1->update();
}

void THeizwaermedlg::zeigeVorgabetyp(int typ) {
  AktiviereNEdit(*NAuslegungsleistung, typ == 0);
  AktiviereNEdit(*NJahreswaermebedarf, typ == 1);
  BtnMonatswerte->setEnabled(typ == 2);
}

// Modes 0 and 1 are only noted in the calculation object and the matching edit is enabled; the
// block follows with the next getdata. Mode 2 opens the monthly form straight away.
void THeizwaermedlg::RBHeizlastClick(int typ) {
  // Has to be read before the next line overwrites it, since it is the mode to return to when the
  // monthly form is cancelled.
  const uint8_t vorher = m_berechnung ? m_berechnung->Vorgabetyp : parameter().Vorgabetyp;
  if (!m_nichtBereit && m_berechnung) m_berechnung->Vorgabetyp = static_cast<uint8_t>(typ);
  zeigeVorgabetyp(typ);
  if (typ != 2 || m_nichtBereit) return;
  // The monthly values were asked for and not given: the mode stays as it was.
  if (!BtnMonatswerteClick() && vorher != 2) {
    m_berechnung->Vorgabetyp = vorher;
    std::array{RBHeizlast, RBJahreswert, RBMonatswerte}[vorher]->setChecked(true);
    zeigeVorgabetyp(vorher);
  }
}

std::unique_ptr<THeizwaermeMonatlichDlg> THeizwaermedlg::NeueMonatsform(double& faktor) {
  THeizwaermeParameter& p = parameter();
  // Empty months show the model's demand; the block keeps its values until OK.
  std::array<double, 12> werte;
  std::copy(std::begin(p.ErzeugerwaermeabgabenMonatlich), std::end(p.ErzeugerwaermeabgabenMonatlich), werte.begin());
  const std::array<double, 12> vorher = werte;
  // The model's values for empty months are filled into the parameter block itself. They are
  // copied out for the form and the saved months are put back, so cancelling the form leaves the
  // block as it was.
  if (m_berechnung) heizwaerme().FuelleLeereMonatswerte(*m_berechnung);
  std::copy(std::begin(p.ErzeugerwaermeabgabenMonatlich), std::end(p.ErzeugerwaermeabgabenMonatlich), werte.begin());
  std::copy(vorher.begin(), vorher.end(), p.ErzeugerwaermeabgabenMonatlich);

  // The form shows the values in the unit of the annual demand.
  TUmrechnung einheit;
  Einheiten2.Umrechnen("Eth", 1.0, false, einheit);
  // The values are divided by this factor for display and multiplied by it again after OK, so a
  // factor of 0 is replaced by 1. In kWh the factor is 3.6e6, and a month of 7.2e6 J appears as 2.
  faktor = einheit.Faktor != 0 ? einheit.Faktor : 1.0;
  for (double& w : werte) w /= faktor;
  auto form = std::make_unique<THeizwaermeMonatlichDlg>();
  form->setzeWerte(Uebersetze(einheit.EinhStr), werte);
  return form;
}

bool THeizwaermedlg::BtnMonatswerteClick() {
  if (!m_berechnung) return false;
  double faktor = 1;
  const std::unique_ptr<THeizwaermeMonatlichDlg> form = NeueMonatsform(faktor);
  if (ZeigeModal(*form) != QDialog::Accepted) return false;
  std::array<double, 12> werte = form->Werte();
  for (double& w : werte) w *= faktor;
  // The months must be in the block before getdata runs, because getdata sums them to the annual
  // demand in the monthly mode. The calculation object gets them directly, as this path does not
  // refill it from the component.
  std::copy(werte.begin(), werte.end(), parameter().ErzeugerwaermeabgabenMonatlich);
  m_berechnung->Vorgegeben.setWerte(werte);
  getdata();
  berechneBedarf();
  setdata();
  return true;
}

// Switches the clock between one schedule for all days and one per weekday, and hides the choice
// of weekday when it has no use. benutzer is true for a click, which then recalculates, and false
// when FormShow only matches the controls to the data.
void THeizwaermedlg::CBallegleichClick(bool benutzer) {
  const bool gleich = CBallegleich->isChecked();
  TagesUhr1->Set_allegleich(gleich);
  for (QWidget* w : std::initializer_list<QWidget*>{Label9, Edit2, UpDown1}) w->setVisible(!gleich);
  UpDown1->blockSignals(true);
  UpDown1->setValue(0);
  UpDown1->blockSignals(false);
  // Called by hand because the signals were blocked, and because a spin box already at 0 would not
  // emit valueChanged anyway; the clock must show day 0 in both cases.
  UpDown1Click(0);
  if (benutzer) Jahresbedarfberechnen(CBallegleich);
}

void THeizwaermedlg::UpDown1Click(int tag) { ZeigeWochentag(*TagesUhr1, *Edit2, tag); }

void THeizwaermedlg::CBFenstertypChange(int) {
  if (m_nichtBereit) return;
  // The new window type has to be in the block before the component computes ahead, and that has
  // to be done before the demand is calculated, since the demand builds on its result.
  getdata();
  uint8_t nurFenster[2] = {1, 0};
  bool bereit = true;
  Komponente()->vorausrechne(nurFenster, bereit, nullptr);
  Jahresbedarfberechnen(CBFenstertyp);
}

void THeizwaermedlg::QbedarfrechneonExit() {
  if (m_nichtBereit || !m_berechnung || m_berechnung->Vorgabetyp == 0) return;
  berechneBedarf();
  zeigeAbgeleitete();
}

// code is passed on to FensterMoeglich and BindeDialog and carries the dialog's result back; when
// no window is possible it returns without showing anything. The component must be bound before
// ZeigeModal, as FormShow loads the values from it.
void ZeigeHeizwaermedlg(TAbstractKomp& komponente, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  THeizwaermedlg dialog;
  dialog.setWindowTitle(QtText(Uebersetze(komponente.getKennungPtr()->Name.str())));
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
