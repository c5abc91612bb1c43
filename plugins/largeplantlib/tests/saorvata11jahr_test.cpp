// The large system A11 as the program makes it through the module manager:
// plantlib's catalogue buffer system A1 under the large-system plug-in's
// identity, with a year equal to A1's.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/largeplantlib/tests/grossanlagenjahr.h"

namespace {

class SAOrvatA11Jahr : public GrossanlagenJahr {
 protected:
  std::string jahrVon(const char* klasse) {
    neueAnlage(klasse, "Katalogsystem").setzedefaultwerte(0, nullptr);
    const std::string datei = minutenjahr();
    keineMeldungen();
    return datei;
  }
};

// A new A11 carries row 3 of the plug-in's table and the manufacturer
// "Standard", the short form too; a stored one is made again by its
// registered name, whose class the module manager finds in the plug-in.
TEST_F(SAOrvatA11Jahr, CarriesItsRowOfTheTableAndIsMadeAgainFromItsFile) {
  TAbstractKomp* kurz = nullptr;
  m_bindung.getobj("Solaranlagen", "TSAOrvatA11", &kurz);
  ASSERT_NE(kurz, nullptr);
  kurz->init(false, "Kurz", nullptr, nullptr, 0, 0);
  EXPECT_EQ(kurz->getKennungPtr()->Hersteller.str(), "Standard");
  GibKomponenteFrei(kurz);

  TAbstractKomp& a = neueAnlage("TSAOrvatA11", "Katalogsystem A11");
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "Solaranlagen");
  EXPECT_EQ(k.Klassenname.str(), "TSAOrvatA11");
  EXPECT_EQ(int32_t{k.Klassenindex}, 3);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Typ.str(), "A6");
  ASSERT_EQ(a.getUnterkomponenten().size(), 9u);

  const std::string datei = pfad("a11.var");
  SpeichereKomponentendatei(a, datei);
  TKomponentenPlatz geladen = LadeAnlage(KomponentenFabrik(), nullptr, datei);
  ASSERT_TRUE(geladen);
  EXPECT_EQ(geladen->getKennungPtr()->Klassenname.str(), "TSAOrvatA11");
  EXPECT_EQ(int32_t{geladen->getKennungPtr()->Klassenindex}, 3);
  EXPECT_EQ(geladen->getUnterkomponenten().size(), 9u);

  // The report names the catalogue.
  const std::string text = berichtstext(a);
  EXPECT_NE(text.find("Solaranlage nach dem Orvat-Systemkatalog"), std::string::npos) << text;
}

// Its year is A1's, row for row, and balances as A1's does.
TEST_F(SAOrvatA11Jahr, RunsTheYearOfTheCatalogueSystemA1) {
  const std::string a1 = jahrVon("TSAOrvatA1");
  const std::string a11 = jahrVon("TSAOrvatA11");
  EXPECT_EQ(zeilen(a11), 8760u);
  erwarteGleichenLauf(zeilenteil(a1), zeilenteil(a11));
  Bilanzpruefsatz satz{};
  m_anlage->bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);
  const double solar = jahr(*m_anlage, "E-Solar") / 1000.0;
  EXPECT_GT(solar, 150.0 * 6.0);
  EXPECT_LT(solar, 550.0 * 6.0);
  EXPECT_GT(quotient(*m_anlage, "Deckung Ges."), 0.05);
  EXPECT_LT(quotient(*m_anlage, "Deckung Ges."), 0.35);
}

}  // namespace
