#include "tools/bestest/bestest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "plugins/buildinglib/calcparams.h"
#include "plugins/buildinglib/eingabexml.h"
#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/gebaeudemodulzustand.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/pcmkurve.h"
#include "plugins/buildinglib/raumverbund.h"
#include "plugins/presetlib/wetter.h"
#include "tools/bestest/gruppenjahr.h"

namespace {

constexpr double THeizung = 20.0;        // heating set point of the cases [°C]
constexpr double TAuslegungSommer = 32;  // read only by laws the cases do not use [°C]
constexpr int32_t Vorlauftage = 31;      // the pre-run: December
constexpr double JouleProMWh = 3.6e9;

// The records of the room group's first room whose annual sums give the
// south window's transmission.
constexpr const char* SonneHinterGlas = "GGlas";
constexpr const char* SonneAufSuedwand = "GWand1";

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

Ergrec& ergebnis(TRaumverbund& gruppe, const char* kurzname) {
  Ergrec* e = gruppe.findeErgrecKurz(kurzname);
  if (e == nullptr) throw std::logic_error(std::string("room group without the result ") + kurzname);
  return *e;
}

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
  TPCMList pcm;

  Meldungsfang meldungen;
  // Per-room results for this group: they hold the sun of its window.
  GebaeudeModulzustand().AnzahlDetailergebnisse = 0;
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
  const Ergrec& glas = ergebnis(gruppe, SonneHinterGlas);
  const Ergrec& wand = ergebnis(gruppe, SonneAufSuedwand);

  // Heating and the split unit all year: the heating-season flag holds the
  // split unit off, so it is clear while both run and set for free floating.
  TRaumverbundSchritt schritt;
  schritt.Heizperiode = fall.Freischwebend ? 1 : 0;
  schritt.HeizungAn = fall.Freischwebend ? 0 : 1;
  schritt.TZuluft = -1000.0;
  schritt.THeizungSoll = THeizung;
  Stundenmittel temperatur;
  double heizung = 0.0, kuehlung = 0.0;      // [J]
  double sonneGlas = 0.0, sonneWand = 0.0;  // sums of the minutes' values [W/m²]
  RechneGruppenjahr(gruppe, ausrichtungen, profile, wetter, schritt, Vorlauftage, nullptr, [&](const TSimZeit&) {
    heizung += schritt.PHeizungSumme * 60.0;
    kuehlung -= schritt.PKuehlungSumme * 60.0;
    temperatur.Minute(schritt.TLuft[0]);
    sonneGlas += glas.Wert;
    sonneWand += wand.Wert;
  });
  gruppe.nachrechne(0);

  TBestestErgebnis e;
  e.HeizungMWh = heizung / JouleProMWh;
  e.KuehlungMWh = kuehlung / JouleProMWh;
  e.TMax = temperatur.Max();
  e.TMin = temperatur.Min();
  e.TMittel = temperatur.Mittel();
  e.Transmission = sonneWand > 0.0 ? sonneGlas / sonneWand : 0.0;
  e.Meldungen = meldungen.Texte();
  return e;
}

namespace {

// A range of the Standard's example programs (ANSI/ASHRAE Standard 140-2020,
// informative Annex B8, Denver weather year).
struct TBereich {
  const char* Fall;
  const char* Groesse;
  const char* Einheit;
  double TBestestErgebnis::*Wert;
  double Von, Bis;
  const char* Tabelle;
};

const TBereich Bereiche[] = {
    {"600", "heating load", "MWh", &TBestestErgebnis::HeizungMWh, 3.993, 4.504, "B8-1"},
    {"900", "heating load", "MWh", &TBestestErgebnis::HeizungMWh, 1.379, 1.814, "B8-1"},
    {"600", "sensible cooling load", "MWh", &TBestestErgebnis::KuehlungMWh, 5.432, 6.162, "B8-2"},
    {"900", "sensible cooling load", "MWh", &TBestestErgebnis::KuehlungMWh, 2.267, 2.714, "B8-2"},
    {"600FF", "highest temperature", "degC", &TBestestErgebnis::TMax, 62.4, 68.4, "B8-5a"},
    {"600FF", "lowest temperature", "degC", &TBestestErgebnis::TMin, -13.8, -9.9, "B8-5b"},
    {"600FF", "mean temperature", "degC", &TBestestErgebnis::TMittel, 24.3, 26.1, "B8-5c"},
    {"900FF", "highest temperature", "degC", &TBestestErgebnis::TMax, 43.3, 46.0, "B8-5a"},
    {"900FF", "lowest temperature", "degC", &TBestestErgebnis::TMin, 0.6, 2.2, "B8-5b"},
    {"900FF", "mean temperature", "degC", &TBestestErgebnis::TMittel, 24.5, 25.7, "B8-5c"},
    {"600", "south window transmissivity", "-", &TBestestErgebnis::Transmission, 0.587, 0.627, "B8-11"},
};

// Where the model differs from the cases as the Standard gives them.
const char* const Modellunterschiede[] = {
    "The insulation has no heat capacity in the Standard; here it has 10 kg/m3 and 10 J/(kg K), "
    "as an explicit network has no node without capacity.",
    "The floor stands against the ground at 10 degC (situation 1), since a floor against outside air "
    "would be sunned as a horizontal roof.",
    "All internal gains go to the room air.",
    "The surface coefficients are fixed combined ones: 8.29 W/(m2 K) inside, 29.3 outside.",
    "0.5 air changes per hour at the site (air density factor 0.822) are taken as 0.411 per hour "
    "at the sea-level air capacity of the network.",
    "Heating is the staged power law with no hysteresis and its full power at any outside temperature; "
    "cooling is the split unit with its built-in hysteresis of 1 K; both act all year.",
    "The window passes 0.9 x g x (1 - (1 - cos theta)^2) of the beam sun and 0.785 x g of the diffuse sun "
    "(g = 87.7 %), as the program's window law does.",
};

}  // namespace

void SchreibeBericht(std::ostream& aus, const std::string& wetterdatei,
                     const std::array<TBestestErgebnis, BestestFaelle.size()>& ergebnisse) {
  const auto fallergebnis = [&](const char* name) -> const TBestestErgebnis& {
    for (size_t i = 0; i < BestestFaelle.size(); ++i)
      if (std::string(BestestFaelle[i].Name) == name) return ergebnisse[i];
    throw std::logic_error(std::string("no case ") + name);
  };
  aus << "ANSI/ASHRAE Standard 140, cases 600, 900, 600FF and 900FF\n";
  aus << "weather file: " << wetterdatei << "\n";
  aus << "ranges of the example programs: Standard 140-2020, Annex B8, Denver weather year\n\n";
  char zeile[200];
  std::snprintf(zeile, sizeof zeile, "%-6s %-34s %10s %10s %10s %-6s %s\n", "case", "value", "model", "from", "to",
                "table", "");
  aus << zeile;
  for (const TBereich& b : Bereiche) {
    const double w = fallergebnis(b.Fall).*b.Wert;
    // The range widened on both sides by a tenth of its mean.
    const double rand = 0.1 * std::abs(b.Von + b.Bis) / 2.0;
    const char* lage = w >= b.Von && w <= b.Bis                   ? "in range"
                       : w >= b.Von - rand && w <= b.Bis + rand ? "in range widened by 10 %"
                                                                  : "out of range";
    const std::string groesse = std::string(b.Groesse) + " [" + b.Einheit + "]";
    std::snprintf(zeile, sizeof zeile, "%-6s %-34s %10.3f %10.3f %10.3f %-6s %s\n", b.Fall, groesse.c_str(), w,
                  b.Von, b.Bis, b.Tabelle, lage);
    aus << zeile;
  }
  aus << "\nwhere the model differs from the cases:\n";
  for (const char* u : Modellunterschiede) aus << "- " << u << "\n";
  aus << "\ninputs from public records, still to be checked against the Standard's tables: the surface "
         "coefficients 8.29 and 29.3 W/(m2 K), the exterior solar absorptance 0.6, and whether the window's "
         "U of 3.0 W/(m2 K) includes the surface films (taken here as air to air).\n";
  for (size_t i = 0; i < BestestFaelle.size(); ++i)
    for (const std::string& m : ergebnisse[i].Meldungen) aus << "\ncase " << BestestFaelle[i].Name << ": " << m << "\n";
}
