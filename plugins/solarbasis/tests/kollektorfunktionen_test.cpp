// The collector utility functions.
#include "plugins/solarbasis/kollektorfunktionen.h"

#include <gtest/gtest.h>

#include "foundation/kern/fehler.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

// Checks the helpers by feeding them fixed inputs and comparing the results with worked values,
// often as tables of cases whose failing entry is named by a trace. The numeric helpers are tested
// at the edges of their ranges, the text helpers with empty and overlong input. The plain tests
// build their own data, while those for the pipe diameter and the units rest on fixtures from
// einheitenordner.h.
TEST(Kollektorfunktionen, HourIsSplitIntoTenStepsAlongThePolygonOfTheHours) {
  TStundenreihe werte{};
  werte[0] = 10;
  werte[1] = 20;
  werte[StundenImJahr - 2] = 40;
  werte[StundenImJahr - 1] = 30;
  // An hour's value sits at its middle, step 5, and the steps run straight towards the
  // neighbouring middles. Hour 1 starts halfway between 10 and 20 at 15, reaches 20 at step 5 and
  // then falls by 2 per step towards the 0 of hour 2.
  struct Fall {
    uint16_t stunde;
    std::array<double, 10> schritte;
  } const faelle[] = {
      {0, {10, 10, 10, 10, 10, 10, 11, 12, 13, 14}},  // the year's first hour has no predecessor
      {1, {15, 16, 17, 18, 19, 20, 18, 16, 14, 12}},
      {StundenImJahr - 1, {35, 34, 33, 32, 31, 30, 30, 30, 30, 30}},  // nor the last a successor
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.stunde);
    std::array<double, 10> ausgabe{};
    InterpoliereStunde(werte, f.stunde, ausgabe);
    for (size_t i = 0; i < 10; ++i) EXPECT_NEAR(ausgabe[i], f.schritte[i], 1e-12) << i;
  }
  std::array<double, 10> ausgabe{};
  // Hours count from 0, so StundenImJahr is the first index past the end.
  EXPECT_THROW(InterpoliereStunde(werte, StundenImJahr, ausgabe), std::out_of_range);
}

TEST(Kollektorfunktionen, PipeAndInsulationGoUpToTheNextSize) {
  // One input goes to both functions, but their steps differ: 0.0301 gives a 0.032 pipe and 0.030
  // insulation, and 0.12 gives 0.125 and 0.100. Above 0.150 both return the input unchanged.
  struct Fall {
    double wert, rohr, daemmung;  // [m]
  } const faelle[] = {
      {0.0112, 0.015, 0.020}, {0.015, 0.015, 0.020}, {0.0156, 0.018, 0.020}, {0.0301, 0.032, 0.030},
      {0.066, 0.080, 0.080},  {0.081, 0.100, 0.100}, {0.12, 0.125, 0.100},  {0.150, 0.150, 0.100},
      {0.151, 0.151, 0.151},  {0.2, 0.2, 0.2},       {0.0, 0.010, 0.020},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wert);
    EXPECT_DOUBLE_EQ(RundeRohrdurchmesser(f.wert), f.rohr);
    EXPECT_DOUBLE_EQ(RundeDaemmstaerke(f.wert), f.daemmung);
  }
}

class RohrdurchmesserTest : public TestMitOrdner {};

TEST_F(RohrdurchmesserTest, DiameterForFlowAndVelocity) {
  // √(4 × 0.05/1000 / (π × 0.5)) = 11.28 mm.
  EXPECT_DOUBLE_EQ(Rohrdurchmesser(0.05, 0.5), 0.011);
  // A valid call must stay silent, or the count of two below would include its messages.
  EXPECT_TRUE(meldungen.Meldungen.empty());
  // Without velocity 0.1 m/s, without flow 1: √(4 × 0.001 / (π × 0.1)) = 112.8 mm.
  EXPECT_DOUBLE_EQ(Rohrdurchmesser(0.0, -1.0), 0.113);
  // Each bad argument reports separately, velocity first; the size is asserted because the lines
  // below index the list.
  ASSERT_EQ(meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Rohrdurchmesserberechnung: FlieSZgeschwindigkeit <= 0");
  EXPECT_EQ(meldungen.Meldungen[1].Text, "Rohrdurchmesserberechnung: Volumenstrom <= 0");
  EXPECT_EQ(meldungen.Meldungen[1].Art, mtInformation);
}

TEST(Kollektorfunktionen, OptionsAreAppendedWithSemicolons) {
  TKomponentenKennung k{};
  FuegeOptionHinzu(k, "WW=1");
  EXPECT_EQ(k.Optionen.str(), "WW=1");
  // An empty option adds no separator, so a single semicolon precedes the FA= entry.
  FuegeOptionHinzu(k, "");
  SetzeFirmaOption(k, "X");
  EXPECT_EQ(k.Optionen.str(), "WW=1;FA=X");
  // 9 characters, a semicolon and 300 more make 310; the text is cut at 255 rather than rejected.
  FuegeOptionHinzu(k, std::string(300, 'a'));
  EXPECT_EQ(k.Optionen.laenge(), 255u);
  LoescheOptionstext(k);
  EXPECT_EQ(k.Optionen.str(), "");
}

TEST(Kollektorfunktionen, TextHelpers) {
  EXPECT_TRUE(BeginntMit("Kollektorkreis", "Kollektor"));
  EXPECT_FALSE(BeginntMit("Kollektorkreis", "kollektor"));
  EXPECT_FALSE(BeginntMit("Koll", "Kollektor"));
  EXPECT_TRUE(BeginntMit("Koll", ""));
  EXPECT_EQ(MitSchraegstrich("mQUU"), "/mQUU");
}

TEST(Kollektorfunktionen, ResultNamesTakeTheComponentsDetail) {
  TUrKomp komponente;
  fuegeErgebnisHinzu(komponente.getErgrecListe(), 1, ErgrecAusgeben, "Pumpe", "P", 0);
  ErgrecNamenMitDetail(komponente);  // no detail key: unchanged
  EXPECT_EQ(komponente.getErgrecListe()[0]->Langname.str(), "Pumpe");

  komponente.setDetailschluessel("Kollektorkreis");
  komponente.setDetailindex(2);
  ErgrecNamenMitDetail(komponente);
  const Ergrec& e = *komponente.getErgrecListe()[0];
  // The names are compared after translation, so the stored composite form is not pinned here.
  EXPECT_EQ(UebersetzeZusammengesetzt(e.Langname.str()), "Pumpe (Kollektorkreis 2)");
  EXPECT_EQ(UebersetzeZusammengesetzt(e.Kurzname.str()), "P (Kollektorkreis 2)");
}

class EinheitenfunktionenTest : public TestMitEinheiten {};

TEST_F(EinheitenfunktionenTest, PartsOfAValueInTheUsersUnits) {
  // The default table shows volume flows in l/h, energies in kWh (3.6e6 J).
  EXPECT_EQ(EinheitTextFuerWert("Vpunkt", 120.0), "l/h");
  EXPECT_EQ(EinheitTextFuerWert("", 120.0), "");
  EXPECT_EQ(WertOhneEinheit("DT", -1, 5.0), "5");
  EXPECT_EQ(WertOhneEinheit("DT", 2, 1234.5), "1,234.50");
  // The -1 marks untouched outputs: an empty quantity must leave both alone, while PP overwrites
  // both, the offset with 0.
  double faktor = -1, offset = -1;
  UmrechnungVonGroesse("", faktor, offset);
  EXPECT_EQ(faktor, -1);
  UmrechnungVonGroesse("PP", faktor, offset);
  EXPECT_DOUBLE_EQ(faktor, 0.01);
  EXPECT_DOUBLE_EQ(offset, 0.0);
}

}  // namespace
