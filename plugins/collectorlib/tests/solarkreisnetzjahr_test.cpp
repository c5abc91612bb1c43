// A solar circuit of two loops under a local-heating owner through a year of
// the test system on the shipped weather: what the loops hand the network
// reaches the store, is lost or stays in the network's content.
#include <gtest/gtest.h>

#include "plugins/collectorlib/solarkreis.h"
#include "plugins/collectorlib/tests/kollektorfeldumgebung.h"

namespace {

// Plays the local-heating system's part: the circuit's weather, its run,
// and a store held at `TSpeicher`.
class TNahwaermeTreiber : public TStdKompNonUI {
 public:
  TSolarkreis* Kreis = nullptr;
  TSolarkreisDaten Daten;
  TWetterDaten Wetter;
  double Flaeche = 0;       // [m²]
  double TSpeicher = 30.0;  // [°C]

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    RegistriereSchrittzustand(&Daten, sizeof Daten);
    if (!voll) return;
    Kennung.Klassengruppe = "Nahwaerme";
    Kennung.Klassenname = KlasseNetzbetrieb;
    Kreis = static_cast<TSolarkreis*>(ErzeugeKomponente("Solarkreis", "TSolarkreis"));
    Kreis->init(true, "Solarkreis", nullptr, this, 0, 0);
    fuegeUnterkomponenteHinzu(Kreis);
    for (int32_t index = 2; index < 6; ++index) Kreis->KollektorkreisEntfernen(index);
    Vorgabesatz vorlage{};
    Kreis->Netz()->setzedefaultwerte(4, &vorlage);
  }
  std::span<const TPlatzregel> Platzregeln() const override { return BeliebigePlaetze; }
  void initrechne(bool voll, void* daten) override {
    TStdKompNonUI::initrechne(voll, daten);
    getSystem()->findeKomponenteNachKennung("Wetter", "TWetter", 0, "")->getparams(&Wetter);
    TKollektorkreis06Konfig konfig;
    konfig.Wetter = &Wetter;
    Kreis->setparams(&konfig);
    const TWetterDaten* wetter = &Wetter;
    bool bereit = true;
    Kreis->vorausrechne(&wetter, bereit, nullptr);
    Kreis->initrechne(voll, &Flaeche);
    Daten = TSolarkreisDaten{};
  }
  void rechne(const TSimZeit& zeit, void*) override {
    Daten.TRaum = 20.0;
    Daten.TAussen = Daten.TErdreich = 10.0;
    Daten.TReferenz = Daten.TRuecklauf = Daten.TOben = TSpeicher;
    Kreis->rechne(zeit, &Daten);
  }
};

class SolarkreisNetzJahr : public FeldJahrUmgebung {};

TEST_F(SolarkreisNetzJahr, WasDieKreiseAbgebenKommtAnGehtVerlorenOderBleibtImNetz) {
  mitGeliefertemWetter();
  auto* treiber = anlage->Neu<TNahwaermeTreiber>("Nahwaerme");
  TSolarkreis& kreis = *treiber->Kreis;
  ASSERT_FALSE(kreis.ohneNetz());
  ASSERT_EQ(kreis.AnzahlKreise(), 2);
  rechneJahr(kreis);
  const double abgegeben = jahr(&kreis, "SK TO SolNet");
  const double anSpeicher = jahr(&kreis, "Solarnetz an Speicher");
  const double verlust = jahr(&kreis, "PV SN");
  EXPECT_GT(anSpeicher, 0.0);
  EXPECT_GT(verlust, 0.0);
  EXPECT_NEAR(abgegeben, anSpeicher + verlust + jahr(&kreis, "PDQ SN"), 0.01 * abgegeben);
}

}  // namespace
