/*
 * Feeds plant records into EnEVSolaranlage and checks the figures it derives, then hands such a
 * system with a building to EnEVRandbedingungen and checks the boundary conditions that result.
 * Data runs one way: an EnEVAnlagenwerte is filled by hand, from a TMainInfo or from enevfaelle,
 * the system is built from it, and the conditions are built from system and building. Records hold
 * m³, W/K and radians, while the results are in litres, kWh a day and degrees. EnEVRandbedingungen
 * starts on standard values and shows the system's own figures only after setzeModus.
 */
#include "plugins/plantlib/enev/enevsolaranlage.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/anlagen/maininfo.h"
#include "plugins/plantlib/enev/enevgebaeude.h"
#include "plugins/plantlib/enev/enevrandbedingungen.h"
#include "plugins/plantlib/enev/tests/enevfaelle.h"

namespace {

TEST(EnEVSolaranlage, TakesTheAnnualSummary) {
  auto info = std::make_unique<TMainInfo>();
  info->PufferSpohne = true;
  info->WWSp2ohne = true;
  info->TrennungWW_hzg_nichtmgl = true;
  info->WWVerbraucher[0].Zirkulation = true;
  // Two stores of 0.4 m³ make 800 l; with no second store a third of that stands by, hence the 800
  // / 3 expected below.
  info->WWSpVolumen = 0.4;
  info->WWSpAnzahl = 2;
  info->WWSp2Waermeverlustrate = 1.5;
  info->HzgVLNT = 35.0;
  // A negative high-temperature demand leaves the low-temperature flow of 35 as the system's flow
  // temperature.
  info->HzgBedarfHT = -1.0;
  // Angles go in as radians and come out as degrees: 0.5 * 180 / pi = 28.65, and -0.25 gives
  // -14.32.
  info->Kollektorfelder[0].Aufstellwinkel = 0.5;
  info->Kollektorfelder[0].Azimut = -0.25;
  info->Kollektorfelder[0].Bezugsflaeche = 8.5;
  // A decoy: only the first field's 8.5 m² may reach the system, so summing the fields would show
  // up as 107.5.
  info->Kollektorfelder[1].Bezugsflaeche = 99.0;
  EnEVAnlagenwerte werte;
  werte.uebernimmJahresuebersicht(*info);
  const EnEVSolaranlage anlage(werte);
  EXPECT_TRUE(anlage.hatZirkulation());
  EXPECT_FALSE(anlage.trennungMoeglich());
  EXPECT_TRUE(werte.PufferSpohne && werte.WWSp2ohne && !werte.Heizungohne);
  EXPECT_EQ(werte.WWSpAnzahl, 2);
  EXPECT_DOUBLE_EQ(werte.WWSp2Waermeverlustrate, 1.5);
  EXPECT_DOUBLE_EQ(anlage.Bereitschaftsvolumen(), 800.0 / 3.0);
  EXPECT_DOUBLE_EQ(anlage.VorlaufTemperatur(), 35.0);  // no high-temperature circuit
  EXPECT_NEAR(anlage.Neigung(), 28.64788975654116, 1e-12);
  EXPECT_NEAR(anlage.Azimut(), -14.32394487827058, 1e-12);
  EXPECT_DOUBLE_EQ(anlage.Kollektorflaeche(), 8.5);
}

// Two hot-water stores of 0.3 m³ with 2 W/K lose 4.8 kWh a day at 50 K; a
// second store (or buffer) of 2 x 0.4 m³ with 1.5 W/K loses 3.6 kWh.
TEST(EnEVSolaranlage, StoreVolumesAndLossesAsTheNormSeesThem) {
  // The flags are the input, everything from hatPuffer on is expected: volumes in litres, losses
  // in kWh a day.
  struct Fall {
    const char* name;
    bool heizung, kombispeicher, pufferSpohne, wwSp2ohne;
    bool hatPuffer;
    double puffer, kombi, bereitschaft, solar, kombiVerlust, pufferVerlust, wwVerlust;
  };
  // The first store always holds 600 l and loses 4.8 kWh. With a second store all 600 l stand by;
  // alone it splits one third to two thirds, 200 and 400 l, and its loss likewise, 1.6 and 3.2. A
  // combi store splits one fifth to four fifths: 120 and 480 l, 0.96 and 3.84 kWh.
  const Fall faelle[] = {
      {"two hot-water stores", false, false, true, false, true, 800, 0, 600, 800, 0, 3.6, 4.8},
      {"one hot-water store", false, false, true, true, false, 0, 0, 200, 400, 0, 3.2, 1.6},
      {"hot water with buffer", false, false, false, true, true, 800, 0, 200, 400, 0, 3.2, 1.6},
      {"combi store", true, true, false, false, true, 800, 750, 120, 480, 4.8, 3.84, 0.96},
      {"heating: the buffer volume counts, not the flag", true, false, true, false, true, 800, 0, 600, 800, 0, 3.6,
       4.8},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    EnEVAnlagenwerte werte;
    werte.Heizung = fall.heizung;
    werte.Kombispeicher = fall.kombispeicher;
    // Set in every case, yet 750 l are expected only where the combi flag is on as well.
    werte.KombispeicherVolumen = 0.75;
    werte.PufferSpohne = fall.pufferSpohne;
    werte.WWSp2ohne = fall.wwSp2ohne;
    werte.WWSpVolumen = 0.3;
    werte.WWSpAnzahl = 2;
    werte.WWSpWaermeverlustrate = 2.0;
    // The count below stays at 2, so a missing second store is expressed by its zero volume
    // together with the flag.
    werte.WWSp2Volumen = fall.wwSp2ohne ? 0.0 : 0.4;
    werte.WWSp2Anzahl = 2;
    werte.WWSp2Waermeverlustrate = 1.5;
    // Also filled where the flag says there is no buffer: the single hot-water store must still
    // report 0 l, whereas the heating case must report 800 l.
    werte.PufferSpVolumen = 0.4;
    werte.PufferSpAnzahl = 2;
    const EnEVSolaranlage anlage(werte);
    EXPECT_EQ(anlage.getAnlagenart(), fall.heizung ? 2 : 1);
    EXPECT_EQ(anlage.hatPufferspeicher(), fall.hatPuffer);
    EXPECT_DOUBLE_EQ(anlage.Puffervolumen(), fall.puffer);
    EXPECT_DOUBLE_EQ(anlage.Kombispeichervolumen(), fall.kombi);
    EXPECT_DOUBLE_EQ(anlage.Bereitschaftsvolumen(), fall.bereitschaft);
    EXPECT_DOUBLE_EQ(anlage.Solarvolumen(), fall.solar);
    EXPECT_DOUBLE_EQ(anlage.KombispeicherVerlust(), fall.kombiVerlust);
    EXPECT_DOUBLE_EQ(anlage.PufferVerlust(), fall.pufferVerlust);
    EXPECT_DOUBLE_EQ(anlage.WWSpeicherVerlust(), fall.wwVerlust);
  }
}

TEST(EnEVSolaranlage, HotWaterSystemWithoutBufferButWithASecondStoreHasItAsBuffer) {
  EnEVAnlagenwerte werte = enevfaelle::Warmwasseranlage();
  // One store of 0.5 m³ gives the 500 l expected as buffer volume.
  werte.WWSp2Volumen = 0.5;
  werte.WWSp2Anzahl = 1;
  const EnEVSolaranlage anlage(werte);
  EXPECT_TRUE(anlage.hatPufferspeicher());
  EXPECT_DOUBLE_EQ(anlage.Puffervolumen(), 500.0);
}

TEST(EnEVRandbedingungen, PlanningValuesComeFromTheSystem) {
  EnEVAnlagenwerte werte = enevfaelle::Kombianlage();
  // In order: collector kind, conversion factor, k1, k2, IAM50 and heat capacity. Each differs
  // from the standard tube's value, so a mix-up of the two modes is noticed; the capacity of 12000
  // is read back as 12.0.
  werte.Kollektor = {2, 0.7, 1.2, 0.008, 0.95, 12000.0};
  const EnEVSolaranlage anlage(werte);
  const EnEVGebaeude gebaeude = EnEVGebaeude::CreateAusParameter(EnEVStandardparameter());
  EnEVRandbedingungen rb(anlage, gebaeude);
  EXPECT_EQ(rb.Randbedingungsmodus(), EnEVRandbedingungen::Standardwerte);
  // the standard evacuated tube
  EXPECT_EQ(rb.Konversionsfaktor, 0.71);
  EXPECT_EQ(rb.k1, 1.0);
  EXPECT_EQ(rb.k2, 0.009);
  EXPECT_EQ(rb.IAM50, 0.99);
  EXPECT_EQ(rb.Waermekapazitaet, 11.0);
  // The second factor is 200 to the power 0.8, 200 m² being the default building's area, which
  // gives about 4.57 m².
  EXPECT_DOUBLE_EQ(rb.Kollektorflaeche, 0.066 * 69.314484315514646);
  // Overwrites the public fields of the same object, so the table below, which copies them, has to
  // be built after this call.
  rb.setzeModus(EnEVRandbedingungen::Planungswerte);
  const double erwartet[][2] = {{rb.Konversionsfaktor, 0.7},
                                {rb.k1, 1.2},
                                {rb.k2, 0.008},
                                {rb.IAM50, 0.95},
                                {rb.Waermekapazitaet, 12.0},
                                {rb.Kollektorflaeche, 6.0},
                                {rb.Neigung, 45.0},
                                {rb.Azimut, 45.0},
                                {rb.VorlaufTemperatur, 60.0},
                                {rb.RuecklaufTemperatur, 40.0},
                                {rb.Kombispeichervolumen, 0.0},
                                {rb.Puffervolumen, 800.0},
                                {rb.Bereitschaftsvolumen, 300},
                                {rb.Solarvolumen, 0.0},
                                {rb.WWSpeicherVerlust, 1.92},
                                {rb.Bezugsvolumen, 420.0},
                                {rb.Kaltwassertemperatur, 10},
                                {rb.Warmwassertemperatur, 50},
                                {rb.WWNutzwaermebedarf, 12.0}};
  for (const auto& [ist, soll] : erwartet) EXPECT_NEAR(ist, soll, 1e-12);
  EXPECT_EQ(rb.Kollektorart, 2);
  // Without a buffer store the planning values take one of 1000 l.
  werte.PufferSpVolumen = 0.0;
  // The system is built anew from the changed record, and the 1000 l are checked in planning mode,
  // where a volume of 0 would otherwise be expected.
  const EnEVSolaranlage ohnePuffer(werte);
  EnEVRandbedingungen rb2(ohnePuffer, gebaeude);
  rb2.setzeModus(EnEVRandbedingungen::Planungswerte);
  EXPECT_DOUBLE_EQ(rb2.Puffervolumen, 1000.0);
}

TEST(EnEVRandbedingungen, OtherHouseTypesHaveNoHotWaterDemand) {
  EnEVParameterblock block = EnEVStandardparameter();
  const EnEVSolaranlage anlage(enevfaelle::Warmwasseranlage());
  // Kinds 1 and 2 have a demand of 12 and 16; 3 and 0 stand for the kinds without one.
  for (const auto& [haustyp, bedarf] : {std::pair{1, 12.0}, {2, 16.0}, {3, 0.0}, {0, 0.0}}) {
    // The kind has to be in the block before the building is created from it.
    block.Haustyp = static_cast<uint8_t>(haustyp);
    const EnEVGebaeude gebaeude = EnEVGebaeude::CreateAusParameter(block);
    const EnEVRandbedingungen rb(anlage, gebaeude);
    EXPECT_EQ(rb.WWNutzwaermebedarf, bedarf) << haustyp;
    // Without demand the standard standby volume drops to 0 too, although the system does have a
    // store.
    if (bedarf == 0.0) {
      EXPECT_EQ(rb.Bereitschaftsvolumen, 0.0);
    }
  }
}

}  // namespace
