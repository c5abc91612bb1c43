// The dynamic building's place in the component model: construction, its
// room groups and result records, the defaults and the hand-over of a new
// variant, loading, the preparation and start of a run, the dialog, the use
// and its profiles, and the share of the building the air collectors supply.
#include "plugins/buildinglib/gebaeude.h"

#include <cstdint>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/satz.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/buildinglib/calcparams.h"
#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/gebaeudemodulzustand.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/pcmkurve.h"

namespace {

constexpr int32_t Klassenindex = 5;  // row of the building plug-in's class table
constexpr uint8_t Angeboten = 1;     // output flag: offered and recorded
constexpr uint8_t NichtAngeboten = 3;

// The three room groups: the top floor (0), the ground floor (1) and the
// middle floors (2).
constexpr TPlatzregel Plaetze[] = {
    {"Raumverbundmodelle", "TRaumverbund", "Standard", true},
    {"Raumverbundmodelle", "TRaumverbund", "Standard", true},
    {"Raumverbundmodelle", "TRaumverbund", "Standard", true},
};

struct TGebaeudeErgebnis {
  int32_t Art;
  uint8_t Ausgabe;
  const char* Langname;
  const char* Kurzname;
  uint8_t Bilanzkategorie;
};

// In the order of TBuilding::m_ergebnis. Only the heating counts in an
// owner's energy balance (202: supplied), so the building's heat is counted
// once.
constexpr TGebaeudeErgebnis Ergebnisse[33] = {
    {1, Angeboten, N_("Energie der WaErmeruEckgewinnung"), N_("E-WRG"), 0},
    {0, Angeboten, N_("Ablufttemperatur"), N_("T-Ab"), 0},
    {0, Angeboten, N_("Zulufttemperatur"), N_("T-Zu"), 0},
    {0, Angeboten, N_("Vorlauftemperatur gesamte erzwungene LuEftung"), N_("T-VL Lftg"), 0},
    {0, Angeboten, N_("Eintrittstemperatur der WaErmeruEckgewinnung"), N_("T-WRG in"), 0},
    {0, Angeboten, N_("Fortlufttemperatur der WaErmeruEckgewinnung"), N_("T-WRG fort"), 0},
    {1, Angeboten, N_("HeizwaErme"), N_("E-Hzg"), 202},
    {0, Angeboten, N_("Vorlauftemperatur Heizung"), N_("T-VL Hzg"), 0},
    {0, Angeboten, N_("RuEcklauftemperatur Heizung"), N_("T-RL Hzg"), 0},
    {6, Angeboten, N_("Volumenstrom Heizung"), N_("Vp-Hzg"), 0},
    {1, Angeboten, N_("KaElteenergie"), N_("E-KaElte"), 0},
    {1, Angeboten, N_("Energie durch gesamte erzwungene LuEftung"), N_("E-Lftg"), 0},
    {1, Angeboten, N_("Energie durch Abluft/Zuluft"), N_("E-Ab/Zu"), 0},
    {8, Angeboten, N_("Volumenstrom Abluft/Zuluft"), N_("Vp-Ab/Zu"), 0},
    {8, Angeboten, N_("Volumenstrom gesamte erzwungene LuEftung"), N_("Vp-Lftg"), 0},
    {0, Angeboten, N_("Vorlauftemperatur KaElte"), N_("T-VL KaElte"), 0},
    {0, Angeboten, N_("RuEcklauftemperatur KaElte"), N_("T-RL KaElte"), 0},
    {6, Angeboten, N_("Volumenstrom KaElte"), N_("Vp-KaElte"), 0},
    {1, Angeboten, N_("Einstrahlungsgewinne Fenster"), N_("E-Fenster"), 0},
    {19, NichtAngeboten, N_("Heizen zu kalt"), N_("Heizen zu kalt"), 0},
    {19, NichtAngeboten, N_("Kuehlen zu heisZ"), N_("Kuehlen zu heisZ"), 0},
    {1, NichtAngeboten, N_("HeizwaErmebedarf, gemessen"), N_("E-Hzg Mess."), 0},
    {1, NichtAngeboten, N_("Kaeltebedarf, gemessen"), N_("E-Kaelte Mess"), 0},
    {0, Angeboten, N_("maximale Raumtemperatur"), N_("T-max GebaEude"), 0},
    {0, Angeboten, N_("minimale Raumtemperatur"), N_("T-min GebaEude"), 0},
    {0, Angeboten, N_("mittlere Raumtemperatur"), N_("T-mittel GebaEude"), 0},
    {0, Angeboten, N_("Vorlauftemperatur Luftkollektoren"), N_("T-VL Luko"), 0},
    {8, Angeboten, N_("solarer Luftvolumenstrom zum GebaEude"), N_("Vp-Luko"), 0},
    {8, Angeboten, N_("solarer Luftvolumenstrom Bypass"), N_("Vp-Luko Bypass"), 0},
    {1, Angeboten, N_("solare LuftheizwaErme zum GebaEude"), N_("E-Luko"), 0},
    {1, Angeboten, N_("solare LuftheizwaErme Bypass"), N_("E-Luko Bypass"), 0},
    {35, Angeboten, N_("Luftwechsel durch gesamte erzwungene LuEftung"), N_("LW Lftg"), 0},
    {35, Angeboten, N_("Luftwechsel durch Luftkollektoren"), N_("LW Luko"), 0},
};

}  // namespace

TBuilding::TBuilding()
    : m_einstrahlung(std::make_unique<TEinstrahlungsListe>()),
      m_pcm(std::make_unique<TPCMList>()),
      m_profile(std::make_unique<TProfiles>()),
      m_rlt(std::make_unique<TRLT>()),
      m_parameter(std::make_unique<TCalcParams>()) {
  m_parameter->Initialisieren();
  m_bildhoehen = {47, 21};
}

TBuilding::~TBuilding() = default;

Gebaeudeparameter& TBuilding::Parameter() { return m_daten; }
const Gebaeudeparameter& TBuilding::Parameter() const { return m_daten; }

std::span<const TPlatzregel> TBuilding::Platzregeln() const { return Plaetze; }

void TBuilding::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                     int32_t y) {
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_daten;
  Kennung.Parametergroesse = sizeof m_daten;
  m_verwaltung.Flag[2] = m_verwaltung.Flag[3] = 1;
  m_palettenbildNummer = 1;
  m_palettenbeschriftung = _("GebaEude");
  m_gruppen = {};
  erzeugeErgebnisse();
  if (voll) {
    Kennung.Name = "GebaEude";
    Kennung.Klassengruppe = "BuildingModels";
    Kennung.Klassenname = "TBuilding";
    Kennung.Klassenindex = Klassenindex;
    // Groups created now get per-room results as a loaded building's would,
    // and no balance categories: the building's own heating record counts.
    TGebaeudeModulzustand& modul = GebaeudeModulzustand();
    modul.AnzahlDetailergebnisse = Detailzaehler();
    modul.Bilanzgruppen = false;
    for (int zone = 0; zone < MaxZonen; ++zone) {
      if (TAbstractKomp* gruppe = erzeugeNaechstenPlatz("Standard")) {
        ShortString<255> gruppenname(std::to_string(zone));
        gruppe->setparams(&gruppenname);
      }
    }
  }
  setzekomponenten();
}

void TBuilding::erzeugeErgebnisse() {
  for (size_t i = 0; i < m_ergebnis.size(); ++i) {
    const TGebaeudeErgebnis& e = Ergebnisse[i];
    m_ergebnis[i] = fuegeErgebnisHinzu(m_ergrecs, e.Art, e.Ausgabe, Uebersetze(e.Langname), e.Kurzname,
                                       e.Bilanzkategorie);
  }
}

// With the parameters' ExternResults or in developer mode every group gets
// per-room results; otherwise none does.
int32_t TBuilding::Detailzaehler() const {
  return m_parameter->ExternResults == 1 || Pfade().Qualitaetsmodus ? MaxZonen : -1;
}

void TBuilding::setzedefaultwerte(int32_t modus, void* daten) { TStdKomp::setzedefaultwerte(modus, daten); }

void TBuilding::done() {
  m_messHeizung.reset();
  m_messKuehlung.reset();
  m_gruppen = {};
  m_dokument.reset();
  TStdKomp::done();
}

void TBuilding::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                      TFensterHandleRef fenster) {
  TGebaeudeModulzustand& modul = GebaeudeModulzustand();
  modul.AnzahlDetailergebnisse = Detailzaehler();
  modul.Bilanzgruppen = false;
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  setzekomponenten();
}

void TBuilding::vorausrechne(void* daten, bool& bereit, void* lage) { TStdKomp::vorausrechne(daten, bereit, lage); }

void TBuilding::initrechne(bool voll, void* daten) { TStdKomp::initrechne(voll, daten); }

void TBuilding::nachrechne(int32_t wert) { TStdKomp::nachrechne(wert); }

void TBuilding::showdialog(int32_t& code, void* daten) { TStdKomp::showdialog(code, daten); }

void TBuilding::setzekomponenten() {
  TStdKomp::setzekomponenten();
  for (size_t zone = 0; zone < m_gruppen.size(); ++zone) {
    TRaumverbund* gruppe =
        zone < m_unterkomponenten.size() ? dynamic_cast<TRaumverbund*>(m_unterkomponenten[zone].get()) : nullptr;
    m_gruppen[zone] = gruppe;
    if (gruppe == nullptr) continue;
    gruppe->setEinstrahlungsliste(m_einstrahlung.get());
    gruppe->setPCMListe(m_pcm.get());
    gruppe->setProfile(m_profile.get());
  }
}

void TBuilding::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKomp::getAnzeigename(flag, text, maxLaenge);
  flag = true;
}
