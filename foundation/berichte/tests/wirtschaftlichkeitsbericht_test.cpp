// The economy report: the rows of the group "Tabelle" from a copy of the
// system's data block, the data file "Economy.xml" and its failure.
#include "foundation/berichte/wirtschaftlichkeitsbericht.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "foundation/berichte/berichtanzeige.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/berichte/tests/berichtumgebung.h"

namespace {

using Zeile = std::vector<std::pair<std::string, std::string>>;  // the entries of a row: name, value

class WirtschaftlichkeitsberichtTest : public BerichtUmgebung {
 protected:

  // A block as an economy calculation leaves it, with one loan cheaper than
  // the capital interest and one dearer.
  static TSystemdaten gerechneterBlock() {
    TSystemdaten block{};
    TWirtschaftlichkeitsdaten& w = block.Wirtschaftlichkeit;
    w.Bezugsflaeche = 12.5;
    w.Lebensdauer = 20;
    w.Kapitalzins = 2.5;
    w.PreissteigerungEnergie = 3;
    w.PreissteigerungBetrieb = 1.5;
    w.InvestitionSumme = 25000;
    w.FoerderungSumme = 3000;
    w.KreditSumme = 15000;
    w.Solarertrag = 5123.456;
    w.Brennstoffeinsparung = 734.56;
    w.Hilfsstrom = 98.7;
    const auto kredit = [](TKredit& k, const char* name, double betrag, double laufzeit, double zins, double rate,
                           double anlaufjahre, double barwert) {
      k.Name = name;
      k.Betrag = betrag;
      k.Laufzeit = laufzeit;
      k.Zins = zins;
      k.Rate = rate;
      k.Anlaufjahre = anlaufjahre;
      k.Barwert = barwert;
    };
    kredit(w.Kredite[0], "KfW", 10000, 10, 1.2, 1066.4, 2.4, -1234.4);
    kredit(w.Kredite[2], "Hausbank", 5000, 8, 4.5, 758.05, 0, 412.6);
    w.BarwertInvestitionen = 25000;
    w.BarwertFoerderung = 3000;
    w.BarwertBetriebskosten = 4321.5;
    w.BarwertEinsparung = 17654.4;
    w.Kapitalwert = -7845.2;
    w.Amortisationszeit = 27.34;
    w.Waermepreis = 0.1234;
    block.Brennstoff2.Mengeneinheit = "l";
    block.Stromeinsparung = 250;
    return block;
  }

  // Starts the report on the block; the data file's text, empty when none.
  std::string starte(const TSystemdaten& block) {
    TEconomyPBObj bericht(projekt);
    bericht.SetTitel("Anlage 1");
    bericht.SetDaten(block);
    gestartet = bericht.Start();
    const std::string datei = Pfade().Temppfad + "Economy.xml";
    return std::filesystem::is_regular_file(datei) ? lies(datei) : std::string();
  }
  // The rows of the group "Tabelle" of the data file.
  std::vector<Zeile> tabelle(const TSystemdaten& block) {
    pugi::xml_document dokument;
    const std::string text = starte(block);
    EXPECT_TRUE(dokument.load_string(text.c_str()));
    std::vector<Zeile> zeilen;
    for (pugi::xml_node gruppe : dokument.child("Projektbericht").children("Gruppe")) {
      if (std::string(gruppe.child_value("Bezeichner")) != "Tabelle") continue;
      for (pugi::xml_node z : gruppe.child("Felder").children("Zeilen")) {
        Zeile zeile;
        for (pugi::xml_attribute a = z.first_attribute(); a; a = a.next_attribute().next_attribute().next_attribute())
          zeile.emplace_back(a.value(), a.next_attribute().value());
        zeilen.push_back(std::move(zeile));
      }
    }
    return zeilen;
  }
  // The value after the entry with the text, in any row; empty when none.
  static std::string wertNach(const std::vector<Zeile>& zeilen, const std::string& text) {
    for (const Zeile& z : zeilen)
      for (size_t i = 0; i + 1 < z.size(); ++i)
        if (z[i].second == text) return z[i + 1].second;
    return {};
  }
  static bool enthaelt(const std::vector<Zeile>& zeilen, const std::string& teil) {
    for (const Zeile& z : zeilen)
      for (const auto& [name, wert] : z)
        if (wert.find(teil) != std::string::npos) return true;
    return false;
  }

  bool gestartet = false;
};

TEST_F(WirtschaftlichkeitsberichtTest, DocumentOfACraftedBlock) {
  const std::string text = starte(gerechneterBlock());
  EXPECT_TRUE(gestartet);
  EXPECT_EQ(text, lies(std::string(QUEL_BERICHTE_TESTDATEN) + "/Economy.xml"));
  EXPECT_TRUE(meldungen.Nachrichten.empty());
}

TEST_F(WirtschaftlichkeitsberichtTest, WithoutLoansThereIsNoFinancingSection) {
  TSystemdaten block = gerechneterBlock();
  for (TKredit& k : block.Wirtschaftlichkeit.Kredite) k.Betrag = 0;
  const std::vector<Zeile> zeilen = tabelle(block);
  EXPECT_FALSE(enthaelt(zeilen, "Fremdfinanzierung"));
  EXPECT_FALSE(enthaelt(zeilen, "Kredit"));
  EXPECT_FALSE(enthaelt(zeilen, "Eigenkapital"));
  EXPECT_FALSE(enthaelt(zeilen, "KfW"));
  EXPECT_FALSE(enthaelt(zeilen, "Hausbank"));
  // The cost section ends with the operating costs, then the blank lines.
  const auto betrieb =
      std::find_if(zeilen.begin(), zeilen.end(), [](const Zeile& z) { return z[0].second == "Betriebskosten:"; });
  ASSERT_NE(betrieb, zeilen.end());
  EXPECT_EQ((betrieb + 1)->at(0).second, " ");
}

TEST_F(WirtschaftlichkeitsberichtTest, LoansInTheCostSectionBySignOfTheirPresentValue) {
  const std::vector<Zeile> zeilen = tabelle(gerechneterBlock());
  // Cheaper than the capital interest: a subsidy, listed with a positive value.
  EXPECT_EQ(wertNach(zeilen, "FoErderung uEber KfW: "), "1,234 €");
  EXPECT_EQ(wertNach(zeilen, "Kosten durch Hausbank: "), "-413 €");
  // A loan of present value 0 costs nothing, and is listed as a cost.
  TSystemdaten block = gerechneterBlock();
  block.Wirtschaftlichkeit.Kredite[0].Barwert = 0;
  EXPECT_EQ(wertNach(tabelle(block), "Kosten durch KfW: "), "0 €");
}

TEST_F(WirtschaftlichkeitsberichtTest, PaybackTime) {
  const std::pair<double, const char*> faelle[] = {{0, "0.0 Jahre"},
                                                   {27.34, "27.3 Jahre"},
                                                   {99.9, "99.9 Jahre"},
                                                   {100, "Keine Amortisation"},
                                                   {250, "Keine Amortisation"}};
  for (const auto& [jahre, text] : faelle) {
    TSystemdaten block = gerechneterBlock();
    block.Wirtschaftlichkeit.Amortisationszeit = jahre;
    EXPECT_EQ(wertNach(tabelle(block), "Amortisationszeit:"), text) << jahre;
  }
}

// The flags and the own capital are set by their places in the stored block,
// so a field that moved would show here.
TEST_F(WirtschaftlichkeitsberichtTest, ValuesChangedByHandAreMarked) {
  const struct {
    size_t versatz;
    const char* markiert;
  } faelle[] = {{1112, "Ertrag des Systems:  (geaEndert)"},
                {1113, "jaEhrl. Brennstoffeinsparung:  (geaEndert)"},
                {8280, "jaEhrl. Einsparung elek. Energie:  (geaEndert)"}};
  const std::vector<Zeile> ohne = tabelle(gerechneterBlock());
  EXPECT_FALSE(enthaelt(ohne, "geaEndert"));
  EXPECT_EQ(wertNach(ohne, "Ertrag des Systems: "), "5,123.46 kWh");
  for (const auto& f : faelle) {
    TSystemdaten block = gerechneterBlock();
    reinterpret_cast<uint8_t*>(&block)[f.versatz] = 1;
    const std::vector<Zeile> zeilen = tabelle(block);
    EXPECT_FALSE(wertNach(zeilen, f.markiert).empty()) << f.versatz;
    int markiert = 0;
    for (const Zeile& z : zeilen)
      for (const auto& [name, wert] : z) markiert += wert.find("(geaEndert)") != std::string::npos;
    EXPECT_EQ(markiert, 1) << f.versatz;
  }
}

TEST_F(WirtschaftlichkeitsberichtTest, OwnCapitalIsInvestmentLessSubsidiesAndLoans) {
  TSystemdaten block = gerechneterBlock();
  const auto setze = [&block](size_t versatz, double wert) {
    std::memcpy(reinterpret_cast<uint8_t*>(&block) + versatz, &wert, sizeof wert);
  };
  setze(56, 40000);
  setze(88, 5500);
  setze(504, 12000.4);
  EXPECT_EQ(
      wertNach(tabelle(block), "BenoEtigtes Eigenkapital unter BeruEcksichtigung von FoErderung und Fremdkapital:"),
      "22,500  €");
}

TEST_F(WirtschaftlichkeitsberichtTest, FuelSavingsByUnit) {
  const std::pair<const char*, const char*> faelle[] = {
      {"kWh", "1.2 kWh"},        // the amount is kept in Wh
      {"Ster", "1,234.6 Ster"},  // a unit the fuels do not know: as stored
      {"", "1,234.6 "},
  };
  for (const auto& [einheit, text] : faelle) {
    TSystemdaten block = gerechneterBlock();
    block.Brennstoff2.Mengeneinheit = einheit;
    block.Wirtschaftlichkeit.Brennstoffeinsparung = 1234.56;
    EXPECT_EQ(wertNach(tabelle(block), "jaEhrl. Brennstoffeinsparung: "), text) << einheit;
  }
}

TEST_F(WirtschaftlichkeitsberichtTest, ADataFileThatCannotBeWrittenStartsNoReport) {
  struct TZaehlendeAnzeige : TBerichtanzeige {
    bool ZeigeBericht(const TBerichtauftrag& auftrag) override {
      Auftraege.push_back(auftrag);
      return true;
    }
    std::vector<TBerichtauftrag> Auftraege;
  } anzeige;
  SetzeBerichtanzeige(&anzeige);

  ASSERT_FALSE(starte(gerechneterBlock()).empty());
  EXPECT_TRUE(gestartet);
  ASSERT_EQ(anzeige.Auftraege.size(), 1u);
  EXPECT_EQ(anzeige.Auftraege[0].Projektdatei, Pfade().Programmpfad + "Reports/Economy.lst");
  EXPECT_EQ(anzeige.Auftraege[0].XmlDatei, Pfade().Temppfad + "Economy.xml");
  EXPECT_EQ(anzeige.Auftraege[0].Variantenname, "Anlage 1");
  EXPECT_TRUE(meldungen.Nachrichten.empty());

  // A folder where the data file should go.
  std::filesystem::remove(Pfade().Temppfad + "Economy.xml");
  std::filesystem::create_directory(Pfade().Temppfad + "Economy.xml");
  starte(gerechneterBlock());
  EXPECT_FALSE(gestartet);
  EXPECT_EQ(anzeige.Auftraege.size(), 1u);
  EXPECT_EQ(meldungen.Nachrichten, std::vector<std::string>{"Der Projektbericht kann nicht gestartet werden."});
}

}  // namespace
