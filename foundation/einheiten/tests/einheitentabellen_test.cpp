// The shipped unit tables, as the build copies them into the program folder.
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/einheiten/einheiten.h"
#include "foundation/einheiten/ergebniseinheiten.h"
#include "foundation/einheiten/formelstring.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"

namespace {

const char* const kTabellen[] = {"QuelDefaultEinheiten.txt", "einheitenSi.txt", "einheitenUS.txt"};

std::string tabelle(const char* name) { return std::string(QUEL_EINHEITENTABELLEN) + "/" + name; }

class EinheitentabellenTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    m_vorher = SetzeMeldungsAusgabe(&meldungen);
    SetzeZahlenformat(TZahlenformat::Englisch());
    t.SetDatei(tabelle(GetParam()));
  }
  void TearDown() override { SetzeMeldungsAusgabe(m_vorher); }

  TAufzeichnendeMeldungen meldungen;
  TEinheiten t;

 private:
  TMeldungsAusgabe* m_vorher = nullptr;
};

// Every key the program asks for is there, with its chosen unit and no
// complaint; only "Pseudo" and "GeldBRD" pass through without a table entry.
TEST_P(EinheitentabellenTest, HoldsEveryKeyThatHasUnits) {
  std::set<std::string> erwartet;
  for (std::string_view s : FormelstringSchluessel)
    if (s != "???" && s != "Pseudo" && s != "GeldBRD") erwartet.insert(std::string(s));
  for (size_t code = 26; code <= 29; ++code) erwartet.insert(std::string(Ergebniseinheiten[code].Groesse));  // fuels
  const std::set<std::string> geladen(t.Schluesselliste().begin(), t.Schluesselliste().end());
  EXPECT_EQ(geladen, erwartet);
  EXPECT_EQ(t.Schluesselliste().size(), geladen.size()) << "a key twice";
  for (int i = 0; i < t.Anzahl(); ++i) {
    SCOPED_TRACE(t.Groesse(i).Schluessel);
    TUmrechnung u;
    t.Umrechnen(t.Groesse(i).Schluessel, 1.0, true, u);
    EXPECT_NE(u.EinhStr, "???");
  }
  EXPECT_TRUE(meldungen.Nachrichten.empty());
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// A quantity's automatic change must settle: moving one unit up or down may
// not land the number beyond the other exponent, for any value.
TEST_P(EinheitentabellenTest, AutomaticChangeSettlesForEveryQuantity) {
  for (int i = 0; i < t.Anzahl(); ++i) {
    const TEinheitenGroesse& g = t.Groesse(i);
    SCOPED_TRACE(g.Schluessel);
    for (double wert = 1e-12; wert < 1e16; wert *= 3.7) {
      TUmrechnung u;
      t.Umrechnen(g.Schluessel, wert, true, u);
    }
  }
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
}

INSTANTIATE_TEST_SUITE_P(Ausgeliefert, EinheitentabellenTest, ::testing::ValuesIn(kTabellen),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           const std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

// The raw lines: each quantity lists exactly one base unit (factor 1, offset
// 0) and exactly one chosen unit, and the three tables list the same units.
TEST(Einheitentabellen, ListTheSameUnitsWithOneBaseAndOneChoiceEach) {
  std::map<std::string, std::vector<std::string>> ersteTabelle;
  for (const char* name : kTabellen) {
    SCOPED_TRACE(name);
    std::ifstream ein(tabelle(name));
    ASSERT_TRUE(ein);
    std::map<std::string, std::vector<std::string>> einheiten;
    std::map<std::string, int> basis, gewaehlt;
    std::string zeile, schluessel;
    while (std::getline(ein, zeile)) {
      if (zeile[0] == 'F') schluessel = LiesFeld(zeile, 2, '\t');
      if (zeile[0] != 'x' && zeile[0] != 'e') continue;
      einheiten[schluessel].push_back(LiesFeld(zeile, 2, '\t'));
      basis[schluessel] += LiesFeld(zeile, 3, '\t') == "1" && LiesFeld(zeile, 4, '\t') == "0";
      gewaehlt[schluessel] += zeile[0] == 'x';
    }
    for (const auto& [s, liste] : einheiten) {
      SCOPED_TRACE(s);
      EXPECT_EQ(basis[s], 1);
      EXPECT_EQ(gewaehlt[s], 1);
    }
    if (ersteTabelle.empty()) ersteTabelle = einheiten;
    EXPECT_EQ(einheiten, ersteTabelle);
  }
}

// Spot checks of the factors against published values (NIST SP 811:
// 1 kW = 3412.14 Btu/h, 1 US gallon = 3.785 411 784 l, 100 °C = 212 °F,
// 1 Btu/(h ft2 F) = 5.678 263 W/(m2 K)); the texts carry the table's decimals.
TEST(Einheitentabellen, ConvertAsPublishedConversionFactorsSay) {
  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = SetzeMeldungsAusgabe(&meldungen);
  SetzeZahlenformat(TZahlenformat::Englisch());
  struct Fall {
    const char* tabelle;
    const char* schluessel;
    double wert;
    bool automatisch;
    const char* zahl;
    const char* einheit;
  };
  const Fall faelle[] = {
      {"QuelDefaultEinheiten.txt", "Eth", 3.6e9, true, "1000", "kWh"},
      {"QuelDefaultEinheiten.txt", "Eth", 3.6e11, true, "100", "MWh"},
      {"QuelDefaultEinheiten.txt", "Liter", 0.3, true, "300", "l"},
      {"QuelDefaultEinheiten.txt", "PP", 0.456, true, "45.6", "PrCent"},
      {"QuelDefaultEinheiten.txt", "Pr", 10000.0, true, "10", "bar"},
      {"QuelDefaultEinheiten.txt", "Ebren", 3000.0, true, "3000", "kWh"},
      {"QuelDefaultEinheiten.txt", "VolumenProFlaeche", 0.04, false, "40", "l/mQUU"},  // stored as m³/m²
      {"einheitenSi.txt", "Eth", 3.6e9, true, "3600", "MJ"},
      {"einheitenSi.txt", "Liter", 0.3, true, "300", "l"},
      {"einheitenSi.txt", "Liter", 5.0, true, "5", "mQUUU"},
      {"einheitenUS.txt", "T", 100.0, true, "212", "GGGF"},
      {"einheitenUS.txt", "DT", 10.0, true, "18", "GGGF"},
      {"einheitenUS.txt", "Pth", 1000.0, false, "3412.14", "Btu/h"},
      {"einheitenUS.txt", "Liter", 0.003785411784, true, "1", "gal"},
      {"einheitenUS.txt", "VolumenProFlaeche", 0.04074583333333333, false, "1", "gal/sq.ft"},
      {"einheitenUS.txt", "l", 0.3048, true, "1", "ft"},
      {"einheitenUS.txt", "WKoeffl", 5.678263, true, "1", "Btu/(h*sq.ft*GGGF)"},
      {"einheitenUS.txt", "Gew", 0.45359237, true, "1", "lbs"},
      {"einheitenUS.txt", "EbrenGas", 29.30011111, true, "1", "therm"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.tabelle) + " " + f.schluessel);
    TEinheiten t;
    t.SetDatei(tabelle(f.tabelle));
    TUmrechnung u;
    t.Umrechnen(f.schluessel, f.wert, f.automatisch, u);
    EXPECT_EQ(u.ZahlStr, f.zahl);
    EXPECT_EQ(u.EinhStr, f.einheit);
  }
  SetzeMeldungsAusgabe(vorher);
}

}  // namespace
