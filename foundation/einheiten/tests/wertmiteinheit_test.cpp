#include "foundation/einheiten/wertmiteinheit.h"

#include <string>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/tests/testordner.h"

namespace {

// The user's units table lies in the units folder of the paths record; the
// test points that folder at its own and marks translated texts.
class WertMitEinheitTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    m_einheitenpfad = Pfade().Einheitenpfad;
    Pfade().Einheitenpfad = ordner.string() + "/";
    schreibe("einheiten.txt",
             "G\tEnergie\n"
             "F\tEth\tEnergie\t4\t0\n"
             "e\tJ\t1\t0\n-\t---\t0\t0\n"
             "x\tkWh\t3600000\t0\ne\tMWh\t3600000000\t0\n"
             "F\tT\tTemperatur\t6\t0\n"
             "e\tGGGC\t1\t0\n-\t---\t0\t0\nx\tGGGF\t0.5555555555555556\t-17.77777777777778\n"
             "F\tGr\tWinkel\t3\t0\n"
             "x\tGGG\t1\t0\n"
             "F\tPth\tLeistung\t3\t0\n"
             "x\tW\t1\t0\ne\tkW\t1000\t0\n"
             "F\tLiter\tVolumen\t4\t0\n"
             "x\tl\t0.001\t0\ne\tmQUUU\t1\t0\n");
    SetzeUebersetzer([](std::string_view t) { return "<" + std::string(t) + ">"; });
  }
  void TearDown() override {
    SetzeUebersetzer(nullptr);
    Pfade().Einheitenpfad = m_einheitenpfad;
    TestMitOrdner::TearDown();
  }

 private:
  std::string m_einheitenpfad;
};

TEST_F(WertMitEinheitTest, WritesTheValueInTheUsersUnit) {
  struct Fall {
    const char* name;
    const char* groesse;
    int dezimalen;
    double wert;
    const char* text;
  };
  const Fall faelle[] = {
      {"the table's own text", "Pth", -1, 2.5e6, "2500 <kW>"},
      {"two decimals with thousands separators", "Eth", 2, 3.6e10, "10,000.00 <kWh>"},
      {"no decimals", "Eth", 0, 3.6e6 * 1234.56, "1,235 <kWh>"},
      {"past the upper exponent the next unit", "Eth", 1, 3.6e11, "100.0 <MWh>"},
      {"offset and factor of the unit", "T", -1, 100.0, "212 <GGGF>"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(WertMitEinheit(f.groesse, f.dezimalen, f.wert), f.text);
  }
  SetzeZahlenformat(TZahlenformat::Deutsch());
  EXPECT_EQ(WertMitEinheit("Eth", 2, 3.6e10), "10.000,00 <kWh>");
  EXPECT_TRUE(meldungen.Nachrichten.empty());
}

// The weather files count longitudes west positive; a planner reads the
// amount and the side.
TEST_F(WertMitEinheitTest, ALongitudeShowsItsAmountAndItsSide) {
  const struct {
    double grad;
    const char* text;
  } faelle[] = {{-8.0, "8 <GGG> <Ost>"}, {12.5, "12.5 <GGG> <West>"}, {-0.04, "0 <GGG>"}, {0.0, "0 <GGG>"}};
  for (const auto& f : faelle) EXPECT_EQ(LaengengradMitSeite(f.grad), f.text) << f.grad;
}

TEST_F(WertMitEinheitTest, SplitsValueAndUntranslatedUnit) {
  std::string wert, einheit;
  WertUndEinheit("Eth", wert, einheit, 1, 3.6e9);
  EXPECT_EQ(wert, "1,000.0");
  EXPECT_EQ(einheit, "kWh");
  EXPECT_EQ(EinheitVonGroesse("T"), "GGGF");
  EXPECT_EQ(EinheitVonGroesse(""), "");
  // In the chosen unit, not moved to the next one.
  EXPECT_EQ(WertInAnzeigeeinheit("Eth", 3.6e11), "100000");
  EXPECT_EQ(WertInAnzeigeeinheit("T", 100.0), "212");
}

// Only the symbols of codes 0 to 18 are looked up, letter case ignored.
TEST_F(WertMitEinheitTest, ResultSymbolsGiveTheDisplayUnitOfTheirQuantity) {
  const std::pair<const char*, const char*> faelle[] = {
      {"GGGC", "GGGF"},        {"gggc", "GGGF"},    {" GGGC ", "GGGF"}, {"W", "W"},
      {"Wh", "kWh"},           {"/", "PrCent"},     {"PrCent", "PrCent"}, {"Dummy", "pseudo"},
      {"kg/s", "Pseudo"},      {"mQUUU/h", "mQUUU/h"},  // code 21: its own symbol
      {"l", "l"},              {"mQUUU", "mQUUU"},      // a gas stays in its cubic metres
      {"unbekannt", "unbekannt"},
  };
  for (const auto& [symbol, erwartet] : faelle) {
    SCOPED_TRACE(symbol);
    EXPECT_EQ(ErgEinheitText(symbol), erwartet);
  }
}

// The table is kept between calls but follows the file: the user's other
// choice of unit shows at the next value.
TEST_F(WertMitEinheitTest, FollowsAChangedTable) {
  EXPECT_EQ(WertMitEinheit("T", -1, 100.0), "212 <GGGF>");
  schreibe("einheiten.txt", "G\tTemperatur\nF\tT\tTemperatur\t6\t0\nx\tGGGC\t1\t0\ne\tGGGF\t0.5555555555555556\t-17.77777777777778\n");
  EXPECT_EQ(WertMitEinheit("T", -1, 100.0), "100 <GGGC>");
}

TEST_F(WertMitEinheitTest, MissingUnitsTableRaises) {
  Pfade().Einheitenpfad = pfad("fehlt") + "/";
  EXPECT_THROW(WertMitEinheit("Eth", 2, 1.0), QuelException);
  EXPECT_THROW(EinheitVonGroesse("T"), QuelException);
}

}  // namespace
