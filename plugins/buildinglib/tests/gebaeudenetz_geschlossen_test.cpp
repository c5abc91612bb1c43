// The building network built from a document and stepped as the room group
// steps it, against closed forms computed independently of the code by
// gebaeudenetz_geschlossen.py beside this file: steady state, the step
// response of a two-node room and the periodic response of a wall (EN ISO
// 13786). All cases are a room of 5 m × 4 m × 2.5 m of concrete (λ 2, ρ 2400,
// c 1000), combined inside coefficients 4 without long-wave exchange (each
// surface joined to the room air alone, so that the closed forms hold) and
// outside 8 W/(m² K), one-minute steps and no sun.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "plugins/buildinglib/knoten.h"
#include "plugins/buildinglib/tests/testnetz.h"

namespace {

constexpr int32_t ProTag = 24 * 60;  // steps

// The room with all six surfaces of `situation` and construction `id`, and
// the combined inside coefficients.
TXMLRaeume kasten(Testnetz& netz, int situation, const std::string& id) {
  netz.parameter.alphaHorizontalInside = netz.parameter.alphaVerticalInside = 4.0;
  netz.parameter.alphaRadiationInside = 0.0;
  return netz.gebaeude.Raum(5.0, 4.0, 2.5, situation, id);
}

}  // namespace

// All 85 m² against outside air through 200 mm: the chain's conductances in
// series must add up to U × A = 85 / (1/4 + 0.2/2 + 1/8) = 178.947 W/K, so that
// 1,000 W of gains and 0.5 air changes per hour (8.4086 W/K) hold the room at
// 1000 / 187.356 = 5.337432 °C at 0 °C outside. After ten days the start
// (slow mode 23 h) is down to some 5e-4 K, a tenth of the tolerance of
// 0.1 %, which also covers the document's single precision.
TEST(GebaeudenetzGeschlossen, SettlesWhereConductancesInSeriesPutTheRoom) {
  Testnetz netz;
  netz.gebaeude.Beton();
  netz.gebaeude.Konstruktion("Wand", "Beton", 1, 0.2);
  TXMLRaeume raum = kasten(netz, 2, "Wand");
  raum.FreierLuftwechsel().SetWert(0.5 / 3600.0);
  raum.FreierLuftwechsel().SetProfilID("999999");
  raum.InnereLast().SetWert(50.0);  // W/m² of 20 m²
  netz.Baue();

  for (int32_t k = 0; k < 10 * ProTag; ++k) netz.Schritt(0.0, 1.0);
  EXPECT_NEAR(netz.raeume.Room(0).airNode->GetTemperature(false), 5.337432, 5.337432 * 1e-3);
}

// The same room without gains and air change, every node at 20 °C and 0 °C
// outside from the first step: the air (50 m³ × 1210.844 = 60,542 J/K) and
// the walls (85 m² × 0.2 m × 2.4 MJ/(m³ K) = 40.8 MJ/K) are two nodes joined
// by 85 / (1/4 + 0.05) = 283.33 W/K, the walls lose through 85 / (1/8 +
// 0.05) = 485.71 W/K. The explicit recurrence of those two nodes gives the
// air after 1 h and 24 h to 1e-6 K (the document's single-precision
// thickness moves them by less than 3e-7 K); the continuous solution (time
// constants 213.4 s and 23.37 h) is within 0.05 K of it.
TEST(GebaeudenetzGeschlossen, StepResponseIsTheTwoNodeRecurrence) {
  Testnetz netz;
  netz.gebaeude.Beton();
  netz.gebaeude.Konstruktion("Wand", "Beton", 1, 0.2);
  TXMLRaeume raum = kasten(netz, 2, "Wand");
  raum.FreierLuftwechsel().SetWert(0.0);
  raum.FreierLuftwechsel().SetProfilID("999999");
  netz.Baue();
  const TNode& luft = *netz.raeume.Room(0).airNode;

  struct Zeitpunkt {
    int32_t schritte;
    double explizit;  // [°C]
    double stetig;    // [°C]
  };
  const Zeitpunkt zeitpunkte[] = {{60, 19.2106149, 19.2109082}, {ProTag, 7.1768586, 7.1794889}};
  int32_t gerechnet = 0;
  for (const Zeitpunkt& z : zeitpunkte) {
    SCOPED_TRACE(z.schritte);
    for (; gerechnet < z.schritte; ++gerechnet) netz.Schritt(0.0, 1.0);
    EXPECT_NEAR(luft.GetTemperature(false), z.explizit, 1e-6);
    EXPECT_NEAR(luft.GetTemperature(false), z.stetig, 0.05);
  }
}

// Wall 1 (12.5 m²) against outside air at 10 + 10 sin(2π t / 24 h), every
// other surface inside the building, the room air held at 20 °C after the
// build. Day ten's heat flow into the air, per m², projected on the day's
// sine and cosine: its mean, its amplitude per kelvin of outside amplitude
// and its lag behind the outside temperature.
//
// EN ISO 13786 (heat-transfer matrix of a homogeneous 200 mm layer for a
// 24 h period, surface resistances 1/4 and 1/8) gives |Y12| = 0.5860 W/(m² K)
// and a time shift of 6.788 h; the mean is U × (10 − 20) = −21.0526 W/m².
// Ten 20 mm nodes meet the standard within 1 % and 10 minutes; the lumped
// chains themselves, stepped explicitly, give the pinned figures (0.5852,
// 6.778 h for ten nodes; 0.5285, 5.039 h for one 200 mm node, which shows
// what the discretisation costs). Ten days: after four the mean is still
// 0.05 W/m² short.
TEST(GebaeudenetzGeschlossen, PeriodicResponseOfAWallMeetsTheStandard) {
  struct Fall {
    const char* name;
    int schichten;
    double lagenY, lagenVerzug;  // the lumped chain [W/(m² K)], [h]
    double normY, normVerzug;    // EN ISO 13786, tolerances 1 % and 10 min; 0: not met
  };
  const Fall faelle[] = {
      {"ten 20 mm nodes", 10, 0.5852, 6.778, 0.5860, 6.788},
      {"one 200 mm node", 1, 0.5285, 5.039, 0.0, 0.0},
  };
  const double omega = 2.0 * std::numbers::pi / 86400.0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Testnetz netz;
    netz.gebaeude.Beton();
    netz.gebaeude.Konstruktion("Innen", "Beton", 1, 0.2);
    netz.gebaeude.Konstruktion("Aussen", "Beton", f.schichten, 0.2 / f.schichten);
    TXMLRaeume raum = kasten(netz, 0, "Innen");
    raum.FreierLuftwechsel().SetWert(0.0);
    raum.FreierLuftwechsel().SetProfilID("999999");
    raum.Begrenzungsflaechen().Item(1).SetEinbausituation(2);
    raum.Begrenzungsflaechen().Item(1).SetKonstruktionsID("Aussen");
    netz.Baue();
    TNode& luft = *netz.raeume.Room(0).airNode;
    luft.MakeFixed();
    luft.SetTemperature(20.0);

    double mittel = 0.0, sinus = 0.0, kosinus = 0.0;
    for (int32_t k = 0; k < 10 * ProTag; ++k) {
      const double t = k * double(Testnetz::Schrittlaenge);
      netz.Schritt(10.0 + 10.0 * std::sin(omega * t), 1.0);
      if (k < 9 * ProTag) continue;
      // The flow into the air of this step, from its committed state [W/m²].
      const double q = -luft.GetBoundaryEnergy() / Testnetz::Schrittlaenge / 12.5;
      mittel += q / ProTag;
      sinus += 2.0 * q * std::sin(omega * t) / ProTag;
      kosinus += 2.0 * q * std::cos(omega * t) / ProTag;
    }
    const double y = std::hypot(sinus, kosinus) / 10.0;
    const double verzug = -std::atan2(kosinus, sinus) / omega / 3600.0;
    EXPECT_NEAR(mittel, -21.0526, 0.005);
    EXPECT_NEAR(y, f.lagenY, 0.0005);
    EXPECT_NEAR(verzug, f.lagenVerzug, 0.01);
    if (f.normY > 0.0) {
      EXPECT_NEAR(y, f.normY, 0.01 * f.normY);
      EXPECT_NEAR(verzug, f.normVerzug, 10.0 / 60.0);
    }
  }
}
