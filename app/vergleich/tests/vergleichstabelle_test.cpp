// The comparison table over crafted summaries: which rows show, what the
// cells say for the services a variant has or lacks, and the table text.
#include "app/vergleich/vergleichstabelle.h"

#include <gtest/gtest.h>

#include "app/vergleich/tests/vergleichsfaelle.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/tests/brennstoffumgebung.h"

namespace {

class VergleichstabelleTest : public BrennstoffUmgebung {
 protected:
  TVergleichsTabelle fuelle(const std::vector<const TMainInfo*>& infos) {
    TVergleichsTabelle t;
    liste = Vergleichsliste(infos);
    EXPECT_TRUE(t.FuelleTabelle(liste));
    return t;
  }
  TVergleichsliste liste;
};

TEST_F(VergleichstabelleTest, HotWaterBesideAVariantWithoutShowsItsRowsWithDashes) {
  auto a = Warmwasseranlage("Mit WW");
  auto b = Warmwasseranlage("Ohne WW");
  b->WWVerbraucher[0] = {};
  b->WWohne = true;
  const TVergleichsTabelle t = fuelle({a.get(), b.get()});
  ASSERT_EQ(t.Spaltenzahl(), 3);
  for (int z = 5; z <= 8; ++z) EXPECT_FALSE(t.Versteckt(z)) << z;
  EXPECT_EQ(t.Zelle(0, 5), "VORGABEN TRINKWARMWASSER");
  EXPECT_EQ(t.Zelle(1, 5), "");
  EXPECT_EQ(t.Zelle(2, 5), "");
  EXPECT_EQ(t.Zelle(1, 6), WertMitEinheit("Liter", -1, 0.2));
  EXPECT_EQ(t.Zelle(1, 7), WertMitEinheit("T", -1, 50));
  EXPECT_EQ(t.Zelle(1, 8), "Einfamilienhaus");
  for (int z = 6; z <= 8; ++z) EXPECT_EQ(t.Zelle(2, z), "-") << z;
  // Neither has heating or a pool: their rows are hidden, headings too.
  for (int z = 9; z <= 16; ++z) EXPECT_TRUE(t.Versteckt(z)) << z;
  // Without hot water nothing is delivered to it nor covered.
  EXPECT_EQ(t.Zelle(2, 50), "-");
  EXPECT_EQ(t.Zelle(2, 56), "-");
  EXPECT_EQ(t.Zelle(2, 59), "-");  // none of hot water, heating and pool fraction
  EXPECT_EQ(t.Zelle(1, 59), "45.0 %");
}

TEST_F(VergleichstabelleTest, TheSiteIsTheWeathersOrElseItsDataSetsLocation) {
  auto benannt = Warmwasseranlage("Benannt");
  benannt->Standort = "Würzburg";
  benannt->Wetterort = "Norditalien 45.000N 8.000E";
  auto unbenannt = Warmwasseranlage("Unbenannt");
  unbenannt->Standort = " ";
  unbenannt->Wetterort = "Norditalien 45.000N 8.000E";
  const TVergleichsTabelle t = fuelle({benannt.get(), unbenannt.get()});
  EXPECT_EQ(t.Zelle(0, 3), "Standort");
  EXPECT_EQ(t.Zelle(1, 3), "Würzburg");
  EXPECT_EQ(t.Zelle(2, 3), "Norditalien 45.000N 8.000E");
}

TEST_F(VergleichstabelleTest, ANetworkVariantShowsItsAnnualConsumptionAndNoProfileOrDesignTemperatures) {
  auto standard = Warmwasseranlage("Standard");
  standard->Heizungohne = false;
  standard->HzgBedarfHT = 5000;
  standard->HzgBedarfNT = -1;
  standard->HzgVLHT = 70;
  standard->HzgRLHT = 50;
  standard->HzgNormaussentemp = -12;
  auto netz = Warmwasseranlage("Netz");
  netz->Anlagentyp = "NW 1";
  netz->Heizungohne = false;
  netz->WWVerbraucher[0].Betriebstage = 300;
  const TVergleichsTabelle t = fuelle({standard.get(), netz.get()});
  EXPECT_EQ(t.Zelle(2, 7), "Jahresverbrauch " + WertMitEinheit("Liter", -1, 0.2 * 300));
  for (int z : {8, 11, 12}) EXPECT_EQ(t.Zelle(2, z), "-") << z;
  EXPECT_EQ(t.Zelle(1, 8), "Einfamilienhaus");
  EXPECT_EQ(t.Zelle(1, 11), WertMitEinheit("T", -1, -12));
  std::string wert, einheit;
  WertUndEinheit("T", wert, einheit, 0, 70);
  EXPECT_EQ(t.Zelle(1, 12).substr(0, wert.size() + 1), wert + "/");
  EXPECT_NE(t.Zelle(1, 12).find(" [" + EinheitVonGroesse("T") + "] / [" + EinheitVonGroesse("T") + "]"),
            std::string::npos);
  // Two heating circuits: both pairs, two blanks apart.
  standard->HzgBedarfNT = 3000;
  standard->HzgVLNT = 35;
  standard->HzgRLNT = 28;
  const TVergleichsTabelle zwei = fuelle({standard.get()});
  EXPECT_NE(zwei.Zelle(1, 12).find("  "), std::string::npos);
}

TEST_F(VergleichstabelleTest, SolarFractionsShowTwoDashesForNoneAndThePoolOnlyWithItsFlag) {
  auto hzg = Warmwasseranlage("Heizung");
  hzg->Heizungohne = false;
  hzg->DeckungHzg = 0;
  auto bad = Warmwasseranlage("Freibad");
  bad->SBTyp = 1;
  bad->Beckenflaeche = 40;
  bad->Nachheizungohne = false;
  bad->DeckungSB = 0.6;
  TVergleichsTabelle t = fuelle({hzg.get(), bad.get()});
  EXPECT_EQ(t.Zelle(1, 57), "--");
  EXPECT_EQ(t.Zelle(1, 56), "45.0 %");
  EXPECT_EQ(t.Zelle(2, 14), "Freibad");
  EXPECT_EQ(t.Zelle(2, 16), "ja");
  EXPECT_EQ(t.Zelle(2, 15), WertMitEinheit("F", -1, 40));
  EXPECT_EQ(t.Zelle(2, 58), "-");
  EXPECT_TRUE(t.Versteckt(58));
  bad->mitDeckungSB = true;
  bad->SBTyp = 2;
  t = fuelle({hzg.get(), bad.get()});
  EXPECT_EQ(t.Zelle(2, 58), "60.0 %");
  EXPECT_EQ(t.Zelle(2, 14), "Hallenbad");
  // Hot water and the pool's fraction: the whole is the summary's own.
  EXPECT_EQ(t.Zelle(2, 59), "45.0 %");
  bad->Nachheizungohne = true;
  t = fuelle({bad.get()});
  EXPECT_EQ(t.Zelle(1, 16), "nein");
  EXPECT_EQ(t.Zelle(1, 58), "-");
}

TEST_F(VergleichstabelleTest, StoresFillTheirBlocksInOrderWithTheCountOfTanks) {
  auto a = Warmwasseranlage("Zwei Tanks");
  a->WWSpTyp = "2x Bivalent 300";
  a->WWSpHeizstab = true;
  a->HeizstabLeistung = 3000;
  a->PufferSpohne = false;
  a->PufferSpbez = "Pufferspeicher";
  a->PufferSpTyp = "Max 800";
  a->PufferSpVolumen = 0.8;
  const TVergleichsTabelle t = fuelle({a.get()});
  EXPECT_EQ(t.Zelle(1, 29), "Warmwasserspeicher incl. Heizstab (" + WertMitEinheit("Pth", -1, 3000) + ")");
  EXPECT_EQ(t.Zelle(1, 31), "2x Bivalent 300");
  EXPECT_EQ(t.Zelle(1, 32), "2 x " + WertMitEinheit("Liter", -1, 0.3));
  // The buffer is the second store present; "Max" names no count.
  EXPECT_EQ(t.Zelle(1, 33), "Pufferspeicher");
  EXPECT_EQ(t.Zelle(1, 36), WertMitEinheit("Liter", -1, 0.8));
  EXPECT_EQ(t.Zelle(0, 33), "SPEICHER 2");
  for (int z = 37; z <= 40; ++z) EXPECT_TRUE(t.Versteckt(z)) << z;
}

TEST_F(VergleichstabelleTest, CollectorsOfASecondFieldFollowASlash) {
  auto a = Warmwasseranlage("Ost-West");
  a->hatZwei_Kolls_OW = true;
  a->Kollektorfelder[1] = Kollektorfeld(4, "Andere", "Roehre", 0.5, 1.0, 8);
  auto b = Warmwasseranlage("Ein Feld");
  const TVergleichsTabelle t = fuelle({a.get(), b.get()});
  EXPECT_EQ(t.Zelle(1, 18), "Standard / Andere");
  EXPECT_EQ(t.Zelle(1, 20), "6.0 / 4.0");
  EXPECT_EQ(t.Zelle(2, 20), "6.0");
  EXPECT_EQ(t.Zelle(2, 22), WertMitEinheit("Gr", 1, 45));
}

TEST_F(VergleichstabelleTest, ProcessHeatShowsItsElectricityAndTheWholeFractionWhenThereIsOne) {
  auto a = Warmwasseranlage("Prozess");
  a->Anlagentyp = "A13";
  a->Stromverbrauch = 7.2e9;
  a->Stromprofil = "Werktag";
  a->WWohne = true;
  a->DeckungGes = 0;
  TVergleichsTabelle t = fuelle({a.get()});
  EXPECT_EQ(t.Zelle(1, 6), WertMitEinheit("Eel", -1, 7.2e9));
  EXPECT_EQ(t.Zelle(1, 8), "Werktag");
  EXPECT_EQ(t.Zelle(1, 59), "--");
  a->DeckungGes = 0.25;
  t = fuelle({a.get()});
  EXPECT_EQ(t.Zelle(1, 59), "25.0 %");
}

TEST_F(VergleichstabelleTest, AVariantWithoutSummaryEndsTheFillingAndNothingIsHidden) {
  auto a = Warmwasseranlage("A");
  TVergleichsTabelle t;
  const TVergleichsliste l = {{"Bild1.bmp", a.get()}, {"Bild2.bmp", nullptr}, {"Bild3.bmp", a.get()}};
  EXPECT_FALSE(t.FuelleTabelle(l));
  EXPECT_EQ(t.Zelle(1, 0), "A");
  EXPECT_EQ(t.Zelle(3, 0), "-");
  for (int z = 0; z < TVergleichsTabelle::Zeilenzahl; ++z) EXPECT_FALSE(t.Versteckt(z)) << z;
  EXPECT_EQ(t.Zelle(1, 9), "-");  // a heading keeps its dashes
}

TEST_F(VergleichstabelleTest, TheTableTextQuotesCellsAndFollowsTheColumnOrder) {
  auto a = Warmwasseranlage("Haus \"Nord\"");
  auto b = Warmwasseranlage("Sued");
  const TVergleichsTabelle t = fuelle({a.get(), b.get()});
  const std::string text = t.TabellenText({0, 2, 1});
  const std::string ersteZeile = text.substr(0, text.find("\r\n"));
  EXPECT_EQ(ersteZeile, "Variantenbezeichnung\tSued\t\"Haus \"\"Nord\"\"\"");
  EXPECT_EQ(ZerlegeTabellenzeile(ersteZeile),
            (std::vector<std::string>{"Variantenbezeichnung", "Sued", "Haus \"Nord\""}));
  // One line per shown row.
  int gezeigt = 0;
  for (int z = 0; z < TVergleichsTabelle::Zeilenzahl; ++z) gezeigt += t.Versteckt(z) ? 0 : 1;
  size_t zeilen = 0;
  for (size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++zeilen;
  EXPECT_EQ(zeilen, static_cast<size_t>(gezeigt));
}

}  // namespace
