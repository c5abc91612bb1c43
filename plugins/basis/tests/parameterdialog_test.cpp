/*
 * Checks the logic behind the parameter dialogs without opening a window: result codes, the
 * conversion between stored and shown numbers, tags, list lines, library file names and the undo
 * copies. The first tests call free functions with plain values. Those on the fixture need its
 * folder or real components, and the last one puts a dialog into a table shared by the program and
 * takes it out again.
 */
#include "plugins/basis/parameterdialog.h"

#include <cstring>

#include <gtest/gtest.h>

#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/tests/testkomponenten.h"
#include "plugins/basis/tests/basisumgebung.h"
#include "plugins/basis/tests/testanlage.h"

namespace {

TEST(Parameterdialog, ResultCodesAddWhatChanged) {
  struct Fall {
    int32_t knopf;
    bool kennung, parameter;
    int32_t code;
  };
  // A changed parameter adds 1000 to the button's code and a changed identity alone adds 2000.
  // With both changed the parameter wins: 1 + 1000 = 1001, not 3001.
  for (const Fall& f :
       {Fall{DialogOK, false, false, 1}, Fall{DialogOK, true, false, 2001}, Fall{DialogOK, false, true, 1001},
        Fall{DialogOK, true, true, 1001}, Fall{DialogVor, false, true, 1051}, Fall{DialogZurueck, true, false, 2050},
        Fall{DialogAbbruch, false, false, 2}}) {
    EXPECT_EQ(Dialogergebnis(f.knopf, f.kennung, f.parameter), f.code) << f.knopf << f.kennung << f.parameter;
  }
}

// Shown = (stored + plin) * f + plout; stored back = (shown - plout) / f - plin.
TEST(Parameterdialog, NumericFieldsConvertBothWays) {
  for (double plin : {273.15, 0.0}) {
    const double gezeigt = NeditAnzeigewert(0.0425, 1000.0, plin, 0.0);
    EXPECT_NEAR(NeditSpeicherwert(gezeigt, 1000.0, plin, 0.0), 0.0425, 1e-12) << plin;
  }
  EXPECT_DOUBLE_EQ(NeditAnzeigewert(20.0, 1.0, 273.15, 0.0), 293.15);
  EXPECT_DOUBLE_EQ(NeditSpeicherwert(5.0, 0.0, 0.0, 1.0), 4.0);  // a factor 0 counts as 1
  // Backwards through the formula: 30 - 10 = 20, 20 / 2 = 10, 10 - 1 = 9.
  EXPECT_DOUBLE_EQ(NeditSpeicherwert(30.0, 2.0, 1.0, 10.0), 9.0);
}

TEST(Parameterdialog, TheVariationMarksTheHundredsDigit) {
  // The last two digits stay and the hundreds digit becomes 2, so 4 gives 204, 315 gives 215, and
  // a tag already marked is unchanged.
  EXPECT_EQ(VariationsTag(0), 200);
  EXPECT_EQ(VariationsTag(4), 204);
  EXPECT_EQ(VariationsTag(5), 205);
  EXPECT_EQ(VariationsTag(204), 204);
  EXPECT_EQ(VariationsTag(315), 215);
  // Only the hundreds digit decides: 1299 passes because 1299 / 100 = 12 ends in 2, while 304
  // fails.
  for (int32_t tag : {200, 204, 1299}) EXPECT_TRUE(FuerVariationFreigegeben(tag)) << tag;
  for (int32_t tag : {0, 4, 104, 304}) EXPECT_FALSE(FuerVariationFreigegeben(tag)) << tag;
}

TEST(Parameterdialog, ALineOfTheParameterList) {
  TParameterlistenfeld f{"TWWspbivDlg", "TWWspbiv", "Speicher", "", "NE_Volumen", "0.1", "10", 204, 16};
  // The empty title is written as one blank, so the line reads "TITEL= " and not "TITEL=".
  EXPECT_EQ(Parameterlistenzeile(f),
            "DLG=TWWspbivDlg|KOMP=TWWspbiv|LABEL=Speicher|TITEL= |NAME=NE_Volumen|MIN=0.1|MAX=10|TAG=204|Rel_D_P=16");
  // Position 0 is written as a fixed text instead of the number.
  f.Position = 0;
  EXPECT_NE(Parameterlistenzeile(f).find("|Rel_D_P=relDP: Noch nicht Implementiert"), std::string::npos);
}

class ParameterdialogTest : public BasisUmgebung {};

TEST_F(ParameterdialogTest, ALibraryFileIsNamedByManufacturerAndTypeAndMadeFree) {
  TKomponentenKennung kennung{};
  kennung.Hersteller = "A/B";
  kennung.Typ = "x.y";
  std::filesystem::create_directories(pfad("bibliothek"));
  EXPECT_EQ(Bibliotheksdateiname(kennung, pfad("bibliothek/")), "A_Bx_y.kom");
  legeAn("bibliothek/A_Bx_y.kom");
  // The name is taken now, so a 1 is put before the extension instead of reusing the existing
  // file.
  EXPECT_EQ(Bibliotheksdateiname(kennung, pfad("bibliothek/")), "A_Bx_y1.kom");
  kennung.Hersteller = "C:\\*?\"<>|&";
  kennung.Typ = "m\xB2\t";  // "m²" and a TAB, in the record's code page
  // One underscore stands for each replaced character: nine after the C, then two for the byte B2
  // and the TAB.
  EXPECT_EQ(Bibliotheksdateiname(kennung, pfad("bibliothek/")), "C_________m__.kom");
}

// The copies cover the identity, the parameter block and a system's data
// block, and put all three back.
TEST_F(ParameterdialogTest, TheCopiesTellAChangeAndUndoIt) {
  TKomponentenPlatz anlage(NeueTestAnlage());
  auto& a = static_cast<TTestAnlage&>(*anlage);
  const TKomponentenkopie anlagenkopie(*anlage);
  EXPECT_FALSE(anlagenkopie.KennungGeaendert());
  EXPECT_FALSE(anlagenkopie.ParameterGeaendert());
  // Flipping the lowest bit changes the block whatever value the flag had, so the test does not
  // depend on the default.
  a.Systemdatenblock().Referenzflag ^= 1;
  EXPECT_TRUE(anlagenkopie.ParameterGeaendert());
  EXPECT_FALSE(anlagenkopie.KennungGeaendert());
  anlage->getKennungPtr()->Name = "Anders";
  EXPECT_TRUE(anlagenkopie.KennungGeaendert());
  anlagenkopie.StelleWiederHer();
  EXPECT_FALSE(anlagenkopie.KennungGeaendert());
  EXPECT_FALSE(anlagenkopie.ParameterGeaendert());
  EXPECT_EQ(anlage->getKennungPtr()->Name.str(), "Testanlage");

  TTestKomp komponente;
  komponente.init(true, "Teil", nullptr, nullptr, 0, 0);
  komponente.setzedefaultwerte(0, nullptr);
  const TKomponentenkopie kopie(komponente);
  komponente.Parameter.Bytes[19] = 1;  // the last byte counts too
  EXPECT_TRUE(kopie.ParameterGeaendert());
  kopie.StelleWiederHer();
  EXPECT_EQ(komponente.Parameter.Bytes[19], 0);
  EXPECT_FALSE(kopie.ParameterGeaendert());
}

// Without the dialog libraries of a windowed program a component's dialog
// counts as cancelled; with one registered its showdialog opens it.
TEST_F(ParameterdialogTest, AComponentOpensThePlainDialogOfTheTable) {
  TKomponentenPlatz sonde(new TSonde);
  sonde->init(true, "Sonde", nullptr, nullptr, 0, 0);
  int32_t code = -10;
  sonde->showdialog(code, nullptr);
  EXPECT_EQ(code, 2);
  // The handler answers 1 only if it receives the caller's starting code -10 and the right
  // component. Anything else gives 99, which fails the check below.
  RegistriereKomponentendialog("Tstdkompdlg", [](TAbstractKomp& k, int32_t& c, void*) {
    c = c == -10 && k.getKennungPtr()->Name.str() == "Sonde" ? 1 : 99;
  });
  code = -10;
  sonde->showdialog(code, nullptr);
  EXPECT_EQ(code, 1);
  // The table outlives the test; an entry left in it would break the expectation above that an
  // unregistered dialog counts as cancelled.
  EntferneKomponentendialoge();
}

}  // namespace
