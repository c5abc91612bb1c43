// A year of the default pool without streams on the shipped weather (PVGIS's
// typical year at 45° N, 8° E; season 15 May to 15 September with a 10-day
// lead, the water kept all year): a mean in-season temperature of about
// 24 °C, a passive solar gain of about 19,500 kWh in the season and 37,200
// kWh in the year (0.89 of the irradiance on the water), and in-season
// losses of about 13,800 kWh by evaporation, 3,300 by radiation, 1,500 by
// convection, 540 to the ground and 50 by fresh water. The bands leave room
// for the weather's interpolation, not for a wrong term: half the gain or
// twice the evaporation fall outside.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "foundation/kern/meldungen.h"
#include "plugins/poollib/schwimmbadphysik.h"
#include "plugins/poollib/schwimmbadtabellen.h"
#include "plugins/poollib/tests/beckenanlage.h"
#include "plugins/poollib/tests/gemessenesbecken.h"

namespace {

class SchwimmbadJahr : public ::testing::Test {
 protected:
  void SetUp() override { m_vorher = SetzeMeldungsAusgabe(&meldungen); }
  void TearDown() override { SetzeMeldungsAusgabe(m_vorher); }
  // Runs the year; neither the run nor the pool has anything to complain about.
  void rechneJahr() {
    ASSERT_TRUE(anlage.Bereit);
    anlage.rechneJahr();
    EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
    EXPECT_TRUE(anlage.Treiber->Becken->getFehlerliste().empty());
  }

  TAufzeichnendeMeldungen meldungen;
  TBeckenanlage anlage;

 private:
  TMeldungsAusgabe* m_vorher = nullptr;
};

TEST_F(SchwimmbadJahr, OutdoorPoolWarmsInTheSunAndKeepsItsBalance) {
  rechneJahr();
  const double strahlung = anlage.jahr("E-SB Strahlung") / 1000.0;  // [kWh]
  const double verluste = anlage.jahr("WV-SB") / 1000.0;
  const double inhalt = anlage.jahr("E-SB Inhalt") / 1000.0;
  EXPECT_GT(anlage.quotient("T-SB mittl."), 21.5);
  EXPECT_LT(anlage.quotient("T-SB mittl."), 24.5);
  EXPECT_GE(double{anlage.Parameter().anteilUeber20}, 0.7);
  EXPECT_GT(strahlung, 32000.0);
  EXPECT_LT(strahlung, 42000.0);
  EXPECT_GT(verluste, 32000.0);
  EXPECT_LT(verluste, 43000.0);
  EXPECT_NEAR(inhalt, strahlung - verluste, 0.03 * strahlung);
}

// The season's sums of one run [Wh], over the steps in the bathing season
// without its lead.
struct TSaison {
  double Verdunstung = 0, Verluste = 0, Solar = 0;
  double Gemessen = 0;      // the measured pool's evaporation on the same steps
  double Einstrahlung = 0;  // the global irradiance on the water surface
  double TAnfang = 0, TEnde = 0;  // the water at the start of the first and the last step [°C]
  double Waermekapazitaet = 0;     // of the water [Wh/K]

  void addiere(const TSaison& s, double faktor) {
    Verdunstung += faktor * s.Verdunstung, Verluste += faktor * s.Verluste, Solar += faktor * s.Solar;
    Gemessen += faktor * s.Gemessen, Einstrahlung += faktor * s.Einstrahlung;
  }
  // What the system's streams brought: the losses less the sun plus the
  // water's change of content.
  double Heizung() const { return Verluste - Solar + (TEnde - TAnfang) * Waermekapazitaet; }
};

// Runs the year and sums the season of the pool's steps.
TSaison saisonVon(TBeckenanlage& anlage) {
  TSaison summen, letzter;
  int32_t letzterZaehler = -1;
  const TWetterDaten& wetter = anlage.Treiber->Wetter;
  anlage.Treiber->NachSchritt = [&](const TSimZeit& zeit, const TSchwimmbad& becken) {
    if (zeit.Vorlauf != 0 || !inSaison(becken.Parameter, zeit.MinuteDesJahres, 0)) return;
    // A minute the year loop repeats replaces its first attempt.
    if (zeit.Zaehler == letzterZaehler) summen.addiere(letzter, -1.0);
    const TSchwimmbad::TSchrittwerte& s = becken.LetzterSchritt();
    const double h = zeit.Schritt / 60.0;  // [h]
    const double A = becken.Parameter.laenge * becken.Parameter.breite;
    const double global = (**wetter.Stundenwerte)[ReiheGlobal * StundenImJahr + zeit.MinuteDesJahres / 60];
    TSaison schritt;
    schritt.Verdunstung = -s.Verdunstung * h;
    schritt.Verluste = -(s.Verdunstung + s.Konvektion + s.Strahlung + s.Erdreich + s.Frischwasser) * h;
    schritt.Solar = s.Solar * h;
    schritt.Gemessen = A * GemesseneVerdunstung(s.TWasser, s.TLuft, s.Feuchte, s.Wind) * h;
    schritt.Einstrahlung = A * global * h;
    summen.addiere(schritt, 1.0);
    if (letzterZaehler < 0) summen.TAnfang = s.TWasser;
    summen.TEnde = s.TWasser;
    summen.Waermekapazitaet = A * becken.Parameter.tiefe * 1000.0 * 4180.0 / 3600.0;
    letzter = schritt;
    letzterZaehler = zeit.Zaehler;
  };
  anlage.rechneJahr();
  anlage.Treiber->NachSchritt = nullptr;
  return summen;
}

// The default pool without cover evaporates in its season what the
// measured pool would have on the same steps (its water, the weather's air
// and humidity, the wind over it), within 20 %, and absorbs the sun's share
// of its basin: a light-blue basin 2 m deep keeps 0.94 of the light that
// enters the water, and about 0.95 of the global irradiance enters.
TEST_F(SchwimmbadJahr, SeasonEvaporatesAsTheMeasuredPoolAndAbsorbsTheSun) {
  ASSERT_TRUE(anlage.Bereit);
  const TSaison s = saisonVon(anlage);
  EXPECT_NEAR(s.Verdunstung / s.Gemessen, 1.0, 0.2)
      << s.Verdunstung / 1000 << " kWh against " << s.Gemessen / 1000 << " kWh measured";
  EXPECT_GT(s.Solar / s.Einstrahlung, 0.85);
  EXPECT_LT(s.Solar / s.Einstrahlung, 0.92);
}

// The pool heated to 26 °C in its season, open and with each cover kind on
// the default schedule (19:00 to 07:00, 10 % of the surface left open): the
// cover keeps in most of the night's evaporation, about half of the open
// pool's, and a part of its other losses, and so saves most of the heating,
// as pool covers are credited with. The heating does not cool: the covered
// water keeps the day's sun and runs about 1.4 K warmer, and evaporates the
// more by day, so the season's evaporation falls by about a third.
TEST_F(SchwimmbadJahr, ACoverSavesTheNightsEvaporationAndMostOfTheHeating) {
  const auto beheizt = [](int32_t abdeckung) {
    TBeckenanlage anlage;
    SchwimmbadParameter& p = anlage.Parameter();
    p.abdeckungsart = abdeckung;
    p.mitNachheizung = 1;
    p.sollTemp = 26.0;
    anlage.Treiber->Stroeme = [](const TSimZeit&, SchwimmbadKopplung& k) {
      k.massenstromNachheizung = k.nachheizAnforderung ? 1.0 : 0.0;
      k.tZulaufNachheizung = 40.0;
    };
    return saisonVon(anlage);
  };
  const TSaison offen = beheizt(0);
  for (size_t art = 1; art < Abdeckungen.size(); ++art) {
    SCOPED_TRACE(Abdeckungen[art].Name);
    const TSaison mit = beheizt(static_cast<int32_t>(art));
    EXPECT_LT(mit.Verdunstung, 0.7 * offen.Verdunstung);
    EXPECT_LT(mit.Verluste, 0.8 * offen.Verluste);
    EXPECT_LT(mit.Heizung(), 0.5 * offen.Heizung());
  }
}

TEST_F(SchwimmbadJahr, IndoorPoolHasNoSunAndStaysBelowTheHall) {
  SchwimmbadParameter& p = anlage.Parameter();
  p.freibad = 0;
  p.tHalle = 25.0;
  p.phiHalle = 0.6;
  rechneJahr();
  EXPECT_EQ(anlage.jahr("E-SB Strahlung"), 0.0);
  EXPECT_LE(anlage.Treiber->TBeckenMax, 25.0);
  // Filled at about 9 °C, the water warms towards the hall's air (a net
  // gain: the "losses" come out negative); without sun and streams that is
  // all its content's change.
  const double verluste = anlage.jahr("WV-SB");
  EXPECT_LT(verluste, 0.0);
  EXPECT_NEAR(anlage.jahr("E-SB Inhalt"), -verluste, 1e-9 * std::fabs(verluste));
}

}  // namespace
