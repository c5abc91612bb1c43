// A year of a bivalent hot-water tank in the test system, with small
// stand-ins for the system's other parts: a collector loop that heats by the
// sun and stops when the tank is hot, draws in the morning, at noon and in
// the evening, a circulation by day, and a boiler that answers the tank's
// request in the next step. The tank's heat balance over the year closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "plugins/basis/tests/testanlage.h"
#include "plugins/storagelib/tests/wwtestspeicher.h"

namespace {

constexpr double cp = 4180.0;  // [J/(kg K)]

// What a system keeps for its tank: the records, registered so that a
// repeated minute starts from the same latch and corrected outlets.
class TTestbetrieb : public TStdKompNonUI {
 public:
  TWWSpeicherAnlagendaten Anlage;
  TWWSpeicherRechendaten Schritt;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    RegistriereSchrittzustand(&Schritt, sizeof Schritt);
  }
  // A new run starts from rest: no latch, no corrections to carry over.
  void initrechne(bool voll, void* daten) override {
    TStdKompNonUI::initrechne(voll, daten);
    if (voll) Schritt = TWWSpeicherRechendaten{};
  }
  // Cold water, room, set temperature, draws and circulation of the step.
  void rechne(const TSimZeit& zeit, void*) override {
    TWWSpeicherRechendaten& r = Schritt;
    const double jahr = 2 * std::numbers::pi * zeit.TagDesJahres / 365.0;
    r.Umgebungstemperatur = 15 + 3 * std::sin(jahr);
    r.Kaltwassertemperatur = 10 - 4 * std::cos(jahr);
    r.WWSolltemperatur = 45;
    const int32_t h = zeit.Stunde, m = zeit.Minute;
    r.Zapfmassenstrom = (h == 7 && m < 30) ? 0.08 : (h == 12 && m < 12) ? 0.05 : (h == 19 && m < 30) ? 0.06 : 0.0;
    const bool zirkulation = h >= 6 && h < 22;
    r.ZirkMassenstrom = zirkulation ? 0.04 : 0.0;
    // The loop's water comes back 5 K below what left the tank.
    r.ZirkRuecklauf = std::max(r.Kaltwassertemperatur, r.WWAustrittGemischt - 5);
  }
};

// A collector field of 5 m² that heats the loop's flow by what it gains;
// the pump runs while it gains and the tank allows charging.
class TTestKollektorkreis : public TStdKompNonUI {
 public:
  TWWSpeicherRechendaten* Schritt = nullptr;  // not owned

  void rechne(const TSimZeit& zeit, void*) override {
    TWWSpeicherRechendaten& r = *Schritt;
    const double tag = 2 * std::numbers::pi * (zeit.TagDesJahres + 10) / 365.0;
    const double sonne = std::max(0.0, std::sin(std::numbers::pi * (zeit.Stunde + zeit.Minute / 60.0 - 6) / 12));
    const double einstrahlung = sonne * (600 - 300 * std::cos(tag));  // [W/m²]
    const double bezug = r.Kollektorbezugstemperatur;
    const double gewinn = 5 * (0.8 * einstrahlung - 4 * (bezug - r.Umgebungstemperatur));  // [W]
    const double durchfluss = 0.06;                                                        // [kg/s]
    if (gewinn > 50 && r.KollektorladungErlaubt) {
      r.SolarMassenstrom = durchfluss;
      r.SolarVorlauf = bezug + gewinn / (durchfluss * cp);
    } else {
      r.SolarMassenstrom = 0;
      r.SolarVorlauf = bezug;
    }
  }
};

// The boiler answers the tank's request of this step in the next one.
class TTestKessel : public TStdKompNonUI {
 public:
  TWWSpeicherRechendaten* Schritt = nullptr;  // not owned

  void rechne(const TSimZeit&, void*) override {
    TWWSpeicherRechendaten& r = *Schritt;
    r.NHMassenstrom = r.NachheizungEin ? 0.15 : 0.0;
    r.NHVorlauf = r.NachheizungEin ? r.NHAnforderung : 20.0;
  }
};

// Sums over the kept steps [J], registered so that a discarded pass
// leaves none.
struct TWWBilanz {
  double Kollektor = 0, Kessel = 0, Heizstab = 0;  // heat in
  double Warmwasser = 0, Zirkulation = 0;          // heat out with the water
  double Verluste = 0;
  double Durchsatz = 0;  // the magnitudes of all terms
};

class TBilanzspeicher : public TOffenerSpeicher<TWWspbiv> {
 public:
  TTestbetrieb* Betrieb = nullptr;  // not owned
  TWWBilanz Bilanz;
  int32_t Aufrufe = 0;  // steps computed, discarded passes included

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TOffenerSpeicher<TWWspbiv>::init(voll, name, fenster, owner, x, y);
    RegistriereSchrittzustand(&Bilanz, sizeof Bilanz);
  }
  void initrechne(bool voll, void*) override {
    TOffenerSpeicher<TWWspbiv>::initrechne(voll, &Betrieb->Anlage);
    if (voll) Bilanz = {};
  }
  // The exchangers' heat by their uncorrected outlets.
  void rechne(const TSimZeit& zeit, void*) override {
    ++Aufrufe;
    TWWSpeicherRechendaten& r = Betrieb->Schritt;
    TOffenerSpeicher<TWWspbiv>::rechne(zeit, &r);
    const double s = zeit.Schritt * 60.0;
    const auto summe = [&](double& wohin, double joule) {
      wohin += joule;
      Bilanz.Durchsatz += std::fabs(joule);
    };
    if (r.SolarMassenstrom > 0)
      summe(Bilanz.Kollektor, r.SolarMassenstrom * cp * (r.SolarVorlauf - r.SolarRuecklauf) * s);
    if (r.NHMassenstrom > 0) summe(Bilanz.Kessel, r.NHMassenstrom * cp * (r.NHVorlauf - r.NHRuecklauf) * s);
    summe(Bilanz.Heizstab, r.Heizstableistung * s);
    summe(Bilanz.Warmwasser, r.WWWaerme * s);
    summe(Bilanz.Zirkulation, r.ZirkMassenstrom * cp * (r.WWAustrittGemischt - r.ZirkRuecklauf) * s);
    summe(Bilanz.Verluste, Gesamtverlust * s);
  }
};

class WWSpeicherJahr : public WWSpeicherUmgebung {
 protected:
  void SetUp() override {
    WWSpeicherUmgebung::SetUp();
    anlage = NeueTestAnlage();
    betrieb = anlage->Neu<TTestbetrieb>("Betrieb");
    auto* kollektor = anlage->Neu<TTestKollektorkreis>("Kollektorkreis");
    speicher = anlage->Neu<TBilanzspeicher>("Speicher");
    auto* kessel = anlage->Neu<TTestKessel>("Kessel");
    speicher->Betrieb = betrieb;
    kollektor->Schritt = kessel->Schritt = &betrieb->Schritt;
    betrieb->Anlage.Zirkulation = 1;
    betrieb->Anlage.Kollektorflaeche = 5;
    betrieb->Anlage.Tagesverbrauch = 0.2;  // 300 litres with 0.04 m³/m² and 0.6 of it
    TWWSpeicherVorgabe vorgabe{};
    speicher->setparams(&vorgabe);
    speicher->Parameter().HStabVorhanden = 1;  // with the boiler on the days 121 to 243
  }
  void TearDown() override {
    TAbstractKomp* a = anlage;
    GibKomponenteFrei(a);
    WWSpeicherUmgebung::TearDown();
  }
  void jahr() {
    anlage->initrechne(true, nullptr);
    std::ostringstream strom;
    bool stopp = false;
    TSimulationsLauf lauf;
    lauf.Stopp = &stopp;
    lauf.Ergebnisse = &strom;
    lauf.Ausgabeintervall = 60;
    anlage->simuliere(lauf);
  }

  TTestAnlage* anlage = nullptr;
  TTestbetrieb* betrieb = nullptr;
  TBilanzspeicher* speicher = nullptr;
};

TEST_F(WWSpeicherJahr, ABivalentTankKeepsItsHeatBalanceOverAYear) {
  Pfade().Qualitaetsmodus = true;  // each step also checks the layers and its own balance
  jahr();
  const TWWBilanz b = speicher->Bilanz;
  const double inhalt = (speicher->Mitteltemperatur - 20) * cp * 0.3 * 1000;  // change of content [J]
  EXPECT_NEAR(speicher->Volumen, 0.3, 1e-12);
  EXPECT_NEAR(b.Kollektor + b.Kessel + b.Heizstab, b.Warmwasser + b.Zirkulation + b.Verluste + inhalt,
              1e-3 * b.Durchsatz);
  // Every part worked: a real year's draw, sun, boiler and rod.
  EXPECT_GT(b.Warmwasser, 3e9);
  EXPECT_GT(b.Kollektor, 1e9);
  EXPECT_GT(b.Kessel, 1e8);
  EXPECT_GT(b.Heizstab, 1e7);
  EXPECT_GT(b.Zirkulation, 0);
  // The corrected outlets asked for one-minute passes, which were computed
  // and discarded without leaving a trace in the sums.
  EXPECT_GT(speicher->Aufrufe, 87600);
  EXPECT_TRUE(speicher->getFehlerliste().empty());
  for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;

  // A second run of the same system gives the same year.
  jahr();
  const TWWBilanz c = speicher->Bilanz;
  EXPECT_EQ(c.Kollektor, b.Kollektor);
  EXPECT_EQ(c.Kessel, b.Kessel);
  EXPECT_EQ(c.Heizstab, b.Heizstab);
  EXPECT_EQ(c.Warmwasser, b.Warmwasser);
  EXPECT_EQ(c.Zirkulation, b.Zirkulation);
  EXPECT_EQ(c.Verluste, b.Verluste);
}

}  // namespace
