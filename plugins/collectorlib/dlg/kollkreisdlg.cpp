/*
 * Builds and runs the dialog for a collector circuit, with pages for parameters, mounting and
 * piping, and writes the edits back into the circuit's parameter record. setdata copies the record
 * into the edits, getdata copies it back, and ZeigeJahreswerte recalculates the circuit and shows
 * its areas and yearly irradiation. Handlers for a changed input store it and then have the
 * results shown again. The circuit has to be bound before data is shown, because kreis() throws
 * without it; handlers that can fire earlier test Komponente() first. The m_gefuellt flag keeps
 * handlers from storing edits that are only half filled.
 */
#include "plugins/collectorlib/dlg/kollkreisdlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <span>
#include <tuple>
#include <stdexcept>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladedialog.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/einheitenlabels.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/dlg/skizze.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/dlg/dlgbruttowaermeertraege.h"
#include "plugins/collectorlib/dlg/kollkreiswerte.h"
#include "plugins/collectorlib/kollektorklassen.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/collectorlib/dach/mindestabstand.h"
#include "plugins/collectorlib/dlg/dlgmindestabstand.h"
#include "plugins/collectorlib/dlg/frmindestabstand.h"

namespace {

constexpr double pi = std::numbers::pi;
// The parameter record holds azimuth and tilt in radians while the edits show degrees. A stored
// tilt of 0.5236 times this factor (57.2958) is shown as 30.
constexpr double GradProRad = 180.0 / pi;

// The temperature differences of the gross yield table [K].
const TDeltaTm YieldDeltaTm = {10, 20, 30, 40, 50, 60, 80, 100, 120, 150};

// The collector classes whose head the gross yields read; the part of it
// they read [bytes].
constexpr const char* KollektorklassenMitKopf[] = {ZeileFlachKollektor.Klassenname, ZeileAbsorberMatte.Klassenname,
                                                   ZeileRoehrenKollektor.Klassenname};
constexpr size_t KopfFuerErtraege = 56;

// Width of the labels of the collector's identity [pixels].
constexpr int KennungsBreite = 258;

// The tooltip is set to an empty string when no hint is needed, so the full text of an earlier
// collector does not stay behind on the label.
void setzeKennungslabel(QLabel& label, const std::string& text) {
  label.setText(QtText(text));
  label.setToolTip(BrauchtHinweis(text) ? QtText(text) : QString());
}

}  // namespace

// Creates the widgets of all pages and connects them while no circuit is bound yet, so nothing
// here may call kreis() or parameter(). The base dialog's Edit1 and Label2 are not used and are
// hidden.
TKollkreisdlg::TKollkreisdlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TKollkreisdlg"));
  setWindowTitle(QStringLiteral("Kollkreisdlg"));
  Edit1->hide();
  Label2->hide();
  // Rows built through this helper share Einheiten2, so their edits all convert with the same
  // units table.
  const auto nedit = [this](QGridLayout& raster, const TNEditZeile& zeile) {
    return NEditZeile(raster, zeile, Einheiten2);
  };
  constexpr TWertebereich positiv{TWertebereichArt::positiv};
  constexpr TWertebereich positivStreng{TWertebereichArt::positiv, TWertebereichArt::strengePruefung};
  constexpr TWertebereich nullStreng{TWertebereichArt::positiv, TWertebereichArt::zero,
                                     TWertebereichArt::strengePruefung};
  // The azimuth runs from -180 to 180, so it needs negative values and zero besides the positive
  // ones.
  constexpr TWertebereich jedesVorzeichen{TWertebereichArt::positiv, TWertebereichArt::negativ, TWertebereichArt::zero};

  // Page "Parameter".
  auto* anzahlraster = new QGridLayout;
  nanzahl = nedit(*anzahlraster,
                  {"nanzahl", N_("Anzahl der Kollektoren: "), TFormelstring::Pseudoeinheit, "0", "0", positivStreng});
  lbruttofl = Benannt(new QLabel, "lbruttofl");
  lbezugsfl = Benannt(new QLabel, "lbezugsfl");
  anzahlraster->addWidget(NeuesLabel(N_("BruttoflaEche: ")), 1, 0);
  anzahlraster->addWidget(lbruttofl, 1, 1, 1, 2);
  anzahlraster->addWidget(NeuesLabel(N_("BezugsflaEche: ")), 2, 0);
  anzahlraster->addWidget(lbezugsfl, 2, 1, 1, 2);
  anzahlraster->setColumnStretch(3, 1);
  auto* anzahl = new QWidget;
  anzahl->setLayout(anzahlraster);
  fuegeParameterHinzu(anzahl);
  // textChanged fires with each keystroke and also when the program sets the text, so the two area
  // labels follow at once. The yearly values wait until the edit is left.
  connect(nanzahl, &QLineEdit::textChanged, this, &TKollkreisdlg::nanzahlChange);

  gbLaden1 = NeueGruppe("gbLaden1", N_("Kollektor"));
  auto* kollektorraster = new QGridLayout(gbLaden1);
  lhersteller1 = Benannt(new QLabel, "lhersteller1");
  ltyp1 = Benannt(new QLabel, "ltyp1");
  lbezeichner1 = Benannt(new QLabel, "lbezeichner1");
  int zeile = 0;
  for (auto [beschriftung, label] : {std::pair{N_("Hersteller:"), lhersteller1}, std::pair{N_("Typ:"), ltyp1},
                                     std::pair{N_("Bezeichnung:"), lbezeichner1}}) {
    label->setFixedWidth(KennungsBreite);
    kollektorraster->addWidget(NeuesLabel(beschriftung), zeile, 0);
    kollektorraster->addWidget(label, zeile++, 1);
  }
  lkennwerte1 = Benannt(NeuesLabel(N_("Kennwerte gemaEsZ Bibliothek")), "lkennwerte1");
  lkennwerte1->hide();
  kollektorraster->addWidget(lkennwerte1, zeile, 0, 1, 2);
  btnauswaehlen1 = Benannt(new QPushButton(QtText(_("AuswaEhlen"))), "btnauswaehlen1");
  BtnParameter1 = Benannt(new QPushButton(QtText(_("Parameter"))), "BtnParameter1");
  kollektorraster->addWidget(btnauswaehlen1, 0, 2);
  kollektorraster->addWidget(BtnParameter1, 1, 2);
  kollektorraster->setColumnStretch(1, 1);
  connect(btnauswaehlen1, &QPushButton::clicked, this, &TKollkreisdlg::btnauswaehlen1Click);
  connect(BtnParameter1, &QPushButton::clicked, this, &TKollkreisdlg::BtnParameter1Click);
  fuegeParameterHinzu(gbLaden1);

  gbLaden2 = NeueGruppe("gbLaden2", N_("Verschattung"));
  auto* schattenraster = new QGridLayout(gbLaden2);
  lbezeichner2 = Benannt(new QLabel, "lbezeichner2");
  cbverschattung = Benannt(new QCheckBox(gbLaden2), "cbverschattung");  // in no layout: the group frees it
  cbverschattung->hide();
  btnauswaehlen2 = Benannt(new QPushButton(QtText(_("AuswaEhlen"))), "btnauswaehlen2");
  BtnParameter2 = Benannt(new QPushButton(QtText(_("Parameter"))), "BtnParameter2");
  schattenraster->addWidget(NeuesLabel(N_("Bezeichnung:")), 0, 0);
  schattenraster->addWidget(lbezeichner2, 0, 1);
  schattenraster->addWidget(btnauswaehlen2, 0, 2);
  schattenraster->addWidget(BtnParameter2, 1, 2);
  schattenraster->setColumnStretch(1, 1);
  connect(btnauswaehlen2, &QPushButton::clicked, this, &TKollkreisdlg::btnauswaehlen2Click);
  connect(BtnParameter2, &QPushButton::clicked, this, &TKollkreisdlg::BtnParameter2Click);
  fuegeParameterHinzu(gbLaden2);

  // Page "Aufstellung".
  TSAufstellung = Benannt(new QWidget, "TSAufstellung");
  auto* aufstellung = new QGridLayout(TSAufstellung);
  auto* winkelraster = new QGridLayout;
  nausrichtung = nedit(*winkelraster, {"nausrichtung", N_("Ausrichtung: "), TFormelstring::Grad, "0", "360", nullStreng});
  nazimut = nedit(*winkelraster, {"nazimut", N_("Azimutwinkel: "), TFormelstring::Grad, "-180", "180", jedesVorzeichen});
  // The azimuth is derived from the orientation: nausrichtungChange computes it and writes it
  // here. Typing into it would let the two edits contradict each other.
  nazimut->setReadOnly(true);
  nneigung = nedit(*winkelraster, {"nneigung", N_("Aufstellwinkel: "), TFormelstring::Grad, "0", "90", StandardWertebereich});
  aufstellung->addLayout(winkelraster, 0, 0);
  auto* skizzen = new QHBoxLayout;
  // The sketch reads the azimuth at paint time, so an update() after a parameter change is enough
  // to redraw it. The null check matters because parameter() throws when a paint comes before a
  // circuit is bound.
  PaintBox1 = new TSkizze("PaintBox1", [this](TZeichenflaeche& f, int32_t b, int32_t h) {
    if (Komponente() != nullptr) zeichneAusrichtung(f, b, h, parameter().Azimut);
  });
  PaintBox2 = new TSkizze("PaintBox2", [this](TZeichenflaeche& f, int32_t b, int32_t h) {
    if (Komponente() != nullptr) zeichneNeigungswinkel(f, b, h, parameter().Aufstellwinkel);
  });
  skizzen->addWidget(PaintBox1);
  skizzen->addWidget(PaintBox2);
  skizzen->addStretch(1);
  aufstellung->addLayout(skizzen, 0, 1);

  GBRoehren = NeueGruppe("GBRoehren", N_("Orientierung der RoEhren"));
  GBRoehren->setToolTip(QtText(_("Bei stark geneigter AufstellflaEche stehen die RoEhren bei senkrechter Auftstellung "
                                 "\"laEngs\", bei horizontaler Aufstellung \"quer\".")));
  auto* roehren = new QHBoxLayout(GBRoehren);
  auto* roehrenpaar = new QButtonGroup(this);
  RB_laengs = NeuerRadioknopf("RB_laengs", N_("laEngs"), *roehrenpaar);
  RB_quer = NeuerRadioknopf("RB_quer", N_("quer"), *roehrenpaar);
  Image2 = Benannt(new QLabel, "Image2");
  auto* knoepfe = new QVBoxLayout;
  knoepfe->addWidget(RB_laengs);
  knoepfe->addWidget(RB_quer);
  roehren->addLayout(knoepfe);
  roehren->addWidget(Image2);
  roehren->addStretch(1);
  // Both buttons share one handler. It reads the state of RB_laengs and does not need to know
  // which of the two was clicked.
  connect(RB_laengs, &QRadioButton::clicked, this, &TKollkreisdlg::RB_querClick);
  connect(RB_quer, &QRadioButton::clicked, this, &TKollkreisdlg::RB_querClick);
  aufstellung->addWidget(GBRoehren, 1, 0);

  auto* abstandzeile = new QHBoxLayout;
  LbMindestabstand = Benannt(NeuesLabel(N_("Mindestabstand  der aufgestaEnderten Kollektorreihen")), "LbMindestabstand");
  BtnMindestabstand = Benannt(new QPushButton(QtText(_("Berechnung"))), "BtnMindestabstand");
  abstandzeile->addWidget(LbMindestabstand);
  abstandzeile->addWidget(BtnMindestabstand);
  connect(BtnMindestabstand, &QPushButton::clicked, this, &TKollkreisdlg::BtnMindestabstandClick);
  // textEdited fires for typing only, not when the program sets the text, so filling the edit in
  // setdata does not start a recalculation.
  connect(nneigung, &QLineEdit::textEdited, this, &TKollkreisdlg::nneigungChange);
  aufstellung->addLayout(abstandzeile, 1, 1);
  AdvGroupBoxPictavo = NeueGruppe("AdvGroupBoxPictavo", "Pictavo");
  AdvGroupBoxPictavo->hide();
  aufstellung->addWidget(AdvGroupBoxPictavo, 2, 1);

  auto* einstrahlung = NeueGruppe("GBEinstrahlung", N_("jaEhrliche Einstrahlung auf die KollektorflaEche"));
  auto* werte = new QGridLayout(einstrahlung);
  werte->addWidget(NeuesLabel(N_("spezifisch")), 0, 1, Qt::AlignRight);
  werte->addWidget(NeuesLabel(N_("absolut")), 0, 2, Qt::AlignRight);
  // Adds one row with caption, specific value and absolute value, and returns the two labels in
  // that order. The std::tie calls below rely on it: swapping the pair would put specific sums
  // into the absolute column.
  const auto wertzeile = [&](int z, const char* beschriftung, const char* spezifisch, const char* absolut) {
    werte->addWidget(NeuesLabel(beschriftung), z, 0);
    auto* s = Benannt(new QLabel, spezifisch);
    auto* a = Benannt(new QLabel, absolut);
    s->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    a->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    werte->addWidget(s, z, 1);
    werte->addWidget(a, z, 2);
    return std::pair{s, a};
  };
  std::tie(LQ_mm, LQ_Bez) = wertzeile(1, N_("ohne Verschattung"), "LQ_mm", "LQ_Bez");
  std::tie(LQV_mm, LQV_Bez) = wertzeile(2, N_("mit Verschattung"), "LQV_mm", "LQV_Bez");
  std::tie(LQA_mm, LQA_Bez) = wertzeile(3, N_("abzuEgl. opt. Verluste"), "LQA_mm", "LQA_Bez");
  werte->setColumnStretch(1, 1);
  werte->setColumnStretch(2, 1);
  aufstellung->addWidget(einstrahlung, 3, 0, 1, 2);
  BtnBruttoWaermeertraege = Benannt(new QPushButton(QtText(_("BruttowaErmeertraEge"))), "BtnBruttoWaermeertraege");
  connect(BtnBruttoWaermeertraege, &QPushButton::clicked, this, &TKollkreisdlg::OnClickBruttoWaermeertraege);
  aufstellung->addWidget(BtnBruttoWaermeertraege, 4, 0, Qt::AlignLeft);
  aufstellung->setRowStretch(5, 1);
  aufstellung->setColumnStretch(1, 1);
  PageControl1->insertTab(1, TSAufstellung, QtText(_("Aufstellung")));

  // Page "Verrohrung".
  TSVerrohrung = Benannt(new QWidget, "TSVerrohrung");
  auto* verrohrung = new QVBoxLayout(TSVerrohrung);
  auto* laengen = NeueGruppe("GBLaengen", N_("einfache LaEnge: "));
  auto* laengenraster = new QGridLayout(laengen);
  nlinnen = nedit(*laengenraster, {"nlinnen", N_("im GebaEude: "), TFormelstring::Laenge});
  nlaussen = nedit(*laengenraster, {"nlaussen", N_("auSZerhalb: "), TFormelstring::Laenge});
  nlzwischen = nedit(*laengenraster, {"nlzwischen", N_("zwischen den Kollektoren: "), TFormelstring::Laenge});
  laengenraster->addWidget(NeuesLabel(N_("/ Kollektor")), 2, 3);
  // Each conductivity beside the length of its part.
  const auto lambdaEdit = [&](int z, const char* name) {
    // The helper needs a grid to put its row into, so a temporary one takes it, and caption, edit
    // and unit are then moved to columns 4 to 6 of the real grid. Destroying a layout does not
    // delete the widgets in it, so the edit outlives this scope.
    QGridLayout ablage;
    TNEdit* e = nedit(ablage, {name, N_("WaErmeleitzahl der DaEmmung: "), TFormelstring::Verlust_pro_Meter});
    laengenraster->addWidget(e->ALabTxt(), z, 4);
    laengenraster->addWidget(e, z, 5);
    laengenraster->addWidget(e->ALabEnht(), z, 6);
    return e;
  };
  nlambdainnen = lambdaEdit(0, "nlambdainnen");
  nlambdaaussen = lambdaEdit(1, "nlambdaaussen");
  nlambdazwischen = lambdaEdit(2, "nlambdazwischen");
  laengenraster->setColumnStretch(7, 1);
  verrohrung->addWidget(laengen);

  auto* nennweite = NeueGruppe("GBNennweite", N_("Nennweite"));
  auto* nennraster = new QGridLayout(nennweite);
  // "fest" and "spezifisch" in the first row of the grid.
  const auto festOderSpezifisch = [this](QGridLayout& raster, const char* fest, const char* spezifisch) {
    // Each pair gets its own button group. The choice for the diameter and the choice for the
    // insulation therefore stay independent of each other.
    auto* paar = new QButtonGroup(this);
    auto knoepfe = std::pair{NeuerRadioknopf(fest, N_("fest"), *paar), NeuerRadioknopf(spezifisch, N_("spezifisch"), *paar)};
    raster.addWidget(knoepfe.first, 0, 0);
    raster.addWidget(knoepfe.second, 0, 1);
    return knoepfe;
  };
  std::tie(rbfest1, rbspezifisch1) = festOderSpezifisch(*nennraster, "rbfest1", "rbspezifisch1");
  ndurchmesser = nedit(*nennraster, {"ndurchmesser", N_("Sammel- leitung:"), TFormelstring::Laenge});
  ndurchmesserzwischen = nedit(*nennraster, {"ndurchmesserzwischen", N_("zwischen den Kollektoren: "), TFormelstring::Laenge});
  nVpunkt = nedit(*nennraster, {"nVpunkt", N_("berechnet aus FlieSZgeschwindigkeit: "), TFormelstring::Speed, "0", "0", positiv});
  // The velocity with three decimals, as sizing needs it (0.393 m/s, not 0.39).
  nVpunkt->SetOnCalculate(
      [](double wert, const std::string&, std::string& zahl, std::string&, double& faktor, double& offset) {
        // The displayed number is the base value less the offset, divided by the unit factor. With
        // a factor of 0 the division is impossible and the text stays as it was passed in.
        if (faktor != 0) zahl = ZahlFest((wert - offset) / faktor, 3, Zahlenformat().Dezimaltrenner);
      });
  nennraster->setColumnStretch(3, 1);
  verrohrung->addWidget(nennweite);
  connect(rbfest1, &QRadioButton::clicked, this, &TKollkreisdlg::rbfest1Click);
  connect(rbspezifisch1, &QRadioButton::clicked, this, &TKollkreisdlg::rbspezifisch1Click);
  connect(nVpunkt, &QLineEdit::editingFinished, this, &TKollkreisdlg::nVpunktExit);
  connect(ndurchmesser, &QLineEdit::editingFinished, this, &TKollkreisdlg::ndurchmesserExit);

  auto* daemmung = NeueGruppe("GBDaemmung", N_("Dicke der WaErmedaEmmung"));
  auto* daemmraster = new QGridLayout(daemmung);
  std::tie(rbfest2, rbspezifisch2) = festOderSpezifisch(*daemmraster, "rbfest2", "rbspezifisch2");
  ndinnen = nedit(*daemmraster, {"ndinnen", N_("im GebaEude: "), TFormelstring::Laenge});
  ndaussen = nedit(*daemmraster, {"ndaussen", N_("auSZerhalb: "), TFormelstring::Laenge});
  ndzwischen = nedit(*daemmraster, {"ndzwischen", N_("zwischen den Kollektoren: "), TFormelstring::Laenge});
  ndaemmungproz = nedit(*daemmraster, {"ndaemmungproz", N_("des jeweiligen  Nenndurchmessers"), TFormelstring::Prozent});
  daemmraster->setColumnStretch(3, 1);
  verrohrung->addWidget(daemmung);
  verrohrung->addStretch(1);
  connect(rbfest2, &QRadioButton::clicked, this, &TKollkreisdlg::rbfest2Click);
  connect(rbspezifisch2, &QRadioButton::clicked, this, &TKollkreisdlg::rbspezifisch2Click);
  connect(ndinnen, &QLineEdit::editingFinished, this, &TKollkreisdlg::ndinnenExit);
  connect(ndaemmungproz, &QLineEdit::editingFinished, this, &TKollkreisdlg::ndaemmungprozExit);
  PageControl1->insertTab(2, TSVerrohrung, QtText(_("Verrohrung")));

  connect(nausrichtung, &QLineEdit::editingFinished, this, &TKollkreisdlg::nausrichtungChange);
  // Number and tilt take effect when their edit is left (the azimuth
  // follows the orientation).
  for (TNEdit* e : {nanzahl, nneigung})
    connect(e, &QLineEdit::editingFinished, this, [this, e] { Jahreswerteberechnen(e); });
  connect(PageControl1, &QTabWidget::currentChanged, this, &TKollkreisdlg::PageControl1Change);

  BtnSchliessen->hide();
  Btnspeichern->hide();
  erzeugePictavo();
  FormCreate();

  // The row distance object has to exist before setdata runs, since fuelleMindestabstand
  // dereferences it without a check. It starts with default data, and the values of the circuit
  // are filled in later.
  m_mindestabstand = std::make_unique<TMindestabstandObj>(nullptr);
  m_mindestabstand->InitDaten();
  m_mindestabstand->SetzeVorgaben();
}

TKollkreisdlg::~TKollkreisdlg() = default;

// The cast gives null both for a missing component and for one of another class, so either case
// ends in the exception. Callers may use the reference without a check.
TKollkreis& TKollkreisdlg::kreis() const {
  auto* k = dynamic_cast<TKollkreis*>(Komponente());
  if (k == nullptr) throw std::logic_error("TKollkreisdlg: die Komponente ist kein Kollektorkreis");
  return *k;
}

TKollkreisParameter& TKollkreisdlg::parameter() const { return kreis().Parameter(); }

// The flow is asked from the circuit at each call and not kept in the dialog. nVpunktExit and
// ndurchmesserExit need it to convert between velocity and pipe diameter.
double TKollkreisdlg::volumenstrom() const {
  TKollkreisJahreswerte werte;
  kreis().getparams(&werte);
  return werte.Volumenstrom1;
}

// The collector's identity must be fetched before setdata runs: setdata shows it through
// ZeigeJahreswerte and zeigeKollektor but does not load it itself. Without a component only the
// base class's part is done.
void TKollkreisdlg::FormShow() {
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  if (TAbstractKomp* k = kreis().Kollektor()) m_kollektorKennung = *k->getKennungPtr();
  if (TAbstractKomp* v = kreis().Verschattung()) m_verschattungKennung = *v->getKennungPtr();
  TParameterDlggross::FormShow();
  PageControl1->setCurrentIndex(0);
  BtnBruttoWaermeertraege->setVisible(Pfade().BruttowaermeertraegeSichtbar);
  // The button colour of the palette marks the azimuth as an edit that cannot be typed into.
  nazimut->setStyleSheet(QStringLiteral("background-color: palette(button);"));
  zeigePictavo();
}

// Fills the edits from the circuit's parameters, then derives the dependent pipe values and shows
// the results. m_gefuellt is false during the filling, so handlers that check it do not write
// half-filled edits back to the record.
void TKollkreisdlg::setdata() {
  TKollkreisParameter& p = parameter();
  m_gefuellt = false;
  TKollkreisJahreswerte standort;
  kreis().getparams(&standort);
  // The hemisphere decides how the azimuth is shown and stored and which date the row distance
  // uses. A latitude of exactly 0 counts as north; without a site the flag is false and the
  // southern rules apply.
  m_nord = standort.Standort != nullptr && standort.Standort->Breitengrad >= 0.0;
  m_abmessungen = TKollektorabmessungen{};
  // The dimensions are loaded before the number edit is filled, because filling it can trigger
  // nanzahlChange, which multiplies them for the area labels.
  if (TAbstractKomp* k = kreis().Kollektor()) k->getparams(&m_abmessungen);
  m_roehrenwahl = m_abmessungen.Flach == 0;

  setNeditData(*nanzahl, QUEL_FELDBEZUG(p.Anzahl), 1, 0, 0);
  // The orientation is no parameter of its own. It is computed from the stored azimuth for
  // display, and getdata does not read it back; only the azimuth is stored.
  double ausrichtung = AzimutZuAusrichtung(p.Azimut);
  setNeditData(*nausrichtung, QUEL_FELDBEZUG(ausrichtung), 1, 0, 0);
  setNeditData(*nazimut, QUEL_FELDBEZUG(p.Azimut), GradProRad, AzimutAnzeigeversatz(p.Azimut, m_nord), 0);
  setNeditData(*nneigung, QUEL_FELDBEZUG(p.Aufstellwinkel), GradProRad, 0, 0);
  setNeditData(*nlinnen, QUEL_FELDBEZUG(p.RohrlaengeInnen), 1, 0, 0);
  setNeditData(*nlaussen, QUEL_FELDBEZUG(p.RohrlaengeAussen), 1, 0, 0);
  setNeditData(*nlzwischen, QUEL_FELDBEZUG(p.LZwischen), 1, 0, 0);
  setNeditData(*nlambdainnen, QUEL_FELDBEZUG(p.LambdaInnen), 1, 0, 0);
  setNeditData(*nlambdaaussen, QUEL_FELDBEZUG(p.LambdaAussen), 1, 0, 0);
  setNeditData(*nlambdazwischen, QUEL_FELDBEZUG(p.LambdaZwischen), 1, 0, 0);
  setNeditData(*ndurchmesser, QUEL_FELDBEZUG(p.DRohr), 1, 0, 0);
  setNeditData(*ndurchmesserzwischen, QUEL_FELDBEZUG(p.DZwischen), 1, 0, 0);
  setNeditData(*nVpunkt, QUEL_FELDBEZUG(p.Fliessgeschwindigkeit), 1, 0, 0);
  setNeditData(*ndinnen, QUEL_FELDBEZUG(p.DaemmungInnen), 1, 0, 0);
  setNeditData(*ndaussen, QUEL_FELDBEZUG(p.DaemmungAussen), 1, 0, 0);
  setNeditData(*ndzwischen, QUEL_FELDBEZUG(p.DaemmungZwischen), 1, 0, 0);
  setNeditData(*ndaemmungproz, QUEL_FELDBEZUG(p.DaemmungAnteil), 1, 0, 0);

  // From here on the handlers may store. Setting a radio button by program does not emit clicked,
  // so the click handlers do not run and their work is done explicitly below.
  m_gefuellt = true;
  (p.Roehrenkollektor == 0 || p.RoehrenLaengs != 0 ? RB_laengs : RB_quer)->setChecked(true);
  (p.DurchmesserFest ? rbfest1 : rbspezifisch1)->setChecked(true);
  (p.DaemmungFest ? rbfest2 : rbspezifisch2)->setChecked(true);
  // The radio buttons must be set before these calls. The exit handlers can call getdata, which
  // reads the buttons back into the record and would otherwise store the wrong modes. Each handler
  // returns at once unless its own mode is chosen, so with a fixed diameter the velocity is
  // derived, and with a specific one the diameters are.
  aktiviereRohrfelder();
  ndinnenExit();
  ndurchmesserExit();
  ndaemmungprozExit();
  nVpunktExit();
  p.RoehrenLaengs = RB_laengs->isChecked() ? 1 : 0;
  // The flag follows the collector actually present, not the stored value, which may come from a
  // collector of the other kind.
  p.Roehrenkollektor = m_roehrenwahl ? 1 : 0;
  GBRoehren->setVisible(m_roehrenwahl);
  zeigeRoehrenbild();
  ZeigeVerschattung();
  ZeigeJahreswerte();
  // Comes after ZeigeJahreswerte because it uses the collector length in m_abmessungen, which that
  // call refreshes.
  fuelleMindestabstand();
  UebersetzeEinheitenlabels(*this);
}

// The reverse of setdata: each edit goes back with the same factor it was shown with, so angles
// return to radians. An edit added to one of the two methods needs its counterpart in the other.
// The orientation is left out on purpose, as the azimuth already carries it.
void TKollkreisdlg::getdata() {
  TKollkreisParameter& p = parameter();
  getNeditData(*nanzahl, QUEL_FELDBEZUG(p.Anzahl), 1, 0, 0);
  // The offset for storing depends on the displayed azimuth and on the hemisphere, so the
  // displayed value is read first. The stored angle is normalised only after the conversion.
  double gezeigt = 0;
  GueltigerWert(*nazimut, gezeigt);
  getNeditData(*nazimut, QUEL_FELDBEZUG(p.Azimut), GradProRad, AzimutSpeicherversatz(gezeigt, m_nord), 0);
  p.Azimut = NormiereAzimut(p.Azimut);
  getNeditData(*nneigung, QUEL_FELDBEZUG(p.Aufstellwinkel), GradProRad, 0, 0);
  getNeditData(*nlinnen, QUEL_FELDBEZUG(p.RohrlaengeInnen), 1, 0, 0);
  getNeditData(*nlaussen, QUEL_FELDBEZUG(p.RohrlaengeAussen), 1, 0, 0);
  getNeditData(*nlzwischen, QUEL_FELDBEZUG(p.LZwischen), 1, 0, 0);
  getNeditData(*nlambdainnen, QUEL_FELDBEZUG(p.LambdaInnen), 1, 0, 0);
  getNeditData(*nlambdaaussen, QUEL_FELDBEZUG(p.LambdaAussen), 1, 0, 0);
  getNeditData(*nlambdazwischen, QUEL_FELDBEZUG(p.LambdaZwischen), 1, 0, 0);
  getNeditData(*ndurchmesser, QUEL_FELDBEZUG(p.DRohr), 1, 0, 0);
  getNeditData(*ndurchmesserzwischen, QUEL_FELDBEZUG(p.DZwischen), 1, 0, 0);
  getNeditData(*nVpunkt, QUEL_FELDBEZUG(p.Fliessgeschwindigkeit), 1, 0, 0);
  getNeditData(*ndinnen, QUEL_FELDBEZUG(p.DaemmungInnen), 1, 0, 0);
  getNeditData(*ndaussen, QUEL_FELDBEZUG(p.DaemmungAussen), 1, 0, 0);
  getNeditData(*ndzwischen, QUEL_FELDBEZUG(p.DaemmungZwischen), 1, 0, 0);
  getNeditData(*ndaemmungproz, QUEL_FELDBEZUG(p.DaemmungAnteil), 1, 0, 0);
  p.DurchmesserFest = rbfest1->isChecked() ? 1 : 0;
  p.DaemmungFest = rbfest2->isChecked() ? 1 : 0;
  p.RoehrenLaengs = RB_laengs->isChecked() ? 1 : 0;
  p.Roehrenkollektor = m_roehrenwahl ? 1 : 0;
}

// Lets the circuit precalculate, so that a following getparams delivers sums for the current
// parameters. The ready flag is required by the call, but its result is not used here.
void TKollkreisdlg::rechne() {
  bool bereit = true;
  kreis().vorausrechne(nullptr, bereit, nullptr);
}

void TKollkreisdlg::zeichneSkizzen() {
  PaintBox1->update();
  PaintBox2->update();
}

// Works on the stored parameters, not on the edits, so a changed input has to be stored first to
// have an effect. The calculation must run before getparams, or the sums of the previous state
// would be shown.
void TKollkreisdlg::ZeigeJahreswerte() {
  TKollkreis& k = kreis();
  TKollektorabmessungen a;
  if (TAbstractKomp* kollektor = k.Kollektor()) kollektor->getparams(&a);
  // The copy is kept so that nanzahlChange can update the areas without asking the collector
  // again.
  m_abmessungen = a;
  const double anzahl = parameter().Anzahl;
  lbruttofl->setText(QtText(WertMitEinheit("F", -1, anzahl * a.Bruttoflaeche)));
  lbezugsfl->setText(QtText(WertMitEinheit("F", -1, anzahl * a.Bezugsflaeche)));
  rechne();
  TKollkreisJahreswerte j;
  k.getparams(&j);
  // Turns a sum per area into the total of the whole field. With a reference area of 2 and 5
  // collectors the factor is 2 * 3600 * 5 = 36,000, and each sum is multiplied by it. The
  // reference area counts here, not the gross area.
  const double absolut = a.Bezugsflaeche * 3600.0 * anzahl;
  for (auto [spezifisch, gesamt, summe] : {std::tuple{LQ_mm, LQ_Bez, j.SummeGGeneigt},
                                           std::tuple{LQV_mm, LQV_Bez, j.SummeGVerschattet},
                                           std::tuple{LQA_mm, LQA_Bez, j.SummeGAbsorbiert}}) {
    spezifisch->setText(QtText(WertMitEinheit("E_Flaeche", 1, summe)));
    gesamt->setText(QtText(WertMitEinheit("Eth", 1, summe * absolut)));
  }
  zeigeKollektor();
  // The kind of collector may have changed since setdata, so the choice of tube orientation is
  // shown or hidden again. For a collector without tubes the button goes to lengthwise, and
  // RoehrenLaengs itself changes only with the next getdata. For tubes the stored value sets the
  // button, so a click has to be stored before this runs.
  m_roehrenwahl = a.Flach == 0;
  GBRoehren->setVisible(m_roehrenwahl);
  if (!m_roehrenwahl) {
    RB_laengs->setChecked(true);
    parameter().Roehrenkollektor = 0;
  } else {
    (parameter().RoehrenLaengs != 0 ? RB_laengs : RB_quer)->setChecked(true);
    parameter().Roehrenkollektor = 1;
  }
  zeigeRoehrenbild();
}

// Shows the identity kept in the dialog, so m_kollektorKennung has to be updated before this is
// called. The type label is more than display: the gross yield calculation takes its text.
void TKollkreisdlg::zeigeKollektor() {
  setzeKennungslabel(*lhersteller1, Uebersetze(m_kollektorKennung.Hersteller.str()));
  setzeKennungslabel(*ltyp1, Uebersetze(m_kollektorKennung.Typ.str()));
  setzeKennungslabel(*lbezeichner1, Uebersetze(m_kollektorKennung.Name.str()));
}

// Reads the identity again on each call, since loading a file or the component's own dialog can
// change it. Without a shading component the identity becomes empty. btnauswaehlen2Click uses it
// to preselect the current file.
void TKollkreisdlg::ZeigeVerschattung() {
  TAbstractKomp* v = kreis().Verschattung();
  m_verschattungKennung = v ? *v->getKennungPtr() : TKomponentenKennung{};
  lbezeichner2->setText(QtText(Uebersetze(m_verschattungKennung.Name.str())));
}

void TKollkreisdlg::zeigeRoehrenbild() {
  const char* bild = RB_laengs->isChecked() ? "RohrenA.bmp" : "RohrenB.bmp";
  Image2->setPixmap(QPixmap(QtText(Pfade().ButtonBitmapPfad + bild)));
}

// The page is recognised by its widget and not by its index, so the order of the tabs may change
// without affecting the help context.
void TKollkreisdlg::PageControl1Change(int seite) {
  m_hilfekontext = PageControl1->widget(seite) == TSAufstellung ? HilfekontextAufstellung : Hilfekontext;
}

// A quick preview of the two areas while typing: nothing is stored or recalculated. Incomplete or
// non-positive input leaves the last areas standing. With a gross area of 2.5 per collector,
// typing 4 shows 10.
void TKollkreisdlg::nanzahlChange() {
  double anzahl = 0;
  if (Komponente() == nullptr || !GueltigerWert(*nanzahl, anzahl) || !(anzahl > 0)) return;
  lbruttofl->setText(QtText(WertMitEinheit("F", -1, anzahl * m_abmessungen.Bruttoflaeche)));
  lbezugsfl->setText(QtText(WertMitEinheit("F", -1, anzahl * m_abmessungen.Bezugsflaeche)));
}

// Values outside 0 to 360 are ignored and the azimuth stays as it was. nazimutChange is called
// directly because no signal of the read-only edit is connected to it.
void TKollkreisdlg::nausrichtungChange() {
  double ausrichtung = 0;
  if (!GueltigerWert(*nausrichtung, ausrichtung) || ausrichtung < 0 || ausrichtung > 360) return;
  nazimut->SetWert(AusrichtungZuAzimut(ausrichtung, m_nord));
  nazimutChange();
}

// Stores only the azimuth and leaves the other edits alone, then redraws the orientation sketch
// and recalculates. The offset is taken from the displayed value, as in getdata.
void TKollkreisdlg::nazimutChange() {
  if (Komponente() == nullptr) return;
  double gezeigt = 0;
  if (!GueltigerWert(*nazimut, gezeigt)) return;
  getNeditData(*nazimut, QUEL_FELDBEZUG(parameter().Azimut), GradProRad, AzimutSpeicherversatz(gezeigt, m_nord), 0);
  parameter().Azimut = NormiereAzimut(parameter().Azimut);
  PaintBox1->update();
  ZeigeJahreswerte();
}

// With an edit given, works only if the user changed it and its value is valid; the modified mark
// is then cleared so that leaving it again does not recalculate. With null it goes on regardless,
// for buttons and replaced components.
void TKollkreisdlg::Jahreswerteberechnen(TNEdit* verlassen) {
  if (Komponente() == nullptr || !m_gefuellt) return;
  if (verlassen != nullptr) {
    double wert = 0;
    if (!verlassen->isModified() || !GueltigerWert(*verlassen, wert)) return;
    verlassen->setModified(false);
  }
  // The check comes before getdata, so input that is refused does not reach the parameters.
  if (!pruefeEingaben()) return;
  getdata();
  zeichneSkizzen();
  ZeigeJahreswerte();
}

// In each group either the fixed values or the specific one can be entered, and the other side
// shows what is derived from it. The exit handlers test the same buttons, so an edit that is
// switched off does not drive the calculation.
void TKollkreisdlg::aktiviereRohrfelder() {
  const bool festD = rbfest1->isChecked();
  AktiviereNEdit(*nVpunkt, !festD);
  AktiviereNEdit(*ndurchmesser, festD);
  AktiviereNEdit(*ndurchmesserzwischen, festD);
  const bool festS = rbfest2->isChecked();
  AktiviereNEdit(*ndaemmungproz, !festS);
  for (TNEdit* e : {ndinnen, ndaussen, ndzwischen}) AktiviereNEdit(*e, festS);
}

// Serves both buttons of the pair. Both exit handlers are called, but only the one for the chosen
// mode gets past its first line, so the derived side is recalculated from the side now open for
// input.
void TKollkreisdlg::rbfest1Click() {
  aktiviereRohrfelder();
  nVpunktExit();
  ndurchmesserExit();
}

void TKollkreisdlg::rbspezifisch1Click() { rbfest1Click(); }

// The same scheme for the insulation: with specific thickness the three thicknesses follow from
// the share, with fixed thickness the share follows from the indoor one.
void TKollkreisdlg::rbfest2Click() {
  aktiviereRohrfelder();
  ndaemmungprozExit();
  ndinnenExit();
}

void TKollkreisdlg::rbspezifisch2Click() { rbfest2Click(); }

// Derives both pipe diameters from the velocity entered and the current flow. The comparison is
// written as !(v > 0) so that NaN is refused along with zero and negative values.
void TKollkreisdlg::nVpunktExit() {
  if (!rbspezifisch1->isChecked()) return;
  double v = 0;
  if (!GueltigerWert(*nVpunkt, v) || !(v > 0)) return;
  // If no diameters can be given for this flow, the edits keep their values and nothing is stored.
  if (const auto d = SpezifischeDurchmesser(volumenstrom(), v)) {
    ndurchmesser->SetWert(d->Sammelleitung);
    ndurchmesserzwischen->SetWert(d->Zwischen);
    getdata();
  }
  // An insulation given as a share of the diameter depends on the new diameters, so it has to be
  // derived after them.
  ndaemmungprozExit();
}

// The counterpart of nVpunktExit: shows the velocity that results from a fixed collecting pipe.
// The diameter between the collectors plays no part in it. The insulation follows afterwards,
// because a specific one depends on the diameter.
void TKollkreisdlg::ndurchmesserExit() {
  if (!rbfest1->isChecked()) return;
  double d = 0;
  if (!GueltigerWert(*ndurchmesser, d) || !(d > 0)) return;
  if (const auto v = Fliessgeschwindigkeit(volumenstrom(), d)) nVpunkt->SetWert(*v);
  ndaemmungprozExit();
}

// All three inputs must be valid before any thickness is written, so the three edits change
// together or not at all. They are stored at once through getdata.
void TKollkreisdlg::ndaemmungprozExit() {
  if (!rbspezifisch2->isChecked()) return;
  double anteil = 0, d = 0, dz = 0;
  if (!GueltigerWert(*ndaemmungproz, anteil) || !GueltigerWert(*ndurchmesser, d) ||
      !GueltigerWert(*ndurchmesserzwischen, dz))
    return;
  const TDaemmstaerken s = SpezifischeDaemmung(anteil, d, dz);
  ndinnen->SetWert(s.Innen);
  ndaussen->SetWert(s.Aussen);
  ndzwischen->SetWert(s.Zwischen);
  getdata();
}

void TKollkreisdlg::ndinnenExit() {
  if (!rbfest2->isChecked()) return;
  double innen = 0, d = 0;
  if (!GueltigerWert(*ndinnen, innen) || !GueltigerWert(*ndurchmesser, d) || !(d > 0)) return;
  // The share is the indoor thickness over the diameter of the collecting pipe: 0.02 over 0.04
  // gives 0.5. Thicknesses outside and between the collectors do not enter. The test d > 0 above
  // keeps the division from failing.
  ndaemmungproz->SetWert(innen / d);
}

// The picture changes even while the edits are being filled, but storing and recalculating wait
// for m_gefuellt. Null is passed because a button has no modified mark to test.
void TKollkreisdlg::RB_querClick() {
  zeigeRoehrenbild();
  if (m_gefuellt) Jahreswerteberechnen(nullptr);
}

void TKollkreisdlg::btnauswaehlen1Click() {
  TAbstractKomp* kollektor = kreis().Kollektor();
  if (kollektor == nullptr) return;
  TAbstractKomp* neu = kollektor->waehleAusDatenbank(WurzelKomponente(&kreis()), 1);
  // Null means that no other collector was taken, and the present one stays untouched.
  if (neu == nullptr) return;
  kreis().setzeKollektor(neu);
  m_kollektorKennung = *neu->getKennungPtr();
  m_parameterGeaendert = true;
  // Must come before Jahreswerteberechnen: it refreshes m_roehrenwahl for the new collector, which
  // getdata then writes into Roehrenkollektor. It also shows the new collector when the input
  // check stops the second call.
  ZeigeJahreswerte();
  Jahreswerteberechnen(nullptr);
}

void TKollkreisdlg::BtnParameter1Click() {
  TAbstractKomp* kollektor = kreis().Kollektor();
  if (kollektor == nullptr) return;
  zeigeKomponentendialog(kollektor);
  // The collector is fetched from the circuit again after its dialog has closed, so the labels
  // show the identity it has now.
  if (TAbstractKomp* k = kreis().Kollektor()) m_kollektorKennung = *k->getKennungPtr();
  ZeigeJahreswerte();
}

void TKollkreisdlg::btnauswaehlen2Click() {
  TAbstractKomp* verschattung = kreis().Verschattung();
  if (verschattung == nullptr || Ladedialog() == nullptr) return;
  TLadeauftrag auftrag;
  auftrag.Ordner = MitPfadtrenner(Pfade().Komponentenpfad) + UnterOrdner().VerschattungOrdner;
  auftrag.AktuelleDatei = m_verschattungKennung.Dateiname.str();
  auftrag.Interaktiv = true;
  auftrag.Kennung = m_verschattungKennung;
  const std::string datei = RufeLadedialog(auftrag);
  std::error_code fehler;
  // An empty name means that no file was chosen. The overload with an error code reports a failing
  // file system query as false and does not throw, so the shading stays as it is.
  if (datei.empty() || !std::filesystem::is_regular_file(datei, fehler)) return;
  // The file is loaded into the existing shading component, so the circuit keeps the same object.
  // The identity is read again afterwards.
  ladeKomponente(datei, verschattung);
  ZeigeVerschattung();
  Jahreswerteberechnen(nullptr);
}

void TKollkreisdlg::BtnParameter2Click() {
  TAbstractKomp* verschattung = kreis().Verschattung();
  if (verschattung == nullptr) return;
  zeigeKomponentendialog(verschattung);
  if (TAbstractKomp* v = kreis().Verschattung()) {
    // The shading has to be precalculated with its new parameters before the circuit recalculates,
    // since the sum with shading depends on it.
    bool bereit = true;
    v->vorausrechne(nullptr, bereit, nullptr);
  }
  Jahreswerteberechnen(nullptr);
  ZeigeVerschattung();
}

// Passes the collector's leading parameter bytes, its type and the displayed values to the
// circuit's yield calculation and shows the result. The angles go in as the edits show them, in
// degrees, not as the stored radians.
void TKollkreisdlg::OnClickBruttoWaermeertraege() {
  // Only the collector classes that carry the head hand it on; any other
  // component gives an empty record.
  TKollektorparameter kopf{};
  if (auto* kollektor = SelbstAls<TUrKomp>(kreis().Kollektor())) {
    const std::string klasse = kollektor->getKennungPtr()->Klassenname.str();
    // The bytes are copied only if the class name is listed and the block is long enough. Without
    // the size test, memcpy could read past the end of a shorter block.
    const std::span<uint8_t> bytes = kollektor->Parameterbytes();
    for (const char* name : KollektorklassenMitKopf)
      if (klasse == name && bytes.size() >= KopfFuerErtraege) std::memcpy(&kopf, bytes.data(), KopfFuerErtraege);
  }
  double neigung = 0, azimut = 0, anzahl = 0;
  GueltigerWert(*nneigung, neigung);
  GueltigerWert(*nazimut, azimut);
  GueltigerWert(*nanzahl, anzahl);
  const std::unique_ptr<TBruttoHeatYield> ertrag =
      kreis().berechneBruttoWaermeertraege(kopf, StdText(ltyp1->text()), YieldDeltaTm, neigung, azimut, anzahl);
  // No result means there is nothing to show, so no dialog opens.
  if (!ertrag) return;
  TDlgBruttowaermeertraege dialog(this);
  dialog.Zeige(*ertrag);
  ZeigeModal(dialog);
}

// Takes tilt, date, sun height and collector length from the circuit and calculates the distance
// last, when all inputs are set.
void TKollkreisdlg::fuelleMindestabstand() {
  TMindestabstandDaten& d = m_mindestabstand->Daten;
  folgeMindestabstand();
  TKollkreisJahreswerte standort;
  kreis().getparams(&standort);
  // Without a site the sun height is set to -1, a value marking that none is known.
  d.Gamma = standort.Standort != nullptr ? standort.Standort->MinSonnenhoehe : -1.0;
  // Only a plausible length is taken, otherwise 1.28 stands in so that the calculation has a
  // usable value. A length of 2.1 is kept; 0 becomes 1.28.
  d.b = m_abmessungen.Laenge > 1e-8 && m_abmessungen.Laenge < 1e6 ? m_abmessungen.Laenge : 1.28;
  m_mindestabstand->Berechne();
}

// Brings over only what can change while the dialog is open, the tilt in degrees and the date for
// the hemisphere. It does not recalculate; callers needing the distance call Berechne afterwards.
void TKollkreisdlg::folgeMindestabstand() {
  TMindestabstandDaten& d = m_mindestabstand->Daten;
  d.Beta = parameter().Aufstellwinkel * GradProRad;
  d.Datum = m_nord ? MindestabstandDatumNord : MindestabstandDatumSued;
}

// Follows the tilt while it is typed, storing this one value and updating sketch and results. Text
// that is no number or lies outside 0 to 90 is skipped, so the last valid tilt remains stored.
void TKollkreisdlg::nneigungChange() {
  if (Komponente() == nullptr || !m_gefuellt) return;
  double neigung = 0;
  if (!GueltigerWert(*nneigung, neigung) || neigung < 0 || neigung > 90) return;
  getNeditData(*nneigung, QUEL_FELDBEZUG(parameter().Aufstellwinkel), GradProRad, 0, 0);
  folgeMindestabstand();
  PaintBox2->update();
  ZeigeJahreswerte();
}

void TKollkreisdlg::BtnMindestabstandClick() {
  TDlgMindestAbstand dialog(this);
  TMindestabstandDaten& d = m_mindestabstand->Daten;
  folgeMindestabstand();
  // The frame works directly on the dialog's own object, which stays owned here. Changes made
  // there take effect at once, even if the user cancels.
  dialog.aFrame->SetzeMindestabstand(m_mindestabstand.get());
  dialog.aFrame->HTMLabel1->hide();
  // The roof pitch is remembered before the dialog prepares and can change it. It is the one value
  // restored on cancel; after acceptance the method returns early and keeps the new pitch.
  const double dachneigung = d.Alpha;
  dialog.Vorbereiten();
  if (ZeigeModal(dialog) == QDialog::Accepted) return;
  // The distance follows the pitch set back.
  d.Alpha = dachneigung;
  m_mindestabstand->Berechne();
}

// Entry point that shows the dialog for a component. If no window is possible it returns without
// creating one. Otherwise the component is bound before the modal call, and code finally holds the
// dialog's result.
void ZeigeKollkreisdlg(TAbstractKomp& komponente, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TKollkreisdlg dialog;
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
