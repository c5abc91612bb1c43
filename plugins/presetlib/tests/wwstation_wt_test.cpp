// The fresh-water station with the real plate exchanger: the kA an
// "omniTAR" owner fixes is in force from the first run on, and a run of an
// unchanged variant repeats the first.
#include <gtest/gtest.h>

#include <vector>

#include "plugins/presetlib/tests/presetumgebung.h"
#include "plugins/presetlib/tests/stationsumgebung.h"
#include "plugins/presetlib/wwstation.h"
#include "plugins/storagelib/externerwt.h"

namespace {

TAbstractKomp* MitWaermetauscher(const std::string& gruppe, const std::string& klasse) {
  if (!GleichOhneGross(klasse, "TexternerWT")) return StationsFabrik(gruppe, klasse);
  ++Pfade().Urkompindex;
  return new TexternerWT;
}

class WWStationWTTest : public PresetTest {
 protected:
  void SetUp() override {
    PresetTest::SetUp();
    m_fabrik = SetzeKomponentenFabrik(MitWaermetauscher);
  }
  void TearDown() override {
    Freigeben(station);
    SetzeKomponentenFabrik(m_fabrik);
    PresetTest::TearDown();
  }
  void neu(const char* eignertyp) {
    eigner = std::make_unique<TTestEigner>(eignertyp);
    station = NeueStation(*eigner);
    station->Parameter().Station = 1;
  }
  // A run: set-up and three minutes at supplies of 70, 62 and 58 °C.
  std::vector<double> lauf() {
    bool bereit = true;
    station->vorausrechne(nullptr, bereit, nullptr);
    TWWStationAuslegung a;
    a.Umgebungstemperatur = 20;
    station->initrechne(true, &a);
    std::vector<double> werte{station->WTAuslegung().kA};
    int32_t minute = MinutenProTag + 7 * 60;
    for (double vorlauf : {70.0, 62.0, 58.0}) {
      TSimZeit zeit;
      zeit.Schritt = 1;
      SetzeMinute(minute++, zeit);
      TWWStationSchritt s;
      s.Vorlauftemperatur = vorlauf;
      station->rechne(zeit, &s);
      EXPECT_GT(s.Primaerstrom, 0.0);
      EXPECT_LT(s.Ruecklauftemperatur, vorlauf);
      werte.insert(werte.end(), {s.Primaerstrom, s.Ruecklauftemperatur});
    }
    return werte;
  }

  std::unique_ptr<TTestEigner> eigner;
  TWWstation* station = nullptr;

 private:
  TKomponentenFabrik m_fabrik = nullptr;
};

TEST_F(WWStationWTTest, AnOmniTAROwnersStationIsInForceFromTheFirstRun) {
  neu("omniTAR");
  const std::vector<double> erster = lauf();
  EXPECT_NEAR(erster[0], 812.78, 0.005);
  EXPECT_EQ(lauf(), erster);
}

TEST_F(WWStationWTTest, AnotherOwnerKeepsTheExchangersOwnSizing) {
  neu("A1");
  // 160 l a day: 4,644.4 W over the exchanger's 5 K.
  EXPECT_NEAR(lauf()[0], 4644.44 / 5.0, 0.01);
  EXPECT_EQ(dynamic_cast<TexternerWT&>(*station->Waermetauscher()).Parameter.Spezifisch, 1);
}

}  // namespace
