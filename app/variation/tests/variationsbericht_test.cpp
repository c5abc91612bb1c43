// The variation report's data file for the table of a depth-0 variation.
#include "app/variation/variationsbericht.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/berichte/tests/merkendeanzeige.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/tests/benutzerumgebung.h"

namespace {

class VariationsberichtTest : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    Pfade().Temppfad = pfad("temp") + "/";
    std::filesystem::create_directories(Pfade().Temppfad);
    Pfade().BinBilderpfad = "/programm/bin/Images/";
    projekt.Name = "Schule Nord";
    projekt.Ordner = pfad("projekte/Schule Nord");
    SetzeBerichtanzeige(&anzeige);
  }
  void TearDown() override {
    SetzeBerichtanzeige(nullptr);
    Pfade().Temppfad.clear();
    BenutzerUmgebung::TearDown();
  }
  Projekt projekt;
  TMerkendeAnzeige anzeige;
};

TEST_F(VariationsberichtTest, ADepthZeroTableGivesFiveFieldsAndABlankSixth) {
  schreibe(Pfade().Temppfad + "senkeyGraf.png", "png");
  TVariationsPBObj bericht(projekt);
  bericht.SetGrafikdatei(Pfade().Temppfad + "senkeyGraf.png");
  bericht.SetTabelle({"\tAnzahl\tNutzungsgrad [%]\tDeckung [%]\tEnergiezufuhr [kWh]",
                      "1\t4.00\t35.10\t41.20\t2101.50", "2\t6.00\t31.00\t52.80\t1650.25",
                      "3\t\"8.00\"\t27.40\t60.10\t1300.00"});
  bericht.SetVariantenname("Anlage 1");
  ASSERT_TRUE(bericht.ZeigeBericht());
  EXPECT_EQ(anzeige.Layout, pfad("programm") + "/Reports/Variationsbericht.lst");
  EXPECT_FALSE(std::filesystem::exists(Pfade().Temppfad + "Variation.xml"));  // deleted after showing
  const std::string xml = ErsetzeAlle(anzeige.Xml, Pfade().Temppfad, "$TEMP/");
  EXPECT_NE(xml.find("Name5=\"Wert6\" Wert5=\" \" Typ5=\"LL_TEXT\" />"), std::string::npos);
  EXPECT_EQ(xml, lies(std::string(QUEL_VARIATION_TESTDATEN) + "/Variation.xml"));
}

}  // namespace
