#include "plugins/storagelib/dlg/kombispeicherdlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/tagesuhr.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/storagelib/dlg/dlghilfen.h"
#include "plugins/storagelib/dlg/kombidlgwerte.h"
#include "plugins/storagelib/speichertankgrenzen.h"
#include "plugins/storagelib/speichertauschergrenzen.h"
#include "plugins/storagelib/stdkombispeicher.h"

namespace {

constexpr TWertebereich PositivOderNull = StandardWertebereich;
constexpr TWertebereich Beliebig{TWertebereichArt::positiv, TWertebereichArt::negativ, TWertebereichArt::zero};

using F = TFormelstring;
using P = TKombiParameter;

// The hot-water set temperature the relative set temperature is explained on [°C].
constexpr double BeispielWWSoll = 45;

// Widths [pixels] of a row's caption, and of a number with its unit.
constexpr int Beschriftungsbreite = 150;
constexpr int Editbreite = 125;

std::vector<TNFeld> blockfelder() {
  std::vector<TNFeld> t;
  const auto feld = [&t](const char* name, const char* text, F groesse, const char* min, const char* max,
                         TWertebereich bereich, size_t offset, TFeldtyp typ = TFeldtyp::Double, double faktor = 1) {
    t.push_back({name, text, groesse, min, max, bereich, offset, typ, faktor});
  };
  const auto hoehe = [&](const char* name, const char* text, size_t offset, const char* max = "0.99") {
    feld(name, text, F::Prozent, "0.01", max, PositivOderNull, offset);
  };
  const auto verlust = [&](const char* name, size_t offset) {
    feld(name, N_("Verluste"), F::spez_Verluste, "0", "10", PositivOderNull, offset);
  };
  // Tab "Parameter": the tank, whose rules a run checks too.
  t.insert(t.end(), KombiTankfelder().begin(), KombiTankfelder().end());
  // Tab "AnschluEsse".
  hoehe("NHWW", N_("Austritt"), offsetof(P, HWW), "1");
  verlust("NVWW", offsetof(P, VWW));
  hoehe("NHKW", N_("Eintritt"), offsetof(P, HKW), "1");
  verlust("NVKW", offsetof(P, VKW));
  feld("NHZRL", N_("Zirkulation - RuEcklauf"), F::Prozent, "0", "0", PositivOderNull, offsetof(P, HZRL));
  feld("NVZRL", N_("Verluste"), F::spez_Verluste, "0", "0", PositivOderNull, offsetof(P, VZRL));
  hoehe("nHWTuRL", N_("RuEcklauf"), offsetof(P, HWTuRL));
  verlust("nVWTuRL", offsetof(P, VWTuRL));
  hoehe("nHWTuVL", N_("Vorlauf"), offsetof(P, HWTuVL));
  verlust("nVWTuVL", offsetof(P, VWTuVL));
  hoehe("NHHzgIn", N_("RuEcklauf"), offsetof(P, HHzgIn));
  verlust("NVHzgIn", offsetof(P, VHzgIn));
  hoehe("NHHzgOut", N_("Vorlauf"), offsetof(P, HHzgOut));
  verlust("NVHzgOut", offsetof(P, VHzgOut));
  hoehe("NHBRL", N_("RuEcklauf"), offsetof(P, HBRL));
  verlust("NVBRL", offsetof(P, VBRL));
  hoehe("NHBVL", N_("Vorlauf"), offsetof(P, HBVL));
  verlust("NVBVL", offsetof(P, VBVL));
  // Tab "WaErmetauscher".
  t.insert(t.end(), KombiTauscherfelder().begin(), KombiTauscherfelder().end());
  // Tab "Regelung".
  hoehe("NHFBein", N_("Einschalten"), offsetof(P, HFBein));
  hoehe("NHFBaus", N_("Ausschalten"), offsetof(P, HFBaus));
  feld("NTFBein", N_("Einschalten"), F::DeltaT, "-20", "20", Beliebig, offsetof(P, DTBein));
  feld("NTFBaus", N_("Ausschalten"), F::DeltaT, "-20", "20", Beliebig, offsetof(P, DTBaus));
  hoehe("NHFHzgBein", N_("Hzg Einschalten"), offsetof(P, HFHzgBein));
  hoehe("NHFHzgBaus", N_("Hzg Ausschalten"), offsetof(P, HFHzgBaus));
  feld("NTFhzgBein", N_("Hzg Einschalten"), F::DeltaT, "-20", "20", Beliebig, offsetof(P, DTHzgBein));
  feld("NTFhzgBaus", N_("Hzg Ausschalten"), F::DeltaT, "-20", "20", Beliebig, offsetof(P, DTHzgBaus));
  hoehe("nHFKEinAus", N_("Ein-/Ausschalten"), offsetof(P, HFKeinaus));
  hoehe("nHFKAb", N_("Maximaltemperatur- begrenzung"), offsetof(P, HFKab));
  feld("nTFKAb", N_("bei"), F::Temperatur, "10", "120", PositivOderNull, offsetof(P, Tkab));
  feld("NHFUV", N_("FuEhlerhoEhe"), F::Prozent, "0", "0.99", PositivOderNull, offsetof(P, HFUVHzg));
  feld("nDTUVein", N_("Ein"), F::DeltaT, "0", "20", Beliebig, offsetof(P, DTUVein));
  feld("NDTUVAus", N_("Aus"), F::DeltaT, "0", "10", Beliebig, offsetof(P, DTUVaus));
  // Tab "DBU".
  feld("NfSchichtleitung", N_("Faktor Schichtenausgleich"), F::Prozent, "0", "0.99", PositivOderNull,
       offsetof(P, fSchichtLeitung));
  feld("NDickeOben", N_("Dicke Oben"), F::Laenge, "0.01", "1", PositivOderNull, offsetof(P, DickeOben));
  feld("NhBelOben", N_("HoEhe Oben"), F::Prozent, "0", "1", PositivOderNull, offsetof(P, hBeloben));
  feld("NhBelUnten", N_("HoEhe Unten"), F::Prozent, "0", "1", PositivOderNull, offsetof(P, hBelUnten));
  feld("NhEntOben", N_("HoEhe Oben"), F::Prozent, "0", "1", PositivOderNull, offsetof(P, hEntOben));
  feld("NhEntUnten", N_("HoEhe Unten"), F::Prozent, "0", "1", PositivOderNull, offsetof(P, hEntUnten));
  feld("NTauLanze", N_("Tau Lanze"), F::Prozent, "-5", "5", Beliebig, offsetof(P, TauLanze));
  feld("NTauWTWW", N_("Tau WT WW"), F::Prozent, "0", "1", PositivOderNull, offsetof(P, TauWWWT));
  feld("NWTWWKoeffMP", N_("WTWWKoeffMP"), F::Prozent, "0", "100", PositivOderNull, offsetof(P, WTWWkaKoeffMP));
  feld("NWTWWKoeffT", N_("WTWWKoeffT"), F::Prozent, "0", "100", PositivOderNull, offsetof(P, WTWWkaKoeffT));
  feld("NWTKollKoeffMP", N_("WTKollKoeffMP"), F::Prozent, "0", "100", PositivOderNull,
       offsetof(P, WTKollkaKoeffMP));
  feld("NWTKollKoeffT", N_("WTKollKoeffT"), F::Prozent, "0", "100", PositivOderNull, offsetof(P, WTkollkaKoeffT));
  // The collector exchanger's nominal flow is stored per second and shown per hour.
  feld("NvpTurb", N_("WTKoll vpTurb "), F::Vpunkt, "0", "1000", PositivOderNull, offsetof(P, vpturbWT),
       TFeldtyp::Double, 3600);
  feld("NHLanzeMin", N_("HLanzeMin"), F::Prozent, "0", "1", PositivOderNull, offsetof(P, HLanzeMin));
  feld("NDTKesselZuWWSoll", N_("DT Kessel  zu WW Soll"), F::DeltaT, "-1", "30", Beliebig,
       offsetof(P, DTKesselZuWWSoll));
  feld("NWTNHkAFest", N_("WTNHkAFest"), F::Prozent, "0", "1000", PositivOderNull, offsetof(P, WTNHkAFest));
  feld("NHBVLM", N_("HoEhe mittl. BrVL"), F::Prozent, "0", "0.99", PositivOderNull, offsetof(P, HBVLM));
  feld("NVBVLM", N_("Verlust mittl. BrVL"), F::spez_Verluste, "0", "10", PositivOderNull, offsetof(P, VBVLM));
  return t;
}

// The set temperature: fixed [°C] or the rise over the hot-water set temperature [K].
using S = TStdKombiSpeicherDlg::TSollwerte;
const TNFeld Sollfelder[] = {
    {"NTsoll1", N_("feste Solltemperatur"), F::Temperatur, "0", "0", PositivOderNull, QUEL_FELD(S, fest)},
    {"NTsoll2", N_("relativ zur Solltemperatur WW"), F::DeltaT, "0", "30", PositivOderNull, QUEL_FELD(S, relativ)},
};

// The flags the dialog's check boxes edit, by their place in the block.
using TFlag = uint8_t TKombiParameter::*;

QWidget* seite(const char* name) {
  auto* s = Benannt(new QWidget, name);
  new QVBoxLayout(s);
  return s;
}

QVBoxLayout* spalteVon(QWidget* w) { return static_cast<QVBoxLayout*>(w->layout()); }

QCheckBox* haken(const char* name, const char* text) {
  return Benannt(new QCheckBox(QtText(Uebersetze(text))), name);
}

}  // namespace

TStdKombiSpeicherDlg::TStdKombiSpeicherDlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TStdKombiSpeicherDlg"));
  m_felder = std::make_unique<TNFelder>(blockfelder(), &Einheiten2);
  m_sollfelder = std::make_unique<TNFelder>(Sollfelder, &Einheiten2);
  registriere(*m_felder);
  registriere(*m_sollfelder);
  bauePage1();
  baueAnschluesse();
  baueTauscher();
  baueRegelung();
  baueDBU();
  FormCreate();
}

TStdKombiSpeicherDlg::~TStdKombiSpeicherDlg() = default;

QLabel* TStdKombiSpeicherDlg::Zeilentext(const std::string& text) {
  auto* label = new QLabel(QtText(text));
  label->setFixedWidth(Beschriftungsbreite);
  label->setWordWrap(true);
  return label;
}

QLabel* TStdKombiSpeicherDlg::Bild(const char* name, const char* datei) {
  auto* bild = Benannt(new QLabel, name);
  bild->setPixmap(QPixmap(QtText(Pfade().ButtonBitmapPfad + datei)));
  bild->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  return bild;
}

QWidget* TStdKombiSpeicherDlg::Zeile(TAdvNEdit* edit) { return MitBeschriftung(edit, Beschriftungsbreite, Editbreite); }

bool TStdKombiSpeicherDlg::Wert(const TAdvNEdit& edit, double& wert) {
  try {
    wert = edit.GetWert();
    return true;
  } catch (const Enub_StrToFloatError&) {
    return false;
  }
}

TAdvNEdit* TStdKombiSpeicherDlg::Feld(std::string_view name) const {
  for (const TNFelder* felder : m_tabellen)
    if (TAdvNEdit* e = felder->Edit(name)) return e;
  return nullptr;
}

void TStdKombiSpeicherDlg::bauePage1() {
  Label2->setText(QtText(_("Bezeichnung:")));
  auto* volumen = new QWidget;
  auto* nebeneinander = new QHBoxLayout(volumen);
  nebeneinander->setContentsMargins(0, 0, 0, 0);
  m_volumen = new QButtonGroup(this);
  gbfest = NeueGruppe("gbfest", "");
  auto* fest = new QGridLayout(gbfest);
  rbfest = NeuerRadioknopf("rbfest", N_("fest"), *m_volumen);
  fest->addWidget(rbfest, 0, 0, 1, 2);
  eHersteller = Benannt(new QLineEdit, "eHersteller");
  eTyp = Benannt(new QLineEdit, "eTyp");
  fest->addWidget(NeuesLabel(N_("Hersteller:")), 1, 0);
  fest->addWidget(eHersteller, 1, 1);
  fest->addWidget(NeuesLabel(N_("Typ:")), 2, 0);
  fest->addWidget(eTyp, 2, 1);
  for (const char* name : {"NVolumenfest", "Nanzahlspeicher"}) {
    TAdvNEdit* e = Feld(name);
    const int zeile = fest->rowCount();
    fest->addWidget(Zeilentext(e->AACaptionlabeltext()), zeile, 0);
    fest->addWidget(OhneBeschriftung(e, Editbreite), zeile, 1);
  }
  Feld("Nanzahlspeicher")
      ->setToolTip(QtText(_("Das Gesamtvolumen der Speichergruppe ist das Produkt aus dem vorgegebenem Volumen und "
                            "der Anzahl")));
  fest->setRowStretch(fest->rowCount(), 1);
  gbspezifisch = NeueGruppe("gbspezifisch", "");
  auto* spez = new QGridLayout(gbspezifisch);
  rbspezifisch = NeuerRadioknopf("rbspezifisch", N_("spezifisch"), *m_volumen);
  spez->addWidget(rbspezifisch, 0, 0, 1, 2);
  int zeile = 1;
  for (const char* name : {"NVolumenspez_proqm", "NVolumenspez_proz"}) {
    TAdvNEdit* e = Feld(name);
    auto* text = new QLabel(QtText(e->AACaptionlabeltext()));
    text->setWordWrap(true);
    spez->addWidget(OhneBeschriftung(e, Editbreite), zeile, 0);
    spez->addWidget(text, zeile++, 1);
    if (zeile == 2) spez->addWidget(new QLabel(QStringLiteral("+")), zeile++, 0, Qt::AlignCenter);
  }
  spez->setColumnStretch(1, 1);
  spez->setRowStretch(zeile, 1);
  nebeneinander->addWidget(gbfest, 1);
  nebeneinander->addWidget(gbspezifisch, 1);
  fuegeParameterHinzu(volumen);
  fuegeParameterHinzu(MitBeschriftung(Feld("NHdurchD"), Beschriftungsbreite, Editbreite + 60));
  QGroupBox* daemmung = NeueGruppe("gbDaemmung", N_("DaEmmung"));
  auto* daemmspalte = new QVBoxLayout(daemmung);
  daemmspalte->addWidget(Zeile(Feld("Ndicke")));
  daemmspalte->addWidget(Zeile(Feld("Nlambda")));
  fuegeParameterHinzu(daemmung);

  connect(rbfest, &QRadioButton::clicked, this, [this] { rbfestClick(true); });
  connect(rbspezifisch, &QRadioButton::clicked, this, [this] { rbspezifischClick(true); });
  for (const char* name : {"NVolumenfest", "Nanzahlspeicher", "NVolumenspez_proqm", "NVolumenspez_proz"})
    connect(Feld(name), &TAdvNEdit::OnExit, this, &TStdKombiSpeicherDlg::NVolumenfestExit);
  for (QLineEdit* e : {eHersteller, eTyp, Edit1})
    connect(e, &QLineEdit::textEdited, this, &TStdKombiSpeicherDlg::eHerstellerChange);
}

void TStdKombiSpeicherDlg::baueAnschluesse() {
  TabSheet5 = seite("TabSheet5");
  QVBoxLayout* spalte = spalteVon(TabSheet5);
  // The column heads once for every group.
  auto* leer = new QWidget;
  leer->setFixedWidth(Beschriftungsbreite + 12);
  QLabel* hoehe = NeuesLabel(N_("HoEhe"));
  hoehe->setToolTip(QtText(_("HoEhe des Einlaufs bezogen auf die SpeicherhoEhe ")));
  QLabel* verluste = NeuesLabel(N_("Verluste"));
  verluste->setToolTip(QtText(_("WaErmeverluste des Einlaufs")));
  for (QLabel* kopf : {hoehe, verluste}) kopf->setFixedWidth(Editbreite);
  spalte->addWidget(PanelZeile({leer, hoehe, verluste}));
  const auto paar = [this](const char* h, const char* v, QWidget* vorne = nullptr) {
    TAdvNEdit* eh = Feld(h);
    if (vorne == nullptr) vorne = Zeilentext(eh->AACaptionlabeltext());
    return PanelZeile({vorne, OhneBeschriftung(eh, Editbreite), OhneBeschriftung(Feld(v), Editbreite)});
  };
  const auto gruppe = [&](const char* name, const char* titel, std::initializer_list<QWidget*> zeilen) {
    QGroupBox* g = NeueGruppe(name, titel);
    auto* z = new QVBoxLayout(g);
    z->setContentsMargins(6, 2, 6, 2);
    z->setSpacing(2);
    for (QWidget* w : zeilen) z->addWidget(w);
    spalte->addWidget(g);
  };
  chzirkulation = haken("chzirkulation", N_("Zirkulation - RuEcklauf"));
  chzirkulation->setFixedWidth(Beschriftungsbreite);
  PanZirkulation = paar("NHZRL", "NVZRL", chzirkulation);
  PanZirkulation->setObjectName(QStringLiteral("PanZirkulation"));
  gruppe("gbWarmwasser", N_("WaErmetauscher Warmwasserbereitung"),
         {paar("NHWW", "NVWW"), paar("NHKW", "NVKW"), PanZirkulation});
  gruppe("gbwtanschlusskf", N_("WaErmetauscher Anbindung Kollektorkreis"),
         {paar("nHWTuRL", "nVWTuRL"), paar("nHWTuVL", "nVWTuVL")});
  gruppe("gbHeizung", N_("Anbindung Heizung"), {paar("NHHzgIn", "NVHzgIn"), paar("NHHzgOut", "NVHzgOut")});
  gruppe("gbBrenner", N_("Anbindung Brenner"), {paar("NHBRL", "NVBRL"), paar("NHBVL", "NVBVL")});
  spalte->addStretch(1);
  connect(chzirkulation, &QCheckBox::clicked, this, &TStdKombiSpeicherDlg::chzirkulationClick);
  PageControl1->insertTab(1, TabSheet5, QtText(_("AnschluEsse")));
}

void TStdKombiSpeicherDlg::baueTauscher() {
  TSWT = seite("TSWT");
  Tauscherspalte = spalteVon(TSWT);
  gbKollektorfeld = NeueGruppe("gbKollektorfeld", N_("WaErmetauscher Anbindung Kollektorkreis"));
  auto* raster = new QGridLayout(gbKollektorfeld);
  m_kaKF = kaPaar(*raster, {"rbfestwtkf", "rbspezwtkf", "nkafestKF", "nkaspezKF"}, rbfestwtkf, rbspezwtkf);
  raster->setColumnStretch(3, 1);
  Tauscherspalte->addWidget(gbKollektorfeld);
  connect(m_kaKF, &QButtonGroup::buttonClicked, this, &TStdKombiSpeicherDlg::nkafestKFExit);
  for (const char* name : {"nkafestKF", "nkaspezKF"})
    connect(Feld(name), &TAdvNEdit::OnExit, this, &TStdKombiSpeicherDlg::nkafestKFExit);
  PageControl1->insertTab(2, TSWT, QtText(_("WaErmetauscher")));
}

QButtonGroup* TStdKombiSpeicherDlg::kaPaar(QGridLayout& raster, const TKANamen& namen, QRadioButton*& fest,
                                           QRadioButton*& spez) {
  auto* paar = new QButtonGroup(this);
  fest = NeuerRadioknopf(namen.Fest, N_("fest"), *paar);
  spez = NeuerRadioknopf(namen.Spez, N_("spezifisch"), *paar);
  raster.addWidget(fest, 0, 0);
  raster.addWidget(MitBeschriftung(Feld(namen.EditFest), 40), 0, 1);
  raster.addWidget(spez, 1, 0);
  raster.addWidget(MitBeschriftung(Feld(namen.EditSpez), 40), 1, 1);
  raster.addWidget(NeuesLabel(N_("pro Speichervolumen")), 1, 2);
  return paar;
}

void TStdKombiSpeicherDlg::baueRegelung() {
  TabSheet3 = seite("TabSheet3");
  QVBoxLayout* spalte = spalteVon(TabSheet3);
  QGroupBox* soll = NeueGruppe("gbSolTemp", N_("Solltemperatur Speicher"));
  auto* st = new QGridLayout(soll);
  m_tsoll = new QButtonGroup(this);
  rbtfest = NeuerRadioknopf("rbtfest", N_("feste Solltemperatur"), *m_tsoll);
  rbtrel = NeuerRadioknopf("rbtrel", "", *m_tsoll);
  st->addWidget(rbtfest, 0, 0);
  st->addWidget(OhneBeschriftung(Feld("NTsoll1"), Editbreite), 0, 1);
  st->addWidget(rbtrel, 1, 0);
  TAdvNEdit* relativ = OhneBeschriftung(Feld("NTsoll2"), Editbreite);
  relativ->setToolTip(QtText(_("Wenn der Speicher auf der eingestellten Solltemperatur des Trinkwassers gehalten "
                               "werden soll, geben Sie hier ein 0 ein! Wenn Sie eine hoEhere Temperatur im Speicher "
                               "wuEnschen, geben Sie hier die ErhoEhung gegenuEber der Solltemperatur des "
                               "Trinkwassers ein!")));
  st->addWidget(relativ, 1, 1);
  LWWErg = Benannt(new QLabel, "LWWErg");
  st->addWidget(LWWErg, 2, 0, 1, 2);
  CBmitOptimierterWWNH = haken("CBmitOptimierterWWNH", N_("Mit optimierter Warmwasser-Nachheizung"));
  st->addWidget(CBmitOptimierterWWNH, 3, 0, 1, 2);
  st->setColumnStretch(2, 1);
  spalte->addWidget(soll);

  // The backup heating: the charging clock beside the sensors.
  QGroupBox* nh = NeueGruppe("gbNH", N_("Nachheizung"));
  auto* nhRaster = new QGridLayout(nh);
  CBLZbegrenzt = haken("CBLZbegrenzt", N_("mit eingeschraEnkten Ladezeiten"));
  nhRaster->addWidget(CBLZbegrenzt, 0, 0, 1, 4);
  TagesUhr1 = Benannt(new TTagesUhr, "TagesUhr1");
  TagesUhr1->setToolTip(QtText(_("Tageszeitschaltuhr: Klicken Sie um Schaltstunden zu setzen!")));
  TagesUhr1->setFixedSize(TagesUhr1->sizeHint());
  TagesUhr1->Set_TageVar(false);
  nhRaster->addWidget(TagesUhr1, 1, 0, 3, 1);
  auto* fuehler = new QGridLayout;
  fuehler->addWidget(NeuesLabel(N_("HoEhe")), 0, 1);
  fuehler->addWidget(NeuesLabel(N_("Schalttemperaturen")), 0, 2);
  const auto fuehlerzeile = [&](QGridLayout& r, int z, const char* h, const char* t) {
    TAdvNEdit* eh = Feld(h);
    auto* text = new QLabel(QtText(eh->AACaptionlabeltext()));
    r.addWidget(text, z, 0);
    r.addWidget(OhneBeschriftung(eh, 100), z, 1);
    r.addWidget(OhneBeschriftung(Feld(t), 100), z, 2);
  };
  fuehlerzeile(*fuehler, 1, "NHFBein", "NTFBein");
  fuehlerzeile(*fuehler, 2, "NHFBaus", "NTFBaus");
  PanelRegHzg = Benannt(new QWidget, "PanelRegHzg");
  auto* hzg = new QGridLayout(PanelRegHzg);
  hzg->setContentsMargins(0, 0, 0, 0);
  fuehlerzeile(*hzg, 0, "NHFHzgBein", "NTFhzgBein");
  fuehlerzeile(*hzg, 1, "NHFHzgBaus", "NTFhzgBaus");
  fuehler->addWidget(PanelRegHzg, 3, 0, 1, 3);
  nhRaster->addLayout(fuehler, 1, 1, 3, 1);
  nhRaster->setColumnStretch(2, 1);
  spalte->addWidget(nh);

  // The collector loop and the return raising side by side.
  auto* unten = new QHBoxLayout;
  QGroupBox* kf = NeueGruppe("gbKF", N_("Anbindung Kollektorkreis"));
  auto* kfRaster = new QGridLayout(kf);
  kfRaster->addWidget(new QLabel(QtText(Feld("nHFKEinAus")->AACaptionlabeltext())), 0, 0);
  kfRaster->addWidget(OhneBeschriftung(Feld("nHFKEinAus"), 100), 0, 1);
  auto* ab = new QLabel(QtText(Feld("nHFKAb")->AACaptionlabeltext()));
  ab->setWordWrap(true);
  kfRaster->addWidget(ab, 1, 0);
  kfRaster->addWidget(OhneBeschriftung(Feld("nHFKAb"), 100), 1, 1);
  kfRaster->addWidget(OhneBeschriftung(Feld("nTFKAb"), 100), 1, 2);
  unten->addWidget(kf, 3);
  gbUmlenkventil = NeueGruppe("gbUmlenkventil", N_("RuEcklaufanhebung"));
  auto* uv = new QGridLayout(gbUmlenkventil);
  int z = 0;
  for (const char* name : {"NHFUV", "nDTUVein", "NDTUVAus"}) {
    TAdvNEdit* e = Feld(name);
    uv->addWidget(new QLabel(QtText(e->AACaptionlabeltext())), z, 0);
    uv->addWidget(OhneBeschriftung(e, 100), z++, 1);
  }
  unten->addWidget(gbUmlenkventil, 2);
  spalte->addLayout(unten);
  spalte->addStretch(1);

  connect(m_tsoll, &QButtonGroup::buttonClicked, this, &TStdKombiSpeicherDlg::rbtfestClick);
  connect(&Feld("NTsoll2")->Edit(), &QLineEdit::textChanged, this, &TStdKombiSpeicherDlg::NTsoll2Change);
  connect(CBLZbegrenzt, &QCheckBox::clicked, this, [this] { cbkeinBeschrankClick(true); });
  PageControl1->insertTab(3, TabSheet3, QtText(_("Regelung")));
}

void TStdKombiSpeicherDlg::baueDBU() {
  TabsheetDBU = seite("TabsheetDBU");
  QVBoxLayout* spalte = spalteVon(TabsheetDBU);
  auto* haken1 = new QGridLayout;
  cbModell_4_2 = haken("cbModell_4_2", N_("neues Modell"));
  CBMitLanze = haken("CBMitLanze", N_("Koll Lanze"));
  CBWTKollExt = haken("CBWTKollExt", N_("K-WT Ext"));
  CBWTKollimTank = haken("CBWTKollimTank", N_("K-WT i.Tank"));
  CB_BULV = haken("CB_BULV", N_("Br.-Umlenkung"));
  CBPufferfkt = haken("CBPufferfkt", N_("mit Pufferfunktion"));
  int i = 0;
  for (QCheckBox* c : {cbModell_4_2, CBMitLanze, CBWTKollExt, CBWTKollimTank, CB_BULV, CBPufferfkt}) {
    haken1->addWidget(c, i / 3, i % 3);
    ++i;
  }
  spalte->addLayout(haken1);
  // Two columns of edits with short captions.
  auto* raster = new QGridLayout;
  const auto dbuZeile = [](TAdvNEdit* e, int links) { return MitBeschriftung(e, links, 100); };
  const char* links[] = {"NfSchichtleitung", "NDickeOben", "NTauLanze", "NTauWTWW", "NvpTurb", "NHLanzeMin",
                         "NDTKesselZuWWSoll"};
  const char* rechts[] = {"NWTWWKoeffMP", "NWTWWKoeffT", "NWTKollKoeffMP", "NWTKollKoeffT", "NWTNHkAFest"};
  int zeile = 0;
  for (const char* name : links) raster->addWidget(dbuZeile(Feld(name), 170), zeile++, 0);
  zeile = 0;
  for (const char* name : rechts) raster->addWidget(dbuZeile(Feld(name), 130), zeile++, 1);
  spalte->addLayout(raster);
  auto* gruppen = new QHBoxLayout;
  const auto gruppe = [&](const char* name, const char* titel, const char* oben, const char* unten, int links = 80) {
    QGroupBox* g = NeueGruppe(name, titel);
    auto* z = new QVBoxLayout(g);
    z->addWidget(MitBeschriftung(Feld(oben), links, 100));
    z->addWidget(MitBeschriftung(Feld(unten), links, 100));
    gruppen->addWidget(g);
    return g;
  };
  gruppe("GBBeladung", N_("Beladung"), "NhBelOben", "NhBelUnten");
  gruppe("GBEntladung", N_("Entladung"), "NhEntOben", "NhEntUnten");
  GBBVLM = gruppe("GBBVLM", "", "NHBVLM", "NVBVLM", 120);
  spalte->addLayout(gruppen);
  spalte->addStretch(1);
  PageControl1->insertTab(4, TabsheetDBU, QStringLiteral("DBU"));
}

TStdKombiSpeicher& TStdKombiSpeicherDlg::speicher() const {
  return KomponenteAls<TStdKombiSpeicher>(Komponente(), "TStdKombiSpeicherDlg");
}

TKombiParameter& TStdKombiSpeicherDlg::kombi() const { return speicher().Parameter(); }

bool TStdKombiSpeicherDlg::eingerichtet() const { return speicher().Auslegung() != nullptr; }

namespace {

// The check boxes of the model switches and the flags they edit.
std::vector<std::pair<QCheckBox*, TFlag>> modellhaken(const TStdKombiSpeicherDlg& d) {
  return {{d.cbModell_4_2, &P::Modell_4_2},  {d.CBMitLanze, &P::MitLanze},
          {d.CBWTKollExt, &P::WTWWExtern},   {d.CBWTKollimTank, &P::KollWTimTank},
          {d.CB_BULV, &P::BrennerUmlenkventil}, {d.CBPufferfkt, &P::Hzgpuffer},
          {d.CBmitOptimierterWWNH, &P::mitOptimierterWWNH}};
}

}  // namespace

void TStdKombiSpeicherDlg::FormShow() {
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  const TKomponentenKennung& k = *speicher().getKennungPtr();
  m_hersteller = Uebersetze(k.Hersteller.str());
  m_typ = Uebersetze(k.Typ.str());
  m_name = Uebersetze(k.Name.str());
  TParameterDlggross::FormShow();
  NVolumenfestExit();
  nkafestKFExit();
  PageControl1->setTabVisible(PageControl1->indexOf(TabsheetDBU), Pfade().Qualitaetsmodus);
  const bool puffer = kombi().Hzgpuffer != 0;
  PanelRegHzg->setVisible(puffer);
  gbUmlenkventil->setVisible(!puffer);
  // No setting switches the optimised backup heating on yet.
  CBmitOptimierterWWNH->hide();
  rbtrel->setText(QtText(Format(_("relativ zur Solltemperatur WW, z.B. %s  +"),
                                {WertMitEinheit("T", -1, BeispielWWSoll)})));
  NTsoll2Change();
}

void TStdKombiSpeicherDlg::setdata() {
  TKombiParameter& p = kombi();
  m_fuellen = true;
  ZeigeKennung(*speicher().getKennungPtr(), *eHersteller, *eTyp, *Edit1);
  m_felder->Fuelle(p);
  Feld("Nanzahlspeicher")->SetAAEinheitenlabeltext("");
  Feld("NHdurchD")->SetAAEinheitenlabeltext(_("x Durchmesser"));
  PageControl1->setTabVisible(PageControl1->indexOf(TabsheetDBU), false);
  (p.VolumenSpezifisch != 0 ? rbspezifisch : rbfest)->setChecked(true);
  zeigeVolumenmodus();
  (p.kAspezifisch != 0 ? rbspezwtkf : rbfestwtkf)->setChecked(true);
  Feld("nkafestKF")->setEnabled(p.kAspezifisch == 0);
  Feld("nkaspezKF")->setEnabled(p.kAspezifisch != 0);
  const bool fest = p.SolltemperaturFest != 0;
  (fest ? rbtfest : rbtrel)->setChecked(true);
  m_soll = fest ? TSollwerte{p.DTSoll, 5.0} : TSollwerte{BeispielWWSoll, p.DTSoll};
  m_sollfelder->Fuelle(m_soll);
  rbtfestClick();
  chzirkulation->setChecked(p.Zirkulation != 0);
  chzirkulationClick();
  CBLZbegrenzt->setChecked(p.LadezeitUnbegrenzt == 0);
  // The clock edits the block's charging hours in place, one row for every day.
  TagesUhr1->SetZeiten(p.Ladestunden.data());
  cbkeinBeschrankClick(false);
  for (const auto& [box, flag] : modellhaken(*this)) box->setChecked(p.*flag != 0);
  m_fuellen = false;
}

void TStdKombiSpeicherDlg::getdata() {
  TKombiParameter& p = kombi();
  UebernimmKennung(speicher(), *eHersteller, *eTyp, *Edit1);
  // With a specific volume the greyed volume only shows what the set-up
  // sizes: the block keeps its fixed volume.
  const double fest = p.Volumenfest;
  try {
    m_felder->Uebernimm(p);
    if (!rbfest->isChecked()) p.Volumenfest = fest;
    m_sollfelder->Uebernimm(m_soll);
  } catch (const Enub_StrToFloatError&) {
    return;  // a text that is no number: the check before OK names it
  }
  p.SolltemperaturFest = rbtfest->isChecked() ? 1 : 0;
  p.DTSoll = p.SolltemperaturFest != 0 ? m_soll.fest : m_soll.relativ;
  p.kAspezifisch = rbspezwtkf->isChecked() ? 1 : 0;
  p.Zirkulation = chzirkulation->isChecked() ? 1 : 0;
  p.LadezeitUnbegrenzt = CBLZbegrenzt->isChecked() ? 0 : 1;
  for (const auto& [box, flag] : modellhaken(*this)) p.*flag = box->isChecked() ? 1 : 0;
}

void TStdKombiSpeicherDlg::aktualisiereAnzeige() {
  // The volumes and the number of tanks came with the table in getdata.
  kombi().VolumenSpezifisch = rbfest->isChecked() ? 0 : 1;
}

void TStdKombiSpeicherDlg::BtnOKClick(int32_t knopf) {
  setResult(0);
  TAdvNEdit* ruecklauf = Feld("nHWTuRL");
  TAdvNEdit* vorlauf = Feld("nHWTuVL");
  // Only the hard checks here: the questions about soft limits come once,
  // with every other edit's, in the base's check.
  for (TAdvNEdit* e : {ruecklauf, vorlauf})
    if (!e->PruefeEingabe(false)) return;
  double rl = 0, vl = 0;
  if (!Wert(*ruecklauf, rl) || !Wert(*vorlauf, vl)) return;
  if (KollektorWTGeordnet(vl, rl)) {
    TParameterDlggross::BtnOKClick(knopf);
    return;
  }
  MeldungsDialog(_("UEberpruEfen Sie die AnschluSZhoEhen der WaErmetauscher!"), mtError, mbOKOnly, 0, mbOK);
  PageControl1->setCurrentWidget(TabSheet5);
}

void TStdKombiSpeicherDlg::zeigeVolumenmodus() {
  const bool fest = rbfest->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(Feld("NVolumenfest")), static_cast<QWidget*>(Feld("Nanzahlspeicher")),
                     static_cast<QWidget*>(eHersteller), static_cast<QWidget*>(eTyp)})
    w->setEnabled(fest);
  for (QWidget* w : {static_cast<QWidget*>(Feld("NVolumenspez_proqm")),
                     static_cast<QWidget*>(Feld("NVolumenspez_proz")), static_cast<QWidget*>(Edit1)})
    w->setEnabled(!fest);
}

void TStdKombiSpeicherDlg::rbfestClick(bool benutzer) {
  if (benutzer) setzeAktualisieren(kombi().VolumenSpezifisch == 0);
  rbfest->setChecked(true);
  zeigeVolumenmodus();
  NVolumenfestExit();
}

void TStdKombiSpeicherDlg::rbspezifischClick(bool benutzer) {
  if (benutzer) {
    setzeAktualisieren(kombi().VolumenSpezifisch != 0);
    // A specific volume is one tank of no product.
    Feld("Nanzahlspeicher")->SetWert(1);
    eHersteller->clear();
    eTyp->clear();
  }
  rbspezifisch->setChecked(true);
  zeigeVolumenmodus();
  NVolumenfestExit();
}

void TStdKombiSpeicherDlg::NVolumenfestExit() {
  if (m_fuellen) return;
  const TKombiAuslegung* auslegung = speicher().Auslegung();
  if (auslegung == nullptr) return;
  for (const char* name : {"NVolumenfest", "NVolumenspez_proqm", "NVolumenspez_proz", "nHWTuVL"})
    if (!Feld(name)->PruefeEingabe(false)) return;
  if (!rbfest->isChecked()) {
    // The greyed volume shows what the set-up sizes one tank to with the
    // specific values entered.
    double proqm = 0, proz = 0;
    if (!Wert(*Feld("NVolumenspez_proqm"), proqm) || !Wert(*Feld("NVolumenspez_proz"), proz)) return;
    TKombiParameter p = kombi();
    p.Volumenspez_proqm = proqm;
    p.Volumenspez_proz = proz;
    Feld("NVolumenfest")->SetWert(SpezifischesKombivolumen(p, auslegung->Kollektorflaeche, auslegung->Tagesverbrauch));
    return;
  }
  double V = 0, n = 0;
  if (!Wert(*Feld("NVolumenfest"), V) || !Wert(*Feld("Nanzahlspeicher"), n)) return;
  const auto werte = KombiSpezifischeWerte(V, n, auslegung->Kollektorflaeche, auslegung->Tagesverbrauch);
  if (!werte) return;
  Feld("NVolumenspez_proqm")->SetWert(werte->proqm);
  Feld("NVolumenspez_proz")->SetWert(werte->proz);
}

void TStdKombiSpeicherDlg::kaAbgleich(TAdvNEdit& fest, TAdvNEdit& spez, bool festGewaehlt) {
  fest.setEnabled(festGewaehlt);
  spez.setEnabled(!festGewaehlt);
  TAdvNEdit& volumen = *Feld("NVolumenfest");
  for (TAdvNEdit* e : {&fest, &spez, &volumen})
    if (!e->PruefeEingabe(false)) return;
  TKAPaar ka;
  double V = 0;
  if (!Wert(fest, ka.fest) || !Wert(spez, ka.spez) || !Wert(volumen, V)) return;
  if (rbfest->isChecked() || eingerichtet()) ka = KombiKAAbgleich(festGewaehlt, ka, V);
  fest.SetWert(ka.fest);
  spez.SetWert(ka.spez);
}

void TStdKombiSpeicherDlg::nkafestKFExit() {
  kaAbgleich(*Feld("nkafestKF"), *Feld("nkaspezKF"), rbfestwtkf->isChecked());
}

void TStdKombiSpeicherDlg::rbtfestClick() {
  Feld("NTsoll1")->setEnabled(rbtfest->isChecked());
  Feld("NTsoll2")->setEnabled(rbtrel->isChecked());
}

void TStdKombiSpeicherDlg::NTsoll2Change() {
  double anstieg = 0;
  if (!Wert(*Feld("NTsoll2"), anstieg)) return;
  LWWErg->setText(QtText(Format(_("ergibt %s als Solltemperatur Speicher"),
                                {WertMitEinheit("T", -1, BeispielWWSoll + anstieg)})));
}

void TStdKombiSpeicherDlg::chzirkulationClick() {
  const bool mit = chzirkulation->isChecked();
  if (!m_fuellen) kombi().Zirkulation = mit ? 1 : 0;
  Feld("NHZRL")->setEnabled(mit);
  Feld("NVZRL")->setEnabled(mit);
}

void TStdKombiSpeicherDlg::cbkeinBeschrankClick(bool benutzer) {
  const bool begrenzt = CBLZbegrenzt->isChecked();
  if (benutzer) kombi().LadezeitUnbegrenzt = begrenzt ? 0 : 1;
  TagesUhr1->Set_myenabled(begrenzt);
  TagesUhr1->update();
}

void TStdKombiSpeicherDlg::eHerstellerChange() {
  if (m_fuellen) return;
  setzeAktualisieren(StdText(eHersteller->text()) == m_hersteller && StdText(eTyp->text()) == m_typ &&
                     StdText(Edit1->text()) == m_name);
}
