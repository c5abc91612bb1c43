#include "tools/bestest/bestest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "plugins/buildinglib/calcparams.h"
#include "plugins/buildinglib/eingabexml.h"
#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/pcmkurve.h"
#include "plugins/buildinglib/raumcontainer.h"
#include "plugins/buildinglib/raumverbund.h"
#include "plugins/presetlib/wetter.h"
#include "plugins/wetterdateien/wbvkopf.h"
#include "plugins/wetterdateien/wetterkomp2.h"
#include "tools/bestest/fallverglasung.h"
#include "tools/bestest/gruppenjahr.h"
#include "tools/bestest/idealthermostat.h"

namespace {

constexpr double THeizung = 20.0;        // heating set point of the cases [°C]
constexpr double TKuehlung = 27.0;       // cooling set point of the cases [°C]
constexpr double TAuslegungSommer = 32;  // read only by laws the cases do not use [°C]
constexpr int32_t Vorlauftage = 31;      // the pre-run: December
constexpr double JouleProMWh = 3.6e9;
constexpr double WattProKW = 1000.0;

// The south window: wall 1 of the case documents faces south.
constexpr int32_t SuedAzimut = 0, SuedNeigung = 90;
constexpr size_t Suedwand = 1;

// The hourly means of a quantity stepped every minute: highest, lowest and
// mean over the year.
class Stundenmittel {
 public:
  void Minute(double wert) {
    m_summe += wert;
    if (++m_minuten < 60) return;
    const double mittel = m_summe / 60.0;
    m_max = std::max(m_max, mittel);
    m_min = std::min(m_min, mittel);
    m_jahr += mittel;
    ++m_stunden;
    m_summe = 0.0;
    m_minuten = 0;
  }
  double Max() const { return m_max; }
  double Min() const { return m_min; }
  double Mittel() const { return m_stunden > 0 ? m_jahr / m_stunden : 0.0; }

 private:
  double m_summe = 0.0;
  int32_t m_minuten = 0;
  double m_max = -std::numeric_limits<double>::infinity();
  double m_min = std::numeric_limits<double>::infinity();
  double m_jahr = 0.0;
  int32_t m_stunden = 0;
};

// The room group's messages while it is alive go to the result.
class Meldungsfang {
 public:
  Meldungsfang() : m_vorher(SetzeMeldungsAusgabe(&m_meldungen)) {}
  ~Meldungsfang() { SetzeMeldungsAusgabe(m_vorher); }
  std::vector<std::string> Texte() const {
    std::vector<std::string> texte;
    for (const TMeldung& m : m_meldungen.Meldungen) texte.push_back(m.Text);
    return texte;
  }

 private:
  TAufzeichnendeMeldungen m_meldungen;
  TMeldungsAusgabe* m_vorher;
};

}  // namespace

TBestestWetter::TBestestWetter(const std::string& datei) : m_komponente(new TWetter) {
  ++Pfade().Urkompindex;
  m_komponente->init(true, "Wetter", nullptr, nullptr, 0, 0);
  // The component looks for a relative name among the program's weather.
  m_komponente->Parameter().Wetterdatei = std::filesystem::absolute(datei).string();
  bool bereit = false;
  m_komponente->vorausrechne(nullptr, bereit, nullptr);
  if (!bereit) {
    TAbstractKomp* k = m_komponente;
    GibKomponenteFrei(k);
    throw std::runtime_error("weather file not loaded: " + datei);
  }
  m_komponente->getparams(&m_daten);

  TWetterKomp2 speicher;
  bool mitDiffus = false;
  for (const std::string& name : WetterSpaltennamen(speicher.SpaltenDerDatei(m_komponente->Parameter().Wetterdatei.str())))
    mitDiffus = mitDiffus || GleichOhneGross(name, "GDiff");
  if (!mitDiffus) return;
  if (speicher.LeseWetterdatei(m_komponente->Parameter().Wetterdatei.str(), "G;GDiff") != WetterGelesen ||
      speicher.ErsteStunde > 1 || speicher.LetzteStunde < StundenImJahr)
    throw std::runtime_error("diffuse irradiance not loaded: " + datei);
  m_block = std::make_unique<TStundenwerte>(**m_daten.Stundenwerte);
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    const float* werte = speicher.GibStunde(h + 1);
    const double global = werte[0], diffus = werte[1];
    (*m_block)[static_cast<size_t>(ReiheDirekt * StundenImJahr + h)] = std::max(0.0, global - diffus);
    (*m_block)[static_cast<size_t>(ReiheDiffus * StundenImJahr + h)] = diffus;
  }
  m_blockZeiger = m_block.get();
  m_daten.Stundenwerte = &m_blockZeiger;
}

TBestestWetter::~TBestestWetter() {
  TAbstractKomp* k = m_komponente;
  GibKomponenteFrei(k);
}

TBestestErgebnis RechneFall(const TBestestFall& fall, const std::string& ordner, const TWetterDaten& wetter) {
  TCalcParams parameter;
  parameter.Initialisieren(ordner + "fallparameter.ini");
  parameter.TDesignWinter = wetter.Normaussentemperatur;
  const TXMLProjekt projekt = LadeProjekt(ordner + fall.Dokument);
  TProfiles profile;
  profile.Load(projekt.Datensaetze().Profile());
  TEinstrahlungsListe ausrichtungen;
  ausrichtungen.SetLocation(wetter);
  ausrichtungen.SetzeWinkelabhaengigkeit(FallverglasungWaerme);
  // What passes the south window's panes directly, beside the sun on it.
  TEinstrahlungsListe durchlass;
  durchlass.SetLocation(wetter);
  durchlass.SetzeWinkelabhaengigkeit(FallverglasungDirekt);
  const int32_t sued = durchlass.IndexOf(SuedAzimut, SuedNeigung);
  TPCMList pcm;

  Meldungsfang meldungen;
  TKomponentenPlatz platz(new TRaumverbund);
  auto& gruppe = static_cast<TRaumverbund&>(*platz);
  gruppe.init(true, "", nullptr, nullptr, 0, 0);
  gruppe.setEinstrahlungsliste(&ausrichtungen);
  gruppe.setProfile(&profile);
  gruppe.setPCMListe(&pcm);
  const TXMLSystemType system = projekt.Referenzsystem();
  gruppe.Raumverbundknoten = system.Raumparameter().Item(0);
  gruppe.Technikknoten = system.Energietechnik();
  gruppe.Datensatzknoten = projekt.Datensaetze();
  TRaumverbundStart start;
  start.Parameter = &parameter;
  start.TAuslegungSommer = TAuslegungSommer;
  gruppe.initrechne(true, &start);
  const double g = gruppe.Raeume()->Room(0).walls[Suedwand].windowTransmission;

  // The owner's flags do not reach the thermostat; the heating-season flag
  // keeps the group's split unit, which it replaces, from being read.
  TRaumverbundSchritt schritt;
  schritt.Heizperiode = 1;
  schritt.HeizungAn = 0;
  schritt.TZuluft = -1000.0;
  schritt.THeizungSoll = THeizung;
  std::optional<TIdealerThermostat> thermostat;
  if (!fall.Freischwebend) thermostat.emplace(gruppe, THeizung, TKuehlung);
  Stundenmittel temperatur, heizleistung, kuehlleistung;
  double heizung = 0.0, kuehlung = 0.0;      // [J]
  double sonneGlas = 0.0, sonneWand = 0.0;  // sums of the hours' values [W/m²]
  const auto rechne = [&](const TSimZeit& zeit) {
    if (thermostat) thermostat->Schritt(zeit, schritt);
    else gruppe.rechne(zeit, &schritt);
  };
  RechneGruppenjahr(
      gruppe, ausrichtungen, profile, wetter, schritt, Vorlauftage, nullptr,
      [&](const TSimZeit& zeit) {
        heizung += schritt.PHeizungSumme * 60.0;
        kuehlung -= schritt.PKuehlungSumme * 60.0;
        heizleistung.Minute(schritt.PHeizungSumme);
        kuehlleistung.Minute(-schritt.PKuehlungSumme);
        temperatur.Minute(schritt.TLuft[0]);
        if (zeit.MinuteDesJahres % 60 != 0) return;
        durchlass.Advance(zeit.MinuteDesJahres);
        double einfallend = 0.0, durchgelassen = 0.0;
        durchlass.GetValues(sued, einfallend, durchgelassen);
        sonneGlas += g * durchgelassen;
        sonneWand += einfallend;
      },
      rechne);
  gruppe.nachrechne(0);

  TBestestErgebnis e;
  e.HeizungMWh = heizung / JouleProMWh;
  e.KuehlungMWh = kuehlung / JouleProMWh;
  e.SpitzeHeizungKW = heizleistung.Max() / WattProKW;
  e.SpitzeKuehlungKW = kuehlleistung.Max() / WattProKW;
  e.TMax = temperatur.Max();
  e.TMin = temperatur.Min();
  e.TMittel = temperatur.Mittel();
  e.Transmission = sonneWand > 0.0 ? sonneGlas / sonneWand : 0.0;
  e.Meldungen = meldungen.Texte();
  return e;
}

const std::array<TBestestBereich, 15> BestestBereiche = {{
    {"600", "annual heating", "MWh", &TBestestErgebnis::HeizungMWh, 3.993, 4.504, 3},
    {"900", "annual heating", "MWh", &TBestestErgebnis::HeizungMWh, 1.379, 1.814, 3},
    {"600", "annual sensible cooling", "MWh", &TBestestErgebnis::KuehlungMWh, 5.432, 6.162, 3},
    {"900", "annual sensible cooling", "MWh", &TBestestErgebnis::KuehlungMWh, 2.267, 2.714, 3},
    {"600", "peak heating, hourly", "kW", &TBestestErgebnis::SpitzeHeizungKW, 3.020, 3.359, 3},
    {"900", "peak heating, hourly", "kW", &TBestestErgebnis::SpitzeHeizungKW, 2.443, 2.778, 3},
    {"600", "peak sensible cooling, hourly", "kW", &TBestestErgebnis::SpitzeKuehlungKW, 5.422, 6.481, 3},
    {"900", "peak sensible cooling, hourly", "kW", &TBestestErgebnis::SpitzeKuehlungKW, 2.556, 3.376, 3},
    {"600FF", "highest temperature, hourly", "degC", &TBestestErgebnis::TMax, 62.37, 68.36, 2},
    {"600FF", "lowest temperature, hourly", "degC", &TBestestErgebnis::TMin, -13.84, -9.90, 2},
    {"600FF", "mean temperature", "degC", &TBestestErgebnis::TMittel, 24.26, 26.10, 2},
    {"900FF", "highest temperature, hourly", "degC", &TBestestErgebnis::TMax, 43.25, 46.00, 2},
    {"900FF", "lowest temperature, hourly", "degC", &TBestestErgebnis::TMin, 0.60, 2.17, 2},
    {"900FF", "mean temperature", "degC", &TBestestErgebnis::TMittel, 24.46, 25.69, 2},
    {"600", "south window transmitted / incident", "-", &TBestestErgebnis::Transmission, 0.587, 0.627, 3},
}};

namespace {

// Where the model differs from the cases as the Standard gives them.
const char* const Modellunterschiede[] = {
    "The insulation has no heat capacity in the Standard; here it has 10 kg/m3 and 10 J/(kg K), "
    "as an explicit network has no node without capacity.",
    "The raised floor loses to the outside air through the walls' combined 29.3 W/(m2 K), where the Standard's "
    "floor sees still air alone.",
    "All internal gains go to the room air, where the Standard gives 60 % of them as radiation.",
    "The surface coefficients are fixed: inside the convective 2.5 W/(m2 K) and a linearised long-wave exchange "
    "of 5.2 W/(m2 K) among the inner surfaces and the window's inner pane, which see each other by their areas; "
    "outside the combined 29.3 W/(m2 K), without an exchange with the sky.",
    "The sun through the window falls on the floor (64 %), the ceiling (17 %) and the walls (19 %); none "
    "leaves again through the window.",
    "The window keeps U 3.0 W/(m2 K); the 2020 glazing's layers give 2.98 with the Standard's films.",
    "The window's heat gain and its direct transmission follow the 2020 glazing angle by angle "
    "(tools/bestest/fallverglasung.py) in place of the program's window law: 0.762 and 0.700 at normal "
    "incidence, 0.888 and 0.801 of the normal heat gain for diffuse sun.",
};

}  // namespace

void SchreibeBericht(std::ostream& aus, const std::string& wetterdatei, bool diffusAusDatei,
                     const std::array<TBestestErgebnis, BestestFaelle.size()>& ergebnisse) {
  const auto fallergebnis = [&](const char* name) -> const TBestestErgebnis& {
    for (size_t i = 0; i < BestestFaelle.size(); ++i)
      if (std::string(BestestFaelle[i].Name) == name) return ergebnisse[i];
    throw std::logic_error(std::string("no case ") + name);
  };
  aus << "ANSI/ASHRAE Standard 140, cases 600, 900, 600FF and 900FF\n";
  aus << "weather file: " << wetterdatei << "\n";
  aus << (diffusAusDatei ? "beam and diffuse irradiance: the file's diffuse, beam = global - diffuse\n"
                         : "beam and diffuse irradiance: the weather component's split of the global irradiance\n");
  aus << "heating below 20 degC and cooling above 27 degC by an ideal thermostat: convective, unlimited, "
         "no hysteresis\n";
  aus << "ranges of the example programs: Standard 140-2020, Denver weather year\n\n";
  char zeile[200];
  std::snprintf(zeile, sizeof zeile, "%-6s %-44s %9s %9s %9s  %s\n", "case", "value", "model", "from", "to", "");
  aus << zeile;
  for (const TBestestBereich& b : BestestBereiche) {
    const double w = fallergebnis(b.Fall).*b.Wert;
    const std::string groesse = std::string(b.Groesse) + " [" + b.Einheit + "]";
    std::snprintf(zeile, sizeof zeile, "%-6s %-44s %9.*f %9.*f %9.*f  %s\n", b.Fall, groesse.c_str(), b.Stellen, w,
                  b.Stellen, b.Von, b.Stellen, b.Bis, b.Enthaelt(w) ? "in" : "out");
    aus << zeile;
  }
  aus << "\nwhere the model differs from the cases:\n";
  for (const char* u : Modellunterschiede) aus << "- " << u << "\n";
  for (size_t i = 0; i < BestestFaelle.size(); ++i)
    for (const std::string& m : ergebnisse[i].Meldungen) aus << "\ncase " << BestestFaelle[i].Name << ": " << m << "\n";
}
