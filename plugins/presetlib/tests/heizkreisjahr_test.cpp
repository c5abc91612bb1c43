// The heating circuit through a year of the test system: a stand-in heating
// system takes the demand of the heating demand component on the test
// system's weather and feeds the circuit from a source at 70 °C; the circuit
// delivers the year's demand.
#include <gtest/gtest.h>

#include <sstream>

#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/tests/testanlage.h"
#include "plugins/presetlib/heizkreis.h"
#include "plugins/presetlib/heizwaerme.h"
#include "plugins/presetlib/tests/presetumgebung.h"

namespace {

// Works with demand and circuit as a heating system does: before the run it
// designs the circuit by the demand's design values; each step it hands the
// demand and load fraction of the hour and the source at 70 °C to the
// circuit. It sums demand and delivery of the kept passes of the year.
class TTestHeizung : public TStdKompNonUI {
public:
  THeizwaerme* Bedarf = nullptr;
  THeizkreis* Kreis = nullptr;
  struct {
    double Bedarf = 0, Lieferung = 0;  // [Wh]
  } Summen;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    RegistriereSchrittzustand(&Summen, sizeof Summen);
  }
  void initrechne(bool voll, void* daten) override {
    TStdKompNonUI::initrechne(voll, daten);
    Heizdaten h{};
    Bedarf->initrechne(false, &h);
    Heizkreisauslegung d;
    d.Raumtemperatur = h.Raumtemperatur;
    d.Heizlast = h.Normwaermestrombedarf;
    Kreis->initrechne(voll, &d);
    Summen = {};
  }
  void rechne(const TSimZeit& zeit, void*) override {
    Heizbedarfsschritt s;
    Bedarf->rechne(zeit, &s);
    Heizkreisschnittstelle r;
    r.Bedarf = s.Bedarf;
    r.Lastanteil = s.Lastanteil;
    r.QuelleHT = r.QuelleNT = 70;
    Kreis->rechne(zeit, &r);
    if (zeit.Vorlauf != 0) return;
    Summen.Bedarf += r.Bedarf * zeit.Schritt / 60;
    Summen.Lieferung += (r.LeistungHT + r.LeistungNT) * zeit.Schritt / 60;
  }
};

class HeizkreisJahrTest : public PresetTest {
protected:
  void SetUp() override {
    PresetTest::SetUp();
    anlage = NeueTestAnlage();
    heizung = anlage->Neu<TTestHeizung>("Heizung");
    auto* wetter = anlage->Neu<TTestWetter>("Wetter");
    heizung->Bedarf = anlage->Neu<THeizwaerme>("HeizwaErme");
    heizung->Kreis = anlage->Neu<THeizkreis>("Heizkreis");
    heizung->Bedarf->setzedefaultwerte(0, nullptr);
    heizung->Kreis->setzedefaultwerte(0, nullptr);
    // The demand on the test system's weather with a design outside
    // temperature of -12 °C.
    wetter->getparams(&wetterdaten);
    wetterdaten.Normaussentemperatur = -12;
    const TWetterDaten* zeiger = &wetterdaten;
    heizung->Bedarf->setparams(&zeiger);
    bool bereit = false;
    heizung->Bedarf->vorausrechne(nullptr, bereit, nullptr);
    ASSERT_TRUE(bereit);
  }
  void TearDown() override {
    TAbstractKomp* a = anlage;
    GibKomponenteFrei(a);
    PresetTest::TearDown();
  }
  void jahr() {
    anlage->initrechne(true, nullptr);
    std::ostringstream strom;
    bool stopp = false;
    TSimulationsLauf lauf;
    lauf.Stopp = &stopp;
    lauf.Ergebnisse = &strom;
    anlage->simuliere(lauf);
  }

  TWetterDaten wetterdaten;
  TTestAnlage* anlage = nullptr;
  TTestHeizung* heizung = nullptr;
};

// The low-temperature circuit alone, both circuits by shares, and by base
// load up to half the design load (3,250 W, below the peak demand of about
// 4.3 kW on the test weather, so that the HT circuit takes the peaks): each
// delivers the year's demand within 0.1 %, and its two energy records add up
// to what it delivered.
TEST_F(HeizkreisJahrTest, DeliversTheYearsDemandFromA70DegreeSource) {
  const struct {
    uint8_t prozentual;
    double htAnteil, grundlast;
  } faelle[] = {{1, 0, 0.7}, {1, 0.4, 0.7}, {0, 0, 0.5}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << int{f.prozentual} << " " << f.htAnteil);
    THeizkreisParameter& p = heizung->Kreis->Parameter();
    p.Prozaufteilung = f.prozentual;
    p.ProzHochtemperatur = f.htAnteil;
    p.ProzNiedertemperatur = 1 - f.htAnteil;
    p.Grundlastbis = f.grundlast;
    jahr();
    const double bedarf = heizung->Summen.Bedarf, lieferung = heizung->Summen.Lieferung;
    EXPECT_GT(bedarf, 5e6);  // several thousand kWh
    EXPECT_NEAR(bedarf, heizung->Bedarf->findeErgrecKurz("E-Heiz")->Jahr, 1e-6 * bedarf);
    EXPECT_NEAR(lieferung, bedarf, 1e-3 * bedarf);
    RecordProperty("Fehlbetrag" + std::to_string(&f - faelle), std::to_string(1 - lieferung / bedarf));
    EXPECT_LE(lieferung, bedarf * (1 + 1e-9));
    const THeizkreis& k = *heizung->Kreis;
    EXPECT_NEAR(k.JahresenergieHT() + k.JahresenergieNT(), lieferung, 1e-6 * lieferung);
    EXPECT_EQ(k.JahresenergieHT() > 0, f.htAnteil > 0 || f.prozentual == 0);
    EXPECT_TRUE(meldungen.Meldungen.empty());
  }
}

}  // namespace
