// A file that weatherwriter.so converted, loaded by the program's weather
// component as a system would load it: the same hours, the site in the
// component's units, and a sun that rises and sets with the measured
// irradiance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "plugins/presetlib/tests/presetumgebung.h"
#include "plugins/presetlib/wetter.h"
#include "plugins/solarbasis/sonnenstand.h"
#include "tools/weatherwriter/tests/weatherwritermodul.h"

namespace {

constexpr double Grad = std::numbers::pi / 180;

class WeatherWriterWetter : public PresetTest {
 protected:
  void TearDown() override {
    if (wetter) Freigeben(wetter);
    PresetTest::TearDown();
  }
  TWetter* wetter = nullptr;
};

TEST_F(WeatherWriterWetter, TheWeatherComponentLoadsTheConvertedYear) {
  TWeatherWriterModul modul;
  ASSERT_TRUE(modul.Offen());
  std::vector<float> erwartet;  // T, G, WGS per hour
  const std::string dat = GreensboroDat(erwartet);
  ASSERT_FALSE(dat.empty()) << "weather data missing in " << QUEL_WETTERDATEN;
  ASSERT_EQ(modul.Wandle(schreibe("wetter/greensboro.dat", dat)), 0);

  wetter = NeueKomponente<TWetter>("Wetter");
  wetter->Parameter().Wetterdatei = pfad("wetter/greensboro.wbv");
  bool bereit = false;
  wetter->vorausrechne(nullptr, bereit, nullptr);
  ASSERT_TRUE(bereit);
  const TStundenwerte& block = *wetter->Stundenwerte();
  const TWetterParameter& p = wetter->Parameter();
  const auto reihe = [&](int32_t k, int32_t h) { return block[static_cast<size_t>(k * StundenImJahr + h)]; };

  for (int32_t h = 0; h < StundenImJahr; ++h) {
    ASSERT_EQ(reihe(ReiheTemperatur, h), erwartet[3 * h]) << "hour " << h;
    ASSERT_EQ(reihe(ReiheGlobal, h), erwartet[3 * h + 1]) << "hour " << h;
  }
  EXPECT_NEAR(p.Breitengrad, 36.1 * Grad, 1e-12);
  EXPECT_NEAR(p.Laengengrad, 79.95 * Grad, 1e-12);  // west positive
  EXPECT_NEAR(p.Zeitverschiebung, 5 - 79.95 / 15, 1e-12);
  EXPECT_EQ(p.Zeitbezug, 0);

  // Shifting the sun against the data in 5-minute steps, the best
  // correlation of sin(altitude) with G lies within a quarter of an hour of
  // no shift; a wrong time zone, longitude sign or hour convention would
  // move it by 30 minutes or more.
  const auto sinusHoehe = [&](int32_t h, double verschiebung) {
    const int32_t tag = h / 24 + 1;
    const double omega = hourAngle(h % 24, p.Zeitbezug != 0, p.Zeitverschiebung + verschiebung, equationOfTime(tag));
    return std::max(0.0, sunPosition(p.Breitengrad, solarDeclination(tag), omega).sinAltitude);
  };
  int32_t beste = 0;
  double besteKorrelation = -2;
  for (int32_t minuten = -90; minuten <= 90; minuten += 5) {
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (int32_t h = 0; h < StundenImJahr; ++h) {
      const double x = sinusHoehe(h, minuten / 60.0), y = reihe(ReiheGlobal, h);
      sx += x, sy += y, sxx += x * x, syy += y * y, sxy += x * y;
    }
    const double n = StundenImJahr;
    const double r = (n * sxy - sx * sy) / std::sqrt((n * sxx - sx * sx) * (n * syy - sy * sy));
    if (r > besteKorrelation) besteKorrelation = r, beste = minuten;
  }
  EXPECT_LE(std::abs(beste), 15) << "best shift " << beste << " min";
  // The component's own sun is the unshifted one.
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    if (reihe(ReiheSonnenhoehe, h) <= 0) continue;
    ASSERT_NEAR(std::sin(reihe(ReiheSonnenhoehe, h)), sinusHoehe(h, 0), 1e-9);
  }
}

}  // namespace
