// The collector field with two heat exchangers through a year of the test
// system on the shipped weather, with a hot-water store and a heating side
// held at fixed temperatures: the loop's energy balance closes, both sides
// receive heat, and what they receive is what the loop handed on ("E-KK WW",
// "E-KK Hzg"), directly or through the heating exchanger.
#include <gtest/gtest.h>

#include "plugins/collectorlib/tests/kollektorfeldumgebung.h"

namespace {

// Plays the system's part for the field: both sides always ask, the
// hot-water store stays at `TWW`, the heating side at `THzg`. It sums what
// each side receives in the kept passes (a negative flow announces a start
// and carries nothing).
class TFeld2WTTreiber : public TStdKompNonUI {
 public:
  TKollektorfelder2WT* Feld = nullptr;
  TKollektorfeld2WTDaten Daten;
  TWetterDaten Wetter;
  double Flaeche = 0;  // [m²], written by the field
  double TWW = 45.0, THzg = 28.0;  // [°C]
  int32_t WTOptionHzg = WTOptionOhne;
  struct TSummen {
    double WaermeWW = 0, WaermeHzg = 0;  // [Wh]
    int32_t SchritteWW = 0, SchritteHzg = 0, Minutenschritte = 0;
  } Summen;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    RegistriereSchrittzustand(&Summen, sizeof Summen);
    if (!voll) return;
    Kennung.Klassengruppe = "Feldtreiber";
    Kennung.Klassenname = "TFeld2WTTreiber";
    Feld = static_cast<TKollektorfelder2WT*>(ErzeugeKomponente("kollektorfelder2WT", "TKollektorfelder2WT"));
    Feld->init(true, "", nullptr, this, 0, 0);
    Feld->setzedefaultwerte(0, nullptr);
    fuegeUnterkomponenteHinzu(Feld);
  }
  std::span<const TPlatzregel> Platzregeln() const override { return BeliebigePlaetze; }
  void initrechne(bool voll, void* daten) override {
    TStdKompNonUI::initrechne(voll, daten);
    getSystem()->findeKomponenteNachKennung("Wetter", "TWetter", 0, "")->getparams(&Wetter);
    TKollektorfeld2WTKonfig konfig;
    konfig.Wetter = &Wetter;
    konfig.WTOptionWW = WTOptionOhne;
    konfig.WTOptionHzg = WTOptionHzg;
    Feld->setparams(&konfig);
    bool bereit = true;
    Feld->vorausrechne(nullptr, bereit, nullptr);
    Feld->initrechne(voll, &Flaeche);
    Daten = TKollektorfeld2WTDaten{};
    Summen = TSummen{};
  }
  void rechne(const TSimZeit& zeit, void*) override {
    Daten.TReferenzWW = Daten.TRuecklaufWW = TWW;
    Daten.TReferenzHzg = Daten.TRuecklaufHzg = THzg;
    Daten.TZielHzg = THzg + 5.0;
    Daten.AnforderungWW = Daten.AnforderungHzg = 1;
    Feld->rechne(zeit, &Daten);
    const double stunden = zeit.Schritt / 60.0;
    const auto summe = [&](double m, double vorlauf, double ruecklauf, double& waerme, int32_t& schritte) {
      if (m <= 0.0) return;
      waerme += m * 4180.0 * (vorlauf - ruecklauf) * stunden;
      ++schritte;
    };
    summe(Daten.MassenstromWW, Daten.TVorlaufWW, Daten.TRuecklaufWW, Summen.WaermeWW, Summen.SchritteWW);
    summe(Daten.MassenstromHzg, Daten.TVorlaufHzg, Daten.TRuecklaufHzg, Summen.WaermeHzg, Summen.SchritteHzg);
    if (zeit.Schritt == 1) ++Summen.Minutenschritte;
  }
};

class Kollektorfeld2WTJahrTest : public FeldJahrUmgebung {
 protected:
  void SetUp() override {
    FeldJahrUmgebung::SetUp();
    mitGeliefertemWetter();
    treiber = anlage->Neu<TFeld2WTTreiber>("Treiber");
  }
  void rechneJahr() { FeldJahrUmgebung::rechneJahr(*treiber->Feld); }
  // Both sides got heat, each what the loop handed it, and the loop's
  // balance closes.
  void pruefeBilanz() {
    TKollektorfelder2WT* feld = treiber->Feld;
    const double e = jahr(feld, "E-KK"), eWW = jahr(feld, "E-KK WW"), eHzg = jahr(feld, "E-KK Hzg");
    EXPECT_GT(eWW, 0.1 * e);
    EXPECT_GT(eHzg, 0.1 * e);
    EXPECT_NEAR(eWW + eHzg, e, 1e-9 * e);
    EXPECT_NEAR(treiber->Summen.WaermeWW, eWW, 1e-9 * e);
    EXPECT_NEAR(treiber->Summen.WaermeHzg, eHzg, 1e-9 * e);
    EXPECT_NEAR(kreisbilanz(feld, feld->Kollektorkreis()), 0.0, 1e-3 * e);
    EXPECT_GT(treiber->Summen.SchritteWW, 1000);
    EXPECT_GT(treiber->Summen.SchritteHzg, 1000);
    EXPECT_GT(treiber->Summen.Minutenschritte, 1000) << "switching refines the steps";
  }

  TFeld2WTTreiber* treiber = nullptr;
};

TEST_F(Kollektorfeld2WTJahrTest, ClosesTheLoopsBalanceWithDirectCharges) {
  rechneJahr();
  pruefeBilanz();
  EXPECT_EQ(treiber->Flaeche, 6.0);
  TMainInfo info{};
  treiber->Feld->getmaininfo(info);
  EXPECT_EQ(info.EKollektorkreis, jahr(treiber->Feld, "E-KK"));
  EXPECT_EQ(info.Kollektorkreisanz, 1);
}

TEST_F(Kollektorfeld2WTJahrTest, ClosesTheLoopsBalanceThroughTheHeatingExchanger) {
  treiber->WTOptionHzg = WTOptionMit;
  treiber->Feld->Parameter().Drehzahlgeregelt = 1;
  rechneJahr();
  pruefeBilanz();
  const double eHzg = jahr(treiber->Feld, "E-KK Hzg");
  EXPECT_NEAR(treiber->Feld->WaermetauscherHzg()->getErgrecListe()[0]->Jahr, eHzg, 1e-9 * eHzg);  // "E-WT"
}

}  // namespace
