#include "plugins/basis/variationsparameter.h"

#include <numbers>

#include <gtest/gtest.h>

#include "foundation/tests/testordner.h"

namespace {

class VariationsparameterTest : public TestMitOrdner {};

TEST_F(VariationsparameterTest, FactorsAreNumbersPiAndQuotients) {
  struct Fall {
    const char* spalte;
    double faktor;
  };
  for (const Fall& f : {Fall{"1/PI", 1.0 / std::numbers::pi}, Fall{"PI/2", std::numbers::pi / 2}, Fall{"3", 3.0},
                        Fall{"", 1.0}, Fall{"0,5", 0.5}, Fall{"pi/pi", 1.0}, Fall{"abc", 0.0}}) {
    EXPECT_DOUBLE_EQ(VariationsFaktor(f.spalte), f.faktor) << f.spalte;
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_DOUBLE_EQ(VariationsFaktor("4/0"), 1.0);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "UEberpruEfen Sie die Datei ParamVar.txt!");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
}

TEST_F(VariationsparameterTest, ALineFillsTheDescriptorColumnByColumn) {
  TVariationsparameter p;
  ASSERT_TRUE(ParseVariationsparameter(
      "12\tDLG=TWWspbivDlg\tKOMP=TWWspbiv\tLABEL=Speicher\tTITEL=Volumen=Inhalt\tNAME=NE_Volumen\tMIN=0.1\tMAX=10\t"
      "TAG=4\tRel_D_P=16\tX\tfrei\t\t1/PI\t2",
      p, '\t'));
  EXPECT_EQ(p.Nummer, 12);
  EXPECT_EQ(p.Dialog, "TWWspbivDlg");
  EXPECT_EQ(p.Komponente, "TWWspbiv");
  EXPECT_EQ(p.Seite, "Speicher");
  EXPECT_EQ(p.Titel, "Volumen");  // up to a second "="
  EXPECT_EQ(p.Name, "NE_Volumen");
  EXPECT_EQ(p.Minimum, "0.1");
  EXPECT_EQ(p.Maximum, "10");
  EXPECT_EQ(p.Tag, "TAG=4");
  EXPECT_EQ(p.Position, "16");
  EXPECT_TRUE(p.Variabel);
  EXPECT_EQ(p.Spalte12, "frei");
  EXPECT_EQ(p.Spalte13, "");
  EXPECT_DOUBLE_EQ(p.Faktor1, 1.0 / std::numbers::pi);
  EXPECT_DOUBLE_EQ(p.Faktor2, 2.0);

  for (const char* spalte11 : {"x", "ja", "", "xx"}) {
    ASSERT_TRUE(ParseVariationsparameter(std::string("1\t\t\t\t\t\t\t\t\t\t") + spalte11, p, '\t'));
    EXPECT_EQ(p.Variabel, std::string(spalte11) == "x") << spalte11;
  }
  // Texts hold 255 characters at most.
  ASSERT_TRUE(ParseVariationsparameter("1\tDLG=" + std::string(300, 'a'), p, '\t'));
  EXPECT_EQ(p.Dialog.size(), 255u);
}

TEST_F(VariationsparameterTest, TheFirstLineOfTheNameCounts) {
  const std::string datei = schreibe("ParamVarDatei.sol",
                                     "1\tDLG=A\tKOMP=K\tLABEL=P\tTITEL=T\tNAME=NE_Volumen\t\t\t\t\tx\r\n"
                                     "2\tDLG=B\tKOMP=K\tLABEL=P\tTITEL=T\tNAME=NE_Volumen\t\t\t\t\t\n"
                                     "3\tDLG=C\tKOMP=K\tLABEL=P\tTITEL=T\tNAME=NE_Hoehe\t\t\t\t\t\n");
  TVariationsparameter p;
  ASSERT_TRUE(LiesVariationsparameter(datei, p, "name=ne_volumen", '\t', 6));
  EXPECT_EQ(p.Nummer, 1);
  EXPECT_TRUE(p.Variabel);
  ASSERT_TRUE(LiesVariationsparameter(datei, p, "NAME=NE_Hoehe", '\t', 6));
  EXPECT_EQ(p.Dialog, "C");
  EXPECT_FALSE(p.Variabel);
  p.Variabel = true;
  EXPECT_FALSE(LiesVariationsparameter(datei, p, "NAME=NE_Breite", '\t', 6));
  EXPECT_FALSE(p.Variabel);  // cleared before the search
  EXPECT_FALSE(LiesVariationsparameter(pfad("fehlt.sol"), p, "NAME=NE_Volumen", '\t', 6));
}

}  // namespace
