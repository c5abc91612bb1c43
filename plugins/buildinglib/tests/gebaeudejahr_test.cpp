// A year of the default building (two floors of 9 × 9 × 2.5 m, medium
// construction, standard insulation, double glazing, radiators) on the
// bundled weather (45° N, 8° E), its test owner stepping it every minute
// with 70 °C heating water and no air collectors: every step of both zones
// closes its balance, the heat is what the building's losses and gains make
// of the weather, the rooms are warm enough, cooling runs in summer only,
// and a second run gives the same result file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/komponenten/ergrec.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/buildinglib/gebaeudemodulzustand.h"
#include "tools/bestest/bestest.h"
#include "tools/bestest/gebaeudejahr.h"

namespace {

constexpr int32_t Vorlauftage = 31;  // December
constexpr double TSoll = 20.0;        // [°C]
constexpr double Gewinne = 3.0;       // internal gains [W/m²]
constexpr double Bodenflaeche = 2 * 9.0 * 9.0;  // [m²]

// The template's heat-loss coefficient of the default building [W/K]:
//   walls 180 m² less 76.5 m² of windows (50, 50, 20, 50 % of 22.5 m² per
//   wall and floor) at 0.349 W/(m² K): 36.12;
//   windows 76.5 m² × 0.7 glass × 1.3 W/(m² K): 69.62;
//   roof with cooling ceiling, standard insulation, 81 m² × 0.200: 16.20;
//   free air change 0.5 / h of 405 m³ × 1210.844 J/(m³ K) / 3600: 68.11;
// to the outside 190.05; the ground floor 81 m² × 0.351 = 28.43 to the
// ground at 10 °C.
constexpr double HAussen = 36.12 + 69.62 + 16.20 + 68.11;
constexpr double HBoden = 28.43;
constexpr double TGrund = 10.0;

const TWetterDaten& Wetter() {
  static const TBestestWetter wetter(QUEL_PROGRAMM_DIR "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv");
  return wetter.Daten();
}

// The generated documents' folder of the test program.
const std::filesystem::path& Arbeitsordner() {
  static const std::filesystem::path ordner =
      std::filesystem::temp_directory_path() / ("quel_gebaeudejahr_" + std::to_string(::getpid()));
  return ordner;
}

std::unique_ptr<TGebaeudeeigner> NeuerEigner() {
  std::filesystem::create_directories(Arbeitsordner());
  RichteGebaeudeordnerEin(QUEL_PROGRAMM_DIR "/", Arbeitsordner().string() + "/");
  auto eigner = std::make_unique<TGebaeudeeigner>(Wetter());
  eigner->SetzeKonstanteNutzung(TSoll, Gewinne, 0.0);
  return eigner;
}

const Ergrec& Ergebnis(TGebaeudeeigner& eigner, const std::string& kurzname) {
  for (const auto& e : eigner.Gebaeude().getErgrecListe())
    if (e->Kurzname.str() == kurzname) return *e;
  throw std::runtime_error(kurzname);
}

class GebaeudeJahrTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    eigner = NeuerEigner();
    eigner->RechneJahr(Vorlauftage, &ersteZeilen);
  }
  static void TearDownTestSuite() {
    eigner.reset();
    GebaeudeModulzustand() = TGebaeudeModulzustand{};
    std::filesystem::remove_all(Arbeitsordner());
  }

  static std::unique_ptr<TGebaeudeeigner> eigner;
  static std::string ersteZeilen;
};
std::unique_ptr<TGebaeudeeigner> GebaeudeJahrTest::eigner;
std::string GebaeudeJahrTest::ersteZeilen;

}  // namespace

TEST_F(GebaeudeJahrTest, EveryStepOfBothZonesClosesItsBalance) {
  EXPECT_EQ(eigner->Gebaeude().Zonen(), 2);
  const std::vector<std::string> fehler = eigner->Fehler();
  EXPECT_TRUE(fehler.empty()) << fehler.size() << " errors, the first: " << fehler.front();
}

// A weekly heat balance over the heating period: each week's losses (the
// degree hours below the set temperature times the coefficient to the
// outside, and the ground at 10 °C) less that week's gains, the internal
// ones and the sun through the windows, where the losses are the larger.
// Within a week the building stores the gains it cannot use at once.
TEST_F(GebaeudeJahrTest, TheHeatMatchesAHandEstimate) {
  const TStundenwerte& stunden = **Wetter().Stundenwerte;
  std::array<double, 53> verluste{}, innere{};  // [Wh] per week of the heating period
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    const int32_t tag = h / 24 + 1;
    if (tag > 151 && tag < 244) continue;
    const size_t woche = static_cast<size_t>(WochenIndex(tag));
    const double tAussen = stunden[static_cast<size_t>(ReiheTemperatur * StundenImJahr + h)];
    verluste[woche] += HAussen * std::max(0.0, TSoll - tAussen) + HBoden * (TSoll - TGrund);
    innere[woche] += Gewinne * Bodenflaeche;
  }
  const Ergrec& sonne = Ergebnis(*eigner, "E-Fenster");
  double schaetzung = 0.0;  // [kWh/m²]
  for (size_t w = 0; w < verluste.size(); ++w)
    if (verluste[w] > 0.0) schaetzung += std::max(0.0, verluste[w] - innere[w] - sonne.Woche[w]);
  schaetzung /= Bodenflaeche * 1000.0;
  const double heizung = Ergebnis(*eigner, "E-Hzg").Jahr / Bodenflaeche / 1000.0;
  EXPECT_NEAR(heizung, schaetzung, 0.35 * schaetzung);
  // The heating water carries it: the flow is drawn in the heating period only.
  EXPECT_GT(Ergebnis(*eigner, "Vp-Hzg").Monat[0], 0.0);
  EXPECT_EQ(Ergebnis(*eigner, "Vp-Hzg").Monat[6], 0.0);
}

// The sun through the windows over the heating period against the weather:
// each facade's glass (walls 1 to 4 to the south, west, north and east,
// 22.5, 22.5, 9 and 22.5 m² over both floors) times its beam from the sun's
// altitude and azimuth with the glazing's angle modifier 0.9 (1 − (1 − cos θ)²)
// and its diffuse light (half the sky's and a fifth of the global from the
// ground's half) at 0.785, times g 0.6 and the frame factor 0.7. The rooms
// shade at most half of it (shading factor 0.5) when they are warm: the
// model lets 0.70 of the unshaded 14.9 MWh in.
TEST_F(GebaeudeJahrTest, TheSunThroughTheWindowsMatchesTheWeather) {
  constexpr double Pi = 3.14159265358979323846;
  constexpr std::array<double, 4> Azimut = {0.0, 0.5 * Pi, Pi, 1.5 * Pi};  // 0 south, west positive
  constexpr std::array<double, 4> Glas = {22.5, 22.5, 9.0, 22.5};          // [m²]
  const TStundenwerte& stunden = **Wetter().Stundenwerte;
  const auto reihe = [&](int reihe, int32_t h) {
    return stunden[static_cast<size_t>(reihe * StundenImJahr + h)];
  };
  double frei = 0.0;  // unshaded [Wh]
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    const int32_t tag = h / 24 + 1;
    if (tag > 151 && tag < 244) continue;
    const double hoehe = reihe(ReiheSonnenhoehe, h), azimut = reihe(ReiheSonnenazimut, h);
    const double diffus = 0.5 * reihe(ReiheDiffus, h) + 0.5 * 0.2 * reihe(ReiheGlobal, h);
    for (size_t w = 0; w < Azimut.size(); ++w) {
      double strahl = 0.0;
      const double cosTheta = std::cos(hoehe) * std::cos(azimut - Azimut[w]);
      if (hoehe > 0.0 && cosTheta > 0.0) {
        const double tau = 0.9 * (1.0 - (1.0 - cosTheta) * (1.0 - cosTheta));
        strahl = reihe(ReiheDirekt, h) / std::sin(hoehe) * cosTheta * tau;
      }
      frei += Glas[w] * (strahl + diffus * 0.785) * 0.6 * 0.7;
    }
  }
  const Ergrec& sonne = Ergebnis(*eigner, "E-Fenster");
  double modell = 0.0;  // [Wh]
  for (size_t m = 0; m < 12; ++m)
    if (m < 5 || m > 7) modell += sonne.Monat[m];
  EXPECT_GT(modell, 0.5 * frei);
  EXPECT_LT(modell, 1.1 * frei);
}

// Without cooling the summer is too hot (above 21 °C) for most of its hours:
// the counters count the year, not only its pre-run.
TEST_F(GebaeudeJahrTest, RoomsAreRarelyTooColdButOftenTooHotInSummer) {
  const double heizstunden = (365 - 243 + 151) * 24.0;
  EXPECT_LT(Ergebnis(*eigner, "Heizen zu kalt").Jahr, 0.05 * heizstunden);
  EXPECT_GT(Ergebnis(*eigner, "Kuehlen zu heisZ").Jahr, 0.5 * (StundenImJahr - heizstunden));
}

// The run starts again from the planning values: the same result file to
// the last digit.
TEST_F(GebaeudeJahrTest, ASecondRunGivesTheSameResultFile) {
  std::string zweite;
  eigner->RechneJahr(Vorlauftage, &zweite);
  EXPECT_FALSE(ersteZeilen.empty());
  EXPECT_TRUE(zweite == ersteZeilen);
  EXPECT_TRUE(eigner->Fehler().empty());
}

// With cooling permitted and 16 °C cold water the cooling ceilings cool in
// summer; in the heating period below 10 °C outside they never do.
TEST_F(GebaeudeJahrTest, CoolingRunsInSummerOnly) {
  auto kuehlend = NeuerEigner();
  kuehlend->KuehlenErlaubt = true;
  kuehlend->TKaltwasser = 16.0;
  const TStundenwerte& stunden = **Wetter().Stundenwerte;
  int32_t kalteHeizminuten = 0, gekuehlt = 0;
  const Ergrec& kaelte = Ergebnis(*kuehlend, "E-KaElte");
  kuehlend->RechneJahr(Vorlauftage, nullptr, [&](const TSimZeit& zeit) {
    const int32_t h = zeit.MinuteDesJahres / 60;
    const bool heizperiode = zeit.TagDesJahres <= 151 || zeit.TagDesJahres >= 244;
    if (!heizperiode || stunden[static_cast<size_t>(ReiheTemperatur * StundenImJahr + h)] >= 10.0) return;
    ++kalteHeizminuten;
    if (kaelte.Wert != 0.0) ++gekuehlt;
  });
  EXPECT_TRUE(kuehlend->Fehler().empty());
  EXPECT_GT(kalteHeizminuten, 100000);
  EXPECT_EQ(gekuehlt, 0);
  EXPECT_GT(kaelte.Monat[6], 0.0);  // July
  EXPECT_GT(kaelte.Jahr, 0.0);
}
