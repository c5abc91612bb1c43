// The built-in unit sets and the catalogue that chooses them.
#include <gtest/gtest.h>

#include <iterator>

#include "app/messdaten/messdatenkatalog.h"
#include "app/messdaten/messwerteinheiten.h"
#include "foundation/tests/testordner.h"

namespace {

// Selects a unit by its display name, so the cases don't depend on positions within the set. If
// the name isn't in the set, the index keeps its preset value and the expectation below reports
// it, but the test goes on with that wrong unit.
TMesswertEinheiten mitEinheit(int32_t code, const char* name) {
  TMesswertEinheiten satz = Einheitensatz(code);
  for (int32_t i = 0; i < MaxMesswertEinheiten; ++i)
    if (satz.Namen[i].str() == name) satz.Einheitenindex = i;
  EXPECT_EQ(GewaehlteEinheit(satz), name);
  return satz;
}

}  // namespace

// One set can hold several kinds of quantity, so the base unit can't be fixed per code: in set 1
// the flow "l/s" leads to "l/h" while the volume "mQUUU" leads to "l", and in set 5 "kW" leads to
// "W" but "kWh" to "Wh".
TEST(Messwerteinheiten, BaseUnitIsTheFirstOfTheSameKindWithFactorOne) {
  const struct {
    int32_t code;
    const char* einheit;
    const char* basis;
  } faelle[] = {
      {1, "l/s", "l/h"},         {1, "mQUUU/h", "l/h"},     {1, "mQUUU", "l"},      {3, "km/h", "m/s"},
      {4, "kW/mQUU", "W/mQUU"},  {4, "MWh/mQUU", "Wh/mQUU"}, {5, "kW", "W"},         {5, "kWh", "Wh"},
      {8, "-", "PrCent"},        {9, "kPa", "Bar"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.einheit);
    EXPECT_EQ(BasisEinheit(mitEinheit(f.code, f.einheit)), f.basis);
  }
}

// The catalogue chooses each section's set by its code; a missing code or 0
// is told, other unknown codes fall back silently.
class Messdatenkatalog : public TestMitOrdner {};

// Covers three ways to miss a valid code: 0, the unknown 12 and no key at all. Each section still
// gets an entry with its own header, so a bad code never drops a section or shifts the ones after
// it.
TEST_F(Messdatenkatalog, ListsSectionsInFileOrderWithTheirSetAndHeader) {
  const std::string datei = schreibe("QUELimport.ini",
                                     "[Globalstrahlung (Hor)]\nEinheit=4\nHeader=G-W horizontal\n"
                                     "[Aussentemperatur]\nEinheit=2\nHeader=T-W auSZen\n"
                                     "[Null]\nEinheit=0\nHeader=N\n"
                                     "[Zwoelf]\nEinheit=12\nHeader=Z\n"
                                     "[Ohne]\nHeader=O\n");
  const std::vector<TKatalogeintrag> katalog = LiesMessdatenkatalog(datei);
  const struct {
    const char* sektion;
    int32_t code;
    const char* einheit;
    const char* header;
  } erwartet[] = {{"Globalstrahlung (Hor)", 4, "Wh/mQUU", "G-W horizontal"},
                  {"Aussentemperatur", 2, "GGGC", "T-W auSZen"},
                  {"Null", 5, "Wh", "N"},
                  {"Zwoelf", 5, "Wh", "Z"},
                  {"Ohne", 5, "Wh", "O"}};
  // This has to stop the test on a mismatch, because the loop indexes both lists with the same
  // counter.
  ASSERT_EQ(katalog.size(), std::size(erwartet));
  for (size_t i = 0; i < katalog.size(); ++i) {
    SCOPED_TRACE(erwartet[i].sektion);
    EXPECT_EQ(katalog[i].Sektion, erwartet[i].sektion);
    // The fallback replaces the code itself: sections written with 0 or 12 report type 5, not the
    // number in the file.
    EXPECT_EQ(katalog[i].Einheiten.Einheitentyp, erwartet[i].code);
    EXPECT_EQ(GewaehlteEinheit(katalog[i].Einheiten), erwartet[i].einheit);
    EXPECT_EQ(katalog[i].Header, erwartet[i].header);
  }
  // Code 0 and the missing key are told, code 12 is not.
  ASSERT_EQ(meldungen.Meldungen.size(), 2u);
  for (const TMeldung& m : meldungen.Meldungen) EXPECT_EQ(m.Text, "Falscher Einheitentyp");
  // Comparing addresses shows that the search ignores letter case and returns a pointer into the
  // given catalogue, not a copy, so the result is only valid while that vector lives unchanged.
  EXPECT_EQ(SucheKatalogeintrag(katalog, "aussentemperatur"), &katalog[1]);
}
