// A year of the air-collector circuit with its collector row on the bundled
// weather (45° N, 8° E) in one-minute steps, driven as an air system drives
// it: fresh air from outdoors, the room and the fan's reference at 20 °C,
// the building asking for heat throughout, the defaults (two collectors of
// 1.809 m² in the row, 300 m³/h, 45° south).
//
// A hand estimate (an hourly quasi-steady model of the same collector on
// this weather, without ducts, leakage or thermal mass) gives 3,670 kWh of
// heat and 2,480 fan hours a year. The year here gives more, some
// 4,500 kWh in 2,930 hours: the mass stores what standing air gains, so the
// fan starts (some 2,400 times a year) and delivers that heat also on
// winter days, when the quasi-steady outlet never reaches the switch-on
// difference (Nov to Feb bring about 1,070 kWh). The heat is held between
// 2,500 kWh and what the collectors' optics let through, η0 times the
// irradiation on their reference area; the fan hours between 1,800 and
// 3,000.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "foundation/komponenten/komponentenfabrik.h"
#include "plugins/airlib/testkit/luftkreisjahr.h"
#include "plugins/airlib/tests/luftumgebung.h"
#include "plugins/collectorlib/flachkollektor.h"
#include "plugins/collectorlib/kollkreis.h"

namespace {

// The circuit's places, and a liquid collector loop with its flat-plate
// collector to compare the irradiance with.
TAbstractKomp* Jahresfabrik(const std::string& gruppe, const std::string& klasse) {
  TAbstractKomp* neu = Luftkreisfabrik(gruppe, klasse);
  if (neu != nullptr) return neu;
  if (klasse == "TFlachKollektor")
    neu = new TFlachKollektor;
  else if (klasse == "TKollektorkreis")
    neu = new TKollkreis;
  if (neu) ++Pfade().Urkompindex;
  return neu;
}

class LuftkreisjahrTest : public LuftUmgebung {
 protected:
  void SetUp() override {
    LuftUmgebung::SetUp();
    m_fabrik = SetzeKomponentenFabrik(Jahresfabrik);
    eigner = std::make_unique<TLuftkreisjahr>(QUEL_PROGRAMM_DIR "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv");
    ASSERT_TRUE(eigner->Bereit());
  }
  void TearDown() override {
    eigner.reset();
    SetzeKomponentenFabrik(m_fabrik);
    LuftUmgebung::TearDown();
  }

  std::unique_ptr<TLuftkreisjahr> eigner;

 private:
  TKomponentenFabrik m_fabrik = nullptr;
};

TEST_F(LuftkreisjahrTest, AYearClosesItsBalancesWithinTheHandEstimate) {
  QuelarAirCircuit* kreis = &eigner->Kreis();
  const size_t n = static_cast<size_t>(kreis->Kollektor()->Parameter().Kollektoranzahl);
  const TLuftkreisjahressummen j = eigner->RechneJahr();
  EXPECT_TRUE(kreis->getFehlerliste().empty());
  EXPECT_TRUE(kreis->Kollektor()->getFehlerliste().empty());

  // The irradiance on the reference area goes into the losses, the stored
  // heat and the air, to within the bisection's 0.5 W per collector in
  // every step and 0.1 % over the year.
  EXPECT_LE(j.GroessterRest, 0.5 * n + 1e-9);
  EXPECT_LT(std::abs(j.Rest), 1e-3 * j.Einstrahlung);
  // What the air takes in the collectors leaves the circuit but for the
  // ducts' losses.
  EXPECT_LT(std::abs(j.Luft - j.Kanaele - j.Kreiswaerme), 0.01 * j.Luft);
  EXPECT_GT(j.Kreiswaerme, 2500e3);
  EXPECT_LT(j.Kreiswaerme, kreis->Kollektor()->Parameter().eta0 * j.Einstrahlung);
  EXPECT_GT(j.Laufminuten / 60, 1800);
  EXPECT_LT(j.Laufminuten / 60, 3000);
  // The plane's irradiation of the year [Wh/m²] is the liquid collector
  // loop's at the same tilt and azimuth.
  TKollkreis* fluessig = static_cast<TKollkreis*>(Jahresfabrik("", "TKollektorkreis"));
  fluessig->init(true, "Kollektorkreis", nullptr, nullptr, 0, 0);
  TKollkreisEinstellung lage;
  lage.Standort = &eigner->Wetter();
  lage.MitAusrichtung = 1;
  lage.Anzahl = 1;
  lage.Azimut = kreis->Parameter().Azimut;
  lage.Neigung = kreis->Parameter().Neigung;
  fluessig->setparams(&lage);
  bool bereit = true;
  fluessig->vorausrechne(nullptr, bereit, nullptr);
  const double ebene = fluessig->Tabelle().SummeGGeneigt;
  TAbstractKomp* frei = fluessig;
  GibKomponenteFrei(frei);
  EXPECT_GT(ebene, 1500e3);
  EXPECT_NEAR(kreis->Parameter().SummeGEbene, ebene, 0.03 * ebene);
  EXPECT_NEAR(j.Einstrahlung, kreis->Parameter().SummeGEbeneVerschattet * 2 * 1.809, 1e-6 * j.Einstrahlung);
}

}  // namespace
