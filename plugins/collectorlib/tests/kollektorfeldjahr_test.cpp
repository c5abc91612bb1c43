// The collector field through a year of the test system: on the shipped
// weather with a store held at 20 °C it delivers heat, and what the store
// receives is what the loop handed on ("E-KK"), directly or through the heat
// exchanger; the loop's own balance closes over the year; without sun at an
// ambient below the switch-on temperature the pump never starts.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "plugins/collectorlib/tests/kollektorfeldumgebung.h"

namespace {

// A site at 48° N without sun, between 21 and 27 °C day and night.
class TDunkelWetter : public TStdKompNonUI {
 public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    if (voll) {
      Kennung.Klassengruppe = "Wetter";
      Kennung.Klassenname = "TWetter";
    }
    for (int32_t h = 0; h < StundenImJahr; ++h)
      (*m_werte)[ReiheTemperatur * StundenImJahr + h] = 24.0 + 3.0 * std::sin(2.0 * std::numbers::pi * h / 24.0);
    m_zeiger = m_werte.get();
  }
  void getparams(TSatz daten) override {
    auto& w = *empfangeSatz<TWetterDaten>(daten);
    w = TWetterDaten{};
    w.Breitengrad = 48.0 * std::numbers::pi / 180.0;
    w.Stundenwerte = &m_zeiger;
    w.Standort = "Dunkelstadt";
  }

 private:
  std::unique_ptr<TStundenwerte> m_werte = std::make_unique<TStundenwerte>();
  const TStundenwerte* m_zeiger = nullptr;
};

class KollektorfeldJahrTest : public FeldJahrUmgebung {
 protected:
  // The field on the shipped weather, configured with the exchanger option.
  void aufGeliefertemWetter(int32_t wtOption, bool drehzahlgeregelt = false) {
    mitGeliefertemWetter();
    treiber = anlage->Neu<TFeldTreiber<>>("Treiber");
    treiber->WTOption = wtOption;
    treiber->Feld->Parameter().Drehzahlgeregelt = drehzahlgeregelt;
  }
  void rechneJahr() { FeldJahrUmgebung::rechneJahr(*treiber->Feld); }
  // The annual "E-KK" and the heat the store received [Wh].
  double energieKK() { return jahr(treiber->Feld, "E-KK"); }
  double speicherwaerme() const { return treiber->Summen.Speicherwaerme; }
  double kreisbilanz() { return FeldJahrUmgebung::kreisbilanz(treiber->Feld, treiber->Feld->Kollektorkreis()); }

  TFeldTreiber<>* treiber = nullptr;
};

TEST_F(KollektorfeldJahrTest, DeliversTheLoopsHeatToTheStore) {
  aufGeliefertemWetter(WTOptionOhne);
  rechneJahr();
  const double e = energieKK();
  EXPECT_GT(e, 0.2 * treiber->Summen.Einstrahlung) << "6 m² at a store of 20 °C";
  EXPECT_NEAR(speicherwaerme(), e, 1e-9 * e);
  EXPECT_GT(treiber->Summen.Pumpenschritte, 5000);
  EXPECT_GT(treiber->Summen.Startschritte, 200);
  EXPECT_GT(treiber->Summen.Minutenschritte, 1000) << "switching refines the steps";
  EXPECT_NEAR(kreisbilanz(), 0.0, 1e-3 * e);
  EXPECT_EQ(treiber->Flaeche, 6.0);
  erwarteKreiswerte(*treiber, 20.0);
  // The pump's 10 W/m² on 6 m² while the loop flows [Wh].
  EXPECT_NEAR(jahr(treiber->Feld->Kollektorkreis(), "E-Pumpe"), 60.0 * treiber->Summen.Laufminuten / 60.0,
              1e-9 * e);

  TMainInfo info{};
  treiber->Feld->getmaininfo(info);
  EXPECT_EQ(info.EKollektorkreis, e);
  EXPECT_NEAR(info.EKollektorkreisspez, e / 6.0, 1e-9 * e);
}

// Through the exchanger the store receives the loop's heat step by step, and
// the exchanger's own result says the same.
TEST_F(KollektorfeldJahrTest, DeliversTheLoopsHeatThroughTheExchanger) {
  aufGeliefertemWetter(WTOptionMit);
  rechneJahr();
  const double e = energieKK();
  EXPECT_GT(e, 0.2 * treiber->Summen.Einstrahlung);
  EXPECT_EQ(treiber->Summen.Startschritte, 0);
  EXPECT_NEAR(speicherwaerme(), e, 1e-9 * e);
  EXPECT_NEAR(treiber->Feld->Waermetauscher()->getErgrecListe()[0]->Jahr, e, 1e-9 * e);  // "E-WT"
  EXPECT_NEAR(kreisbilanz(), 0.0, 1e-3 * e);
}

// With speed control the exchanger chooses the secondary flow; the run has
// nothing to complain about, the exchanger's result is what the store got,
// and that with what the exchanger could not pass is what the loop handed
// on, although the speed control changes the loop's flow within a step.
TEST_F(KollektorfeldJahrTest, RunsSpeedControlledThroughTheExchanger) {
  aufGeliefertemWetter(WTOptionMit, true);
  rechneJahr();
  const double e = energieKK();
  EXPECT_GT(e, 0.2 * treiber->Summen.Einstrahlung);
  const TErgrecListe& wt = treiber->Feld->Waermetauscher()->getErgrecListe();
  EXPECT_NEAR(wt[0]->Jahr, speicherwaerme(), 1e-9 * e);  // "E-WT"
  EXPECT_GE(wt[8]->Jahr, 0.0);                           // "WV-WT"
  EXPECT_NEAR(speicherwaerme() + wt[8]->Jahr, e, 1e-9 * e);
  EXPECT_NEAR(kreisbilanz(), 0.0, 1e-3 * e);
}

TEST_F(KollektorfeldJahrTest, NeverStartsThePumpWithoutSunBelowTheSwitchOnTemperature) {
  anlage->Neu<TDunkelWetter>("Wetter");
  treiber = anlage->Neu<TFeldTreiber<>>("Treiber");
  rechneJahr();
  EXPECT_EQ(treiber->Summen.Startschritte, 0);
  EXPECT_EQ(treiber->Summen.Pumpenschritte, 0);
  EXPECT_EQ(energieKK(), 0.0);
  EXPECT_LT(treiber->Feld->Zustand().TAus, 28.0);
}

}  // namespace
