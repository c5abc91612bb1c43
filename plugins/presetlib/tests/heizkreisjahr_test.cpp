// The heating circuit through a year of the test system: a stand-in heating
// system asks for a demand that follows the outside temperature and feeds
// the circuit from a source at 70 °C; the circuit delivers the year's demand.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "plugins/basis/tests/testanlage.h"
#include "plugins/presetlib/heizkreis.h"
#include "plugins/presetlib/tests/presetumgebung.h"

namespace {

constexpr double Heizlast = 6500;  // [W] at -12 °C outside

// Owns the circuit's interface as a heating system does: each step the
// demand of the hour (the share of the design heat load that the outside
// temperature between 20 °C and -12 °C calls for, none from 15 °C on) and
// the source at 70 °C in, the delivered powers out. It sums demand and
// delivery of the kept passes of the year.
class TTestHeizung : public TStdKompNonUI {
public:
  THeizkreis* Kreis = nullptr;
  TTestWetter* Wetter = nullptr;
  bool Speichermasse = false;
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
    Heizkreisauslegung d;
    d.Raumtemperatur = 20;
    d.Heizlast = Heizlast;
    d.Speichermasse = Speichermasse ? 1 : 0;
    Kreis->initrechne(voll, &d);
    Summen = {};
  }
  void rechne(const TSimZeit& zeit, void*) override {
    const double aussen = Wetter->Temperatur(zeit);
    const double anteil = aussen < 15 ? std::clamp((20 - aussen) / 32, 0.0, 1.0) : 0.0;
    Heizkreisschnittstelle r;
    r.Bedarf = anteil * Heizlast;
    r.Lastanteil = anteil;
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
    heizung->Wetter = anlage->Neu<TTestWetter>("Wetter");
    heizung->Kreis = anlage->Neu<THeizkreis>("Heizkreis");
    heizung->Kreis->setzedefaultwerte(0, nullptr);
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

  TTestAnlage* anlage = nullptr;
  TTestHeizung* heizung = nullptr;
};

// The low-temperature circuit alone, both circuits by shares and by base
// load: each delivers the year's demand within 0.1 %, and its two energy
// records add up to what it delivered.
TEST_F(HeizkreisJahrTest, DeliversTheYearsDemandFromA70DegreeSource) {
  const struct {
    uint8_t prozentual;
    double htAnteil, grundlast;
  } faelle[] = {{1, 0, 0.7}, {1, 0.4, 0.7}, {0, 0, 0.7}};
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
    EXPECT_NEAR(lieferung, bedarf, 1e-3 * bedarf);
    EXPECT_LE(lieferung, bedarf * (1 + 1e-9));
    const THeizkreis& k = *heizung->Kreis;
    EXPECT_NEAR(k.JahresenergieHT() + k.JahresenergieNT(), lieferung, 1e-6 * lieferung);
    EXPECT_EQ(k.JahresenergieHT() > 0, f.htAnteil > 0 || f.prozentual == 0);
    EXPECT_TRUE(meldungen.Meldungen.empty());
  }
}

}  // namespace
