// The external heat exchanger's product import: a table of exchangers or of
// fresh-water stations into component files of the library.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/testordner.h"
#include "plugins/storagelib/externerwt.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Tabelle =
    "//Plattenwaermetauscher\r\n//\r\n"
    "Hersteller\tTyp\tBezeichnung\tkA\tDTLog\tNennleistung\tNennTPrimVL\tNennTPrimRL\tNennTSekVL\tNennTSekRL\t"
    "Nennvolumenstrom\t\r\n"
    "Standard\tWT40\tPlatte 40\t8000\t5\t40\t70\t20\t60\t10\t700\t\r\n"
    "Sol\tP1\tErster\t1000\t4\t10\t65\t15\t60\t10\t300\t\r\n"
    "Sol\tP1\tFehler\t1000\tvier\t10\t65\t15\t60\t10\t300\t\r\n"
    "Sol\tP1\tZweiter\t2000\t6\t20\t65\t15\t60\t10\t600\t\r\n";

class WTTabelle : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    Pfade().Komponentenpfad = pfad("bibliothek") + "/";
  }
  void TearDown() override {
    Pfade().Komponentenpfad.clear();
    TestMitOrdner::TearDown();
  }
  void importiere(const std::string& datei) {
    TexternerWT import;
    import.init(true, "", nullptr, nullptr, 0, 0);
    import.ladeKomponententabelle(schreibe(datei, Tabelle));
  }
  std::set<std::string> dateien(const std::string& ordner) const {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(pfad("bibliothek/" + ordner))) namen.insert(e.path().filename());
    return namen;
  }
  std::unique_ptr<TexternerWT> lade(const std::string& datei) const {
    TKomponentenpuffer puffer;
    LiesKomponentendatei(pfad("bibliothek/" + datei), puffer);
    auto wt = std::make_unique<TexternerWT>();
    wt->laden(false, nullptr, puffer, nullptr);
    return wt;
  }
};

TEST_F(WTTabelle, EachGoodRowBecomesAnExchangerOfFixedKA) {
  importiere("waermetauscher.txt");
  // The faulty row is skipped; the second product of the same name gets the
  // next free file name.
  EXPECT_EQ(dateien("Heat_Exchanger"), (std::set<std::string>{"StandardWT40.kom", "SolP1.kom", "SolP11.kom"}));

  auto standard = lade("Heat_Exchanger/StandardWT40.kom");
  const TexternerWTdata& p = standard->Parameter;
  EXPECT_EQ(p.Spezifisch, 0);
  EXPECT_EQ(p.PumpeRechts, 1);
  EXPECT_EQ(p.kAWert, 8000.0);
  EXPECT_EQ(p.dTlog, 5.0);  // a temperature difference, as the table gives it
  EXPECT_EQ(p.Nennleistung, 40000.0);
  EXPECT_EQ(p.NennTPrimRL, 20.0);
  EXPECT_EQ(p.Nennvolumenstrom, 700.0);
  EXPECT_EQ(p.Nennvolumenstrom2, 700.0);
  EXPECT_EQ(standard->getKennungPtr()->Bibliotheksstatus, 3);
  EXPECT_EQ(standard->getKennungPtr()->Name.str(), "Platte 40");

  auto zweiter = lade("Heat_Exchanger/SolP11.kom");
  EXPECT_EQ(zweiter->getKennungPtr()->Bibliotheksstatus, 1);
  EXPECT_EQ(zweiter->getKennungPtr()->Name.str(), "Zweiter");
  EXPECT_EQ(zweiter->Parameter.kAWert, 2000.0);
}

// A name that cannot be a file name as it stands (a NUL byte of a damaged
// table, a manufacturer and type longer than a file name) still gives its
// product a file, and the products after it are imported.
TEST_F(WTTabelle, ANameNoFileCanCarryStillGivesAFile) {
  const std::string lang(200, 'L');
  const std::string werte = "\t1000\t4\t10\t65\t15\t60\t10\t300\t\r\n";
  const std::string tabelle =
      "//\r\n//\r\nHersteller\tTyp\tBezeichnung\tkA\tDTLog\tNennleistung\tNennTPrimVL\tNennTPrimRL\tNennTSekVL\t"
      "NennTSekRL\tNennvolumenstrom\t\r\n" +
      ("Sol\tP" + std::string(1, '\0') + "Q\tNull" + werte) + ("Sol" + lang + "\t" + lang + "\tLang" + werte) +
      ("Sol" + lang + "\t" + lang + "\tLang 2" + werte) + ("Sol\tP2\tDanach" + werte);
  TexternerWT import;
  import.init(true, "", nullptr, nullptr, 0, 0);
  import.ladeKomponententabelle(schreibe("lang.txt", tabelle));

  const std::set<std::string> namen = dateien("Heat_Exchanger");
  ASSERT_EQ(namen.size(), 4u);
  EXPECT_TRUE(namen.count("SolP_Q.kom"));
  EXPECT_TRUE(namen.count("SolP2.kom"));
  std::set<std::string> namenDerLangen;
  for (const std::string& n : namen) {
    EXPECT_LE(n.size(), 255u) << n;
    EXPECT_TRUE(n.ends_with(".kom")) << n;
    if (n.starts_with("SolL")) namenDerLangen.insert(lade("Heat_Exchanger/" + n)->getKennungPtr()->Name.str());
  }
  EXPECT_EQ(namenDerLangen, (std::set<std::string>{"Lang", "Lang 2"}));
}

TEST_F(WTTabelle, AFreshWaterStationTableGoesToItsOwnFolder) {
  importiere("Frischwasserstationen.txt");
  EXPECT_EQ(dateien("Freshwater_station").size(), 3u);
  EXPECT_FALSE(fs::exists(pfad("bibliothek/Heat_Exchanger")));
}

}  // namespace
