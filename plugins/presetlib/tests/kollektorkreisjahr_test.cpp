// A collector loop through a year of the test system on the weather
// component with the shipped weather: the loop's irradiance on its plane is
// the radiation processor's on the weather block, and the useful heat it
// delivers to a store at 30 °C lies between nothing and what its absorbers
// take up.
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/kern/meldungen.h"
#include "plugins/collectorlib/tests/kollektorumgebung.h"
#include "plugins/presetlib/wetter.h"
#include "plugins/solarbasis/strahlprozessor.h"

namespace {

// The test field that also sums the loop's useful heat of the kept passes.
class TSummierendesFeld : public TTestKollektorfeld {
public:
  double Nutzwaerme = 0;  // [Wh]
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TTestKollektorfeld::init(voll, name, fenster, owner, x, y);
    RegistriereSchrittzustand(&Nutzwaerme, sizeof Nutzwaerme);
  }
  void rechne(const TSimZeit& zeit, void* schritt) override {
    TTestKollektorfeld::rechne(zeit, schritt);
    Nutzwaerme += Schritt.Nutzleistung * zeit.Schritt / 60.0;
  }
};

class KollektorkreisJahrTest : public ::testing::Test {
protected:
  void SetUp() override {
    vorher = SetzeMeldungsAusgabe(&meldungen);
    vorherigeFabrik = SetzeKomponentenFabrik(&KollektorFabrik);
    wetterpfad = Pfade().Wetterpfad;
    Pfade().Wetterpfad = std::string(QUEL_PROGRAMM_DIR) + "/Database/wetter/";
    anlage = NeueTestAnlage();
    wetter = anlage->Neu<TWetter>("Wetter");
    bool bereit = false;
    wetter->vorausrechne(nullptr, bereit, nullptr);
    ASSERT_TRUE(bereit);
    feld = anlage->Neu<TSummierendesFeld>("Feld");
  }
  void TearDown() override {
    TAbstractKomp* a = anlage;
    GibKomponenteFrei(a);
    Pfade().Wetterpfad = wetterpfad;
    SetzeKomponentenFabrik(vorherigeFabrik);
    SetzeMeldungsAusgabe(vorher);
  }

  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
  TKomponentenFabrik vorherigeFabrik = nullptr;
  std::string wetterpfad;
  TTestAnlage* anlage = nullptr;
  TWetter* wetter = nullptr;
  TSummierendesFeld* feld = nullptr;
};

TEST_F(KollektorkreisJahrTest, RunsAYearOnTheShippedWeather) {
  anlage->initrechne(true, nullptr);
  std::ostringstream strom;
  bool stopp = false;
  TSimulationsLauf lauf;
  lauf.Stopp = &stopp;
  lauf.Ergebnisse = &strom;
  anlage->simuliere(lauf);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_TRUE(feld->Kreis->getFehlerliste().empty());
  EXPECT_GE(feld->Schritte, 87600);
  EXPECT_GT(feld->Pumpenschritte, 10000);
  // The weather's results over the year: every hour served once per hour.
  EXPECT_NEAR(wetter->findeErgrecKurz("G-W horizontal")->Jahr, wetter->Parameter().JahressummeGlobal, 1e-3);
  EXPECT_NEAR(wetter->findeErgrecKurz("T-W auSZen")->Jahr, wetter->Parameter().MittlereTemperatur, 1e-9);

  // The plane's irradiance, hour by hour from the weather block.
  const TEinstrahlungsTabelle& tabelle = feld->Kreis->Tabelle();
  const TWetterParameter& w = wetter->Parameter();
  TStrahlprozessor prozessor;
  prozessor.initialisiere(w.Zeitbezug, &*feld->Wetter.Stundenwerte, w.Breitengrad, w.Laengengrad, w.Zeitverschiebung,
                          tabelle.Neigung, tabelle.Azimut);
  double summe = 0;
  for (int32_t h = 1; h <= StundenImJahr; ++h) {
    double gesamt = 0, verschattet = 0, absorbiert = 0, f1 = 0, f2 = 0;
    prozessor.berechneStunde(h, gesamt, verschattet, absorbiert, f1, f2);
    EXPECT_NEAR(tabelle.GGeneigt[static_cast<size_t>(h - 1)], gesamt, 1e-9) << "hour " << h;
    summe += gesamt;
  }
  EXPECT_NEAR(tabelle.SummeGGeneigt, summe, 1e-6);
  EXPECT_GT(summe, wetter->Parameter().JahressummeGlobal);  // a tilted plane facing south gains

  // Useful heat: positive, and less than the absorbed irradiation.
  const double absorbiert = tabelle.SummeGAbsorbiert * feld->Kreis->Bezugsflaeche();  // [Wh]
  EXPECT_GT(feld->Nutzwaerme, 0.0);
  EXPECT_LT(feld->Nutzwaerme, absorbiert);
}

}  // namespace
