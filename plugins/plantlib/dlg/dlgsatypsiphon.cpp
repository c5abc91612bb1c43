/*
 * Builds the dialog's pages in code and carries values between their edits and the system's
 * parameter block. setdata fills the widgets from the block and getdata writes them back, while
 * azimuth and tilt are also stored as soon as their edits are finished, so that the sketches and
 * the collector loop follow. Angles are stored in radians and shown in degrees, and the azimuth is
 * turned by half a turn for southern sites. Collector and shading are separate components below
 * the system, found by name on each access, and changed in their own dialogs or exchanged. After
 * such an exchange the labels are read anew and the system is prepared again through rechneVoraus.
 */
#include "plugins/plantlib/dlg/dlgsatypsiphon.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <numbers>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/einheitenlabels.h"
#include "foundation/ui/jahresuhr.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/dlg/skizze.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/kollektorsaetze.h"
#include "plugins/plantlib/satypsiphon.h"

namespace {

constexpr double pi = std::numbers::pi;
// Factor from the stored radians to the degrees in the edits: a stored tilt of 0.7854 shows as 45.
constexpr double GradProRad = 180.0 / pi;

// The product dialog in choosing mode.
constexpr int32_t ModusDatenbankwahl = 1;
// The collector's type is cut to this many characters.
constexpr size_t Typlaenge = 30;

constexpr TWertebereich PositivStreng{TWertebereichArt::positiv, TWertebereichArt::strengePruefung};
constexpr TWertebereich JedesVorzeichen{TWertebereichArt::positiv, TWertebereichArt::negativ, TWertebereichArt::zero};

// South of the equator the azimuth is shown turned by half a turn, so that
// 0 faces the equator: the offset [rad] added to the stored azimuth to show
// it keeps the shown value within ±180°.
double anzeigeversatz(double azimut, bool nord) {
  // Southern examples in degrees: a stored 170 shows as 170 - 180 = -10, a stored -170 as 10, and
  // a stored 0 as 180.
  if (nord) return 0.0;
  return azimut > 0.0 ? -pi : pi;
}
// The offset [rad] taken off a shown azimuth [°, as rad] to store it: a
// positive shown value is stored half a turn back, any other half a turn on.
double speicherversatz(double gezeigt, bool nord) {
  // This undoes anzeigeversatz: a shown 10 is stored as 10 - 180 = -170, a shown -10 as 170. A
  // shown 0 is stored as 180, so a block that held -180 comes back as 180, which is the same
  // direction. Change both functions together, or the azimuth drifts by a full turn between
  // showing and storing.
  if (nord) return 0.0;
  return gezeigt > 0.0 ? pi : -pi;
}

}  // namespace

// The order of the building calls counts: the collectors' page is inserted at tab index 1 and the
// store's page at index 2, behind it. Both use PageControl1, which the base class has to have
// created by then.
TSaTypSiphonDlg::TSaTypSiphonDlg(QWidget* eltern) : TStdanlageDlg(eltern) {
  setObjectName(QStringLiteral("TSaTypSiphonDlg"));
  setWindowTitle(QtText(_("Thermosyphon-Anlage")));
  baueVorgaben();
  baueKollektoren();
  baueSpeicher();
  GestalteKomponenten();
}

void TSaTypSiphonDlg::baueVorgaben() {
  RGSpeicherAufstellungOrt = NeueGruppe("RGSpeicherAufstellungOrt", N_("Speicheraufstellung"));
  auto* orte = new QHBoxLayout(RGSpeicherAufstellungOrt);
  auto* ortwahl = new QButtonGroup(this);
  RBImFreien = NeuerRadioknopf("RBImFreien", N_("Im Freien"), *ortwahl);
  RBImDachstuhl = NeuerRadioknopf("RBImDachstuhl", N_("Im Dachstuhl"), *ortwahl);
  orte->addWidget(RBImFreien);
  orte->addWidget(RBImDachstuhl);
  orte->addStretch(1);
  fuegeParameterHinzu(RGSpeicherAufstellungOrt);
  // The signal is clicked and not toggled because setdata sets these buttons itself. setChecked
  // emits no clicked, so the handler, which calls setdata, does not call itself again.
  for (QRadioButton* r : {RBImFreien, RBImDachstuhl})
    connect(r, &QRadioButton::clicked, this, &TSaTypSiphonDlg::RGSpeicherAufstellungOrtClick);

  GBUmgebungSpeicher = NeueGruppe("GBUmgebungSpeicher", N_("Umgebungstemperatur Speicher"));
  auto* umgebung = new QGridLayout(GBUmgebungSpeicher);
  NTUmgebungSpeicherAugust =
      NEditZeile(*umgebung, {"NTUmgebungSpeicherAugust", N_("August:"), TFormelstring::Temperatur}, Einheiten2);
  NTumgebungSpeicherFebruar =
      NEditZeile(*umgebung, {"NTumgebungSpeicherFebruar", N_("Februar:"), TFormelstring::Temperatur}, Einheiten2);
  umgebung->setColumnStretch(3, 1);
  fuegeParameterHinzu(GBUmgebungSpeicher);

  auto* anlagen = new QWidget;
  auto* anlagenraster = new QGridLayout(anlagen);
  anlagenraster->setContentsMargins(0, 0, 0, 0);
  NanzahlderAnlagen = NEditZeile(
      *anlagenraster, {"NanzahlderAnlagen", N_("Anzahl der Anlagen"), TFormelstring::Pseudoeinheit, "1", "10"},
      Einheiten2);
  anlagenraster->setColumnStretch(3, 1);
  fuegeParameterHinzu(anlagen);
}

void TSaTypSiphonDlg::baueKollektoren() {
  TSKollektoren = Benannt(new QWidget, "TSKollektoren");
  auto* seite = new QVBoxLayout(TSKollektoren);

  auto* oben = new QHBoxLayout;
  auto* werte = new QGridLayout;
  nanzahl = NEditZeile(*werte,
                       {"nanzahl", N_("Anzahl der Kollektoren: "), TFormelstring::Pseudoeinheit, "0", "0", PositivStreng},
                       Einheiten2);
  lbruttofl = Benannt(new QLabel, "lbruttofl");
  lbezugsfl = Benannt(new QLabel, "lbezugsfl");
  werte->addWidget(NeuesLabel(N_("BruttoflaEche: ")), 1, 0);
  werte->addWidget(lbruttofl, 1, 1, 1, 2);
  werte->addWidget(NeuesLabel(N_("BezugsflaEche: ")), 2, 0);
  werte->addWidget(lbezugsfl, 2, 1, 1, 2);
  nazimut = NEditZeile(*werte, {"nazimut", N_("Azimutwinkel: "), TFormelstring::Grad, "-180", "180", JedesVorzeichen},
                       Einheiten2);
  nneigung = NEditZeile(*werte, {"nneigung", N_("Aufstellwinkel: "), TFormelstring::Grad, "0", "90"}, Einheiten2);
  oben->addLayout(werte);
  // The sketch is drawn from the block and not from the edit, so typing alone does not move it;
  // nazimutChange must store the value first. The azimuth goes in as stored, without the offset
  // for southern sites. Painting can happen before a system is bound, hence the test.
  PaintBox1 = new TSkizze("PaintBox1", [this](TZeichenflaeche& f, int32_t b, int32_t h) {
    if (Komponente() != nullptr) zeichneAusrichtung(f, b, h, parameter().Azimut);
  });
  PaintBox2 = new TSkizze("PaintBox2", [this](TZeichenflaeche& f, int32_t b, int32_t h) {
    if (Komponente() != nullptr) zeichneNeigungswinkel(f, b, h, parameter().Neigung);
  });
  oben->addWidget(PaintBox1, 0, Qt::AlignTop);
  oben->addWidget(PaintBox2, 0, Qt::AlignTop);
  oben->addStretch(1);
  seite->addLayout(oben);
  // The count reacts to each keystroke because it only refreshes two labels. Azimuth and tilt wait
  // for the end of the input, since their handlers write to the block and prepare the whole system
  // again.
  connect(nanzahl, &QLineEdit::textChanged, this, &TSaTypSiphonDlg::nanzahlChange);
  connect(nazimut, &QLineEdit::editingFinished, this, &TSaTypSiphonDlg::nazimutChange);
  connect(nneigung, &QLineEdit::editingFinished, this, &TSaTypSiphonDlg::nneigungChange);

  gbLaden1 = NeueGruppe("gbLaden1", N_("Kollektor"));
  auto* kollektorraster = new QGridLayout(gbLaden1);
  lhersteller1 = Benannt(new QLabel, "lhersteller1");
  ltyp1 = Benannt(new QLabel, "ltyp1");
  kollektorraster->addWidget(NeuesLabel(N_("Hersteller:")), 0, 0);
  kollektorraster->addWidget(lhersteller1, 0, 1);
  kollektorraster->addWidget(NeuesLabel(N_("Typ:")), 1, 0);
  kollektorraster->addWidget(ltyp1, 1, 1);
  btnauswaehlen1 = Benannt(new QPushButton(QtText(_("AuswaEhlen"))), "btnauswaehlen1");
  BtnParameter1 = Benannt(new QPushButton(QtText(_("Parameter"))), "BtnParameter1");
  kollektorraster->addWidget(btnauswaehlen1, 0, 2);
  kollektorraster->addWidget(BtnParameter1, 1, 2);
  kollektorraster->setColumnMinimumWidth(1, Labelbreite);
  kollektorraster->setColumnStretch(3, 1);
  seite->addWidget(gbLaden1);
  connect(btnauswaehlen1, &QPushButton::clicked, this, &TSaTypSiphonDlg::btnauswaehlen1Click);
  connect(BtnParameter1, &QPushButton::clicked, this, &TSaTypSiphonDlg::BtnParameter1Click);

  GroupBox1 = NeueGruppe("GroupBox1", N_("Verschattung"));
  auto* schattenraster = new QGridLayout(GroupBox1);
  lbezeichner3 = Benannt(new QLabel, "lbezeichner3");
  schattenraster->addWidget(NeuesLabel(N_("Bezeichnung:")), 0, 0);
  schattenraster->addWidget(lbezeichner3, 0, 1);
  BtnParameter3 = Benannt(new QPushButton(QtText(_("Parameter"))), "BtnParameter3");
  btnauswaehlen3 = Benannt(new QPushButton(QtText(_("AuswaEhlen"))), "btnauswaehlen3");
  schattenraster->addWidget(BtnParameter3, 0, 2);
  schattenraster->addWidget(btnauswaehlen3, 1, 2);
  schattenraster->setColumnMinimumWidth(1, Labelbreite);
  schattenraster->setColumnStretch(3, 1);
  seite->addWidget(GroupBox1);
  seite->addStretch(1);
  connect(btnauswaehlen3, &QPushButton::clicked, this, &TSaTypSiphonDlg::btnauswaehlen3Click);
  connect(BtnParameter3, &QPushButton::clicked, this, &TSaTypSiphonDlg::BtnParameter3Click);
  PageControl1->insertTab(1, TSKollektoren, QtText(_("Kollektoren")));
}

void TSaTypSiphonDlg::baueSpeicher() {
  TSSpeicher = Benannt(new QWidget, "TSSpeicher");
  auto* seite = new QVBoxLayout(TSSpeicher);
  auto* masse = new QGridLayout;
  NVolumen =
      NEditZeile(*masse, {"NVolumen", N_("Volumen:"), TFormelstring::Fluessigkeiten, "0.1", "10"}, Einheiten2);
  NVolumen->setToolTip(QtText(_("Volumen je Speicher")));
  // Label, edit and the text added behind it read as one formula: with 2 in the edit, the height
  // is 2 x the diameter. The added label goes into the row that NEditZeile has just appended, so
  // no other row may be put in between.
  NHdurchD = NEditZeile(*masse, {"NHdurchD", N_("HoEhe ="), TFormelstring::Pseudoeinheit, "0.1", "20"}, Einheiten2);
  // The proportion's unit column says what it is relative to.
  masse->addWidget(NeuesLabel(N_("x Durchmesser")), masse->rowCount() - 1, 2);
  Ndicke = NEditZeile(*masse, {"Ndicke", N_("StaErke der DaEmmung:"), TFormelstring::Laenge, "0.01", "1"}, Einheiten2);
  Nlambda =
      NEditZeile(*masse, {"Nlambda", N_("eff. WaErmeleitwert:"), TFormelstring::Verlust_pro_Meter, "0", "1"}, Einheiten2);
  masse->setColumnStretch(3, 1);
  seite->addLayout(masse);

  auto* stab = new QGridLayout;
  CBHeizstab = Benannt(new QCheckBox(QtText(_("elektrischer Heizstab"))), "CBHeizstab");
  stab->addWidget(CBHeizstab, 0, 0);
  // This edit is set up by hand instead of through NEditZeile because the check box takes the
  // place of the row's label. The unit label has to be handed over with SetALabEnht for the same
  // reason.
  nHStabLstgFest = Benannt(new TNEdit, "nHStabLstgFest");
  auto* leistungseinheit = new QLabel;
  nHStabLstgFest->SetAEinheiten(&Einheiten2);
  nHStabLstgFest->SetAFormelZeichen(TFormelstring::Leistung_elektrisch);
  nHStabLstgFest->SetAMinimum("0");
  nHStabLstgFest->SetAMaximum("100000");
  nHStabLstgFest->SetALabEnht(leistungseinheit);
  nHStabLstgFest->setFixedWidth(90);
  stab->addWidget(nHStabLstgFest, 0, 1);
  stab->addWidget(leistungseinheit, 0, 2);
  stab->setColumnStretch(3, 1);
  seite->addLayout(stab);
  // As with the radio buttons, clicked leaves out changes made by the program, so setdata calls
  // the handler itself after setting the box.
  connect(CBHeizstab, &QCheckBox::clicked, this, &TSaTypSiphonDlg::CBHeizstabClick);

  TJahresuhrGruppe uhr;
  gbBetriebszeiten = NeueJahresuhrGruppe("gbBetriebszeiten", N_("Betriebszeiten"), uhr);
  JahresUhr1 = uhr.Uhr;
  SBLupe = uhr.Lupe;
  seite->addWidget(gbBetriebszeiten);
  seite->addStretch(1);
  PageControl1->insertTab(2, TSSpeicher, QtText(_("Speicher")));
}

// The reference leads into the system's own block, so an assignment through it changes the system
// at once. Callers test Komponente() for nullptr first.
TSATypSiphondata& TSaTypSiphonDlg::parameter() const { return ParameterAls<TSATypSiphondata>(); }

// The loop lies two levels down, inside the component "kollektorfelder1". If either level is
// missing the result is nullptr, which kollektor() and verschattung() pass on.
TAbstractKomp* TSaTypSiphonDlg::kollektorkreis() const {
  TAbstractKomp* feld = unterkomponente("kollektorfelder1");
  return feld != nullptr ? feld->findeKomponente("kollektorkreise") : nullptr;
}

// The collector is searched for on each call and not kept in a field, because btnauswaehlen1Click
// can exchange it and a kept pointer would then be out of date.
TAbstractKomp* TSaTypSiphonDlg::kollektor() const {
  TAbstractKomp* kreis = kollektorkreis();
  return kreis != nullptr ? kreis->findeKomponente("kollektoren") : nullptr;
}

TAbstractKomp* TSaTypSiphonDlg::verschattung() const {
  TAbstractKomp* kreis = kollektorkreis();
  return kreis != nullptr ? kreis->findeKomponente("Verschattung") : nullptr;
}

// This is the reverse of the button settings in setdata. With neither button checked the result is
// the heating room, so a block holding some other value is stored as heating room by the next
// getdata.
uint8_t TSaTypSiphonDlg::aufstellung() const {
  if (RBImFreien->isChecked()) return AufstellungImFreien;
  if (RBImDachstuhl->isChecked()) return AufstellungDachstuhl;
  return AufstellungHeizraum;
}

// Without a component "Wetter" the values of a default-constructed TWetterDaten decide the
// hemisphere.
bool TSaTypSiphonDlg::nordhalbkugel() const {
  TWetterDaten wetter;
  if (TAbstractKomp* w = unterkomponente("Wetter")) w->getparams(&wetter);
  return NoerdlicheHalbkugel(wetter);
}

bool TSaTypSiphonDlg::herstelleranlage() const {
  return Komponente() != nullptr && IstHerstelleranlage(*Komponente()->getKennungPtr());
}

void TSaTypSiphonDlg::FormShow() {
  TStdanlageDlg::FormShow();
  if (Komponente() == nullptr) return;
  gbLaden2->setVisible(parameter().ZusatzheizungVorhanden != 0);
  // The areas are worked out from the number in the edit, so the edit must already be filled when
  // this is called.
  zeigeKollektor();
  zeigeVerschattung();
  sperreHerstellerfelder();
  PaintBox1->update();
  PaintBox2->update();
}

void TSaTypSiphonDlg::setdata() {
  TStdanlageDlg::setdata();
  if (Komponente() == nullptr) return;
  TSATypSiphondata& p = parameter();
  // The hemisphere has to be known before the azimuth edit is filled below. It is kept in m_nord
  // so that getdata and nazimutChange take off the offset for the same hemisphere that was used
  // for showing.
  m_nord = nordhalbkugel();
  // No item chosen stands for the heating room.
  auto* ortwahl = RBImFreien->group();
  // An exclusive button group does not let its checked button be unchecked. Without this switch a
  // change to the heating room would leave the former button checked, and getdata would store the
  // wrong installation.
  ortwahl->setExclusive(false);
  RBImFreien->setChecked(p.Aufstellung == AufstellungImFreien);
  RBImDachstuhl->setChecked(p.Aufstellung == AufstellungDachstuhl);
  ortwahl->setExclusive(true);
  setNeditData(*NTUmgebungSpeicherAugust, QUEL_FELDBEZUG(p.TAugust), 1, 0, 0);
  setNeditData(*NTumgebungSpeicherFebruar, QUEL_FELDBEZUG(p.TFebruar), 1, 0, 0);
  setNeditData(*NanzahlderAnlagen, QUEL_FELDBEZUG(p.AnzahlAnlagen), 1, 0, 0);
  setNeditData(*nanzahl, QUEL_FELDBEZUG(p.AnzahlKollektoren), 1, 0, 0);
  setNeditData(*nazimut, QUEL_FELDBEZUG(p.Azimut), GradProRad, anzeigeversatz(p.Azimut, m_nord), 0);
  setNeditData(*nneigung, QUEL_FELDBEZUG(p.Neigung), GradProRad, 0, 0);
  setNeditData(*NVolumen, QUEL_FELDBEZUG(p.Volumen), 1, 0, 0);
  setNeditData(*NHdurchD, QUEL_FELDBEZUG(p.HdurchD), 1, 0, 0);
  setNeditData(*Ndicke, QUEL_FELDBEZUG(p.Dicke), 1, 0, 0);
  setNeditData(*Nlambda, QUEL_FELDBEZUG(p.Lambda), 1, 0, 0);
  setNeditData(*nHStabLstgFest, QUEL_FELDBEZUG(p.HeizstabLeistung), 1, 0, 0);
  CBHeizstab->setChecked(p.Heizstab != 0);
  // The clock is given the address of the operating days inside the block; getdata has no matching
  // line for it.
  JahresUhr1->SetWerte(p.HeizstabBetriebstage.data());
  // Both calls read the buttons and the box rather than the block, so they have to follow the
  // lines that set them.
  zeigeAufstellung();
  CBHeizstabClick();
  UebersetzeEinheitenlabels(*this);
}

void TSaTypSiphonDlg::getdata() {
  TStdanlageDlg::getdata();
  if (Komponente() == nullptr) return;
  TSATypSiphondata& p = parameter();
  // Placed after the base's getdata, so the copy takes the value that TUmgebung has once that call
  // is done.
  p.TUmgebungDialog = p.TUmgebung;
  p.Aufstellung = aufstellung();
  getNeditData(*NTUmgebungSpeicherAugust, QUEL_FELDBEZUG(p.TAugust), 1, 0, 0);
  getNeditData(*NTumgebungSpeicherFebruar, QUEL_FELDBEZUG(p.TFebruar), 1, 0, 0);
  getNeditData(*NanzahlderAnlagen, QUEL_FELDBEZUG(p.AnzahlAnlagen), 1, 0, 0);
  getNeditData(*nanzahl, QUEL_FELDBEZUG(p.AnzahlKollektoren), 1, 0, 0);
  double gezeigt = 0;
  // The sign of the shown azimuth selects the offset, so the number has to be readable before
  // anything is stored. With unreadable text the block keeps its former azimuth.
  if (GueltigerWert(*nazimut, gezeigt))
    getNeditData(*nazimut, QUEL_FELDBEZUG(p.Azimut), GradProRad, speicherversatz(gezeigt, m_nord), 0);
  getNeditData(*nneigung, QUEL_FELDBEZUG(p.Neigung), GradProRad, 0, 0);
  getNeditData(*NVolumen, QUEL_FELDBEZUG(p.Volumen), 1, 0, 0);
  getNeditData(*NHdurchD, QUEL_FELDBEZUG(p.HdurchD), 1, 0, 0);
  getNeditData(*Ndicke, QUEL_FELDBEZUG(p.Dicke), 1, 0, 0);
  getNeditData(*Nlambda, QUEL_FELDBEZUG(p.Lambda), 1, 0, 0);
  getNeditData(*nHStabLstgFest, QUEL_FELDBEZUG(p.HeizstabLeistung), 1, 0, 0);
  // The box shows only on or off: a stored byte it shows unchanged stays.
  if ((p.Heizstab != 0) != CBHeizstab->isChecked()) p.Heizstab = CBHeizstab->isChecked() ? 1 : 0;
}

// Either the August and February temperatures or the base's single ambient temperature is visible,
// not both: outdoors and in the roof space the pair applies, in the heating room the single value.
void TSaTypSiphonDlg::zeigeAufstellung() {
  const bool heizraum = aufstellung() == AufstellungHeizraum;
  GBUmgebungSpeicher->setVisible(!heizraum);
  ZeigeNEdit(*numgebungstemphzg, heizraum);
}

// Without a collector an empty identification is used, so both labels are set from its default
// texts instead of keeping those of an earlier collector. If the count cannot be read, the area
// labels keep their last values.
void TSaTypSiphonDlg::zeigeKollektor() {
  TAbstractKomp* k = kollektor();
  const TKomponentenKennung kennung = k != nullptr ? *k->getKennungPtr() : TKomponentenKennung{};
  lhersteller1->setText(QtText(Uebersetze(kennung.Hersteller.str())));
  ltyp1->setText(QtText(KuerzePfad(Uebersetze(kennung.Typ.str()), Typlaenge, true)));
  double anzahl = 0;
  if (GueltigerWert(*nanzahl, anzahl)) zeigeFlaechen(anzahl);
}

// The dimensions are those of one collector: with 3 collectors of 2.5 m² gross area the label
// shows 7.5 m². The count is passed in and not read from the block, because while typing the edit
// is ahead of the block.
void TSaTypSiphonDlg::zeigeFlaechen(double anzahl) {
  TKollektorabmessungen a;
  if (TAbstractKomp* k = kollektor()) k->getparams(&a);
  lbruttofl->setText(QtText(WertMitEinheit("F", -1, anzahl * a.Bruttoflaeche)));
  lbezugsfl->setText(QtText(WertMitEinheit("F", -1, anzahl * a.Bezugsflaeche)));
}

void TSaTypSiphonDlg::zeigeVerschattung() {
  TAbstractKomp* v = verschattung();
  lbezeichner3->setText(v != nullptr ? QtText(Uebersetze(v->getKennungPtr()->Name.str())) : QString());
}

// Edits of azimuth and tilt have already reached the collector loop by the time of a cancel. The
// base's part therefore has to come first; in the reverse order the loop would be prepared with
// the cancelled orientation.
void TSaTypSiphonDlg::BtnAbbruchClick() {
  TStdanlageDlg::BtnAbbruchClick();
  rechneVoraus();
}

// `bereit` only serves the call's parameter list; its value afterwards is not looked at. Without a
// bound system nothing happens.
void TSaTypSiphonDlg::rechneVoraus() {
  bool bereit = true;
  if (Komponente() != nullptr) Komponente()->vorausrechne(nullptr, bereit, nullptr);
}

// Azimuth, tilt and shading stay open for a manufacturer's system, as they belong to the site. The
// rod's power depends on the lock and on its check box together, so it is left to CBHeizstabClick.
void TSaTypSiphonDlg::sperreHerstellerfelder() {
  const bool frei = !herstelleranlage();
  btnauswaehlen1->setEnabled(frei);
  for (TNEdit* e : {NVolumen, NHdurchD, Ndicke, Nlambda, nanzahl}) AktiviereNEdit(*e, frei);
  CBHeizstabClick();
}

// getdata has to run first: it stores the new installation and whatever else has been typed.
// setdata alone would refill the edits from the old block and set the buttons back. Its second
// half then switches the temperature fields.
void TSaTypSiphonDlg::RGSpeicherAufstellungOrtClick() {
  getdata();
  setdata();
}

// With the box checked in a manufacturer's system the power stays locked while the operating days
// can be edited. With the box unchecked both are disabled.
void TSaTypSiphonDlg::CBHeizstabClick() {
  const bool an = CBHeizstab->isChecked();
  AktiviereNEdit(*nHStabLstgFest, an && !herstelleranlage());
  JahresUhr1->setEnabled(an);
  SBLupe->setEnabled(an);
}

// Nothing is stored here; the count reaches the block through getdata. An emptied edit, unreadable
// text or a 0 on the way to another number leaves the last areas standing.
void TSaTypSiphonDlg::nanzahlChange() {
  double anzahl = 0;
  if (Komponente() != nullptr && GueltigerWert(*nanzahl, anzahl) && anzahl > 0) zeigeFlaechen(anzahl);
}

// Stores this one value without a full getdata, so other unfinished edits are left alone. Storing
// comes before the repaint and the preparation because both work from the block.
void TSaTypSiphonDlg::nazimutChange() {
  double gezeigt = 0;
  if (Komponente() == nullptr || !GueltigerWert(*nazimut, gezeigt)) return;
  getNeditData(*nazimut, QUEL_FELDBEZUG(parameter().Azimut), GradProRad, speicherversatz(gezeigt, m_nord), 0);
  PaintBox1->update();
  rechneVoraus();
}

void TSaTypSiphonDlg::nneigungChange() {
  double gezeigt = 0;
  if (Komponente() == nullptr || !GueltigerWert(*nneigung, gezeigt)) return;
  // The tilt needs no offset, since it means the same in both hemispheres.
  getNeditData(*nneigung, QUEL_FELDBEZUG(parameter().Neigung), GradProRad, 0, 0);
  PaintBox2->update();
  rechneVoraus();
}

void TSaTypSiphonDlg::btnauswaehlen1Click() {
  TAbstractKomp* kreis = kollektorkreis();
  TAbstractKomp* k = kollektor();
  if (kreis == nullptr || k == nullptr) return;
  TAbstractKomp* neu = k->waehleAusDatenbank(Komponente(), ModusDatenbankwahl);
  // No component returned means that nothing was chosen; the present collector stays and no change
  // is marked.
  if (neu == nullptr) return;
  try {
    kreis->ersetzeKomponente(k, neu);
  } catch (const QuelException& fehler) {
    // When the exchange fails the new collector has no place in the loop, so it is released here.
    // The flags below stay untouched and the dialog goes on with the old one.
    GibKomponenteFrei(neu);
    MeldungsDialog(fehler.what(), mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  m_parameterGeaendert = m_kennungGeaendert = true;
  // `k` is not used after the exchange; the labels look the collector up again.
  zeigeKollektor();
  rechneVoraus();
}

void TSaTypSiphonDlg::BtnParameter1Click() {
  TAbstractKomp* k = kollektor();
  if (k == nullptr) return;
  // A manufacturer's collector is not to be swapped from its own dialog:
  // without its library status the dialog offers no replacement.
  const bool gesperrt = herstelleranlage();
  // The status is kept to be put back after the dialog. With a status of 2, it is 0 while the
  // dialog is open and 2 again afterwards; had the dialog set it to 1, the 1 would stay.
  const uint8_t status = k->getKennungPtr()->Bibliotheksstatus;
  if (gesperrt) k->getKennungPtr()->Bibliotheksstatus = 0;
  zeigeKomponentendialog(k);
  // What the dialog marked as the user's stays so.
  if (gesperrt && k != nullptr && k->getKennungPtr()->Bibliotheksstatus == 0) k->getKennungPtr()->Bibliotheksstatus = status;
  zeigeKollektor();
}

void TSaTypSiphonDlg::btnauswaehlen3Click() {
  TAbstractKomp* v = verschattung();
  if (v == nullptr) return;
  const std::string datei = WaehleKomponentendatei(*v->getKennungPtr(), UnterOrdner().VerschattungOrdner);
  // An empty file name means no choice, so the shading stays as it is.
  if (datei.empty()) return;
  ladeKomponente(datei, v);
  zeigeVerschattung();
  rechneVoraus();
}

void TSaTypSiphonDlg::BtnParameter3Click() {
  TAbstractKomp* v = verschattung();
  if (v == nullptr) return;
  zeigeKomponentendialog(v);
  // The name may have been edited in the shading's own dialog, so the label is read again.
  zeigeVerschattung();
}

void ZeigeSaTypSiphonDlg(TAbstractKomp& anlage, int32_t& code, void*) {
  // Tested before the dialog is constructed; if no window is possible, `code` goes back as this
  // call leaves it.
  if (!FensterMoeglich(code)) return;
  TSaTypSiphonDlg dialog;
  // Binding comes before initAnsicht because much of the view, such as the fields in setdata, is
  // skipped while no component is bound.
  BindeDialog(dialog, anlage, code);
  dialog.initAnsicht(true);
  code = ZeigeModal(dialog);
}
