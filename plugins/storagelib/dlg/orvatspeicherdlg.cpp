#include "plugins/storagelib/dlg/orvatspeicherdlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstddef>

#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/tagesuhr.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/storagelib/dlg/dlghilfen.h"
#include "plugins/storagelib/dlg/orvatdlgregeln.h"
#include "plugins/storagelib/orvatspeicherR.h"
#include "plugins/storagelib/orvatspeichergrenzen.h"

namespace {

constexpr TWertebereich Positiv{TWertebereichArt::positiv};
constexpr TWertebereich PositivOderNull = StandardWertebereich;
constexpr TWertebereich Beliebig{TWertebereichArt::positiv, TWertebereichArt::negativ, TWertebereichArt::zero};

using F = TFormelstring;
using P = OrvatParameter;

// The edits of one record of the block, at the record's offset `satz`.
struct TSatzfelder {
  std::vector<TNFeld>& t;
  size_t satz;
  void feld(const char* name, const char* caption, F groesse, const char* min, const char* max, TWertebereich bereich,
            size_t versatz) const {
    t.push_back({name, caption, groesse, min, max, bereich, satz + versatz, TFeldtyp::Double});
  }
  void hoehe(const char* name, const char* caption, size_t versatz) const {
    feld(name, caption, F::Prozent, "0.01", "0.99", Positiv, versatz);
  }
  void verlust(const char* name, size_t versatz) const {
    feld(name, N_("Verluste"), F::spez_Verluste, "0", "0", PositivOderNull, versatz);
  }
};

// The names of a collector loop's controls.
struct TKollektornamen {
  size_t Satz;
  const char *Hoben, *Voben, *Hunten, *Vunten, *HFEinAus, *HFAb, *TAb;
};
const TKollektornamen KollOben = {offsetof(P, MRKollganz), "NKollHoben", "NKollVoben", "NKollHunten", "NKollVunten",
                                  "NKollHFEinAus", "NKollHFAb", "NKollTAb"};
const TKollektornamen KollUnten = {offsetof(P, MRKollu), "NKolluHoben", "NKolluVoben", "NKolluHunten",
                                   "NKolluVunten", "NKolluHFEinAus", "NKolluHFAb", "NKolluTAb"};

struct TBeladungsnamen {
  size_t Satz;
  const char *Hoben, *Voben, *Hunten, *Vunten, *HFRef, *HFrefaus, *DTrefein, *DTrefaus;
};
const TBeladungsnamen BelOben = {offsetof(P, MRBelganz), "NBelHoben", "NBelVoben", "NBelHunten", "NBelVunten",
                                 "NBelHFRef", "NBelHFrefaus", "NbelDTrefein", "NbelDTrefaus"};
const TBeladungsnamen BelUnten = {offsetof(P, MRBelu), "NBeluHoben", "NBeluVoben", "NBeluHunten", "NBeluVunten",
                                  "NBeluHFRef", "NbeluHFrefaus", "Nbeludtrefein", "Nbeludtrefaus"};

struct TNachheiznamen {
  size_t Satz;
  const char *Hoben, *Voben, *Hunten, *Vunten, *HFein, *HFaus;
};
const TNachheiznamen NHGanz = {offsetof(P, MRNHganz), "NNHHoben", "NNHVoben", "NNHHunten",
                               "NNHVunten", "NNHHFein", "NNHHFaus"};
const TNachheiznamen NHOben = {offsetof(P, MRNHo), "NNHoHoben", "NNHoVoben", "NNHoHunten",
                               "NNHoVunten", "NNHoHFein", "NNHoHFaus"};

void kollektorfelder(std::vector<TNFeld>& t, const TKollektornamen& n) {
  using K = KollektorSatz;
  const TSatzfelder s{t, n.Satz};
  s.hoehe(n.Hoben, N_("Eintritt oben"), offsetof(K, Hoben));
  s.verlust(n.Voben, offsetof(K, Voben));
  s.hoehe(n.Hunten, N_("Austritt unten"), offsetof(K, Hunten));
  s.verlust(n.Vunten, offsetof(K, VUnten));
  s.hoehe(n.HFEinAus, N_("Kollektorkreis Ein/Ausschalten"), offsetof(K, HFEinAus));
  s.hoehe(n.HFAb, N_("Kollektorkreis Abschalten"), offsetof(K, HFAb));
  s.feld(n.TAb, N_("bei"), F::Temperatur, "0", "0", PositivOderNull, offsetof(K, TAb));
}

void beladungsfelder(std::vector<TNFeld>& t, const TBeladungsnamen& n) {
  using B = BeladungSatz;
  const TSatzfelder s{t, n.Satz};
  s.hoehe(n.Hoben, N_("Eintritt oben"), offsetof(B, Hoben));
  s.verlust(n.Voben, offsetof(B, Voben));
  s.hoehe(n.Hunten, N_("Austritt unten"), offsetof(B, Hunten));
  s.verlust(n.Vunten, offsetof(B, VUnten));
  s.hoehe(n.HFRef, N_("FuEhler Einschalten"), offsetof(B, HFRef));
  s.hoehe(n.HFrefaus, N_("FuEhler Ausschalten"), offsetof(B, HFRefaus));
  s.feld(n.DTrefein, N_("Delta T Einschalten:"), F::DeltaT, "-20", "20", Beliebig, offsetof(B, DTRefein));
  s.feld(n.DTrefaus, N_("Delta T Ausschalten:"), F::DeltaT, "-20", "20", Beliebig, offsetof(B, DTRefaus));
}

void nachheizfelder(std::vector<TNFeld>& t, const TNachheiznamen& n) {
  using N = NachheizungSatz;
  const TSatzfelder s{t, n.Satz};
  s.hoehe(n.Hoben, N_("Eintritt oben"), offsetof(N, Hoben));
  s.verlust(n.Voben, offsetof(N, Voben));
  s.hoehe(n.Hunten, N_("Austritt unten"), offsetof(N, Hunten));
  s.verlust(n.Vunten, offsetof(N, VUnten));
  s.hoehe(n.HFein, N_("Nachheizung Einschalten"), offsetof(N, HFEin));
  s.hoehe(n.HFaus, N_("Nachheizung Ausschalten"), offsetof(N, HFAus));
}

std::vector<TNFeld> blockfelder() {
  std::vector<TNFeld> t(OrvatBlockfelder().begin(), OrvatBlockfelder().end());
  kollektorfelder(t, KollOben);
  kollektorfelder(t, KollUnten);
  beladungsfelder(t, BelOben);
  beladungsfelder(t, BelUnten);
  nachheizfelder(t, NHGanz);
  nachheizfelder(t, NHOben);

  using W = TrinkwasserSatz;
  const TSatzfelder ww{t, offsetof(P, MRWW)};
  ww.hoehe("NWWHoben", N_("Warmwasser-Austritt:"), offsetof(W, Hoben));
  ww.verlust("NWWVoben", offsetof(W, Voben));
  ww.hoehe("NWWHunten", N_("Kaltwasser-Eintritt:"), offsetof(W, Hunten));
  ww.verlust("NWWVunten", offsetof(W, VUnten));
  ww.feld("NWWTWWMax", N_("Beimischtemperatur:"), F::Temperatur, "0", "0", PositivOderNull, offsetof(W, TWWMax));
  const TSatzfelder leg{t, offsetof(P, MLeg)};
  leg.feld("NLegHFLeg", N_("EinbauhoEhe des ReferenzfuEhlers:"), F::Prozent, "0", "0", PositivOderNull,
           offsetof(LegionellenSatz, HFEin));

  using D = DurchflussSatz;
  const TSatzfelder ent{t, offsetof(P, MREnt)};
  ent.hoehe("NEntHunten", N_("Eintritt unten"), offsetof(D, Hunten));
  ent.verlust("NEntVunten", offsetof(D, VUnten));
  ent.hoehe("NEntHmitte", N_("Eintritt Mitte"), offsetof(D, Hmitte));
  ent.verlust("NEntVmitte", offsetof(D, VMitte));
  ent.hoehe("NEntHoben", N_("Austritt oben"), offsetof(D, Hoben));
  ent.verlust("NEntVoben", offsetof(D, Voben));

  using E = EntnahmeSatz;
  const TSatzfelder entr{t, offsetof(P, MREntR)};
  entr.hoehe("NEntrhoben", N_("Austritt oben"), offsetof(E, Hoben));
  entr.verlust("NEntrVoben", offsetof(E, Voben));
  entr.hoehe("NEntrhunten", N_("Eintritt unten"), offsetof(E, Hunten));
  entr.verlust("NEntrVunten", offsetof(E, VUnten));
  entr.hoehe("NEntrHFein", N_("Entnahme Einschalten"), offsetof(E, HFEin));
  entr.hoehe("NEntrHFaus", N_("Entnahme Ausschalten"), offsetof(E, HFAus));
  entr.feld("NEntrDTein", N_("Delta T Einschalten:"), F::DeltaT, "1", "30", Positiv, offsetof(E, DTEin));
  entr.feld("NEntrDTAus", N_("Delta T Ausschalten:"), F::DeltaT, "1", "30", Positiv, offsetof(E, DTAus));
  return t;
}

// The circulation return, read only when the drinking water has one.
const TNFeld zirkulationsfelder[] = {
    {"NWWHZirk", N_("ZirkulationsruEcklauf"), F::Prozent, "0.01", "0.99", Positiv,
     offsetof(P, MRWW) + offsetof(TrinkwasserSatz, Hzirk), TFeldtyp::Double},
    {"NWWVZirk", N_("Verluste"), F::spez_Verluste, "0", "0", PositivOderNull,
     offsetof(P, MRWW) + offsetof(TrinkwasserSatz, Vzirk), TFeldtyp::Double},
};

// The control of the auxiliary heating, bound to one heating record.
const TNFeld nachheizregelung[] = {
    {"NNHTSollwert", N_("Sollwert:"), F::Temperatur, "30", "90", Positiv, QUEL_FELD(NachheizungSatz, TSollwert)},
    {"NNHDTEin", N_("Delta T Einschalten:"), F::DeltaT, "-20", "20", Beliebig, QUEL_FELD(NachheizungSatz, DTEin)},
    {"NNHDTAus", N_("Delta T Ausschalten:"), F::DeltaT, "-20", "20", Beliebig, QUEL_FELD(NachheizungSatz, DTAus)},
};

// Widths [pixels] of the row captions and of a number with its unit.
constexpr int Beschriftungsbreite = 190;
constexpr int Editbreite = 150;

QLabel* zeilentext(const std::string& text, const char* hinweis = nullptr) {
  auto* label = new QLabel(QtText(text));
  label->setFixedWidth(Beschriftungsbreite);
  label->setWordWrap(true);
  if (hinweis != nullptr) label->setToolTip(QtText(Uebersetze(hinweis)));
  return label;
}

// A group of connections: the column heads "HoEhe" and "Verluste", then a
// row per connection with the height edit's caption, its height and loss.
QGroupBox* anschlussgruppe(const char* name, const char* titel,
                           std::initializer_list<std::pair<TAdvNEdit*, TAdvNEdit*>> paare) {
  QGroupBox* gruppe = NeueGruppe(name, titel);
  auto* spalte = new QVBoxLayout(gruppe);
  auto* leer = new QWidget;
  leer->setFixedWidth(Beschriftungsbreite);
  QLabel* hoehe = NeuesLabel(N_("HoEhe"));
  hoehe->setToolTip(QtText(_("HoEhe des Einlaufs bezogen auf die SpeicherhoEhe ")));
  QLabel* verluste = NeuesLabel(N_("Verluste"));
  verluste->setToolTip(QtText(_("WaErmeverluste des Einlaufs")));
  for (QLabel* kopf : {hoehe, verluste}) kopf->setFixedWidth(Editbreite);
  spalte->addWidget(PanelZeile({leer, hoehe, verluste}));
  for (const auto& [h, v] : paare) {
    QLabel* text = zeilentext(h->AACaptionlabeltext());
    spalte->addWidget(PanelZeile({text, OhneBeschriftung(h, Editbreite), OhneBeschriftung(v, Editbreite)}));
  }
  return gruppe;
}

// A row of one edit with its caption and an optional hint.
QWidget* einzelzeile(TAdvNEdit* edit, const char* hinweis = nullptr) {
  if (hinweis != nullptr) edit->setToolTip(QtText(Uebersetze(hinweis)));
  return PanelZeile({MitBeschriftung(edit, Beschriftungsbreite, Editbreite)});
}

QWidget* neueSeite(const char* name) {
  auto* seite = Benannt(new QWidget, name);
  new QVBoxLayout(seite);
  return seite;
}
QVBoxLayout* spalteVon(QWidget* seite) { return static_cast<QVBoxLayout*>(seite->layout()); }

}  // namespace

TOrvatSpeicherDlg::TOrvatSpeicherDlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TOrvatSpeicherDlg"));
  setWindowTitle(QStringLiteral("OrvatSpeicherDlg"));
  m_tabelle = blockfelder();
  m_felder = std::make_unique<TNFelder>(m_tabelle, &Einheiten2);
  m_zirkulation = std::make_unique<TNFelder>(zirkulationsfelder, &Einheiten2);
  m_nachheizung = std::make_unique<TNFelder>(nachheizregelung, &Einheiten2);
  const auto f = [this](const char* name) { return Feld(name); };

  // Tab "Parameter": identity, volume, geometry and insulation.
  auto* identitaet = new QWidget;
  auto* raster = new QGridLayout(identitaet);
  raster->setContentsMargins(0, 0, 0, 0);
  eHersteller = Benannt(new QLineEdit, "eHersteller");
  eTyp = Benannt(new QLineEdit, "eTyp");
  Ebezeichner = Benannt(new QLineEdit, "Ebezeichner");
  raster->addWidget(NeuesLabel(N_("Hersteller:")), 0, 0);
  raster->addWidget(eHersteller, 0, 1);
  raster->addWidget(NeuesLabel(N_("Typ:")), 1, 0);
  raster->addWidget(eTyp, 1, 1);
  raster->addWidget(NeuesLabel(N_("Bezeichnung:")), 2, 0);
  raster->addWidget(Ebezeichner, 2, 1);
  fuegeParameterHinzu(identitaet);

  m_volumen = new QButtonGroup(this);
  GBVolumenfest = NeueGruppe("GBVolumenfest", "");
  auto* fest = new QVBoxLayout(GBVolumenfest);
  rbfest = NeuerRadioknopf("rbfest", N_("fest"), *m_volumen);
  fest->addWidget(rbfest);
  fest->addWidget(einzelzeile(f("NVolumenfest")));
  fest->addWidget(einzelzeile(f("Nanzahlspeicher")));
  f("Nanzahlspeicher")->SetAANachKommastellen(0);
  fuegeParameterHinzu(GBVolumenfest);
  // The sizing by collector area and consumption is the system's: the
  // planner is not offered it here.
  GBVolumenspezifisch = NeueGruppe("GBVolumenspezifisch", "");
  auto* spezifisch = new QVBoxLayout(GBVolumenspezifisch);
  rbspezifisch = NeuerRadioknopf("rbspezifisch", N_("spezifisch"), *m_volumen);
  spezifisch->addWidget(rbspezifisch);
  LPlus = Benannt(NeuesLabel(" + "), "LPlus");
  spezifisch->addWidget(PanelZeile({MitBeschriftung(f("NVolumenspezKoll"), Beschriftungsbreite, Editbreite), LPlus,
                                    MitBeschriftung(f("NVolumenspezVerbr"), Beschriftungsbreite, Editbreite)}));
  GBVolumenspezifisch->hide();
  fuegeParameterHinzu(GBVolumenspezifisch);
  fuegeParameterHinzu(einzelzeile(f("NHdurchD")));
  QGroupBox* daemmung = NeueGruppe("GBDaemmung", N_("DaEmmung"));
  auto* daemmspalte = new QVBoxLayout(daemmung);
  daemmspalte->addWidget(einzelzeile(f("NDaemmdicke")));
  daemmspalte->addWidget(einzelzeile(f("NDaemmlambda")));
  fuegeParameterHinzu(daemmung);

  // The collector loops.
  int tab = 1;
  const auto kollektorseite = [&](const char* name, const char* titel, const TKollektornamen& n) {
    QWidget* seite = neueSeite(name);
    QVBoxLayout* spalte = spalteVon(seite);
    spalte->addWidget(anschlussgruppe((std::string("GBAnschluesse") + name).c_str(), N_("AnschluEsse Kollektorkreis"),
                                      {{f(n.Hoben), f(n.Voben)}, {f(n.Hunten), f(n.Vunten)}}));
    QGroupBox* fuehler = NeueGruppe((std::string("GBFuehler") + name).c_str(), N_("FuEhler-EinbauhoEhen"));
    auto* fs = new QVBoxLayout(fuehler);
    fs->addWidget(einzelzeile(f(n.HFEinAus), N_("Dieser FuEhler ist der ReferenzfuEhler fuEr die Kollektorkreisregelung")));
    fs->addWidget(PanelZeile(
        {MitBeschriftung(f(n.HFAb), Beschriftungsbreite, Editbreite), MitBeschriftung(f(n.TAb), 40, Editbreite)}));
    f(n.HFAb)->setToolTip(QtText(
        _("Dieser FuEhler ist fuEr die Abschaltung des Kollektorkreises wegen UEbertemperatur verantwortlich")));
    spalte->addWidget(fuehler);
    spalte->addStretch(1);
    PageControl1->insertTab(tab++, seite, QtText(Uebersetze(titel)));
    return seite;
  };
  TSKollektorganz = kollektorseite("TSKollektorganz", N_("Bel. Kollektor oben"), KollOben);
  TSKollektorunten = kollektorseite("TSKollektorunten", N_("Bel. Kollektor unten"), KollUnten);

  // The charging loops.
  const auto beladungsseite = [&](const char* name, const char* titel, const TBeladungsnamen& n) {
    QWidget* seite = neueSeite(name);
    QVBoxLayout* spalte = spalteVon(seite);
    spalte->addWidget(anschlussgruppe((std::string("GBAnschluesse") + name).c_str(),
                                      N_("AnschluEsse Beladung (linke Seite)"),
                                      {{f(n.Hoben), f(n.Voben)}, {f(n.Hunten), f(n.Vunten)}}));
    QGroupBox* fuehler = NeueGruppe((std::string("GBFuehler") + name).c_str(), N_("TemperaturfuEhler"));
    auto* fs = new QVBoxLayout(fuehler);
    fs->addWidget(einzelzeile(f(n.HFRef), N_("Dieser FuEhler ist der ReferenzfuEhler fuEr die Speicherbeladung")));
    fs->addWidget(einzelzeile(f(n.HFrefaus)));
    fs->addWidget(einzelzeile(f(n.DTrefein)));
    fs->addWidget(einzelzeile(f(n.DTrefaus)));
    spalte->addWidget(fuehler);
    spalte->addStretch(1);
    PageControl1->insertTab(tab++, seite, QtText(Uebersetze(titel)));
    return seite;
  };
  TSBeladungganz = beladungsseite("TSBeladungganz", N_("Beladung oben"), BelOben);
  TSBeladungunten = beladungsseite("TSBeladungunten", N_("Beladung unten"), BelUnten);

  // The auxiliary heatings' connections and sensors.
  const auto nachheizseite = [&](const char* name, const char* titel, const TNachheiznamen& n) {
    QWidget* seite = neueSeite(name);
    QVBoxLayout* spalte = spalteVon(seite);
    spalte->addWidget(anschlussgruppe((std::string("GBAnschluesse") + name).c_str(), N_("AnschluEsse Nachheizung"),
                                      {{f(n.Hoben), f(n.Voben)}, {f(n.Hunten), f(n.Vunten)}}));
    QGroupBox* fuehler = NeueGruppe((std::string("GBFuehler") + name).c_str(), N_("FuEhler-EinbauhoEhen"));
    auto* fs = new QVBoxLayout(fuehler);
    fs->addWidget(einzelzeile(f(n.HFein), N_("UEber diesen FuEhler wird die Nachheizung eingeschaltet")));
    fs->addWidget(einzelzeile(f(n.HFaus), N_("UEber diesen FuEhler wird die Nachheizung ausgeschaltet")));
    spalte->addWidget(fuehler);
    spalte->addStretch(1);
    PageControl1->insertTab(tab++, seite, QtText(Uebersetze(titel)));
    return seite;
  };
  TSNachheizungganz = nachheizseite("TSNachheizungganz", N_("Nachheizung monoval."), NHGanz);
  TSNachheizungoben = nachheizseite("TSNachheizungoben", N_("Nachheizung biv."), NHOben);

  // The auxiliary heating's control, one for both heating records.
  TSRegNachheizung = neueSeite("TSRegNachheizung");
  QGroupBox* regelung = NeueGruppe("GBRegelungNH", N_("Regelung Nachheizung"));
  auto* regelraster = new QGridLayout(regelung);
  QGroupBox* sollwert = NeueGruppe("GBSollwertNH", N_("Sollwert fuEr Nachheizung"));
  auto* sollspalte = new QVBoxLayout(sollwert);
  m_sollwert = new QButtonGroup(this);
  RBNHSollwertabs = NeuerRadioknopf("RBNHSollwertabs", N_("fest vorgegeben"), *m_sollwert);
  RBNHSollwertVar = NeuerRadioknopf("RBNHSollwertVar", N_("uEbernehmen"), *m_sollwert);
  RBNHSollwertVar->setToolTip(
      QtText(_("Der Sollwert wird von uEbergeodneter Regelung vorgegeben (z.B. WW-Sollwert).")));
  sollspalte->addWidget(RBNHSollwertabs);
  sollspalte->addWidget(RBNHSollwertVar);
  sollspalte->addWidget(MitBeschriftung(f("NNHTSollwert"), 80, Editbreite));
  Lbwarmwassertemp = Benannt(new QLabel, "Lbwarmwassertemp");
  LbDGVW = Benannt(NeuesLabel(N_("Achtung: nicht DGVW konform")), "LbDGVW");
  LbDGVW2 = Benannt(NeuesLabel(N_("Achtung: nicht DGVW konform")), "LbDGVW2");
  for (QLabel* warnung : {LbDGVW, LbDGVW2}) warnung->setStyleSheet(QStringLiteral("color: red"));
  sollspalte->addWidget(Lbwarmwassertemp);
  sollspalte->addWidget(LbDGVW);
  regelraster->addWidget(sollwert, 0, 0);
  QGroupBox* hysterese = NeueGruppe("GBHystereseNH", N_("Ein/Ausschalthysterese"));
  auto* hysteresespalte = new QVBoxLayout(hysterese);
  hysteresespalte->addWidget(MitBeschriftung(f("NNHDTEin"), 130, Editbreite));
  hysteresespalte->addWidget(MitBeschriftung(f("NNHDTAus"), 130, Editbreite));
  regelraster->addWidget(hysterese, 1, 0);
  // Right of them the restricted hours with the weekly clock.
  auto* zeiten = new QVBoxLayout;
  CBNHmitLZ = Benannt(new QCheckBox(QtText(_("Mit eingeschraEnkten Betriebszeiten"))), "CBNHmitLZ");
  zeiten->addWidget(CBNHmitLZ);
  GBBetriebszeiten = NeueGruppe("GBBetriebszeiten", N_("eingeschraEnkte Betriebszeiten"));
  auto* uhrspalte = new QVBoxLayout(GBBetriebszeiten);
  TagesUhrNH = Benannt(new TTagesUhr, "TagesUhrNH");
  TagesUhrNH->setToolTip(QtText(_("Tageszeitschaltuhr: Klicken Sie um Schaltstunden zu setzen!")));
  TagesUhrNH->setMinimumSize(150, 150);
  uhrspalte->addWidget(TagesUhrNH, 1);
  CBNHallegleich = Benannt(new QCheckBox(QtText(_("alle Tage gleich"))), "CBNHallegleich");
  LWochentag = Benannt(NeuesLabel(N_("Wochentag")), "LWochentag");
  ENHWochentag = Benannt(new QLineEdit, "ENHWochentag");
  ENHWochentag->setReadOnly(true);
  ENHWochentag->setMaximumWidth(50);
  UpDownNHWochentag = Benannt(new QSpinBox, "UpDownNHWochentag");
  UpDownNHWochentag->setRange(0, 6);
  UpDownNHWochentag->setWrapping(true);
  UpDownNHWochentag->setMaximumWidth(20);
  uhrspalte->addWidget(CBNHallegleich);
  uhrspalte->addWidget(PanelZeile({LWochentag, ENHWochentag, UpDownNHWochentag}));
  zeiten->addWidget(GBBetriebszeiten, 1);
  regelraster->addLayout(zeiten, 0, 1, 2, 1);
  spalteVon(TSRegNachheizung)->addWidget(regelung);
  spalteVon(TSRegNachheizung)->addStretch(1);
  PageControl1->insertTab(tab++, TSRegNachheizung, QtText(_("Reg. Nachheizung")));

  // Drinking water with circulation, admixture and the legionella sensor.
  TSWW = neueSeite("TSWW");
  QVBoxLayout* ww = spalteVon(TSWW);
  QGroupBox* wwAnschluesse = anschlussgruppe("GBAnschluesseWW", N_("AnschluEsse Trinkwasser"),
                                             {{f("NWWHoben"), f("NWWVoben")}, {f("NWWHunten"), f("NWWVunten")}});
  TAdvNEdit* hZirk = m_zirkulation->Edit("NWWHZirk");
  PanZirkulation = PanelZeile({zeilentext(hZirk->AACaptionlabeltext()), OhneBeschriftung(hZirk, Editbreite),
                               OhneBeschriftung(m_zirkulation->Edit("NWWVZirk"), Editbreite)},
                              "PanZirkulation");
  wwAnschluesse->layout()->addWidget(PanZirkulation);
  ww->addWidget(wwAnschluesse);
  CBWWBeimischung = Benannt(new QCheckBox(QtText(_("mit Kaltwasserbeimischung"))), "CBWWBeimischung");
  ww->addWidget(CBWWBeimischung);
  GBWWBeimischung = NeueGruppe("GBWWBeimischung", N_("Kaltwasserbeimischung am Speicherausgang"));
  auto* beimischung = new QVBoxLayout(GBWWBeimischung);
  m_beimischung = new QButtonGroup(this);
  RBWWBeimischungabs = NeuerRadioknopf("RBWWBeimischungabs", N_("Sollwert fest vorgegeben"), *m_beimischung);
  RBWWBeimischungVar =
      NeuerRadioknopf("RBWWBeimischungVar", N_("Auf Warmwassersollwert beimischen"), *m_beimischung);
  beimischung->addWidget(RBWWBeimischungabs);
  beimischung->addWidget(RBWWBeimischungVar);
  beimischung->addWidget(MitBeschriftung(f("NWWTWWMax"), 130, Editbreite));
  LbWarmwassertemp2 = Benannt(new QLabel, "LbWarmwassertemp2");
  beimischung->addWidget(LbWarmwassertemp2);
  beimischung->addWidget(LbDGVW2);
  ww->addWidget(GBWWBeimischung);
  GBLeg = NeueGruppe("GBLeg", N_("FuEhler fuEr Legionellenschaltung"));
  auto* leg = new QVBoxLayout(GBLeg);
  leg->addWidget(MitBeschriftung(f("NLegHFLeg"), 220, Editbreite));
  GBLeg->hide();
  m_legionellenPlatzWW = new QWidget;
  (new QVBoxLayout(m_legionellenPlatzWW))->setContentsMargins(0, 0, 0, 0);
  m_legionellenPlatzWW->layout()->addWidget(GBLeg);
  ww->addWidget(m_legionellenPlatzWW);
  ww->addStretch(1);
  PageControl1->insertTab(tab++, TSWW, QtText(_("Trinkwasser")));

  // Through-flow and controlled draw-off.
  TSDurchfluss = neueSeite("TSDurchfluss");
  QGroupBox* durchfluss = anschlussgruppe("GBAnschluesseDurchfluss", N_("AnschluEsse fuEr den DurchfluSZ"),
                                          {{f("NEntHunten"), f("NEntVunten")}});
  TAdvNEdit* hMitte = f("NEntHmitte");
  Panel1 = PanelZeile({zeilentext(hMitte->AACaptionlabeltext()), OhneBeschriftung(hMitte, Editbreite),
                       OhneBeschriftung(f("NEntVmitte"), Editbreite)},
                      "Panel1");
  durchfluss->layout()->addWidget(Panel1);
  TAdvNEdit* hOben = f("NEntHoben");
  durchfluss->layout()->addWidget(PanelZeile({zeilentext(hOben->AACaptionlabeltext()),
                                              OhneBeschriftung(hOben, Editbreite),
                                              OhneBeschriftung(f("NEntVoben"), Editbreite)}));
  spalteVon(TSDurchfluss)->addWidget(durchfluss);
  m_legionellenPlatzDurchfluss = new QWidget;
  (new QVBoxLayout(m_legionellenPlatzDurchfluss))->setContentsMargins(0, 0, 0, 0);
  spalteVon(TSDurchfluss)->addWidget(m_legionellenPlatzDurchfluss);
  spalteVon(TSDurchfluss)->addStretch(1);
  PageControl1->insertTab(tab++, TSDurchfluss, QtText(_("DurchfluSZ")));

  TSEntR = neueSeite("TSEntR");
  QVBoxLayout* entnahme = spalteVon(TSEntR);
  entnahme->addWidget(anschlussgruppe("GBAnschluesseEntR", N_("Entnahme-AnschluEsse"),
                                      {{f("NEntrhoben"), f("NEntrVoben")}, {f("NEntrhunten"), f("NEntrVunten")}}));
  QGroupBox* entFuehler = NeueGruppe("GBFuehlerEntR", N_("FuEhler-EinbauhoEhen"));
  auto* entFs = new QVBoxLayout(entFuehler);
  entFs->addWidget(einzelzeile(f("NEntrHFein")));
  entFs->addWidget(einzelzeile(f("NEntrHFaus")));
  entnahme->addWidget(entFuehler);
  QGroupBox* entDT = NeueGruppe("GBHystereseEntR", N_("Ein/Ausschalthysterese bezogen auf ReferenzfuEhler"));
  auto* entDs = new QVBoxLayout(entDT);
  entDs->addWidget(einzelzeile(f("NEntrDTein")));
  entDs->addWidget(einzelzeile(f("NEntrDTAus")));
  entnahme->addWidget(entDT);
  entnahme->addStretch(1);
  PageControl1->insertTab(tab++, TSEntR, QtText(_("Entnahme")));

  connect(m_volumen, &QButtonGroup::buttonClicked, this, &TOrvatSpeicherDlg::rbfestClick);
  for (QLineEdit* e : {eHersteller, eTyp}) {
    e->installEventFilter(this);
    connect(e, &QLineEdit::textEdited, this, &TOrvatSpeicherDlg::eHerstellerChange);
  }
  connect(f("NVolumenfest"), &TAdvNEdit::OnEnter, this, &TOrvatSpeicherDlg::eHerstellerEnter);
  connect(CBNHallegleich, &QCheckBox::clicked, this, &TOrvatSpeicherDlg::CBNHallegleichClick);
  connect(UpDownNHWochentag, &QSpinBox::valueChanged, this, &TOrvatSpeicherDlg::UpDownNHWochentagClick);
  connect(CBNHmitLZ, &QCheckBox::clicked, this, &TOrvatSpeicherDlg::CBNHmitLZClick);
  connect(m_sollwert, &QButtonGroup::buttonClicked, this, &TOrvatSpeicherDlg::RBNHSollwertabsClick);
  connect(f("NNHTSollwert"), &TAdvNEdit::OnEnter, this, &TOrvatSpeicherDlg::NNHTSollwertEnter);
  connect(CBWWBeimischung, &QCheckBox::clicked, this, &TOrvatSpeicherDlg::CBWWBeimischungClick);
  connect(m_beimischung, &QButtonGroup::buttonClicked, this, &TOrvatSpeicherDlg::RBWWBeimischungabsClick);
  connect(f("NWWTWWMax"), &TAdvNEdit::OnEnter, this, &TOrvatSpeicherDlg::NWWTWWMaxEnter);

  FormCreate();
}

TOrvatSpeicherDlg::~TOrvatSpeicherDlg() = default;

TAdvNEdit* TOrvatSpeicherDlg::Feld(std::string_view name) const {
  for (const TNFelder* felder : {m_felder.get(), m_zirkulation.get(), m_nachheizung.get()})
    if (TAdvNEdit* e = felder->Edit(name)) return e;
  return nullptr;
}

TOrvatSpeicherR& TOrvatSpeicherDlg::speicher() const {
  return KomponenteAls<TOrvatSpeicherR>(Komponente(), "TOrvatSpeicherDlg");
}

OrvatParameter& TOrvatSpeicherDlg::block() const { return speicher().Parameter(); }

uint8_t TOrvatSpeicherDlg::markierung() const { return speicher().getKennungPtr()->Markierung; }

void TOrvatSpeicherDlg::zeigeSeite(QWidget* seite, bool sichtbar) {
  PageControl1->setTabVisible(PageControl1->indexOf(seite), sichtbar);
}

bool TOrvatSpeicherDlg::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::FocusIn && (objekt == eHersteller || objekt == eTyp)) eHerstellerEnter();
  return TParameterDlggross::eventFilter(objekt, ereignis);
}

void TOrvatSpeicherDlg::FormShow() {
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  const TKomponentenKennung& k = *speicher().getKennungPtr();
  m_hersteller = Uebersetze(k.Hersteller.str());
  m_typ = Uebersetze(k.Typ.str());
  m_name = Uebersetze(k.Name.str());
  zeigeTabs();
  TParameterDlggross::FormShow();
  Edit1->hide();
  Label2->hide();
  PageControl1->setCurrentWidget(PageControl1->isTabVisible(PageControl1->indexOf(TSRegNachheizung)) ? TSRegNachheizung
                                                                                                    : TabSheet1);
}

// The tabs and groups of the circuits the owning system connects.
void TOrvatSpeicherDlg::zeigeTabs() {
  const OrvatParameter& p = block();
  const TOrvatAnsicht a = OrvatAnsicht(p, markierung());
  zeigeSeite(TSKollektorganz, a.KollektorOben);
  zeigeSeite(TSKollektorunten, a.KollektorUnten);
  zeigeSeite(TSBeladungganz, a.BeladungOben);
  for (const char* name : {"NbelDTrefein", "NbelDTrefaus"}) Feld(name)->setVisible(a.BeladungDT);
  zeigeSeite(TSBeladungunten, a.BeladungUnten);
  zeigeSeite(TSNachheizungganz, a.NachheizungGanz);
  zeigeSeite(TSNachheizungoben, a.NachheizungOben);
  zeigeSeite(TSRegNachheizung, a.RegelungNachheizung);
  zeigeSeite(TSWW, a.Trinkwasser);
  zeigeSeite(TSDurchfluss, a.Durchfluss);
  zeigeSeite(TSEntR, a.Entnahme);
  CBWWBeimischung->setVisible(a.Beimischung);
  GBWWBeimischung->setVisible(a.Beimischung);
  QWidget* platz = a.LegionellenAufDurchfluss ? m_legionellenPlatzDurchfluss : m_legionellenPlatzWW;
  platz->layout()->addWidget(GBLeg);
  GBLeg->setVisible(a.Legionellen);
  // Inside the hidden group of the specific sizing: the values of the
  // system's sizing flags.
  Feld("NVolumenspezKoll")->setVisible(p.nachKollektorflaeche != 0);
  Feld("NVolumenspezVerbr")->setVisible(p.nachVerbrauch != 0);
  LPlus->setVisible(p.nachKollektorflaeche != 0 && p.nachVerbrauch != 0);
}

void TOrvatSpeicherDlg::setdata() {
  TOrvatSpeicherR& s = speicher();
  OrvatParameter& p = block();
  m_fuellen = true;
  const TKomponentenKennung& k = *s.getKennungPtr();
  ZeigeKennung(k, *eHersteller, *eTyp, *Ebezeichner);
  m_felder->Fuelle(p);
  m_zirkulation->Fuelle(p);
  Feld("Nanzahlspeicher")->SetAAEinheitenlabeltext("");
  Feld("NHdurchD")->SetAAEinheitenlabeltext(Uebersetze(N_("x Durchmesser")));
  (p.volumenspezifisch != 0 ? rbspezifisch : rbfest)->setChecked(true);

  // The auxiliary heating the run works with; the clock edits its hours.
  p.aktNH = OrvatArbeitsheizung(p);
  const NachheizungSatz& nh = p.aktNH;
  m_nachheizung->Fuelle(nh);
  (nh.absSollwert != 0 ? RBNHSollwertabs : RBNHSollwertVar)->setChecked(true);
  CBNHmitLZ->setChecked(nh.ImmerLaden == 0);
  CBNHallegleich->setChecked(nh.Ladezeiten.Aktiv != 0);
  TagesUhrNH->Set_TageVar(true);
  TagesUhrNH->SetZeitenArray(reinterpret_cast<TTagesUhr::TWochenzeiten*>(p.aktNH.Ladezeiten.Stunden.data()));
  TagesUhrNH->Set_allegleich(CBNHallegleich->isChecked());
  zeigeWochentag(0);
  const double wwSoll = s.WWSolltemperatur();
  Lbwarmwassertemp->setText(QtText(OrvatWWTemperaturText(wwSoll)));
  Lbwarmwassertemp->setVisible(nh.absSollwert == 0);
  LbWarmwassertemp2->setText(Lbwarmwassertemp->text());

  // Drinking water.
  const TrinkwasserSatz& w = p.MRWW;
  PanZirkulation->setVisible(w.mitZirk != 0);
  CBWWBeimischung->setChecked(w.mitKWBeimischung != 0);
  (w.absTMax != 0 ? RBWWBeimischungabs : RBWWBeimischungVar)->setChecked(true);
  CBWWBeimischungClick();
  RBWWBeimischungabsClick();
  RBNHSollwertabsClick();
  CBNHallegleichClick();
  CBNHmitLZClick();
  m_fuellen = false;
}

void TOrvatSpeicherDlg::getdata() {
  TOrvatSpeicherR& s = speicher();
  OrvatParameter& p = block();
  UebernimmKennung(s, *eHersteller, *eTyp, *Ebezeichner);
  try {
    m_felder->Uebernimm(p);
    if (p.MRWW.mitZirk != 0) m_zirkulation->Uebernimm(p);
    // One control for every heating record; the clock edited the hours of
    // the working record.
    for (NachheizungSatz* nh : {&p.MRNHganz, &p.MRNHo, &p.aktNH}) {
      m_nachheizung->Uebernimm(*nh);
      nh->absSollwert = RBNHSollwertabs->isChecked() ? 1 : 0;
      nh->ImmerLaden = CBNHmitLZ->isChecked() ? 0 : 1;
      nh->Ladezeiten.Aktiv = CBNHallegleich->isChecked() ? 1 : 0;
      nh->Ladezeiten.Stunden = p.aktNH.Ladezeiten.Stunden;
    }
  } catch (const Enub_StrToFloatError&) {
    return;  // a text that is no number: the check before OK names it
  }
  p.volumenspezifisch = rbspezifisch->isChecked() ? 1 : 0;

  TrinkwasserSatz& w = p.MRWW;
  if (s.zeigtWWSollwert()) {
    w.mitKWBeimischung = CBWWBeimischung->isChecked() ? 1 : 0;
    w.absTMax = RBWWBeimischungabs->isChecked() ? 1 : 0;
    LbWarmwassertemp2->setVisible(w.absTMax == 0);
    LbDGVW2->setVisible(OrvatNichtDGVWKonform(w.absTMax == 0, markierung(), s.WWSolltemperatur()));
  } else {
    // The system mixes to its own set point: the flags stay as stored.
    CBWWBeimischung->setChecked(false);
    CBWWBeimischung->hide();
    GBWWBeimischung->hide();
  }
  Panel1->setVisible(p.mitMitteneintritt != 0);
}

void TOrvatSpeicherDlg::zeigeWochentag(int tag) {
  std::string text;
  getWochentagKurz(tag, text);
  ENHWochentag->setText(QtText(text));
  UpDownNHWochentag->blockSignals(true);
  UpDownNHWochentag->setValue(tag);
  UpDownNHWochentag->blockSignals(false);
  TagesUhrNH->SetWochentag(tag);
}

void TOrvatSpeicherDlg::rbfestClick() {
  if (rbspezifisch->isChecked()) Feld("Nanzahlspeicher")->SetWert(1);
}

void TOrvatSpeicherDlg::eHerstellerEnter() {
  rbfest->setChecked(true);
  rbfestClick();
}

// Update mode exactly while manufacturer, type and designation read as
// when the dialog was shown.
void TOrvatSpeicherDlg::eHerstellerChange() {
  if (m_fuellen) return;
  setzeAktualisieren(StdText(eHersteller->text()) == m_hersteller && StdText(eTyp->text()) == m_typ &&
                     StdText(Ebezeichner->text()) == m_name);
}

void TOrvatSpeicherDlg::CBNHallegleichClick() {
  const bool gleich = CBNHallegleich->isChecked();
  // Switched on, the clock copies the shown day to every day.
  TagesUhrNH->Set_allegleich(gleich);
  for (QWidget* w : {static_cast<QWidget*>(LWochentag), static_cast<QWidget*>(ENHWochentag),
                     static_cast<QWidget*>(UpDownNHWochentag)})
    w->setVisible(!gleich);
  zeigeWochentag(TagesUhrNH->Wochentag());
}

void TOrvatSpeicherDlg::UpDownNHWochentagClick() { zeigeWochentag(UpDownNHWochentag->value()); }

void TOrvatSpeicherDlg::CBNHmitLZClick() {
  const bool eingeschraenkt = CBNHmitLZ->isChecked();
  TagesUhrNH->Set_myenabled(eingeschraenkt);
  for (QWidget* w : {static_cast<QWidget*>(CBNHallegleich), static_cast<QWidget*>(UpDownNHWochentag),
                     static_cast<QWidget*>(ENHWochentag)})
    w->setEnabled(eingeschraenkt);
  GBBetriebszeiten->update();
}

void TOrvatSpeicherDlg::RBNHSollwertabsClick() {
  const bool fest = RBNHSollwertabs->isChecked();
  EingabeSperren(!fest, Feld("NNHTSollwert")->Edit());
  LbDGVW->setVisible(OrvatNichtDGVWKonform(!fest, markierung(), speicher().WWSolltemperatur()));
}

void TOrvatSpeicherDlg::NNHTSollwertEnter() {
  RBNHSollwertabs->setChecked(true);
  RBNHSollwertabsClick();
}

void TOrvatSpeicherDlg::CBWWBeimischungClick() {
  const bool mit = CBWWBeimischung->isChecked();
  GBWWBeimischung->setEnabled(mit);
  QPalette farben = GBWWBeimischung->palette();
  farben.setColor(QPalette::WindowText, mit ? Qt::black : Qt::gray);
  GBWWBeimischung->setPalette(farben);
}

void TOrvatSpeicherDlg::RBWWBeimischungabsClick() {
  const bool fest = RBWWBeimischungabs->isChecked();
  EingabeSperren(!fest, Feld("NWWTWWMax")->Edit());
  LbDGVW2->setVisible(OrvatNichtDGVWKonform(!fest, markierung(), speicher().WWSolltemperatur()));
}

void TOrvatSpeicherDlg::NWWTWWMaxEnter() {
  RBWWBeimischungabs->setChecked(true);
  RBWWBeimischungabsClick();
}

void ZeigeOrvatSpeicherDlg(TAbstractKomp& komponente, int32_t& code, void* daten) {
  if (!FensterMoeglich(code)) return;
  TOrvatSpeicherDlg dialog;
  ZeigeImModus(dialog, komponente, code, daten, komponente.getKennungPtr()->Dateiname.str());
}
