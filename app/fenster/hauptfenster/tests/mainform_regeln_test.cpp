// The main window's rules without windows.
#include "app/fenster/hauptfenster/mainform_regeln.h"

#include <filesystem>
#include <tuple>

#include <gtest/gtest.h>

#include "foundation/kern/inidatei.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/sprachen/sprachen.h"
#include "foundation/sprachen/textdomains.h"
#include "foundation/tests/mo_datei.h"
#include "foundation/tests/testordner.h"

namespace fs = std::filesystem;

namespace {

class RegelnTest : public TestMitOrdner {
 protected:
  void TearDown() override {
    LoeseTextDomains();
    TestMitOrdner::TearDown();
  }
};

TEST_F(RegelnTest, AShopFileLiesInAnUlviFolderWhoseParentHoldsAPriFile) {
  schreibe("shop.pri", "");
  fs::create_directories(pfad("ULVI"));
  fs::create_directories(pfad("leer/ulvi"));
  schreibe("ULVI/auftrag.txt", "");
  schreibe("leer/ulvi/auftrag.txt", "");
  schreibe("direkt.txt", "");
  EXPECT_EQ(ShopProjektordner(pfad("ULVI/auftrag.txt")), pfad("ULVI"));
  // A folder that holds the "*.pri" itself counts too.
  EXPECT_EQ(ShopProjektordner(pfad("direkt.txt")), ordner.string());
  EXPECT_EQ(ShopProjektordner(pfad("leer/ulvi/auftrag.txt")), "");
  EXPECT_EQ(ShopProjektordner(pfad("ULVI/fehlt.txt")), "");
  EXPECT_EQ(ShopProjektordner(pfad("ULVI")), "");  // a folder is no file
  EXPECT_EQ(ShopProjektordner(""), "");
}

TEST_F(RegelnTest, TheQualityFolderCountsForOneHour) {
  EXPECT_FALSE(QualitaetsordnerNeu(ordner.string(), Jetzt()));
  fs::create_directories(pfad("Quality"));
  const double jetzt = Jetzt();
  EXPECT_TRUE(QualitaetsordnerNeu(ordner.string(), jetzt));
  EXPECT_TRUE(QualitaetsordnerNeu(ordner.string(), jetzt + 0.9 / 24.0));
  EXPECT_FALSE(QualitaetsordnerNeu(ordner.string(), jetzt + 1.1 / 24.0));
}

TEST_F(RegelnTest, AllowedLanguagesAreThoseOfferedAndTrueInTheSection) {
  for (const char* sprache : {"deu", "en_us", "fra"}) {
    fs::create_directories(ordner / "locale" / sprache / "LC_MESSAGES");
    schreibe(std::string("locale/") + sprache + "/LC_MESSAGES/quel.mo", MoDatei({}));
  }
  BindeTextDomain(ProgrammDomain, pfad("locale"));
  const std::string datei = schreibe("quelLocalization.ini", "[ErlaubteSprachenProg]\nen_us=1\nita=1\nfra=0\ndeu=1\n");
  const std::array<std::string, 10> erlaubt = LeseErlaubteSprachen(datei);
  EXPECT_EQ(erlaubt[0], "deu");  // in the order of the languages offered
  EXPECT_EQ(erlaubt[1], "en_us");
  EXPECT_EQ(erlaubt[2], "");  // "ita" has no catalogue
  EXPECT_TRUE(SpracheErlaubt(erlaubt, "DEU"));
  EXPECT_FALSE(SpracheErlaubt(erlaubt, "fra"));
  // Without the section every language is allowed.
  const std::array<std::string, 10> alle = LeseErlaubteSprachen(schreibe("ohne.ini", "[Localization]\n"));
  EXPECT_EQ(alle[0], "");
  EXPECT_TRUE(SpracheErlaubt(alle, "fra"));
}

TEST_F(RegelnTest, TheImportDefaultsNameUnitAndHeaderOfTenQuantities) {
  const std::string datei = pfad("QUELimport.ini");
  SchreibeImportvorgaben(datei);
  const TIniDatei ini(datei);
  EXPECT_EQ(ini.LiesSektionen().size(), 10u);
  EXPECT_EQ(ini.LiesInteger("Aussentemperatur", "Einheit", 0), 2);
  EXPECT_EQ(ini.LiesString("Aussentemperatur", "Header", ""), "T-W auSZen");
  EXPECT_EQ(ini.LiesString("Zirkulation", "Header", ""), "E-Zirk");
  EXPECT_EQ(ini.LiesString("Energiebedarf GebaEude fuEr KuEhlung", "Header", ""), "E-Kaelte Building");
}

TEST_F(RegelnTest, ANewVariantTakesTheFirstFreeNumber) {
  EXPECT_EQ(NeuerVariantenname(ordner.string()), "Variante 1");
  schreibe("Variante 1.var", "");
  schreibe("Variante 3.var", "");
  EXPECT_EQ(NeuerVariantenname(ordner.string()), "Variante 2");
}

TEST(Kaskadenplatz, EightWindowsCascadeWithinTheAreaAndAreHeldToIt) {
  // Eight windows of 900 x 700 in a frame area of 1900 x 950: each one step
  // on, all inside the area.
  for (int32_t n = 0; n < 8; ++n) {
    const TFensterplatz p = Kaskadenplatz(n, 900, 700, 1900, 950, 30);
    EXPECT_EQ(p.X, n * 30);
    EXPECT_EQ(p.Y, n * 30);
    EXPECT_LE(p.Y + p.Hoehe, 950) << n;
  }
  const struct {
    int32_t n, breite, hoehe, flaecheBreite, flaecheHoehe;
    TFensterplatz erwartet;
  } faelle[] = {
      {9, 900, 700, 1900, 950, {0, 0, 900, 700}},      // nine steps would reach past the bottom: 9 mod 9
      {3, 2500, 1200, 1900, 950, {0, 0, 1900, 950}},   // larger than the area: its size, at the corner
      {2, 900, 700, 0, 0, {0, 0, 1, 1}},               // no area yet
      {-1, 400, 300, 1000, 800, {0, 0, 400, 300}},
  };
  for (const auto& f : faelle) {
    const TFensterplatz p = Kaskadenplatz(f.n, f.breite, f.hoehe, f.flaecheBreite, f.flaecheHoehe, 30);
    EXPECT_EQ(std::tie(p.X, p.Y, p.Breite, p.Hoehe),
              std::tie(f.erwartet.X, f.erwartet.Y, f.erwartet.Breite, f.erwartet.Hoehe))
        << f.n << " " << f.breite;
  }
}

}  // namespace
