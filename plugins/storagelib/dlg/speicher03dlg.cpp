/*
 * Shows and edits the parameter block of a storage tank on tabbed pages for parameters, charging,
 * reheating and discharging. Tables of field descriptions tie the edits by name to places in the
 * block; the constructor lays these edits out, setdata fills them from the block and getdata
 * writes them back. The remaining modes and switches sit in radio groups and check boxes that
 * setdata and getdata translate by hand. After filling, and after a mode click, the ordne methods
 * read the block and show what suits the mode, so a handler must store a new mode before it calls
 * them. The flag m_fuellen keeps handlers from writing while setdata runs.
 */
#include "plugins/storagelib/dlg/speicher03dlg.h"

#include <QAbstractButton>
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
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/plantlib/dlg/betriebszeitendlg.h"
#include "plugins/storagelib/dlg/dlghilfen.h"
#include "plugins/storagelib/dlg/speicher03dlgregeln.h"
#include "plugins/storagelib/speicher03.h"
#include "plugins/storagelib/speichertankgrenzen.h"
#include "plugins/storagelib/speichertauschergrenzen.h"

namespace {

constexpr TWertebereich PositivOderNull = StandardWertebereich;
// Admits negative numbers as well, which the other fields of this dialog's own tables refuse; the
// four switching differences of the reheating need it.
constexpr TWertebereich Beliebig{TWertebereichArt::positiv, TWertebereichArt::negativ, TWertebereichArt::zero};

using F = TFormelstring;
using P = TSpeicher03Parameter;

// One table row: the edit's name, caption, quantity, limits as text and permitted signs, followed
// by the place of the member in the block. The member is named by its path from the block, such as
// Beladung.Hunten, so a renamed member stops the build instead of shifting a binding.
#define FELD(name, caption, groesse, min, max, bereich, feld) \
  TNFeld { name, caption, groesse, min, max, bereich, QUEL_FELD(P, feld) }
// A height relative to the tank, bounded by 0 at the bottom and 1 at the top; a connection at half
// height is 0.5.
#define HOEHE(name, caption, feld) FELD(name, caption, F::Prozent, "0", "1", PositivOderNull, feld)
#define VERLUST(name, feld) FELD(name, N_("Verluste"), F::spez_Verluste, "0", "0", PositivOderNull, feld)

// The edits bound to the block outside the tank's, the charging
// exchanger's kA and the discharge records.
const TNFeld blockfelder[] = {
    // Page "Parameter", below the tank's fields.
    FELD("AdvNhoehe", N_("HoEhe (o. DaEmmung)"), F::Pseudoeinheit, "0", "0", PositivOderNull, Speicherdaten.Hoehe),
    FELD("AdvNDurchmesser", N_("Durchmesser (o. DaEmmung)"), F::Laenge, "0", "0", PositivOderNull,
         Speicherdaten.Durchmesser),
    FELD("AdvNMaxtemp", N_("max. Temp"), F::Temperatur, "0", "0", PositivOderNull, Speicherdaten.MaxTemperatur),
    FELD("AdvNmaxdruck", N_("max. Druck"), F::Drucklinie, "0", "0", PositivOderNull, Speicherdaten.MaxDruck),
    // Page "Speicherbeladung".
    HOEHE("AdvNHBelunten", N_("RuEcklauf -  rel. HoEhe"), Beladung.Hunten),
    VERLUST("AdvNV_Belunten", Beladung.Vunten),
    HOEHE("AdvNHBeloben", N_("Vorlauf oben"), Beladung.Hoben),
    VERLUST("AdvNV_Beloben", Beladung.Voben),
    HOEHE("AdvNHBeloben2", N_("Vorlauf Mitte"), Beladung.Hoben2),
    VERLUST("AdvNV_Beloben2", Beladung.Voben2),
    HOEHE("AdvNHFEinAus", N_("Kollektorkreis Ein /Auschalten"), Beladung.hfeinaus),
    HOEHE("AdvNHFAb", N_("Kollektorkreis Abschalten "), Beladung.hfab),
    HOEHE("AdvNHFUV", N_("FuEhler fuEr Umschaltventil"), Beladung.HFumschaltventil),
    HOEHE("AdvNHFschwellwert", N_("SchwelllwertfuEhler"), Beladung.HFSchwellwert),
    FELD("AdvNKollTAb", N_("Kollektorkreis abschalten bei"), F::Temperatur, "0", "0", PositivOderNull, Beladung.TAb),
    HOEHE("AdvNhoeheLanze", N_("HoEhe der Lanze"), Beladung.HLanze),
    HOEHE("AdvNHlanzeVL", N_("Vorlauf"), Beladung.HLanzeVL),
    HOEHE("AdvNHlanzeRL", N_("RuEcklauf"), Beladung.HLanzeRL),
    FELD("AdvNVlanzeVL", N_("Verluste"), F::WaermeDurchgKoeff_l, "0", "0", PositivOderNull, Beladung.VLanzeVL),
    FELD("AdvNVlanzeRL", N_("Verluste"), F::WaermeDurchgKoeff_l, "0", "0", PositivOderNull, Beladung.VLanzeRL),
    // Page "Nachheizung".
    HOEHE("AdvNhVorlauf", N_("Vorlauf"), Nachheizung.hNHVorlauf),
    VERLUST("AdvVNhVorlauf", Nachheizung.vNHVorlauf),
    HOEHE("AdvNHRuecklauf", N_("RuEcklauf"), Nachheizung.hNHRuecklauf),
    VERLUST("AdvVNHRuecklauf", Nachheizung.vNHRuecklauf),
    // The switch differences of the heater may lie below the set point.
    FELD("AdvNHDTEin", N_("Delta T ein"), F::DeltaT, "0", "0", Beliebig, Nachheizung.DTEinNH),
    FELD("AdvNHDTAus", N_("Delta T aus"), F::DeltaT, "0", "0", Beliebig, Nachheizung.DTAusNH),
    FELD("AdvNh2DTein", N_("Delta T ein 2 "), F::DeltaT, "0", "0", Beliebig, Nachheizung.DTEin2NH),
    FELD("AdvNH2DTaus", N_("Delta T aus 2"), F::DeltaT, "0", "0", Beliebig, Nachheizung.DTAus2NH),
    FELD("AdvNHTSollwert", N_("Sollwert"), F::Temperatur, "0", "0", PositivOderNull, Nachheizung.SollwertNH),
    FELD("AdvNhTSollwert2", N_("Sollwert unten"), F::Temperatur, "0", "0", PositivOderNull, Nachheizung.Sollwert2),
    HOEHE("AdvfuehlerNHein", N_("Nachheizung einschalten"), Nachheizung.hfuehlerNhein),
    HOEHE("AdvfuehlerNHaus", N_("Nachheizung ausschalten"), Nachheizung.hfuehlerNhaus),
    HOEHE("AdvfuehlerNHuntenein", N_("Nachheizung ein"), Nachheizung.hfuehlerNheinunten),
    HOEHE("AdvfuehlerNHuntenaus", N_("Nachheizung aus"), Nachheizung.hfuehlerNhausunten),
};

// The lower flow pair of the heater: shown, not read back.
const TNFeld anzeigefelder[] = {
    HOEHE("AdvNvorlaufunten", N_("Vorlauf unten"), Nachheizung.Reserve1071),
    VERLUST("AdvVNHVorlaufunten", Nachheizung.Reserve1079),
};
#undef VERLUST
#undef HOEHE
#undef FELD

// The names of a discharge page's controls and the record they edit.
struct TEntladenamen {
  size_t Satz;  // offset of the record in the block
  const char *Auswahl, *Bypass, *Hoben, *Hmitte, *Hunten, *Voben, *Vmitte, *Vunten, *HFein, *HFaus, *HF_UV, *DTein,
      *DTaus, *Lanze, *HLRL, *VLRL, *HFbypass, *BypassDT;
};
// The three name tables are filled by position, in the order of the struct's members. Two swapped
// names still compile, as they are all plain text, but the edits would then be bound to each
// other's fields.
const TEntladenamen WWNamen = {
    offsetof(P, EntladungWW), "RGWWentladungArt", "chbWWBypass", "AdvNentwwhoben", "AdvNentwwHmitte",
    "AdvNentwwHunten", "AdvNentwwVoben", "AdvNentwwVmitte", "AdvNentwwVunten", "AdvNEntWWHFein", "AdvNEntWWHFaus",
    "AdvNEntWWHF_UV", "AdvNentWWDeltaTein", "AdvNEntWWDeltaTaus", "AdvNEntWWLanze", "AdvNEntWWHLRL",
    "AdvNEntWWVLRL", "AdvNWWHFbypass", "AdvNbypassDTWW"};
const TEntladenamen HzgNamen = {
    offsetof(P, EntladungHzg), "RGHzgEntladungArt", "chbhzgBypass", "AdvNEntHzgHoben", "AdvNEntHzgHmitte",
    "AdvNEntHzgHunten", "AdvNEntHzgVoben", "AdvNEntHzgVmitte", "AdvNEntHzgVunten", "AdvNEntHzgHFein",
    "AdvNEntHzghFaus", "AdvNEntHzgHF_UV", "AdvNEntHzgDeltaTein", "AdvNEntHzgDeltaTaus", "AdvNEntHzgLanze",
    "AdvNEnthzgHLRL", "AdvNEntHzgVLRL", "AdvNHzgHFbypass", "AdvNbypassDTHzg"};
const TEntladenamen PWNamen = {
    offsetof(P, EntladungPW), "RGPWEntladungart", "chbPWBypass", "AdvNEntPWHoben", "AdvNEntPWHmitte",
    "AdvNEntPWHunten", "AdvNEntPWVoben", "AdvNEntPWVmitte", "AdvNEntPWVunten", "AdvNEntPWHFein", "AdvNEntPWhFaus",
    "AdvNEntPWHF_UV", "AdvNEntPWDeltaTein", "AdvNEntPWDeltaTaus", "AdvNEntPWLanze", "AdvNEntPWHLRL",
    "AdvNEntPWVLRL", "AdvNPWHFbypass", "AdvNbypassDTPW"};

// A discharge record's edits; `hzg` gives the captions of heating and
// process heat where they differ from hot water's.
void entladefelder(std::vector<TNFeld>& t, const TEntladenamen& n, bool hzg) {
  const auto feld = [&](const char* name, const char* caption, F groesse, const char* min, const char* max,
                        TWertebereich bereich, size_t versatz) {
    // The record's offset in the block plus the member's offset in the record gives the place of
    // the value: a record at byte 400 and a member at byte 16 would bind the edit to byte 416. The
    // type is fixed to Double, so a member of another type must not go through this helper.
    t.push_back({name, caption, groesse, min, max, bereich, n.Satz + versatz, TFeldtyp::Double});
  };
  using E = TEntladedaten;
  const auto hoehe = [&](const char* name, const char* caption, size_t versatz) {
    feld(name, caption, F::Prozent, "0", "1", PositivOderNull, versatz);
  };
  const auto verlust = [&](const char* name, size_t versatz) {
    feld(name, "", F::spez_Verluste, "0", "0", PositivOderNull, versatz);
  };
  // The same record layout serves all three discharges, so these rows run once per name table and
  // a row added here needs a name in each of the three.
  hoehe(n.Hoben, N_("Vorlauf oben"), offsetof(E, hentlVL));
  hoehe(n.Hmitte, N_("RuEcklauf mitte"), offsetof(E, hentlRlmitte));
  hoehe(n.Hunten, N_("RuEcklauf unten"), offsetof(E, hentlRL));
  verlust(n.Voben, offsetof(E, ventlVL));
  verlust(n.Vmitte, offsetof(E, ventlRLmitte));
  verlust(n.Vunten, offsetof(E, VentlRL));
  hoehe(n.HFein, N_("FuEhlerhoEhe Einschalten"), offsetof(E, hfuehlerentladungein));
  hoehe(n.HFaus, N_("FuEhlerhoEhe Ausschalten"), offsetof(E, hfuehlerentladungaus));
  hoehe(n.HF_UV, hzg ? N_("FuEhlerhoEhe RuEcklaufanhebung") : N_("FuEhlerhoEhe Umschaltventil"),
        offsetof(E, hfuehler_UV));
  feld(n.DTein, N_("Delta T einschalten"), F::DeltaT, "0", "0", PositivOderNull, offsetof(E, DeltaTein));
  feld(n.DTaus, N_("Delta T ausschalten"), F::DeltaT, "0", "0", PositivOderNull, offsetof(E, DeltaTaus));
  hoehe(n.Lanze, N_("HoEhe der Lanze"), offsetof(E, Lanze));
  hoehe(n.HLRL, hzg ? N_("Anschluss Lanze VL") : N_("Anschluss Lanze"), offsetof(E, HLRL));
  feld(n.VLRL, N_("Verluste"), F::spez_Verluste, "0", "0", PositivOderNull, offsetof(E, VLRL));
  hoehe(n.HFbypass, N_("HoEhe des FuEhlers"), offsetof(E, HFbypass));
  feld(n.BypassDT, N_("Pufferumgehung Delta T"), F::Pseudoeinheit, "0", "10", PositivOderNull,
       offsetof(E, DTbypass));
}

// Collects the rows that are both filled and read back. The two display rows of the lower
// reheating flow stay out, as they would otherwise be written into the block by getdata.
std::vector<TNFeld> alleFelder() {
  std::vector<TNFeld> t(Speicher03Tankfelder().begin(), Speicher03Tankfelder().end());
  t.insert(t.end(), Speicher03Tauscherfelder().begin(), Speicher03Tauscherfelder().end());
  t.insert(t.end(), std::begin(blockfelder), std::end(blockfelder));
  entladefelder(t, WWNamen, false);
  entladefelder(t, HzgNamen, true);
  entladefelder(t, PWNamen, true);
  // Bound for the hot-water record alone, since entladefelder leaves this member out; the heating
  // and process-heat records get no edit for it. The offset is again the record's plus the
  // member's.
  t.push_back({"AdvNWWDTFPOFSO", N_("DT FPO/FSO"), F::Pseudoeinheit, "0", "50", PositivOderNull,
               offsetof(P, EntladungWW) + offsetof(TEntladedaten, DTFPOFSO), TFeldtyp::Double});
  return t;
}

QCheckBox* haken(const char* name, const char* msgid) {
  return Benannt(new QCheckBox(QtText(Uebersetze(msgid))), name);
}

// A group of radio buttons with ids 0, 1, ... in a titled box.
QGroupBox* auswahl(const char* name, const char* titel, std::initializer_list<const char*> punkte, QButtonGroup*& paar,
                   QObject* eltern) {
  QGroupBox* gruppe = NeueGruppe(name, titel);
  auto* spalte = new QVBoxLayout(gruppe);
  // A button group is no widget, so the box does not own it; the parent passed in does, and
  // deletes it with the dialog. The pointer goes back to the caller through the reference, because
  // the modes are later read and set through the group and not through the box.
  paar = new QButtonGroup(eltern);
  int id = 0;
  for (const char* punkt : punkte) {
    auto* knopf = new QRadioButton(QtText(Uebersetze(punkt)));
    // The ids follow the order of the captions, and setdata, getdata and the handlers turn them
    // into stored modes. Moving a caption within its list therefore changes what a saved tank
    // means.
    paar->addButton(knopf, id++);
    spalte->addWidget(knopf);
  }
  return gruppe;
}

// Ticks the item of `id`, none when out of range.
void waehle(QButtonGroup& paar, int id) {
  // An exclusive group refuses to untick its ticked button, so exclusiveness is lifted for the
  // loop. With id -1 every button ends up unticked and checkedId() gives -1, which the readers
  // take as "no listed mode".
  paar.setExclusive(false);
  for (QAbstractButton* knopf : paar.buttons()) knopf->setChecked(paar.id(knopf) == id);
  paar.setExclusive(true);
}

}  // namespace

TSpeicher03Dlg::TSpeicher03Dlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TSpeicher03Dlg"));
  setWindowTitle(QStringLiteral("Speicher03Dlg"));
  // These objects come before any layout: Feld asks both of them for an edit, and all the rows
  // below are made from what it returns. The table is kept as a member, so it lives as long as the
  // dialog.
  m_tabelle = alleFelder();
  m_felder = std::make_unique<TNFelder>(m_tabelle, &Einheiten2);
  m_anzeige = std::make_unique<TNFelder>(anzeigefelder, &Einheiten2);
  const auto f = [this](const char* name) { return Feld(name); };

  // Page "Parameter".
  auto* identitaet = new QWidget;
  auto* raster = new QGridLayout(identitaet);
  raster->setContentsMargins(0, 0, 0, 0);
  eHersteller = Benannt(new QLineEdit, "eHersteller");
  eTyp = Benannt(new QLineEdit, "eTyp");
  Ebezeichner = Benannt(new QLineEdit, "Ebezeichner");
  // Hidden, yet still in use: setdata fills it with the rest of the identity and getdata hands it
  // back.
  Ebezeichner->hide();
  raster->addWidget(NeuesLabel(N_("Hersteller:")), 0, 0);
  raster->addWidget(eHersteller, 0, 1);
  raster->addWidget(NeuesLabel(N_("Typ:")), 1, 0);
  raster->addWidget(eTyp, 1, 1);
  raster->addWidget(Ebezeichner, 2, 1);
  fuegeParameterHinzu(identitaet);
  for (const char* name : {"AdvNVolumenfest", "AdvNAnzahlspeicher", "AdvNDaemmdicke", "AdvNDaemmlambda",
                           "AdvNhdurchd", "AdvNhoehe", "AdvNDurchmesser", "AdvNMaxtemp", "AdvNmaxdruck"})
    fuegeParameterHinzu(PanelZeile({MitBeschriftung(f(name), 200)}));
  // These four stay bound while hidden, so their values still pass through filling and reading.
  // The height among them is worked out anew in getdata.
  for (const char* name : {"AdvNhoehe", "AdvNDurchmesser", "AdvNMaxtemp", "AdvNmaxdruck"}) f(name)->hide();
  f("AdvNAnzahlspeicher")->SetAANachKommastellen(0);
  f("AdvNAnzahlspeicher")->SetAACheckonExit(true);

  // Page "Speicherbeladung".
  TSSpeicherbeladung = Benannt(new QWidget, "TSSpeicherbeladung");
  auto* beladung = new QVBoxLayout(TSSpeicherbeladung);
  constexpr int links = 190;
  GBAnschluesseBeladung = NeueGruppe("GBAnschluesseBeladung", N_("RohranschluEsse Speicherbeladung"));
  auto* anschluesse = new QVBoxLayout(GBAnschluesseBeladung);
  anschluesse->addWidget(PanelZeile({MitBeschriftung(f("AdvNHBeloben"), links), OhneBeschriftung(f("AdvNV_Beloben"))}));
  PanBeloben2 = PanelZeile({MitBeschriftung(f("AdvNHBeloben2"), links), OhneBeschriftung(f("AdvNV_Beloben2"))}, "PanBeloben2");
  anschluesse->addWidget(PanBeloben2);
  anschluesse->addWidget(PanelZeile({MitBeschriftung(f("AdvNHBelunten"), links), OhneBeschriftung(f("AdvNV_Belunten"))}));
  beladung->addWidget(GBAnschluesseBeladung);
  PanLanze = Benannt(new QWidget, "PanLanze");
  auto* lanze = new QVBoxLayout(PanLanze);
  lanze->setContentsMargins(0, 0, 0, 0);
  lanze->addWidget(PanelZeile({MitBeschriftung(f("AdvNhoeheLanze"), links)}));
  lanze->addWidget(PanelZeile({MitBeschriftung(f("AdvNHlanzeVL"), links), OhneBeschriftung(f("AdvNVlanzeVL"))}));
  lanze->addWidget(PanelZeile({MitBeschriftung(f("AdvNHlanzeRL"), links), OhneBeschriftung(f("AdvNVlanzeRL"))}));
  beladung->addWidget(PanLanze);
  QGroupBox* fuehler = NeueGruppe("GBFuehlerBeladung", N_("FuEhler-EinbauhoEhen"));
  auto* fuehlerspalte = new QVBoxLayout(fuehler);
  for (const char* name : {"AdvNHFEinAus", "AdvNHFAb", "AdvNHFUV", "AdvNHFschwellwert"})
    fuehlerspalte->addWidget(PanelZeile({MitBeschriftung(f(name), links)}));
  beladung->addWidget(fuehler);
  beladung->addWidget(PanelZeile({MitBeschriftung(f("AdvNKollTAb"), links)}));
  GBWTKollektorkreis = NeueGruppe("GBWTKollektorkreis", N_("WaErmetauscher Anbindung Kollektorkreis"));
  auto* wt = new QHBoxLayout(GBWTKollektorkreis);
  // The second item has id 1, and that id is what getdata stores as "per volume" and what
  // RGkaWertClick uses to choose the visible edit.
  RGkaWert = auswahl("RGkaWert", "", {N_("kA fest"), N_("kA pro Speichervolumen")}, kaWerte, this);
  wt->addWidget(RGkaWert);
  auto* kaSpalte = new QVBoxLayout;
  kaSpalte->addWidget(MitBeschriftung(f("AdvNKaFest"), 90));
  kaSpalte->addWidget(MitBeschriftung(f("AdvNkAspez"), 90));
  wt->addLayout(kaSpalte);
  wt->addStretch(1);
  beladung->addWidget(GBWTKollektorkreis);
  rgspeicherbeladungart = Benannt(new QComboBox, "rgspeicherbeladungart");
  // Item i stands at index i - 1, so setdata selects charging mode 3 with index 2.
  for (int i = 1; i <= 11; ++i) rgspeicherbeladungart->addItem(QString::number(i));
  // The four items stand for the charging modes 1, 3, 7 and 9, not for 1 to 4. The translation is
  // written twice, in setdata from mode to id and in RadioGroup1Click from id to mode; both must
  // change with this list.
  RadioGroup1 = auswahl("RadioGroup1", N_("Beladesystem"),
                        {N_("Int. WaErmetauscher "), N_("externer WaErmetauscher"), N_("ext. WT mit Umschaltventil"),
                         N_("Int. WTmit Schichtenladerohr")},
                        Beladesysteme, this);
  beladung->addWidget(rgspeicherbeladungart);
  beladung->addWidget(RadioGroup1);
  beladung->addStretch(1);
  PageControl1->insertTab(1, TSSpeicherbeladung, QtText(_("Speicherbeladung")));

  // Page "Nachheizung".
  TSNachheizung = Benannt(new QWidget, "TSNachheizung");
  auto* nh = new QVBoxLayout(TSNachheizung);
  // Here the modes are consecutive: ids 0 to 2 are the reheating modes 1 to 3.
  TGNHAuswahl = auswahl("TGNHAuswahl", "", {N_("int wt"), N_("Direkt rein raus"), N_("rein raus zwei Ebenen")},
                        NHArten, this);
  nh->addWidget(TGNHAuswahl);
  QGroupBox* nhAnschluesse = NeueGruppe("GBAnschluesseNH", N_("RohranschluEsse Nachheizung"));
  auto* nhSpalte = new QVBoxLayout(nhAnschluesse);
  constexpr int nhLinks = 150;
  nhSpalte->addWidget(PanelZeile({MitBeschriftung(f("AdvNhVorlauf"), nhLinks), OhneBeschriftung(f("AdvVNhVorlauf"))}));
  PanVorlaufUnten = PanelZeile({MitBeschriftung(Feld("AdvNvorlaufunten"), nhLinks), OhneBeschriftung(Feld("AdvVNHVorlaufunten"))},
                          "PanVorlaufUnten");
  nhSpalte->addWidget(PanVorlaufUnten);
  nhSpalte->addWidget(PanelZeile({MitBeschriftung(f("AdvNHRuecklauf"), nhLinks), OhneBeschriftung(f("AdvVNHRuecklauf"))}));
  nh->addWidget(nhAnschluesse);
  auto* nhMitte = new QHBoxLayout;
  QGroupBox* regelung = NeueGruppe("GBRegelungNH", N_("Regelung Nachheizung"));
  auto* regelSpalte = new QVBoxLayout(regelung);
  regelSpalte->addWidget(NeuesLabel(N_("Ein/Ausschalthysterese")));
  for (const char* name : {"AdvNHDTEin", "AdvNHDTAus", "AdvNh2DTein", "AdvNH2DTaus"})
    regelSpalte->addWidget(MitBeschriftung(f(name), 110));
  CBNHmitLZ = haken("CBNHmitLZ", N_("Mit eingeschraEnkten Betriebszeiten"));
  btnbetriebszeiten = Benannt(new QPushButton(QtText(_("Betriebszeiten"))), "btnbetriebszeiten");
  regelSpalte->addWidget(CBNHmitLZ);
  regelSpalte->addWidget(PanelZeile({btnbetriebszeiten}));
  nhMitte->addWidget(regelung);
  auto* rechts = new QVBoxLayout;
  QGroupBox* sollwert = NeueGruppe("GBSollwertNH", N_("Sollwert fuEr Nachheizung"));
  auto* sollSpalte = new QVBoxLayout(sollwert);
  sollSpalte->addWidget(MitBeschriftung(f("AdvNHTSollwert"), 110));
  sollSpalte->addWidget(MitBeschriftung(f("AdvNhTSollwert2"), 110));
  f("AdvNhTSollwert2")->hide();
  CBNHSollwertVar = haken("CBNHSollwertVar", N_("Sollwert uEbernehmen"));
  CBNHSollwertVar->setToolTip(
      QtText(_("Der Sollwert wird von uEbergeodneter Regelung vorgegeben (z.B. WW-Sollwert).")));
  sollSpalte->addWidget(CBNHSollwertVar);
  // Never offered to the user, but it carries the stored switch through the dialog: setdata ticks
  // it for a nonzero value and getdata writes 1 or 0 from the tick. Without it getdata would need
  // another way to keep the value.
  CBmitOptimierterWWNH = haken("CBmitOptimierterWWNH", N_("Mit optimierter Warmwasser-Nachheizung"));
  CBmitOptimierterWWNH->hide();  // no setting offers the optimised heating yet
  sollSpalte->addWidget(CBmitOptimierterWWNH);
  rechts->addWidget(sollwert);
  QGroupBox* nhFuehler = NeueGruppe("GBFuehlerNH", N_("FuEhler-EinbauhoEhen"));
  auto* nhFuehlerSpalte = new QVBoxLayout(nhFuehler);
  nhFuehlerSpalte->addWidget(MitBeschriftung(f("AdvfuehlerNHein"), 150));
  nhFuehlerSpalte->addWidget(MitBeschriftung(f("AdvfuehlerNHaus"), 150));
  PanFuehlerUnten = Benannt(new QWidget, "PanFuehlerUnten");
  auto* unten = new QVBoxLayout(PanFuehlerUnten);
  unten->setContentsMargins(0, 0, 0, 0);
  unten->addWidget(MitBeschriftung(f("AdvfuehlerNHuntenein"), 150));
  unten->addWidget(MitBeschriftung(f("AdvfuehlerNHuntenaus"), 150));
  nhFuehlerSpalte->addWidget(PanFuehlerUnten);
  rechts->addWidget(nhFuehler);
  nhMitte->addLayout(rechts);
  nh->addLayout(nhMitte);
  CBMitHeizstab = haken("CBMitHeizstab", N_("mit elektr. Heizstab"));
  Button1 = Benannt(new QPushButton(QtText(_("Betriebszeiten"))), "Button1");
  nh->addWidget(PanelZeile({CBMitHeizstab, Button1}, "PanHeizstab"));
  nh->addStretch(1);
  PageControl1->insertTab(2, TSNachheizung, QtText(_("Nachheizung")));

  // The discharge pages.
  WW = baueEntladeseite("WW", N_("WW Entladung"), false);
  TSentWW = Benannt(WW.Seite, "TSentWW");
  chbWWBypass = WW.BypassSchalter;
  PageControl1->insertTab(3, TSentWW, QtText(_("WW- Entladung")));
  Hzg = baueEntladeseite("Hzg", N_("Pufferspeicherentladung"), true);
  TSEntHzg = Benannt(Hzg.Seite, "TSEntHzg");
  chbhzgBypass = Hzg.BypassSchalter;
  PageControl1->insertTab(4, TSEntHzg, QtText(_("Hzg Entladung")));
  PW = baueEntladeseite("PW", "", true);
  TSentPW = Benannt(PW.Seite, "TSentPW");
  chbPWBypass = PW.BypassSchalter;
  PageControl1->insertTab(5, TSentPW, QtText(_("PW-Entladung")));
  // The flow-priority difference of the hot water, with its two labels.
  LFPOFSO3 = NeuesLabel(N_("=3*DT FPO/FSO"));
  LFPOFSO2 = NeuesLabel(N_("=2*DT FPO/FSO"));
  WW.Seite->layout()->addWidget(PanelZeile({MitBeschriftung(f("AdvNWWDTFPOFSO"), 190), LFPOFSO3, LFPOFSO2}, "PanFPOFSO"));
  f("AdvNWWDTFPOFSO")->SetAANachKommastellen(0);
  // The stretches are added here and not in baueEntladeseite, because the hot-water page receives
  // one more row after it is built; a stretch placed earlier would push that row to the bottom
  // edge. The casts rest on baueEntladeseite giving each page a QVBoxLayout, as QLayout itself has
  // no addStretch.
  static_cast<QVBoxLayout*>(WW.Seite->layout())->addStretch(1);
  static_cast<QVBoxLayout*>(Hzg.Seite->layout())->addStretch(1);
  static_cast<QVBoxLayout*>(PW.Seite->layout())->addStretch(1);

  // The clicked signals and textEdited answer to the user and not to setChecked or setText, so
  // filling the controls does not start these handlers. That is why setdata calls the ones it
  // needs itself.
  connect(Beladesysteme, &QButtonGroup::idClicked, this, &TSpeicher03Dlg::RadioGroup1Click);
  connect(kaWerte, &QButtonGroup::idClicked, this, &TSpeicher03Dlg::RGkaWertClick);
  connect(CBNHmitLZ, &QCheckBox::clicked, this, &TSpeicher03Dlg::CBNHmitLZClick);
  connect(CBNHSollwertVar, &QCheckBox::clicked, this, &TSpeicher03Dlg::CBNHSollwertVarClick);
  connect(btnbetriebszeiten, &QPushButton::clicked, this, &TSpeicher03Dlg::btnbetriebszeitenClick);
  connect(Button1, &QPushButton::clicked, this, &TSpeicher03Dlg::btnbetriebszeitenClick);
  connect(WW.Arten, &QButtonGroup::idClicked, this, &TSpeicher03Dlg::RGWWentladungArtClick);
  connect(Hzg.Arten, &QButtonGroup::idClicked, this, &TSpeicher03Dlg::RGHzgEntladungArtClick);
  connect(PW.Arten, &QButtonGroup::idClicked, this, &TSpeicher03Dlg::RGHzgEntladungArtClick);
  connect(chbWWBypass, &QCheckBox::clicked, this, &TSpeicher03Dlg::chbWWBypassClick);
  connect(chbhzgBypass, &QCheckBox::clicked, this, &TSpeicher03Dlg::chbhzgBypassClick);
  for (QLineEdit* e : {eHersteller, eTyp, Edit1})
    connect(e, &QLineEdit::textEdited, this, &TSpeicher03Dlg::eHerstellerChange);

  FormCreate();
}

TSpeicher03Dlg::~TSpeicher03Dlg() = default;

TSpeicher03Dlg::TEntladeseite TSpeicher03Dlg::baueEntladeseite(const char* kuerzel, const char* auswahltitel,
                                                               bool hzgBeschriftung) {
  // Compares the text and not the pointers, which need not be equal for equal literals. Whatever
  // is neither "WW" nor "Hzg" gets the process-heat names.
  const TEntladenamen& n = std::string_view(kuerzel) == "WW" ? WWNamen : std::string_view(kuerzel) == "Hzg" ? HzgNamen : PWNamen;
  const auto f = [this](const char* name) { return Feld(name); };
  // Gathers pointers to the controls whose visibility depends on the mode, so that ordneEntladung
  // can serve different pages with one body. The page has no parent until the constructor inserts
  // it as a tab; from then on the tab widget owns it and all it contains.
  TEntladeseite s;
  s.Seite = new QWidget;
  auto* spalte = new QVBoxLayout(s.Seite);
  // Ids 0 and 1 are the discharge modes 1 and 2. A record may hold a higher mode, in which case
  // neither button is ticked and liesArt leaves the record alone.
  s.Auswahl = auswahl(n.Auswahl, auswahltitel,
                      {N_("Vorlauf RuEcklauf einfach"),
                       hzgBeschriftung ? N_("Geschichteter RuEcklauf mit UV") : N_("Geschichtetet RuEcklauf mit UV")},
                      s.Arten, this);
  spalte->addWidget(s.Auswahl);
  const std::string gruppe = std::string("GBAnschluesse") + kuerzel;
  s.Anschluesse = NeueGruppe(gruppe.c_str(), N_("Anschlussverluste"));
  s.Anschluesse->setObjectName(QString::fromStdString(gruppe));
  auto* anschluesse = new QVBoxLayout(s.Anschluesse);
  constexpr int links = 150;
  s.Vorlauf = PanelZeile({MitBeschriftung(f(n.Hoben), links), OhneBeschriftung(f(n.Voben))});
  s.Mitte = PanelZeile({MitBeschriftung(f(n.Hmitte), links), OhneBeschriftung(f(n.Vmitte))});
  anschluesse->addWidget(s.Vorlauf);
  anschluesse->addWidget(s.Mitte);
  anschluesse->addWidget(PanelZeile({MitBeschriftung(f(n.Hunten), links), OhneBeschriftung(f(n.Vunten))}));
  spalte->addWidget(s.Anschluesse);
  constexpr int fuehlerLinks = 190;
  s.Schaltfuehler = {f(n.HFein), f(n.HFaus)};
  s.Umschaltfuehler = f(n.HF_UV);
  for (TAdvNEdit* e : {f(n.HFein), f(n.HFaus), f(n.HF_UV)}) spalte->addWidget(PanelZeile({MitBeschriftung(e, fuehlerLinks)}));
  s.Fuehlergruppe = NeueGruppe((std::string("GBFuehler") + kuerzel).c_str(), "");
  auto* dt = new QVBoxLayout(s.Fuehlergruppe);
  s.SchaltDT = {f(n.DTein), f(n.DTaus)};
  for (TAdvNEdit* e : s.SchaltDT) dt->addWidget(MitBeschriftung(e, fuehlerLinks - 10));
  spalte->addWidget(s.Fuehlergruppe);
  s.Lanze = PanelZeile({MitBeschriftung(f(n.Lanze), 110), MitBeschriftung(f(n.HLRL), 130), OhneBeschriftung(f(n.VLRL))},
                  (std::string("PanLanze") + kuerzel).c_str());
  spalte->addWidget(s.Lanze);
  s.BypassSchalter = haken(n.Bypass, N_("Mit Pufferumgehung"));
  s.BypassFuehler = f(n.HFbypass);
  s.BypassDT = f(n.BypassDT);
  s.BypassDT->SetAANachKommastellen(0);
  s.Bypass = PanelZeile({s.BypassSchalter, MitBeschriftung(s.BypassFuehler, 120), MitBeschriftung(s.BypassDT, 160)},
                   (std::string("PanBypass") + kuerzel).c_str());
  spalte->addWidget(s.Bypass);
  return s;
}

// Looks among the edits that are read back first, then among the display ones. The callers here
// use the result without testing it, so a name they pass must stand in one of the tables.
TAdvNEdit* TSpeicher03Dlg::Feld(std::string_view name) const {
  if (TAdvNEdit* e = m_felder->Edit(name)) return e;
  return m_anzeige->Edit(name);
}

TSpeicher03& TSpeicher03Dlg::speicher() const { return KomponenteAls<TSpeicher03>(Komponente(), "TSpeicher03Dlg"); }

TSpeicher03Parameter& TSpeicher03Dlg::block() const { return speicher().Parameter(); }

// Compares the mark in the component's identity with a fixed value. The answer goes into the view
// rules for charging and for both the hot-water and the heating discharge, so a tank with the mark
// may show other fields in the same mode.
bool TSpeicher03Dlg::messkennung8() const {
  return speicher().getKennungPtr()->Markierung == Speicher03Messkennung;
}

void TSpeicher03Dlg::zeigeSeite(QWidget* seite, bool sichtbar) {
  // The page is looked up by its widget, so callers need not know tab positions. The tab is hidden
  // and not removed, which leaves the indexes of the other pages as they are.
  PageControl1->setTabVisible(PageControl1->indexOf(seite), sichtbar);
}

void TSpeicher03Dlg::FormShow() {
  // Without a component there is no block to read, and speicher() must not be reached; the base
  // class then shows the dialog alone.
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  const TKomponentenKennung& k = *speicher().getKennungPtr();
  // The identity is remembered in translated form, as eHerstellerChange compares it with the text
  // standing in the edits.
  m_hersteller = Uebersetze(k.Hersteller.str());
  m_typ = Uebersetze(k.Typ.str());
  m_name = Uebersetze(k.Name.str());
  zeigeSeiten();
  TParameterDlggross::FormShow();
  Label2->hide();
  PageControl1->setCurrentWidget(TabSheet1);
  // Has to follow zeigeSeiten, which switches pages on by their features and would bring back the
  // ones this call hides.
  beschraenkeCORA19();
}

// The pages of the features the product has; the process-heat page and the
// unused pages of the product line never show.
void TSpeicher03Dlg::zeigeSeiten() {
  const TSpeicherdaten& sd = block().Speicherdaten;
  // Any nonzero feature value counts as present. The pages are judged when the dialog is shown; a
  // later change of a mode rearranges the fields within a page but not the tabs.
  zeigeSeite(TSSpeicherbeladung, sd.MerkmalBeladung != 0);
  zeigeSeite(TSNachheizung, sd.MerkmalNachheizung != 0);
  zeigeSeite(TSentWW, sd.MerkmalEntladungWW != 0);
  zeigeSeite(TSEntHzg, sd.MerkmalEntladungHzg != 0);
  zeigeSeite(TSentPW, false);
}

void TSpeicher03Dlg::beschraenkeCORA19() {
  // The restriction applies when the tank is a CORA19 and the quality mode is off; in the other
  // cases the pages stay as zeigeSeiten left them.
  if (speicher().istNichtCORA19() || Pfade().Qualitaetsmodus) return;
  for (QWidget* seite : {TSSpeicherbeladung, TSEntHzg, TSentWW, TSNachheizung}) zeigeSeite(seite, false);
  for (const char* name : {"AdvNVolumenfest", "AdvNDaemmdicke", "AdvNDaemmlambda"}) Feld(name)->SetAAReadOnly(true);
  // The system's cut-off temperature is all that stays of the charging.
  TAdvNEdit* abschalten = Feld("AdvNKollTAb");
  // The edit itself moves from the hidden charging page to the parameter page, so its binding to
  // the block holds and no second edit has to be kept in step. Qt hides a widget when its parent
  // changes, hence the explicit show calls below.
  QWidget* reihe = PanelZeile({abschalten});
  fuegeParameterHinzu(reihe);
  abschalten->show();
  reihe->show();
}

void TSpeicher03Dlg::setdata() {
  TSpeicher03& s = speicher();
  const P& p = block();
  // Keeps the guarded handlers from writing half-filled controls into the block until everything
  // below has run.
  m_fuellen = true;
  const TKomponentenKennung& k = *s.getKennungPtr();
  ZeigeKennung(k, *eHersteller, *eTyp, *Ebezeichner);
  m_felder->Fuelle(p);
  m_anzeige->Fuelle(p);
  // The plain numbers with their fixed unit labels.
  Feld("AdvNAnzahlspeicher")->SetAAEinheitenlabeltext("");
  Feld("AdvNhdurchd")->SetAAEinheitenlabeltext("-");
  for (const char* name : {"AdvNbypassDTWW", "AdvNbypassDTHzg", "AdvNbypassDTPW", "AdvNWWDTFPOFSO"})
    Feld(name)->SetAAEinheitenlabeltext("K");
  waehle(*kaWerte, p.Beladung.WT.kAproVolumen != 0 ? 1 : 0);
  // A mode of 0 gives index -1, which leaves the box without a selection.
  rgspeicherbeladungart->setCurrentIndex(p.Beladung.Art - 1);
  const uint8_t beladung = p.Beladung.Art;
  // Modes outside 1, 3, 7 and 9 leave all four buttons unticked: mode 7 gives id 2, mode 2 gives
  // -1. Nothing is lost by that, since getdata does not read this group.
  waehle(*Beladesysteme, beladung == 1 ? 0 : beladung == 3 ? 1 : beladung == 7 ? 2 : beladung == 9 ? 3 : -1);
  const TNachheizdaten& n = p.Nachheizung;
  waehle(*NHArten, n.Art - 1);
  // This field and the next are stored the other way round from their check boxes: a stored 0
  // means ticked, and getdata writes 0 for a tick. Turning round one side alone would flip the
  // setting each time the dialog is read.
  CBNHSollwertVar->setChecked(n.EigenerSollwert == 0);
  CBNHmitLZ->setChecked(n.OhneBetriebszeiten == 0);
  CBMitHeizstab->setChecked(n.MitHeizstab != 0);
  CBmitOptimierterWWNH->setChecked(n.OptWWNH != 0);
  for (TEntladeseite* seite : {&WW, &Hzg, &PW}) {
    const TEntladedaten& e = seite == &WW ? p.EntladungWW : seite == &Hzg ? p.EntladungHzg : p.EntladungPW;
    // Mode 3 would give id 2, which a two-item selector does not have, so no button is ticked.
    waehle(*seite->Arten, e.Art - 1);
    seite->BypassSchalter->setChecked(e.Bypass != 0);
  }
  // A process-heat mode the selector does not list stays as it is.
  PW.Auswahl->setHidden(p.EntladungPW.Art > 1);
  // The rules come after all the values, because some of them read the controls: ordneNachheizung
  // looks at the tick for restricted times, RGkaWertClick at the kA choice and setzeBypass at the
  // bypass switches.
  ordneBeladung();
  ordneNachheizung();
  ordneWWEntladung();
  ordneHzgEntladung();
  RGkaWertClick();
  CBNHSollwertVarClick();
  // Needs ordneNachheizung to have run, as it shows the button only if the check box beside it is
  // not hidden.
  CBNHmitLZClick();
  setzeBypass(WW);
  setzeBypass(Hzg);
  m_fuellen = false;
}

void TSpeicher03Dlg::liesArt(const TEntladeseite& s, uint8_t& art, uint8_t hoechste) const {
  const int id = s.Arten->checkedId();
  // Writes the mode only if the selector is offered, has a tick and lists the present mode. With a
  // highest mode of 2, a stored 3 stays 3, while a stored 1 with the second button ticked becomes
  // 2. isHidden is asked instead of isVisible because it tells whether the selector itself was
  // hidden; isVisible would also be false on a tab that is not in front.
  if (s.Auswahl->isHidden() || id < 0 || art < 1 || art > hoechste) return;
  art = static_cast<uint8_t>(id + 1);
}

void TSpeicher03Dlg::getdata() {
  TSpeicher03& s = speicher();
  P& p = block();
  // Taken over before the numbers, so a changed manufacturer or type reaches the component even
  // when an edit holds text that is no number. In that case the modes and switches below keep
  // their stored values.
  UebernimmKennung(s, *eHersteller, *eTyp, *Ebezeichner);
  try {
    m_felder->Uebernimm(p);
  } catch (const Enub_StrToFloatError&) {
    return;  // a text that is no number: the check before OK names it
  }
  TSpeicherdaten& sd = p.Speicherdaten;
  // The height follows from the ratio and the diameter: 2.5 times 0.8 gives 2.0. It must come
  // after Uebernimm, which has just written the old number from the hidden height edit into the
  // same field.
  sd.Hoehe = p.HdurchD * sd.Durchmesser;
  sd.MerkmalBeladung = p.Beladung.Art;
  // Without a tick checkedId() is -1, which is stored as a fixed kA.
  p.Beladung.WT.kAproVolumen = kaWerte->checkedId() == 1 ? 1 : 0;
  // The modes the selectors list; any other stays.
  liesArt(WW, p.EntladungWW.Art, 2);
  liesArt(Hzg, p.EntladungHzg.Art, 2);
  liesArt(PW, p.EntladungPW.Art, 2);
  p.EntladungWW.Bypass = chbWWBypass->isChecked() ? 1 : 0;
  p.EntladungHzg.Bypass = chbhzgBypass->isChecked() ? 1 : 0;
  p.EntladungPW.Bypass = chbPWBypass->isChecked() ? 1 : 0;
  TNachheizdaten& n = p.Nachheizung;
  // A stored mode outside 1 to 3 stays untouched, as does any mode when no button is ticked. A
  // hidden selector needs no test here: it still has the tick setdata gave it, so the same mode is
  // written back.
  if (const int id = NHArten->checkedId(); id >= 0 && n.Art >= 1 && n.Art <= 3) n.Art = static_cast<uint8_t>(id + 1);
  n.EigenerSollwert = CBNHSollwertVar->isChecked() ? 0 : 1;
  n.OhneBetriebszeiten = CBNHmitLZ->isChecked() ? 0 : 1;
  n.MitHeizstab = CBMitHeizstab->isChecked() ? 1 : 0;
  n.OptWWNH = CBmitOptimierterWWNH->isChecked() ? 1 : 0;
}

void TSpeicher03Dlg::ordneBeladung() {
  // What is shown for a mode is decided in Beladeansicht, which gets plain values and no widgets;
  // this method only carries the answer over to the controls. A new mode is therefore added there.
  // Both mode selectors are hidden whatever the answer.
  const TBeladeansicht a = Beladeansicht(block().Beladung.Art, messkennung8());
  rgspeicherbeladungart->hide();
  RadioGroup1->hide();
  GBAnschluesseBeladung->setVisible(a.Anschluesse);
  PanBeloben2->setVisible(a.Mitte);
  Feld("AdvNHFUV")->setVisible(a.Umschaltfuehler);
  GBWTKollektorkreis->setVisible(a.WTGruppe);
  PanLanze->setVisible(a.Lanze);
  Feld("AdvNHFschwellwert")->setVisible(a.Schwellwert);
}

void TSpeicher03Dlg::ordneNachheizung() {
  const TNachheizansicht a = Nachheizansicht(block().Nachheizung.Art);
  TGNHAuswahl->setVisible(a.Auswahl);
  PanVorlaufUnten->setVisible(a.VorlaufUnten);
  PanFuehlerUnten->setVisible(a.UntereFuehler);
  Feld("AdvNh2DTein")->setVisible(a.ZweiteStufe);
  Feld("AdvNH2DTaus")->setVisible(a.ZweiteStufe);
  CBNHmitLZ->setVisible(a.EingeschraenkteZeiten);
  // Takes both the mode's permission and the tick. CBNHmitLZClick applies the same pair of
  // conditions after a click, so the two have to stay in agreement.
  btnbetriebszeiten->setVisible(a.EingeschraenkteZeiten && CBNHmitLZ->isChecked());
}

void TSpeicher03Dlg::ordneEntladung(TEntladeseite& s, const TEntladeansicht& a) {
  // Carries a finished view over to one page; the decisions lie with the caller's rule function.
  // Each flag is set on every call, in both directions, so nothing remains from the mode shown
  // before.
  s.Auswahl->setVisible(a.Auswahl);
  s.Auswahl->setEnabled(a.AuswahlAktiv);
  s.Anschluesse->setVisible(a.Anschluesse);
  s.Vorlauf->setVisible(a.Vorlauf);
  s.Mitte->setVisible(a.Mitte);
  s.Umschaltfuehler->setVisible(a.Umschaltfuehler);
  for (TAdvNEdit* e : s.Schaltfuehler) e->setVisible(a.Schaltfuehler);
  s.Fuehlergruppe->setVisible(a.Fuehlergruppe);
  for (TAdvNEdit* e : s.SchaltDT) {
    e->setVisible(a.SchaltDT);
    // The differences can be shown without being open to change, so visibility and read-only state
    // are separate flags.
    e->SetAAReadOnly(a.SchaltDTNurLesen);
  }
  s.Lanze->setVisible(a.Lanze);
  s.Bypass->setVisible(a.Bypass);
  s.BypassSchalter->setEnabled(a.BypassSchalter);
  s.BypassDT->setVisible(a.BypassDT);
}

void TSpeicher03Dlg::ordneWWEntladung() {
  ordneEntladung(WW, WWEntladeansicht(block().EntladungWW, messkennung8()));
  // Only a tank without the hot-water bypass would show the flow-priority
  // difference; this one always offers it.
  Feld("AdvNWWDTFPOFSO")->parentWidget()->hide();
}

void TSpeicher03Dlg::ordneHzgEntladung() {
  const P& p = block();
  // The heating page also depends on the reheating mode and on the tank's own answer about the
  // bypass. Code that changes the reheating mode has to run this rule as well, not just
  // ordneNachheizung.
  ordneEntladung(Hzg, HzgEntladeansicht(p.EntladungHzg, p.Nachheizung.Art, messkennung8(), speicher().BypassHzgSichtbar()));
}

void TSpeicher03Dlg::setzeBypass(const TEntladeseite& s) {
  // Reads the switch and not the block, because a click on it does not store anything; the block
  // gets the value in getdata. The two edits are greyed out and not hidden, so their numbers
  // remain readable.
  const bool an = s.BypassSchalter->isChecked();
  s.BypassDT->setEnabled(an);
  s.BypassFuehler->setEnabled(an);
}

void TSpeicher03Dlg::RadioGroup1Click(int index) {
  // The way back from button id to charging mode, the reverse of the choice in setdata: id 2 gives
  // mode 7. The mode is stored at once, since getdata does not take it from the group.
  static constexpr uint8_t arten[] = {1, 3, 7, 9};
  if (m_fuellen || index < 0 || index > 3) return;
  block().Beladung.Art = arten[index];
  ordneBeladung();
}

void TSpeicher03Dlg::RGkaWertClick() {
  // No tick counts as the fixed value, as in getdata. Switching changes only which edit is seen;
  // both stay bound, so the number of the other choice is not cleared.
  const bool proVolumen = kaWerte->checkedId() == 1;
  Feld("AdvNKaFest")->setVisible(!proVolumen);
  Feld("AdvNkAspez")->setVisible(proVolumen);
}

void TSpeicher03Dlg::CBNHmitLZClick() {
  // isHidden keeps the button away in modes where ordneNachheizung has hidden the check box, even
  // if it is still ticked.
  btnbetriebszeiten->setVisible(CBNHmitLZ->isChecked() && !CBNHmitLZ->isHidden());
}

// A tick means that a superior control supplies the set point, so the tank's own value is not open
// to entry.
void TSpeicher03Dlg::CBNHSollwertVarClick() { Feld("AdvNHTSollwert")->setEnabled(!CBNHSollwertVar->isChecked()); }

void TSpeicher03Dlg::btnbetriebszeitenClick() {
  TNachheizdaten& n = block().Nachheizung;
  // The hours are edited in a local copy of 7 days by 24 hours, 168 bytes, so cancelling leaves
  // the block as it was. The array in the block must be contiguous and at least that large for
  // both copies.
  uint8_t zeiten[7][24];
  std::memcpy(zeiten, n.Betriebsstunden.data(), sizeof zeiten);
  // The summer flag exists because the call takes one; it starts at 0 and its result is not
  // stored.
  uint8_t nurImSommer = 0, alleTageGleich = n.AlleTageGleich;
  if (ZeigeBetriebszeiten(zeiten, nurImSommer, alleTageGleich) != QDialog::Accepted) return;
  // Goes straight into the block when the hours are accepted, without waiting for the next
  // getdata.
  std::memcpy(n.Betriebsstunden.data(), zeiten, sizeof zeiten);
  n.AlleTageGleich = alleTageGleich;
}

void TSpeicher03Dlg::RGWWentladungArtClick(int index) {
  if (m_fuellen) return;
  // Stored before the rule runs, because ordneWWEntladung works from the block; the other way
  // round the page would show the fields of the previous mode. Index 1 becomes mode 2.
  block().EntladungWW.Art = static_cast<uint8_t>(index + 1);
  ordneWWEntladung();
}

// Bound to the process-heat selector too: it sets the heating's mode from
// the heating's selector.
void TSpeicher03Dlg::RGHzgEntladungArtClick(int) {
  const int index = Hzg.Arten->checkedId();
  if (m_fuellen || Hzg.Auswahl->isHidden() || index < 0) return;
  block().EntladungHzg.Art = static_cast<uint8_t>(index + 1);
  ordneHzgEntladung();
}

void TSpeicher03Dlg::chbWWBypassClick() { setzeBypass(WW); }

void TSpeicher03Dlg::chbhzgBypassClick() {
  if (!Hzg.Bypass->isHidden()) setzeBypass(Hzg);
}

// Update mode exactly while manufacturer, type and name read as when the
// dialog was shown.
void TSpeicher03Dlg::eHerstellerChange() {
  // The texts are compared afresh on each edit, so typing a letter and deleting it again brings
  // the update mode back.
  if (m_fuellen) return;
  setzeAktualisieren(StdText(eHersteller->text()) == m_hersteller && StdText(eTyp->text()) == m_typ &&
                     StdText(Edit1->text()) == m_name);
}

void ZeigeSpeicher03Dlg(TAbstractKomp& komponente, int32_t& code, void* daten) {
  // Asked before the dialog is built, so a refusal creates no window at all. The dialog then lives
  // on the stack for a single run, and its edits and remembered identity end with this call.
  if (!FensterMoeglich(code)) return;
  TSpeicher03Dlg dialog;
  ZeigeImModus(dialog, komponente, code, daten, komponente.getKennungPtr()->Name.str());
}
