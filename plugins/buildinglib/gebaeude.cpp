// The dynamic building's place in the component model: construction, its
// room groups and result records, the defaults and the hand-over of a new
// variant, loading, the preparation and start of a run, the dialog, the use
// and its profiles, and the share of the building the air collectors supply.
#include "plugins/buildinglib/gebaeude.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/ergrec.h"
#include "foundation/komponenten/satz.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/buildinglib/auslegungstemperaturen.h"
#include "plugins/buildinglib/calcparams.h"
#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/gebaeudemodulzustand.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/nutzungsprofilsatz.h"
#include "plugins/buildinglib/pcmkurve.h"
#include "plugins/buildinglib/profilauswertung.h"

namespace {

constexpr int32_t Klassenindex = 5;  // row of the building plug-in's class table
constexpr uint8_t Angeboten = ErgrecAusgeben;  // output flag: offered and recorded
constexpr uint8_t NichtAngeboten = 3;          // kept, not offered
constexpr double MaxLuftwechsel = 4.0;             // the collectors' largest air change of the supplied part [1/h]
constexpr double Rueckgewinnungsgrad = 0.8;        // effectiveness of the heat recovery [-]
constexpr uint8_t GanzesGeschoss = 8;              // field LukoBereich: the collectors supply the whole floor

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
constexpr std::array<TGebaeudeErgebnis, Gebaeudeergebnisanzahl> Ergebnisse = {{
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
}};

// Reads a profile or year-use file of the building: a damaged one (wrong
// size or kind) is named to the user and counts as missing, so the earlier
// contents stay and a new variant is still made.
template <class Lesen>
auto liesOderWarne(Lesen lesen) -> decltype(lesen()) {
  try {
    return lesen();
  } catch (const QuelException& e) {
    MeldungsDialog(e.what(), mtWarning, mbOKOnly, 0, mbOK);
    return std::nullopt;
  }
}

}  // namespace

TBuilding::TBuilding()
    : m_einstrahlung(std::make_unique<TEinstrahlungsListe>()),
      m_pcm(std::make_unique<TPCMList>()),
      m_profile(std::make_unique<TProfiles>()),
      m_rlt(std::make_unique<TRLT>()),
      m_parameter(std::make_unique<TCalcParams>()) {
  m_parameter->Initialisieren();
  // Without a component library (a run with no folders set) there is no
  // profile folder to make.
  if (!Pfade().Komponentenpfad.empty()) {
    std::error_code fehler;
    std::filesystem::create_directories(Gebaeudeprofilordner(), fehler);
  }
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
    stelleModulEin();
    for (int zone = 0; zone < MaxZonen; ++zone) {
      if (TAbstractKomp* gruppe = erzeugeNaechstenPlatz(Plaetze[zone].Name)) {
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
    m_ergebnis[i] =
        fuegeErgebnisHinzu(m_ergrecs, e.Art, e.Ausgabe, Uebersetze(e.Langname), e.Kurzname, e.Bilanzkategorie);
  }
}

// The groups created or loaded next get per-room results with the
// parameters' ExternResults or in developer mode, else none does; none has
// balance categories, so that the building's own heating record counts.
void TBuilding::stelleModulEin() const {
  TGebaeudeModulzustand& modul = GebaeudeModulzustand();
  modul.AnzahlDetailergebnisse = m_parameter->ExternResults == 1 || Pfade().Qualitaetsmodus ? MaxZonen : -1;
  modul.Bilanzgruppen = false;
}

void TBuilding::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  if (modus == 4 && daten != nullptr) uebernimmVorgaben(*static_cast<const Vorgabesatz*>(daten));
  if (modus != 0 && modus != 1) return;
  Gebaeudeparameter& p = m_daten;
  p.Breite = 9.0;
  p.Laenge = 9.0;
  p.Geschosshoehe = 2.5;
  p.Geschosse = 2.0;
  p.Fensteranteil[0] = 0.5;
  p.Fensteranteil[1] = 0.5;
  p.Fensteranteil[2] = 0.2;
  p.Fensteranteil[3] = 0.5;
  p.Ausrichtung = 0;
  p.Bauweise = 1;
  p.Innenbauart = 0;
  p.Daemmung = 1;
  p.Fenstertyp = 1;
  p.Moebelmasse = 2.0;
  p.FreierLuftwechsel = 0.5;
  p.MechanischeLueftung = 0;
  p.Fensterlueftung = 1;
  p.Nachtlueftung = 0;
  p.HeizungAn = 1;
  p.HeizSollwert = 20.0;
  p.Heizungsart = 0;
  p.HeizperiodeVon = 244;
  p.HeizperiodeBis = 151;
  p.LukoGeschosse = 0;
  p.LukoBereich = 8;
  p.KuehlungAn = 1;
  p.KuehlSollwert = 24.0;
  p.GleitenderKuehlsollwert = 1;
  p.Kuehlart = 1;
  setzeGebaeudenutzung(0);
}

// A new variant's planning values: codes outside the building's choices
// leave the field as it is.
void TBuilding::uebernimmVorgaben(const Vorgabesatz& v) {
  Gebaeudeparameter& p = m_daten;
  p.Laenge = v.GebaeudeLaenge;
  p.Breite = v.GebaeudeBreite;
  p.Geschosse = v.GebaudeEtagen;
  p.Moebelmasse = v.GebaeudeMoebelMasse;
  if (v.GebaeudeDaemmung >= 0 && v.GebaeudeDaemmung <= 2) p.Daemmung = static_cast<uint8_t>(v.GebaeudeDaemmung);
  if (v.GebauedeBauweise >= 0 && v.GebauedeBauweise <= 2) p.Bauweise = static_cast<uint8_t>(v.GebauedeBauweise);
  // The variant's three uses: dwelling, holiday home and school.
  constexpr int Nutzungen[] = {0, 1, 6};
  if (v.GebaeudeNutzung >= 0 && v.GebaeudeNutzung <= 2) setzeGebaeudenutzung(Nutzungen[v.GebaeudeNutzung]);
  const std::string name = Profilname(p.Profile[0]);
  setzeProfilname(p.Profile[1], name);
  setzeProfilname(p.Profile[2], name);
  ladeNutzungsprofile();
  const int32_t lueftung = v.GebaeudeLueftung;
  p.MechanischeLueftung = lueftung >= 1 && lueftung <= 3 ? 1 : 0;
  p.NurAbluft = lueftung == 1 ? 1 : 0;
  p.Waermerueckgewinnung = lueftung == 3 ? 1 : 0;
  p.Zuluftvorwaermung = v.GebaeudeVorwaermung == 1 ? 2.0 : 0.0;
  p.Fensteranteil[0] = v.GBFenster1;
  p.Fensteranteil[1] = v.GBFenster2;
  p.Fensteranteil[2] = v.GBFenster3;
  p.Fensteranteil[3] = v.GBFenster4;
}

void TBuilding::done() {
  m_messHeizung.reset();
  m_messKuehlung.reset();
  m_gruppen = {};
  m_dokument.reset();
  TStdKomp::done();
}

void TBuilding::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                      TFensterHandleRef fenster) {
  stelleModulEin();
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  setzekomponenten();
}

void TBuilding::vorausrechne(void* daten, bool& bereit, void* lage) {
  TStdKomp::vorausrechne(daten, bereit, lage);
  if (daten == nullptr) return;
  const TWetterDaten& wetter = *static_cast<const TWetterDaten*>(daten);
  TCalcParams& c = *m_parameter;
  c.TDesignWinter = Winterauslegungstemperatur(wetter.Normaussentemperatur, c.TheatingCurvemax);
  if (wetter.Stundenwerte != nullptr && *wetter.Stundenwerte != nullptr)
    m_tAuslegungSommer = Sommerauslegungstemperatur(**wetter.Stundenwerte);
  m_einstrahlung->SetLocation(wetter);
  if (lage != nullptr) leseMessreihen(*static_cast<const TGebaeudeImportRec*>(lage));
}

// The measured series are read as the settings ask and kept; the run does
// not use them.
void TBuilding::leseMessreihen(const TGebaeudeImportRec& messung) {
  if (messung.MitKaelte != 0) m_ergrecs[static_cast<size_t>(m_ergebnis[ErgEKaelteMess])]->Ausgabe = 0;
  if (messung.MitHeizung != 0) m_ergrecs[static_cast<size_t>(m_ergebnis[ErgEHzgMess])]->Ausgabe = 0;
  if (messung.MitKaelte == 0 && messung.MitHeizung == 0) return;
  const TMessspalte spalten[] = {{"E-Hzg Building", true, &m_messHeizung},
                                 {"E-Kaelte Building", true, &m_messKuehlung}};
  // A file that cannot be read has been named to the user; the run does not
  // need it.
  (void)LeseMessreihen(messung.Datei.str(), spalten);
}

void TBuilding::initrechne(bool voll, void* daten) {
  TStdKomp::initrechne(voll, daten);
  m_stundenZuHeiss = m_stundenZuKalt = 0;
  m_letzteStunde = 0;
  m_fehlerGemeldet = false;
  m_anteilZuHeiss = m_anteilZuKalt = 0.0;
  Gebaeudeparameter& p = m_daten;
  m_gebaeudevolumen = Gebaeudevolumen();
  m_versorgtesVolumen = Versorgungsanteil() * m_gebaeudevolumen;
  auto* start = static_cast<Gebaeudestart*>(daten);
  if (start != nullptr) initrechneMitBesitzer(*start);
  m_zonen = 0;
  if (!voll) {
    for (TRaumverbund* gruppe : m_gruppen)
      if (gruppe != nullptr) gruppe->initrechne(false, nullptr);
    return;
  }
  p.Nachtlueftung = 0;
  if (p.HeizungAn == 0) p.Heizungsart = 0;
  if (p.KuehlungAn == 0) p.Kuehlart = 0;
  *m_pcm = TPCMList{};
  erzeugeSimulationsdaten();
  const TCalcParams& c = *m_parameter;
  THeizungssteuerung& h = m_heizung;
  h.Merker1 = h.Merker2 = 0;
  h.hNightSetBackStart = c.hNightSetBackStart;
  h.hNightSetBackStop = c.hNightSetBackStop;
  h.hNightSetBackPanelHeatingStart = c.hNightSetBackPanelHeatingStart;
  h.hNightSetBackPanelHeatingStop = c.hNightSetBackPanelHeatingStop;
  h.fHeatingCurvemin = c.fHeatingCurvemin;
  h.TAuslegung = c.TDesignWinter;
  h.TheatingCurvemax = c.TheatingCurvemax;
  if (start != nullptr && p.KuehlungAn != 0) start->TKaltwasserBedarf = Kaltwasserauslegung();
  if (p.MechanischeLueftung == 0) p.Waermerueckgewinnung = p.Nachtlueftung = 0;
  m_rltSchritt = TRLTStep{};
  if (p.MechanischeLueftung != 0 || p.Luftkollektoren != 0) {
    TRLTParameters rlt;
    rlt.heatRecoveryPresent = p.Waermerueckgewinnung;
    rlt.heatRecoveryEffectiveness = Rueckgewinnungsgrad;
    m_rlt->SetParameters(rlt);
  }
  starteZonen(start != nullptr ? start->Luftkollektoren : 0);
  m_tAbluft = 20.0;
  m_lueftungskapazitaet = m_cMechanisch = m_cGesamt = 0.0;
  m_schritte = {};
  m_rltSchritt = TRLTStep{};
  m_besitzerKaelte = m_besitzerKaelteGesichert = {};
  // No minute counter of the year loop: the first step is a new minute.
  m_letzterMinutenzaehler = std::numeric_limits<int32_t>::min();
  ladeNutzungsprofile();
}

// What the owner tells the building and what it learns from it.
void TBuilding::initrechneMitBesitzer(Gebaeudestart& s) {
  Gebaeudeparameter& p = m_daten;
  p.HeizungMoeglich = s.HeizungMoeglich;
  if (s.HeizungMoeglich == 0) p.HeizungAn = 0;
  p.Besitzerwert1 = s.Besitzerwert1;
  p.KuehlungMoeglich = s.KuehlungMoeglich;
  if (s.KuehlungMoeglich == 0) p.KuehlungAn = 0;
  p.Besitzerwert2 = s.Besitzerwert2;
  m_besitzerKaltwasser = s.BesitzerKaltwasser;
  p.Luftkollektoren = s.Luftkollektoren;
  s.HeizungAn = p.HeizungAn;
  s.KuehlungAn = p.KuehlungAn;
  s.Besitzerwert2Gehalten = p.Besitzerwert2;
  s.TKaltwasserBedarf = KeinKaltwasser;
  // The share supplied depends on the collectors the owner just named.
  m_versorgtesVolumen = Versorgungsanteil() * m_gebaeudevolumen;
  s.Gebaeudevolumen = m_gebaeudevolumen;
  s.LukoVolumenstromMax = MaxLuftwechsel * m_versorgtesVolumen / 3600.0;
  m_lukoVolumenstrom = s.LukoVolumenstrom;
  s.MechanischeLueftung = p.MechanischeLueftung;
  if (s.Umluft != 0) {
    p.Umluftmerker = 2.0;
    p.Zuluftvorwaermung = 0.0;
  } else {
    p.Umluftmerker = 0.0;
  }
  m_umluft = p.Umluftmerker >= 1.0;
  s.Zuluftvorwaermung = mitZuluftvorwaermung() ? 1 : 0;
  s.Bildhoehe = m_bildhoehen[0] + m_bildhoehen[1];
  setzeAusgabeflags();
}

void TBuilding::setzeAusgabeflags() {
  const Gebaeudeparameter& p = m_daten;
  for (size_t i = 0; i < m_ergebnis.size(); ++i) {
    uint8_t ausgabe = Angeboten;
    switch (static_cast<TGebaeudeergebnis>(i)) {
      case ErgTVLLuko:
      case ErgVpLuko:
      case ErgVpLukoBypass:
      case ErgELuko:
      case ErgELukoBypass:
      case ErgLWLuko:
        ausgabe = p.Luftkollektoren != 0 ? Angeboten : NichtAngeboten;
        break;
      case ErgTVLKaelte:
      case ErgTRLKaelte:
      case ErgVpKaelte:
      case ErgEKaelte:
        ausgabe = p.KuehlungMoeglich != 0 ? Angeboten : NichtAngeboten;
        break;
      case ErgHeizenZuKalt:
      case ErgKuehlenZuHeiss:
      case ErgEHzgMess:
      case ErgEKaelteMess:
        ausgabe = NichtAngeboten;
        break;
      default:
        break;
    }
    m_ergrecs[static_cast<size_t>(m_ergebnis[i])]->Ausgabe = ausgabe;
  }
}

// Each zone's group starts on the generated document with the number of
// floors it stands for.
void TBuilding::starteZonen(uint8_t besitzer) {
  for (int zone = 0; zone < m_zonen; ++zone) {
    TRaumverbundStart start;
    start.Anzahl = m_anzahl[static_cast<size_t>(zone)];
    start.TAuslegungSommer = m_tAuslegungSommer;
    start.Parameter = m_parameter.get();
    start.Besitzer = besitzer;
    // The generation has handed every zone's group its nodes.
    m_gruppen[static_cast<size_t>(zone)]->initrechne(true, &start);
  }
}

void TBuilding::nachrechne(int32_t wert) {
  TStdKomp::nachrechne(wert);
  schliesseStunde();  // the year's last hour
  m_ergrecs[static_cast<size_t>(m_ergebnis[ErgKuehlenZuHeiss])]->Jahr = m_stundenZuHeiss;
  m_ergrecs[static_cast<size_t>(m_ergebnis[ErgHeizenZuKalt])]->Jahr = m_stundenZuKalt;
}

// The building's dialog once the dialogs' library registers it; until then
// the plain component dialog. After OK the picture follows the changes and
// the collector flow is checked against the changed building.
void TBuilding::showdialog(int32_t& code, void* daten) {
  if (!OeffneKomponentendialog("TBuildingDLG", *this, code, daten)) TStdKompNonUI::showdialog(code, daten);
  if (code % DialogParameterGeaendert != DialogOK) return;
  TPunkt ende;
  initpaint({Kennung.ZeichenX, Kennung.ZeichenY}, ende, true);
  pruefeLuftkollektorstrom(Versorgungsanteil() * Gebaeudevolumen(), m_lukoVolumenstrom);
}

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

// A use's year calendar and profile names come from its year-use file; a
// use without one keeps the earlier calendar and profiles.
void TBuilding::setzeGebaeudenutzung(int nutzung) {
  if (nutzung < 0 || nutzung > 7) return;
  Gebaeudeparameter& p = m_daten;
  p.Nutzung = static_cast<uint8_t>(nutzung);
  const auto index = static_cast<size_t>(nutzung);
  const std::optional<TJahreskalender> kalender =
      liesOderWarne([&] { return LeseJahresnutzung(Jahresnutzungsdatei(Jahresnutzungsnamen[index])); });
  if (!kalender) return;
  std::copy(kalender->begin(), kalender->end(), std::begin(p.Jahreskalender));
  for (TNutzungsprofil& profil : p.Profile) setzeProfilname(profil, StandardProfilnamen[index + 1]);
  ladeNutzungsprofile();
}

// The three profiles in their order; the first one without a file ends the
// loading, and the rest keep what they hold.
void TBuilding::ladeNutzungsprofile() {
  Gebaeudeparameter& p = m_daten;
  for (size_t i = 0; i < std::size(p.Profile); ++i) {
    const auto art = static_cast<TProfilart>(i);
    std::optional<TNutzungsprofil> profil =
        liesOderWarne([&] { return LeseProfildateiDerArt(Profildatei(Profilname(p.Profile[i]), art), art); });
    if (!profil) return;
    std::copy(std::begin(p.Jahreskalender), std::end(p.Jahreskalender), std::begin(profil->Kalender));
    p.Profile[i] = *profil;
  }
}

double TBuilding::Gebaeudevolumen() const {
  const Gebaeudeparameter& p = m_daten;
  return p.Breite * p.Laenge * p.Geschosshoehe * p.Geschosse;
}

double TBuilding::Versorgungsanteil() const {
  const Gebaeudeparameter& p = m_daten;
  if (p.MechanischeLueftung != 0 || p.Luftkollektoren == 0) return 1.0;
  const double geschosse = p.Geschosse;
  double anteil = 1.0;
  if (geschosse > 0 && (p.LukoGeschosse == 1 || p.LukoGeschosse == 3)) anteil = 1.0 / geschosse;
  if (p.LukoGeschosse == 2 && geschosse > 2) anteil = (geschosse - 2) / geschosse;
  if (p.LukoBereich != GanzesGeschoss) anteil /= 4;
  return anteil;
}

// Zone 0 is the top floor (or the only one), 1 the ground floor, 2 the
// middle floors; the rooms are the quarters of a floor, a sector the
// collectors supply names the room that faces it.
bool TBuilding::istLuftkollektorversorgt(int raum, int zone) const {
  const Gebaeudeparameter& p = m_daten;
  if (p.MechanischeLueftung != 0) return true;
  if (p.Luftkollektoren == 0) return false;
  switch (p.LukoGeschosse) {
    case 1:
      if (zone != (p.Geschosse < 2 ? 0 : 1)) return false;
      break;
    case 2:
      if (zone != 2) return false;
      break;
    case 3:
      if (zone != 0) return false;
      break;
    default:
      break;
  }
  if (p.LukoBereich == GanzesGeschoss) return true;
  const int sektor = ((p.LukoBereich - p.Ausrichtung) % 8 + 8) % 8;
  switch (sektor) {
    case 1:
      return raum == 3;
    case 3:
      return raum == 2;
    case 5:
      return raum == 0;
    case 7:
      return raum == 1;
    default:
      return true;
  }
}

void TBuilding::pruefeLuftkollektorstrom(double v, double q) const {
  const double hoechstens = MaxLuftwechsel * v, angegeben = 3600.0 * q;  // [m³/h]
  if (hoechstens >= angegeben) return;
  MeldungsDialog(Format(_("Der Volumenstrom des Luftkollektorkreises erzeugt einen zu grosZen Luftwechsel fuEr den "
                          "versorgten Bereich des GebaEudes. Die Simulationsergebnisse koEnnen fehlerhaft "
                          "sein.\r\nUEberpruEfen Sie bitte folgende Werte:\r\nAngegebener Volumenstrom: "
                          "%s\r\nMaximaler Volumenstrom: %s\r\n"),
                        {WertMitEinheit("Luftstrom", 0, angegeben), WertMitEinheit("Luftstrom", 0, hoechstens)}),
                 mtWarning, mbOKOnly, 0, mbOK);
}
