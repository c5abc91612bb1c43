/*
 * Builds the pages of a buffer tank's dialog and moves values between the edits and the tank's
 * parameter block, which is changed in place. One field table is bound to the block, the other to
 * a scratch record for values whose member depends on the tank's set-up or a diverter's mode.
 * setdata fills both and then adapts pages and groups; getdata reads both and sorts the scratch
 * values into the right members. A changed mode goes through aendere, which writes the block,
 * refills the edits and reads them back. While setdata runs, m_fuellen stops the handlers from
 * writing the block.
 */
#include "plugins/storagelib/dlg/pufferspeicherdlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <span>
#include <vector>
#include <stdexcept>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/storagelib/dlg/dlghilfen.h"
#include "plugins/storagelib/dlg/pufferdlgregeln.h"
#include "plugins/storagelib/pufferspeicher.h"
#include "plugins/storagelib/speichertankgrenzen.h"

namespace {

// Positiv leaves out zero. Beliebig takes negative numbers as well, because a difference added to
// a set temperature may also lower it: -5 puts the threshold 5 K below that temperature.
constexpr TWertebereich Positiv{TWertebereichArt::positiv};
constexpr TWertebereich PositivOderNull = StandardWertebereich;
constexpr TWertebereich Beliebig{TWertebereichArt::positiv, TWertebereichArt::negativ, TWertebereichArt::zero};

using F = TFormelstring;
// Ties a row to a member of TPufferparameter. It is undefined after this table; the second table
// binds to another record and has its own macro.
#define FELD(name) QUEL_FELD(TPufferparameter, name)

// The edits bound to a member of the block other than the tank's.
const TNFeld anschlussfelder[] = {
    {"NHKVLoben", N_("EinfuEhrung (oben)"), F::Prozent, "0", "1", Positiv, FELD(HKVLoben)},
    {"NVKVLoben", "", F::spez_Verluste, "0", "0", PositivOderNull, FELD(VKVLoben)},
    {"NVKVLunten", "", F::spez_Verluste, "0", "0", PositivOderNull, FELD(VKVLunten)},
    {"NHKRL", N_("RuEcklauf des Kollektorkreises"), F::Prozent, "0", "1", PositivOderNull, FELD(HKRL)},
    {"NVKRL", "", F::spez_Verluste, "0", "0", PositivOderNull, FELD(VKRL)},
    {"NHFKEinAus", N_("TemperaturfuEhler fuEr die Regelung des Kollektorfeld:"), F::Prozent, "0", "1", Positiv,
     FELD(HFKEinAus)},
    {"NHFKab", N_("Festlegung der max. Temperatur (Sicherheitsabschaltung)"), F::Prozent, "0", "1", Positiv,
     FELD(HFKab)},
    {"NTKab", "", F::Temperatur, "0", "0", PositivOderNull, FELD(TKab)},
    {"NHFKUV", "", F::Prozent, "0", "0", PositivOderNull, FELD(HFKUV)},
    {"NHBNTVL", N_("Vorlauf Mitte"), F::Prozent, "0", "1", Positiv, FELD(HBNTVL)},
    {"NVBNTVL", "", F::spez_Verluste, "0", "0", PositivOderNull, FELD(VBNTVL)},
    {"NVBRL", "", F::spez_Verluste, "0", "0", PositivOderNull, FELD(VBRL)},
    {"NHFHTein", N_("Einschalten"), F::Prozent, "0", "1", PositivOderNull, FELD(HFHTEin)},
    {"NHFHTaus", N_("Ausschalten"), F::Prozent, "0", "0", PositivOderNull, FELD(HFHTaus)},
    {"nHFNTein", N_("Einschalten"), F::Prozent, "0", "0", PositivOderNull, FELD(HFNTEin)},
    {"NHFNTaus", N_("Ausschalten"), F::Prozent, "0", "0", PositivOderNull, FELD(HFNTAus)},
    {"NTHTein", N_("Nachheizung an"), F::DeltaT, "0", "0", Beliebig, FELD(DTHTein)},
    {"NTHTaus", N_("Nachheizung aus"), F::DeltaT, "0", "0", PositivOderNull, FELD(DTHTaus)},
    {"NTNTein", N_("Nachheizung an"), F::DeltaT, "0", "0", Beliebig, FELD(DTNTein)},
    {"NTNTaus", N_("Nachheizung aus"), F::DeltaT, "0", "0", PositivOderNull, FELD(DTNTaus)},
    {"NHFBUV", "", F::Prozent, "0", "0", PositivOderNull, FELD(HFBUV)},
    {"NHBHTVL", N_("Vorlauf oben"), F::Prozent, "0", "1", Positiv, FELD(HBHTVL)},
    {"NVBHTVL", "", F::spez_Verluste, "0", "0", PositivOderNull, FELD(VBHTVL)},
    {"NVRL", "", F::spez_Verluste, "0", "0", PositivOderNull, FELD(VRL)},
    {"NHRLunten", N_("RuEcklauf unten"), F::Prozent, "0", "1", PositivOderNull, FELD(HRLunten)},
    {"NVRLunten", "", F::spez_Verluste, "0", "0", PositivOderNull, FELD(VRLunten)},
    {"NHFRLUV", N_("EinbauhoEhe des PufferfuEhlers "), F::Prozent, "0", "1", PositivOderNull, FELD(HFRLUV)},
};
#undef FELD

// The edits bound to a member of the block: the tank's, whose rules a run
// checks too, then the connections'.
std::span<const TNFeld> blockfelder() {
  // Joined once, on the first call, and kept for the life of the program, so the returned span and
  // the spans in tabellen stay valid. The vector must not be changed afterwards, since growing it
  // could move the rows away from under them.
  static const std::vector<TNFeld> felder = [] {
    std::vector<TNFeld> t(PufferTankfelder().begin(), PufferTankfelder().end());
    t.insert(t.end(), std::begin(anschlussfelder), std::end(anschlussfelder));
    return t;
  }();
  return felder;
}

}  // namespace

// The values of the edits whose member depends on the tank (with or without
// low-temperature circuit) or on a diverter's mode, and the two that only
// mirror the upper flow: set up by setdata, read back by getdata.
struct TPufferDlgWeitere {
  // The first three stand for one of two block members each, chosen by mitNTKreis in setdata and
  // getdata alike. The DT values hold one copy of a diverter's single threshold per mode that has
  // an edit, and getdata takes back only the copy of the current mode. HBVL1 and VVLV1 are for
  // display and are not copied to the block.
  double HKVLunten = 0, HBRL = 0, HRL = 0;
  double DTKUV1 = 0, DTKUV2 = 0, DTKUV3 = 0;
  double DTBUV1 = 0, DTBUV2 = 0, DTBUV3 = 0;
  double DTRLUV1 = 0, DTRLUV3 = 0;
  double HBVL1 = 0, VVLV1 = 0;
};
namespace {

// A row's member here is only a stopover: a new row also needs a line in setdata that fills it
// and, unless it is a mere mirror, one in getdata that carries it to the block.
#define WEITER(name) QUEL_FELD(TPufferDlgWeitere, name)
const TNFeld weitereFelder[] = {
    {"NHKVLunten", N_("EinfuEhrung (Mitte)"), F::Prozent, "0", "1", Positiv, WEITER(HKVLunten)},
    {"NHBRL", N_("Kessel  RuEcklauf"), F::Prozent, "0", "1", Positiv, WEITER(HBRL)},
    {"NHRL", N_("RuEcklauf oben"), F::Prozent, "0", "1", Positiv, WEITER(HRL)},
    {"NTKUV1", N_("als die Temperatur"), F::Temperatur, "0", "0", PositivOderNull, WEITER(DTKUV1)},
    {"NTKUV2", N_("als die Solltemperatur +"), F::DeltaT, "0", "0", Beliebig, WEITER(DTKUV2)},
    {"NTKUV3", N_("HoEhe + "), F::DeltaT, "0", "0", Beliebig, WEITER(DTKUV3)},
    {"NTBUV1", N_("als die Temperatur"), F::Temperatur, "0", "0", Beliebig, WEITER(DTBUV1)},
    {"NTBUV2", N_("als die Solltemperatur oben +"), F::DeltaT, "0", "0", Beliebig, WEITER(DTBUV2)},
    {"NTBUV3", N_("HoEhe + "), F::DeltaT, "0", "0", Beliebig, WEITER(DTBUV3)},
    {"NTRLUV1", N_("als die Temperatur"), F::Temperatur, "0", "0", PositivOderNull, WEITER(DTRLUV1)},
    {"NTRLUV3", "", F::DeltaT, "0", "0", PositivOderNull, WEITER(DTRLUV3)},
    {"NHBVL1", N_("Vorlauf"), F::Prozent, "0", "1", Positiv, WEITER(HBVL1)},
    {"NHVVLV1", "", F::spez_Verluste, "0", "0", PositivOderNull, WEITER(VVLV1)},
};
#undef WEITER

// Both tables, for what every edit gets.
std::span<const std::span<const TNFeld>> tabellen() {
  // The array is static because the returned span refers to it. Loops over all edits go through
  // it, so a field added to either table gets its enter handler and, if it is a loss coefficient,
  // the expert's lock without further code.
  static const std::span<const TNFeld> beide[] = {blockfelder(), weitereFelder};
  return beide;
}

QLabel* text(const char* msgid, bool umbrechen = false) {
  QLabel* label = NeuesLabel(msgid);
  label->setWordWrap(umbrechen);
  return label;
}

// The name becomes the object name, while the visible text is translated when the box is created.
QCheckBox* haken(const char* name, const char* msgid) {
  return Benannt(new QCheckBox(QtText(Uebersetze(msgid))), name);
}

// Widths [pixels] of a numeric edit without its caption: the number and its unit.
constexpr int EditMitEinheit = 60 + 70;

// For edits whose meaning is given by a row label or a radio button beside them; beschriftet keeps
// the edit's own caption, `links` pixels wide.
TAdvNEdit* schmal(TAdvNEdit* edit) { return OhneBeschriftung(edit, EditMitEinheit); }
TAdvNEdit* beschriftet(TAdvNEdit* edit, int links) { return MitBeschriftung(edit, links, EditMitEinheit); }

// A row of a height (or another first value) and an optional second value:
// the first edit's caption as the row's label, `breite` pixels wide and
// wrapped, then the edits without their captions.
QWidget* paarzeile(const char* name, TAdvNEdit* erstes, TAdvNEdit* zweites, int breite,
                   QLabel** beschriftung = nullptr) {
  // The label takes over the caption, which schmal then drops from the edit, so the text still
  // comes from the field table. A caller that must hide the label later gets it through
  // `beschriftung`.
  auto* label = new QLabel(QtText(erstes->AACaptionlabeltext()));
  label->setWordWrap(true);
  label->setFixedWidth(breite);
  if (beschriftung != nullptr) *beschriftung = label;
  if (zweites == nullptr) return PanelZeile({label, schmal(erstes)}, name);
  return PanelZeile({label, schmal(erstes), schmal(zweites)}, name);
}

// Column heads over such rows.
QWidget* koepfe(int breite, const char* zweiter = N_("Verluste")) {
  // An empty widget as wide as the row labels pushes the heads over the edit columns. Callers
  // therefore pass the same width here as to paarzeile; a different one would shift the heads
  // against the edits.
  auto* leer = new QWidget;
  leer->setFixedWidth(breite);
  QLabel* hoehe = text(N_("EinbauhoEhe"));
  QLabel* rechts = text(zweiter);
  hoehe->setFixedWidth(EditMitEinheit);
  return PanelZeile({leer, hoehe, rechts});
}

}  // namespace

TPufferspeicherDlg::TPufferspeicherDlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TPufferspeicherDlg"));
  setWindowTitle(QStringLiteral("PufferspeicherDlg"));
  // Both field sets must exist before the first call of f, since Feld looks the edits up in them.
  // The layouts below only place these edits and create none of their own.
  m_felder = std::make_unique<TNFelder>(blockfelder(), &Einheiten2);
  m_weitere = std::make_unique<TNFelder>(weitereFelder, &Einheiten2);
  m_weitereWerte = std::make_unique<TPufferDlgWeitere>();
  const auto f = [this](const char* name) { return Feld(name); };

  // Page 1: identity, volume, geometry, insulation.
  auto* identitaet = new QWidget;
  auto* raster = new QGridLayout(identitaet);
  raster->setContentsMargins(0, 0, 0, 0);
  Hersteller = Benannt(new QLineEdit, "Hersteller");
  Typ = Benannt(new QLineEdit, "Typ");
  raster->addWidget(text(N_("Hersteller:")), 0, 0);
  raster->addWidget(Hersteller, 0, 1);
  raster->addWidget(text(N_("Typ:")), 1, 0);
  raster->addWidget(Typ, 1, 1);
  fuegeParameterHinzu(identitaet);
  fuegeParameterHinzu(PanelZeile({f("NVolumen")}));
  fuegeParameterHinzu(PanelZeile({f("NHdurchD")}));
  QGroupBox* daemmung = NeueGruppe("GroupBox1", N_("DaEmmung"));
  auto* daemmspalte = new QVBoxLayout(daemmung);
  daemmspalte->addWidget(f("Ndicke"));
  daemmspalte->addWidget(f("Nlambda"));
  fuegeParameterHinzu(daemmung);
  for (const char* name : {"NVolumen", "NHdurchD", "Ndicke", "Nlambda"}) beschriftet(f(name), 170);
  // The sum is 350 pixels: 170 for the caption, 60 for the number and 120 for the unit text, where
  // other edits have 70. setdata puts the longer text in.
  f("NHdurchD")->setFixedWidth(170 + 60 + 120);  // room for "x Durchmesser"
  auto* volumenart = new QButtonGroup(this);
  rbfest = NeuerRadioknopf("rbfest", N_("feste Angabe"), *volumenart);
  rbspezifisch = NeuerRadioknopf("rbspezifisch", N_("pro KollektorflaEche"), *volumenart);
  cbMitkessel = haken("cbMitkessel", N_("Mit Kesselbeladung"));
  // The row is hidden but its controls stay in use: setdata ticks them from the block and their
  // clicks are connected, so they have to be created like the visible ones.
  QWidget* verborgen = PanelZeile({rbfest, rbspezifisch, cbMitkessel});
  verborgen->hide();
  fuegeParameterHinzu(verborgen);

  // Page "Beladung Kollektorfeld".
  TabSheet3 = Benannt(new QWidget, "TabSheet3");
  auto* kollektor = new QVBoxLayout(TabSheet3);
  constexpr int links3 = 260;
  kollektor->addWidget(koepfe(links3));
  // Each pair names a height and the loss coefficient of the same connection, which share a row.
  // The two sensor rows below differ: one has no second value, the other has a temperature there.
  for (auto [h, v] : {std::pair{"NHKVLoben", "NVKVLoben"}, std::pair{"NHKVLunten", "NVKVLunten"},
                      std::pair{"NHKRL", "NVKRL"}})
    kollektor->addWidget(paarzeile(nullptr, f(h), f(v), links3));
  kollektor->addWidget(paarzeile(nullptr, f("NHFKEinAus"), nullptr, links3));
  kollektor->addWidget(paarzeile(nullptr, f("NHFKab"), f("NTKab"), links3));
  // The switch stands outside GroupBox4, because zeigeUmlenkgruppe disables every child of the
  // group when the diverter is off. Inside it, the box could not be ticked again.
  cbStatKUV = haken("cbStatKUV", N_("Mit Umlenkventil"));
  kollektor->addWidget(cbStatKUV);
  GroupBox4 = NeueGruppe("GroupBox4", N_("Nach unten umlenken, wenn die Einlauftemperatur geringer  ist"));
  auto* umlenkung = new QVBoxLayout(GroupBox4);
  auto* kollektormodi = new QButtonGroup(this);
  rbAbsTemp = NeuerRadioknopf("rbAbsTemp", N_("als die Temperatur"), *kollektormodi);
  rbSollTemp = NeuerRadioknopf("rbSollTemp", N_("als die Solltemperatur +"), *kollektormodi);
  rbSpeichTemp = NeuerRadioknopf("rbSpeichTemp", N_("als die Speichertemperatur in "), *kollektormodi);
  // Mode 3 is the only one with a visible row. It is also the mode cbStatKUVClick sets, so
  // switching the diverter on leads to edits the planner can see.
  umlenkung->addWidget(PanelZeile({rbSpeichTemp, schmal(f("NHFKUV")), beschriftet(f("NTKUV3"), 60)}));
  QWidget* weitereModi =
      PanelZeile({rbAbsTemp, schmal(f("NTKUV1")), rbSollTemp, schmal(f("NTKUV2"))});
  // Modes 1 and 2 can still stand in a block. Their edits exist behind the hidden row so that
  // setdata can fill them and getdata can return the threshold of such a block unchanged.
  weitereModi->hide();
  umlenkung->addWidget(weitereModi);
  kollektor->addWidget(GroupBox4);
  kollektor->addStretch(1);
  // The three pages are inserted at 1, 2 and 3, behind the base dialog's first page. The positions
  // count on this order of insertion; later code finds a page with indexOf instead.
  PageControl1->insertTab(1, TabSheet3, QtText(_("Beladung Kollektorfeld")));

  // Page "Beladung Kessel".
  TSKesselregelung = Benannt(new QWidget, "TSKesselregelung");
  auto* kessel = new QVBoxLayout(TSKesselregelung);
  QGroupBox* anschluesse = NeueGruppe("GroupBox5", N_("AnschluEsse Nachheizung"));
  auto* anschlussspalte = new QVBoxLayout(anschluesse);
  anschlussspalte->setSpacing(0);
  constexpr int links4 = 150;
  anschlussspalte->addWidget(koepfe(links4));
  // This row repeats the upper flow of the page "Entladung". Its edits are disabled in
  // aktualisiereKesselregelung, and the tooltip tells the planner where to enter the values.
  Pan_anschl_Vorlauf = paarzeile("Pan_anschl_Vorlauf", f("NHBVL1"), f("NHVVLV1"), links4);
  Pan_anschl_Vorlauf->setToolTip(
      QtText(_("Die EinbauhoEhen dieses Rohres werden unter der Seite \"Entladung\"  unter \"Vorlauf\" eingegeben.")));
  Pan_anschl_Vorlauf_Mitte = paarzeile("Pan_anschl_Vorlauf_Mitte", f("NHBNTVL"), f("NVBNTVL"), links4);
  Pan_anschl_Ruecklauf = paarzeile("Pan_anschl_Ruecklauf", f("NHBRL"), f("NVBRL"), links4);
  for (QWidget* w : {Pan_anschl_Vorlauf, Pan_anschl_Vorlauf_Mitte, Pan_anschl_Ruecklauf}) anschlussspalte->addWidget(w);
  kessel->addWidget(anschluesse);

  auto* regelung = new QHBoxLayout;
  QGroupBox* fuehler = NeueGruppe("GroupBox6", N_("FuEhlereinbauhoEhen"));
  auto* fuehlerspalte = new QVBoxLayout(fuehler);
  fuehlerspalte->addWidget(text(N_("TemperaturfuEhler Oberer Nachheizbereich")));
  fuehlerspalte->addWidget(f("NHFHTein"));
  fuehlerspalte->addWidget(f("NHFHTaus"));
  // The lower zone's sensors get a panel of their own, so that zeigeUntereNachheizung can hide
  // caption and edits in one step. The switching differences of that zone are grouped likewise in
  // Pan_Regelung_untereNH.
  Pan_fuehler_untereNH = Benannt(new QWidget, "Pan_fuehler_untereNH");
  auto* unten = new QVBoxLayout(Pan_fuehler_untereNH);
  unten->setContentsMargins(0, 0, 0, 0);
  unten->addWidget(text(N_("TemperaturfuEhler Unterer Nachheizbereich")));
  unten->addWidget(f("nHFNTein"));
  unten->addWidget(f("NHFNTaus"));
  fuehlerspalte->addWidget(Pan_fuehler_untereNH);
  fuehlerspalte->addStretch(1);
  QGroupBox* schalten = NeueGruppe("GroupBox7", N_("Kesselregelung"));
  auto* schaltspalte = new QVBoxLayout(schalten);
  schaltspalte->addWidget(text(N_("Schalttemperaturen")));
  schaltspalte->addWidget(text(N_("Oberer Nachheizbereich")));
  schaltspalte->addWidget(f("NTHTein"));
  schaltspalte->addWidget(f("NTHTaus"));
  Pan_Regelung_untereNH = Benannt(new QWidget, "Pan_Regelung_untereNH");
  auto* untenRegelung = new QVBoxLayout(Pan_Regelung_untereNH);
  untenRegelung->setContentsMargins(0, 0, 0, 0);
  untenRegelung->addWidget(text(N_("Unterer Nachheizbereich")));
  untenRegelung->addWidget(f("NTNTein"));
  untenRegelung->addWidget(f("NTNTaus"));
  schaltspalte->addWidget(Pan_Regelung_untereNH);
  schaltspalte->addStretch(1);
  for (const char* name : {"NHFHTein", "NHFHTaus", "nHFNTein", "NHFNTaus", "NTHTein", "NTHTaus", "NTNTein", "NTNTaus"})
    beschriftet(f(name), 110);
  regelung->addWidget(fuehler);
  regelung->addWidget(schalten);
  kessel->addLayout(regelung);
  kessel->addWidget(text(N_("Die Solltemperaturen werden  von der Regelung des Systems vorgeben. Dies bedeutet, dass "
                            "die Speichersolltemperaturen von den Solltemperatur der Warmwasserbereitung und  der "
                            "Heizkurve der Heizkreise oder des NahwaErmenetzes abhaEngig sind."),
                         true));
  // The switch has its own box for the same reason as the collector's: GroupBox8 is disabled as a
  // whole when the diverter is off.
  GroupBox12 = NeueGruppe("GroupBox12", "");
  cbstaBUV = haken("cbstaBUV", N_("Mit Kesselvorlauf-Umschaltventil"));
  (new QVBoxLayout(GroupBox12))->addWidget(cbstaBUV);
  GroupBox8 = NeueGruppe("GroupBox8", N_("Nach unten Umlenken, wenn die Kesselvorlauftemperatur geringer ist"));
  auto* kesselmodi = new QButtonGroup(this);
  rbabstempTBVL = NeuerRadioknopf("rbabstempTBVL", N_("als die Temperatur"), *kesselmodi);
  rbSolltempTBVL = NeuerRadioknopf("rbSolltempTBVL", N_("als die Solltemperatur oben +"), *kesselmodi);
  rbSpeichtempTBVL = NeuerRadioknopf("rbSpeichtempTBVL", N_("als die Speichertemperatur in "), *kesselmodi);
  auto* kesselumlenkung = new QVBoxLayout(GroupBox8);
  kesselumlenkung->addWidget(PanelZeile({rbabstempTBVL, schmal(f("NTBUV1"))}));
  kesselumlenkung->addWidget(PanelZeile({rbSolltempTBVL, schmal(f("NTBUV2"))}));
  kesselumlenkung->addWidget(PanelZeile({rbSpeichtempTBVL, schmal(f("NHFBUV")), beschriftet(f("NTBUV3"), 60)}));
  // No method here shows the two groups again, yet they follow StatusBUV: the edit of the current
  // mode holds DTBUV, and getdata reads it from there. Removing them would need another way to
  // carry that value.
  GroupBox12->hide();
  GroupBox8->hide();
  kessel->addWidget(GroupBox12);
  kessel->addWidget(GroupBox8);
  kessel->addStretch(1);
  PageControl1->insertTab(2, TSKesselregelung, QtText(_("Beladung Kessel")));

  // Page "Entladung".
  TabSheet5 = Benannt(new QWidget, "TabSheet5");
  auto* entladung = new QVBoxLayout(TabSheet5);
  QGroupBox* verbraucher = NeueGruppe("GroupBox9", N_("Entladung"));
  auto* verbraucherspalte = new QVBoxLayout(verbraucher);
  constexpr int links5 = 150;
  QWidget* kopf = koepfe(links5);
  kopf->setToolTip(QtText(_("HoEhe des Einlaufs bezogen auf die SpeicherhoEhe ")));
  verbraucherspalte->addWidget(kopf);
  verbraucherspalte->addWidget(paarzeile(nullptr, f("NHBHTVL"), f("NVBHTVL"), links5));
  // The label is kept in LRuecklaufOben because this row comes and goes with the return diverter,
  // and hiding the edits alone would leave the caption standing.
  verbraucherspalte->addWidget(paarzeile(nullptr, f("NHRL"), f("NVRL"), links5, &LRuecklaufOben));
  verbraucherspalte->addWidget(paarzeile(nullptr, f("NHRLunten"), f("NVRLunten"), links5));
  verbraucherspalte->addWidget(paarzeile(nullptr, f("NHFRLUV"), nullptr, links5));
  entladung->addWidget(verbraucher);
  cbRLUV = haken("cbRLUV", N_("Mit Umlenkventil im RuEcklauf"));
  entladung->addWidget(cbRLUV);
  GroupBox13 = NeueGruppe("GroupBox13", N_("Umlenkventil im RuEcklauf"));
  auto* ruecklauf = new QVBoxLayout(GroupBox13);
  ruecklauf->addWidget(text(N_("Nach oben Umlenken, wenn die Temperatur des eintretenden RuEcklaufs hoEher  ist als "
                               "die Temperatur des PufferfuEhlers."),
                            true));
  // There are buttons for modes 1 and 3 only. The numbers match those of the other diverters, so
  // mode 2 stays free here and is not reused for the second button.
  auto* ruecklaufmodi = new QButtonGroup(this);
  rbabstempRLUV = NeuerRadioknopf("rbabstempRLUV", N_("als die Temperatur"), *ruecklaufmodi);
  rbspeichtempRLUV = NeuerRadioknopf("rbspeichtempRLUV", N_("als die Speichertemperatur in "), *ruecklaufmodi);
  QWidget* ruecklaufModi =
      PanelZeile({rbabstempRLUV, schmal(f("NTRLUV1")), rbspeichtempRLUV, schmal(f("NTRLUV3"))});
  ruecklaufModi->hide();
  ruecklauf->addWidget(ruecklaufModi);
  entladung->addWidget(GroupBox13);
  entladung->addStretch(1);
  PageControl1->insertTab(3, TabSheet5, QtText(_("Entladung")));

  // Qt sends clicked for the user's action and not for setChecked. When setdata ticks the boxes,
  // no handler runs, and aendere can call setdata from a click without starting itself again.
  connect(cbStatKUV, &QCheckBox::clicked, this, &TPufferspeicherDlg::cbStatKUVClick);
  connect(cbstaBUV, &QCheckBox::clicked, this, &TPufferspeicherDlg::cbstaBUVClick);
  connect(cbRLUV, &QCheckBox::clicked, this, &TPufferspeicherDlg::cbRLUVClick);
  connect(cbMitkessel, &QCheckBox::clicked, this, &TPufferspeicherDlg::cbMitkesselClick);
  connect(rbfest, &QRadioButton::clicked, this, &TPufferspeicherDlg::rbfestClick);
  connect(rbspezifisch, &QRadioButton::clicked, this, &TPufferspeicherDlg::rbspezifischClick);
  // Binds a radio button to a handler with a fixed mode. The handler pointer and the number are
  // captured by value, as the lambda runs long after the constructor has returned.
  const auto modus = [this](QRadioButton* knopf, void (TPufferspeicherDlg::*handler)(int32_t), int32_t m) {
    connect(knopf, &QRadioButton::clicked, this, [this, handler, m] { (this->*handler)(m); });
  };
  modus(rbAbsTemp, &TPufferspeicherDlg::kollektormodusClick, 1);
  modus(rbSollTemp, &TPufferspeicherDlg::kollektormodusClick, 2);
  modus(rbSpeichTemp, &TPufferspeicherDlg::kollektormodusClick, 3);
  modus(rbabstempTBVL, &TPufferspeicherDlg::kesselmodusClick, 1);
  modus(rbSolltempTBVL, &TPufferspeicherDlg::kesselmodusClick, 2);
  modus(rbSpeichtempTBVL, &TPufferspeicherDlg::kesselmodusClick, 3);
  modus(rbabstempRLUV, &TPufferspeicherDlg::ruecklaufmodusClick, 1);
  modus(rbspeichtempRLUV, &TPufferspeicherDlg::ruecklaufmodusClick, 3);
  // textEdited reports typing but not setText, so filling the two edits in setdata does not touch
  // the update mode.
  connect(Hersteller, &QLineEdit::textEdited, this, &TPufferspeicherDlg::HerstellerChange);
  connect(Typ, &QLineEdit::textEdited, this, &TPufferspeicherDlg::HerstellerChange);
  // Both edits of the upper flow lead to one handler, which copies height and loss coefficient
  // together whichever of them changed.
  connect(f("NHBHTVL"), &TAdvNEdit::OnChange, this, &TPufferspeicherDlg::NHBHTVLChange);
  connect(f("NVBHTVL"), &TAdvNEdit::OnChange, this, &TPufferspeicherDlg::NHBHTVLChange);
  // Entering any numeric edit first stores what was typed in the others, so the block follows the
  // input while the dialog is open and not just at its end.
  for (std::span<const TNFeld> tabelle : tabellen())
    for (const TNFeld& feld : tabelle) connect(f(feld.Name), &TAdvNEdit::OnEnter, this, &TPufferspeicherDlg::globalEnter);

  FormCreate();
}

TPufferspeicherDlg::~TPufferspeicherDlg() = default;

// Searches the block's edits first, then the scratch record's. Names must therefore differ across
// the two tables: a duplicate in the second would never be found.
TAdvNEdit* TPufferspeicherDlg::Feld(std::string_view name) const {
  if (TAdvNEdit* e = m_felder->Edit(name)) return e;
  return m_weitere->Edit(name);
}

TPufferSpeicher& TPufferspeicherDlg::speicher() const {
  return KomponenteAls<TPufferSpeicher>(Komponente(), "TPufferspeicherDlg");
}

// A reference into the tank itself, so each assignment through it changes the component at once.
// Handlers that can run without a component check Komponente() before they call this.
TPufferparameter& TPufferspeicherDlg::block() const { return speicher().Parameter(); }

void TPufferspeicherDlg::FormShow() {
  // Without a component there is no identity or block to read, and only the base dialog's part
  // runs.
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  const TKomponentenKennung& k = *speicher().getKennungPtr();
  // Copies, not references: HerstellerChange compares against them later, after getdata may have
  // stored a new identity in the tank. They are taken before the base class runs, so they are
  // ready for whatever it sets off.
  m_hersteller = k.Hersteller.str();
  m_typ = k.Typ.str();
  TParameterDlggross::FormShow();
  // Loss coefficients are recognised by their quantity and not by name. The lock lasts through
  // later refreshes, because the groups zeigeUmlenkgruppe enables as a whole contain none of these
  // edits.
  const bool experte = PufferVerlusteEditierbar(Pfade().Benutzerebene);
  for (std::span<const TNFeld> tabelle : tabellen())
    for (const TNFeld& feld : tabelle)
      if (feld.Groesse == F::spez_Verluste && !experte) Feld(feld.Name)->setEnabled(false);
  // The unit of the area is only put in when the dialog is shown, so the text follows the unit in
  // force at that moment.
  rbspezifisch->setText(QtText(Format(_("pro KollektorflaEche [%s]"), {ErgEinheitText("F")})));
}

void TPufferspeicherDlg::setdata() {
  TPufferSpeicher& s = speicher();
  const TPufferparameter& p = block();
  // Stays set until the pages are adapted. Filling changes edits and buttons, and a handler
  // writing meanwhile would store a half-filled dialog in the block.
  m_fuellen = true;
  const TKomponentenKennung& k = *s.getKennungPtr();
  Hersteller->setText(QtText(k.Hersteller.str()));
  Typ->setText(QtText(k.Typ.str()));
  // The name is shown translated, while the tank keeps the untranslated text; getdata relies on
  // this when it compares.
  Edit1->setText(QtText(Uebersetze(k.Name.str())));
  m_felder->Fuelle(p);
  TPufferDlgWeitere& w = *m_weitereWerte;
  // With a low-temperature circuit the edit shows HKVLunten, without one HKVLunten2, and the next
  // two follow the same pattern. getdata must make the same choice, or a value shown from one
  // member would be stored in the other.
  w.HKVLunten = s.mitNTKreis ? double{p.HKVLunten} : double{p.HKVLunten2};
  w.HBRL = s.mitNTKreis ? double{p.HBRL} : double{p.HBRL2};
  w.HRL = s.mitNTKreis ? double{p.HRL} : double{p.HRL2};
  // Every mode's edit first gets the one stored threshold; zeigeUmlenkgruppe then clears those of
  // the other modes. With StatusKUV 2 and DTKUV 5 the three edits go from 5, 5, 5 to 0, 5, 0.
  w.DTKUV1 = w.DTKUV2 = w.DTKUV3 = p.DTKUV;
  w.DTBUV1 = w.DTBUV2 = w.DTBUV3 = p.DTBUV;
  w.DTRLUV1 = w.DTRLUV3 = p.DTRLUV;
  w.HBVL1 = p.HBHTVL;
  w.VVLV1 = p.VBHTVL;
  m_weitere->Fuelle(w);
  Feld("NHdurchD")->SetAAEinheitenlabeltext(_("x Durchmesser"));
  cbMitkessel->setChecked(p.mitKesselbeladung != 0);
  // Both lines are needed. Qt ignores setChecked(false) on the ticked button of an exclusive
  // group, so a change from specific to fixed volume takes effect only when rbfest is ticked,
  // which releases the other button.
  rbspezifisch->setChecked(p.volumenSpezifisch != 0);
  rbfest->setChecked(p.volumenSpezifisch == 0);
  // Has to follow both Fuelle calls: it sets the thresholds of unused modes to 0 and disables
  // them, and filling afterwards would bring the stored value back into those edits.
  aktualisiereSeiten();
  m_fuellen = false;
}

void TPufferspeicherDlg::getdata() {
  TPufferSpeicher& s = speicher();
  TPufferparameter& p = block();
  // A copy is changed and handed back as a whole through setKennung, so the members not edited
  // here keep their values.
  TKomponentenKennung k = *s.getKennungPtr();
  k.Hersteller = Utf8Anfang(StdText(Hersteller->text()), 255);
  k.Typ = Utf8Anfang(StdText(Typ->text()), 255);
  // The base form's name edit: a name the planner changed.
  const std::string name = StdText(Edit1->text());
  // Compared in translation, because that is what the edit shows. If the tank holds "Speicher" and
  // the dialog shows "Tank", an untouched edit leaves "Speicher" in place; storing the shown text
  // would freeze the name in one language.
  if (name != Uebersetze(k.Name.str())) k.Name = Utf8Anfang(name, 255);
  s.setKennung(k);
  TPufferDlgWeitere& w = *m_weitereWerte;
  try {
    m_felder->Uebernimm(p);
    m_weitere->Uebernimm(w);
  } catch (const Enub_StrToFloatError&) {
    // The identity is already stored at this point. The members that depend on the set-up and the
    // thresholds below keep their old values, as the scratch record may be incomplete.
    return;  // a text that is no number: the check before OK names it
  }
  // Only the members of the current set-up are written; those of the other keep what they held.
  if (s.mitNTKreis) {
    p.HKVLunten = w.HKVLunten;
    p.HBRL = w.HBRL;
    p.HRL = w.HRL;
  } else {
    p.HKVLunten2 = w.HKVLunten;
    p.HBRL2 = w.HBRL;
    p.HRL2 = w.HRL;
  }
  const double kollektor[] = {w.DTKUV1, w.DTKUV2, w.DTKUV3};
  const double kessel[] = {w.DTBUV1, w.DTBUV2, w.DTBUV3};
  // The 0 merely fills the place of mode 2, so that index and mode match as in the other arrays.
  // It is not read, since the lookup for this diverter returns 0, 2 or -1.
  const double ruecklauf[] = {w.DTRLUV1, 0, w.DTRLUV3};
  // Index -1 keeps the stored threshold. When the diverter is off, the edits show 0, and this
  // check prevents that 0 from replacing DTKUV: a difference of 5 is still there when the planner
  // switches mode 3 on again.
  if (const int32_t i = PufferSchwellenindex(p.StatusKUV); i >= 0) p.DTKUV = kollektor[i];
  if (const int32_t i = PufferSchwellenindex(p.StatusBUV); i >= 0) p.DTBUV = kessel[i];
  if (const int32_t i = PufferSchwellenindex(p.StatusRLUV, true); i >= 0) p.DTRLUV = ruecklauf[i];
}

void TPufferspeicherDlg::aktualisiereSeiten() {
  // The tab is looked up by its widget, so the call does not depend on the position it was
  // inserted at. Hiding keeps the page and its edits alive, and getdata goes on reading them.
  PageControl1->setTabVisible(PageControl1->indexOf(TSKesselregelung),
                              PufferKesselseiteSichtbar(block(), speicher().mitKessel));
  aktualisiereKollektorUmlenkung();
  aktualisiereKesselregelung();
  aktualisiereRuecklaufUmlenkung();
}

// The two lists are ordered by mode, first entry for mode 1. A nullptr button or a name without an
// edit keeps the place of a mode the group does not offer, so the entries behind it still match
// their numbers.
void TPufferspeicherDlg::zeigeUmlenkgruppe(int32_t status, QCheckBox* schalter, QGroupBox* gruppe,
                                           std::initializer_list<QRadioButton*> knoepfe,
                                           std::initializer_list<const char*> schwellen) {
  const TUmlenkgruppe g = PufferUmlenkgruppe(status);
  // Another status leaves switch and controls as they were, because the dialog has no way to show
  // it.
  if (status >= 0 && status <= 3) {
    schalter->setChecked(g.An);
    // Reaches nested children too, since the edits sit in row panels inside the group. It also
    // enables the thresholds of unused modes, which is why the loop that disables them comes
    // later.
    for (QWidget* w : gruppe->findChildren<QWidget*>()) w->setEnabled(g.An);
  }
  size_t i = 0;
  for (QRadioButton* knopf : knoepfe) {
    // No button is unticked for mode 0; the last tick simply stays in the disabled group.
    if (knopf != nullptr && g.Modus == static_cast<int32_t>(i) + 1) knopf->setChecked(true);
    ++i;
  }
  i = 0;
  for (const char* name : schwellen) {
    TAdvNEdit* edit = Feld(name);
    // Two cases clear an edit: the diverter is off, or it is on in another mode. With status 3 the
    // first two are set to 0 and the third stays open. An unknown status meets neither condition,
    // so its threshold remains visible.
    if (edit != nullptr && (status == 0 || (g.An && !g.SchwelleAktiv[i]))) {
      edit->SetWert(0);
      edit->setEnabled(false);
    }
    ++i;
  }
}

void TPufferspeicherDlg::aktualisiereKollektorUmlenkung() {
  const int32_t status = block().StatusKUV;
  // Undoes what an earlier mode disabled, so the result depends on the present status alone and
  // not on the order in which modes were chosen.
  for (const char* name : {"NTKUV1", "NTKUV2", "NTKUV3", "NHFKUV"}) Feld(name)->setEnabled(true);
  GroupBox4->setVisible(status > 0);
  zeigeUmlenkgruppe(status, cbStatKUV, GroupBox4, {rbAbsTemp, rbSollTemp, rbSpeichTemp},
                    {"NTKUV1", "NTKUV2", "NTKUV3"});
  // The sensor height belongs to mode 3, which compares with the temperature in the tank. This
  // line must follow zeigeUmlenkgruppe, as that enables all edits of the group again.
  if (status == 1 || status == 2) Feld("NHFKUV")->setEnabled(false);
}

void TPufferspeicherDlg::aktualisiereKesselregelung() {
  // The two mirrors are never typed into here. They lie outside GroupBox8, so the call at the end
  // does not enable them again.
  Feld("NHBVL1")->setEnabled(false);
  Feld("NHVVLV1")->setEnabled(false);
  ordneAnschlussPanels();
  zeigeUntereNachheizung();
  zeigeUmlenkgruppe(block().StatusBUV, cbstaBUV, GroupBox8, {rbabstempTBVL, rbSolltempTBVL, rbSpeichtempTBVL},
                    {"NTBUV1", "NTBUV2", "NTBUV3"});
}

// The panels stand in a column: hiding the middle flow moves the return
// directly below the upper flow.
void TPufferspeicherDlg::ordneAnschlussPanels() {
  Pan_anschl_Vorlauf_Mitte->setVisible(PufferMittlererBereichSichtbar(block()));
}

void TPufferspeicherDlg::zeigeUntereNachheizung() {
  // The same condition governs the middle flow in ordneAnschlussPanels: connection, sensors and
  // switching differences of the zone appear and vanish together.
  const bool mitte = PufferMittlererBereichSichtbar(block());
  Pan_fuehler_untereNH->setVisible(mitte);
  Pan_Regelung_untereNH->setVisible(mitte);
}

void TPufferspeicherDlg::aktualisiereRuecklaufUmlenkung() {
  const TPufferparameter& p = block();
  for (const char* name : {"NTRLUV1", "NTRLUV3", "NHFRLUV"}) Feld(name)->setEnabled(true);
  const bool oben = PufferRuecklaufObenSichtbar(p);
  // The row's three parts are hidden one by one. Their values are kept and still read by getdata,
  // so the upper return is there again when the diverter comes back.
  for (QWidget* w : std::initializer_list<QWidget*>{LRuecklaufOben, Feld("NHRL"), Feld("NVRL")}) w->setVisible(oben);
  GroupBox13->setVisible(oben);
  // Going on would clear both edits, because in mode 2 neither the threshold of mode 1 nor that of
  // mode 3 is active.
  if (p.StatusRLUV == 2) return;  // no control of the dialog shows this mode
  zeigeUmlenkgruppe(p.StatusRLUV, cbRLUV, GroupBox13, {rbabstempRLUV, nullptr, rbspeichtempRLUV},
                    {"NTRLUV1", "", "NTRLUV3"});
}

// The common path of the switches and mode buttons. The block is written first, since setdata
// derives pages and enabled edits from it; getdata then reads the thresholds under the new mode.
// Going from mode 1 to 3 with a threshold of 5 therefore shows 5 in the edit of mode 3 and stores
// it again. Nothing happens during filling or without a component.
template <typename Aenderung>
void TPufferspeicherDlg::aendere(Aenderung schreibe) {
  if (m_fuellen || Komponente() == nullptr) return;
  schreibe(block());
  m_parameterGeaendert = true;
  setdata();
  getdata();
}

void TPufferspeicherDlg::cbStatKUVClick() {
  // Switching on always starts in mode 3, whatever mode was set before it was switched off; the
  // threshold itself is carried over.
  aendere([this](TPufferparameter& p) { p.StatusKUV = cbStatKUV->isChecked() ? 3 : 0; });
}
void TPufferspeicherDlg::cbstaBUVClick() {
  // Here switching on means mode 1, a fixed temperature. Any status other than 0 also brings up
  // the middle zone on the page.
  aendere([this](TPufferparameter& p) { p.StatusBUV = cbstaBUV->isChecked() ? 1 : 0; });
}
void TPufferspeicherDlg::cbRLUVClick() {
  aendere([this](TPufferparameter& p) { p.StatusRLUV = cbRLUV->isChecked() ? 3 : 0; });
}
void TPufferspeicherDlg::cbMitkesselClick() {
  // The flag alone does not bring up the boiler page: the refresh in aendere shows it only if the
  // tank has mitKessel set too.
  aendere([this](TPufferparameter& p) { p.mitKesselbeladung = cbMitkessel->isChecked() ? 1 : 0; });
}
void TPufferspeicherDlg::kollektormodusClick(int32_t modus) {
  // The mode comes from the connection of the clicked button, so the handler need not ask which
  // one is ticked.
  aendere([modus](TPufferparameter& p) { p.StatusKUV = modus; });
}
void TPufferspeicherDlg::kesselmodusClick(int32_t modus) {
  aendere([modus](TPufferparameter& p) { p.StatusBUV = modus; });
}
void TPufferspeicherDlg::ruecklaufmodusClick(int32_t modus) {
  aendere([modus](TPufferparameter& p) { p.StatusRLUV = modus; });
}

void TPufferspeicherDlg::globalEnter() {
  // If one edit holds a text that is no number, getdata stops early and the input is taken at a
  // later call.
  if (!m_fuellen && Komponente() != nullptr) getdata();
}

void TPufferspeicherDlg::rbfestClick() {
  // Written directly and without a refresh, as no page or group depends on how the volume is
  // given.
  if (!m_fuellen && Komponente() != nullptr) block().volumenSpezifisch = 0;
}
void TPufferspeicherDlg::rbspezifischClick() {
  if (!m_fuellen && Komponente() != nullptr) block().volumenSpezifisch = 1;
}

// Update mode exactly while manufacturer and type read as when the dialog
// was shown, letter case counting.
void TPufferspeicherDlg::HerstellerChange() {
  // Lets the filling pass without a decision on the update mode, since the two edits may then be
  // set only in part.
  if (m_fuellen) return;
  setzeAktualisieren(StdText(Hersteller->text()) == m_hersteller && StdText(Typ->text()) == m_typ);
}

void TPufferspeicherDlg::NHBHTVLChange() {
  // Copies the text and not the value, so an unfinished or empty input is mirrored just as it
  // stands and needs no conversion. m_fuellen is not asked, because only edits change here and not
  // the block.
  Feld("NHBVL1")->Edit().setText(Feld("NHBHTVL")->Edit().text());
  Feld("NHVVLV1")->Edit().setText(Feld("NVBHTVL")->Edit().text());
}

void ZeigePufferspeicherDlg(TAbstractKomp& komponente, int32_t& code, void* daten) {
  // Asked before the dialog is constructed; on a no, the function returns without creating any
  // widget.
  if (!FensterMoeglich(code)) return;
  // Lives for this one call. The edits and the scratch record go with it, and what remains is what
  // was written to the component.
  TPufferspeicherDlg dialog;
  ZeigeImModus(dialog, komponente, code, daten, komponente.getKennungPtr()->Name.str());
}
