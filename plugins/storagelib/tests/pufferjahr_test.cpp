// A buffer tank of 0.5 m³ for a year in the test system with the stand-in
// of its buffer system (pufferjahr.h): the tank's heat balance over the year
// closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "foundation/tests/benutzerumgebung.h"
#include "plugins/basis/tests/testanlage.h"
#include "plugins/storagelib/tests/pufferjahr.h"

namespace {

constexpr double cp = 4180.0;  // [J/(kg K)]

// Sums over the kept steps [J], registered so that a discarded pass leaves
// none.
struct TPufferbilanz {
  double Zufuhr = 0;     // water entering: collector, boiler, returns
  double Abfuhr = 0;     // water leaving at the uncorrected outlets
  double Verluste = 0;
  double Kessel = 0;     // heat the boiler brought: its flow against its return
  double Kollektor = 0;  // heat the collector loop brought: its flow against its return
  double Durchsatz = 0;  // the magnitudes of all terms
};

class TBilanzpuffer : public TOffenerPuffer {
 public:
  TPufferbetrieb* Betrieb = nullptr;  // not owned
  TPufferbilanz Bilanz;
  int32_t Aufrufe = 0;             // steps computed, discarded passes included
  double GroessterVolumenfehler = 0;  // of any step [m³]

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TOffenerPuffer::init(voll, name, fenster, owner, x, y);
    RegistriereSchrittzustand(&Bilanz, sizeof Bilanz);
  }
  void initrechne(bool voll, void*) override {
    TOffenerPuffer::initrechne(voll, &Betrieb->Auslegung);
    if (voll) Bilanz = {};
  }
  void rechne(const TSimZeit& zeit, void*) override {
    ++Aufrufe;
    TPufferdaten& d = Betrieb->Daten;
    TOffenerPuffer::rechne(zeit, &d);
    GroessterVolumenfehler = std::max(GroessterVolumenfehler, std::fabs(Volumensumme()));
    for (size_t i = 0; i < static_cast<size_t>(AnzahlAnschluesse); ++i) {
      const double joule = Anschlusstabelle.Volumen[i] * Anschlusstabelle.Austrittstemperatur[i] * 1000 * cp;
      (joule > 0 ? Bilanz.Zufuhr : Bilanz.Abfuhr) += std::fabs(joule);
      Bilanz.Durchsatz += std::fabs(joule);
    }
    const double sekunden = zeit.Schritt * 60.0;
    Bilanz.Verluste += Gesamtverlust * sekunden;
    Bilanz.Durchsatz += std::fabs(Gesamtverlust * sekunden);
    Bilanz.Kessel += d.mKessel * cp * (d.TKesselVL - d.TKesselRL) * sekunden;
    Bilanz.Kollektor += d.mKoll * cp * (d.TKollVL - d.TKollRLKorr) * sekunden;
  }
};

class PufferJahr : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    anlage = NeueTestAnlage();
    betrieb = anlage->Neu<TPufferbetrieb>("Betrieb");
    speicher = anlage->Neu<TBilanzpuffer>("Puffer");
    speicher->setzedefaultwerte(0, nullptr);
    speicher->Betrieb = betrieb;
    RichteJahrespufferEin(*speicher);
    Pfade().Qualitaetsmodus = true;  // each step also checks the layers and its own balance
  }
  void TearDown() override {
    Pfade().Qualitaetsmodus = false;
    TAbstractKomp* a = anlage;
    GibKomponenteFrei(a);
    BenutzerUmgebung::TearDown();
  }
  // A year, or the first `tage` days.
  void lauf(int32_t tage = 365) {
    anlage->initrechne(true, nullptr);
    std::ostringstream strom;
    bool stopp = false;
    TSimulationsLauf lauf;
    lauf.Stopp = &stopp;
    lauf.Ergebnisse = &strom;
    lauf.Ausgabeintervall = 60;
    if (tage < 365) lauf.Endminute = (tage - 1) * 1440;
    anlage->simuliere(lauf);
  }
  // The balance closes, the volumes of every step add up, nothing was
  // reported.
  void pruefeBilanz() {
    const TPufferbilanz& b = speicher->Bilanz;
    const double inhalt = (speicher->Mitteltemperatur - 20) * cp * 0.5 * 1000;
    EXPECT_NEAR(speicher->Volumen, 0.5, 1e-12);
    EXPECT_NEAR(b.Zufuhr, b.Abfuhr + b.Verluste + inhalt, 1e-3 * b.Durchsatz);
    EXPECT_LT(speicher->GroessterVolumenfehler, 1e-12);
    EXPECT_TRUE(speicher->getFehlerliste().empty());
    for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
    for (const std::string& m : meldungen.Nachrichten) ADD_FAILURE() << m;
  }

  TTestAnlage* anlage = nullptr;
  TPufferbetrieb* betrieb = nullptr;
  TBilanzpuffer* speicher = nullptr;
};

TEST_F(PufferJahr, KeepsItsHeatBalanceOverAYearWithBothCircuits) {
  lauf();
  pruefeBilanz();
  const TPufferbilanz b = speicher->Bilanz;
  // Every part worked: a real year's throughput, sun and boiler.
  EXPECT_GT(b.Durchsatz, 1e10);
  EXPECT_GT(b.Kessel, 1e9);
  EXPECT_GT(b.Kollektor, 1e9);
  EXPECT_GT(b.Verluste, 0);
  // The corrected outlets asked for one-minute passes, which were computed
  // and discarded without leaving a trace in the sums.
  EXPECT_GT(speicher->Aufrufe, 87600);

  // A second run of the same system gives the same year.
  lauf();
  EXPECT_EQ(speicher->Bilanz.Zufuhr, b.Zufuhr);
  EXPECT_EQ(speicher->Bilanz.Abfuhr, b.Abfuhr);
  EXPECT_EQ(speicher->Bilanz.Verluste, b.Verluste);
  EXPECT_EQ(speicher->Bilanz.Kessel, b.Kessel);
}

TEST_F(PufferJahr, KeepsItsHeatBalanceOverAYearWithoutTheMiddleZoneCircuit) {
  betrieb->MitNTKreis = false;
  lauf();
  pruefeBilanz();
  EXPECT_EQ(speicher->Parameter().StatusBUV, 0);
  EXPECT_GT(speicher->Bilanz.Kessel, 1e8);
}

TEST_F(PufferJahr, KeepsItsBalanceForAWeekWithTheReturnDiverterInModesOneAndTwo) {
  for (int32_t modus : {1, 2}) {
    SCOPED_TRACE(modus);
    speicher->Parameter().StatusRLUV = modus;
    speicher->Parameter().DTRLUV = modus == 1 ? 35 : -25;
    lauf(7);
    pruefeBilanz();
    EXPECT_GT(speicher->Bilanz.Durchsatz, 1e8);
  }
}

}  // namespace
