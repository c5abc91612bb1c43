// The balance walk over a system's records: its sums, the rows it makes,
// the 1 % rule and the message.
#include "app/bilanz/variantenbilanz.h"

#include <gtest/gtest.h>

#include "app/bilanz/tests/bilanzsaetze.h"
#include "foundation/tests/testordner.h"

namespace {

class VariantenbilanzTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    tabelle.InitTabelle("Anlage 1", schreibe("einheiten.txt", BilanzEinheiten));
  }
  // Supplied 100,000 kWh (a boiler), removed and stored as given [kWh].
  void bilanz(double abgefuehrt, double gespeichert) {
    anlage.Dazu(BilanzErgebnis("Kessel", "E-Kess", 200, 100000e3));
    anlage.Dazu(BilanzErgebnis("Warmwasser", "E-TWW", 202, abgefuehrt * 1e3));
    anlage.Dazu(BilanzErgebnis("Speicherinhalt", "E-SP Inhalt", 203, gespeichert * 1e3));
  }
  int zeilenMit(const std::string& name) const {
    int n = 0;
    for (const TBilanzZeile& z : tabelle.Zeilen()) n += z.Zelle[1] == name;
    return n;
  }

  TBilanzAnlage anlage;
  TBilanzTabelle tabelle;
};

TEST_F(VariantenbilanzTest, WithinOnePercentThereIsNoMessage) {
  bilanz(95000, 4500);
  const TBilanzpruefung p = PruefeEnergiebilanz(anlage, tabelle);
  EXPECT_DOUBLE_EQ(p.Differenz, -500e3);
  EXPECT_DOUBLE_EQ(p.RelativerFehler, -0.5);
  EXPECT_TRUE(p.Meldung.empty());
  EXPECT_DOUBLE_EQ(tabelle.Zugefuehrt, 100000e3);
  EXPECT_DOUBLE_EQ(tabelle.Abgefuehrt, 95000e3);
  EXPECT_DOUBLE_EQ(tabelle.Energieinhalt, 4500e3);
}

TEST_F(VariantenbilanzTest, AboveOnePercentTheMessageListsTheBalance) {
  bilanz(97000, 1000);
  const TBilanzpruefung p = PruefeEnergiebilanz(anlage, tabelle);
  EXPECT_DOUBLE_EQ(p.RelativerFehler, -2.0);
  const std::string striche(51, '-');
  EXPECT_EQ(p.Meldung,
            "+         100000 kWh von:  Kessel\r\n"
            "-           1000 kWh an:Speicherinhalt\r\n"
            "-          97000 kWh an:Warmwasser\r\n"
            "\r\n" + striche + "\r\n"
            "+         100000 kWh          insgesamt zugefuEhrt\r\n"
            "-          97000 kWh          insgesamt abgefuEhrt\r\n"
            "-           1000 kWh          in KapazitaEten gespeichert\r\n"
            "\r\n" + striche + "\r\n"
            "=          -2000 kWh     Gesamtdifferenz (zu-ab)\r\n"
            "=             -2 %         relativer Fehler\r\n");
}

TEST_F(VariantenbilanzTest, ASupplyFromAComponentIsListedTwiceAndCountedOnce) {
  anlage.Dazu(BilanzErgebnis("Kollektorkreis", "E-KK", 199, 3000e3));
  anlage.Dazu(BilanzErgebnis("Einstrahlung", "G", 198, 9000e3));
  anlage.Dazu(BilanzErgebnis("Sonstiges", "X", 12, 5e3));
  const TBilanzpruefung p = PruefeEnergiebilanz(anlage, tabelle);
  EXPECT_DOUBLE_EQ(p.Zugefuehrt, 3000e3);
  EXPECT_DOUBLE_EQ(tabelle.Zugefuehrt, 3000e3);
  const auto& z = tabelle.Zeilen();
  ASSERT_EQ(z.size(), 6u);
  // Pass order: the collector loop first, then the component's delivery,
  // the heading and the system's supply.
  EXPECT_EQ(z[1].Zelle[1], "Einstrahlung");
  EXPECT_EQ(z[2].Zelle[0], "->");
  EXPECT_EQ(z[2].Zelle[3], "199");
  EXPECT_EQ(z[4].Zelle[1], "Energiebilanz System");
  EXPECT_EQ(z[5].Zelle[0], " +");
  EXPECT_EQ(z[5].Zelle[3], "199");
  EXPECT_EQ(zeilenMit("Kollektorkreis"), 2);
  EXPECT_EQ(zeilenMit("Sonstiges"), 0);
}

TEST_F(VariantenbilanzTest, KeyValuesFromTheSystemsOwnRecords) {
  const struct {
    const char* typ;
    std::vector<std::pair<const char*, double>> werte;
    double solar, verbrauch, zentrale;
  } faelle[] = {
      {"A1", {{"E Solar WW", 10}, {"E Solar Hzg", 5}, {"E-SB Solar", 1}, {"E-ZusatzHzg", 7}}, 16, 10, 7},
      {"A1", {{"E-Solar-", 4}, {"E-Solar", 9}}, 4, 0, 0},
      {"A1", {{"E-Solar", 9}}, 9, 0, 0},
      {"A14", {{"E-Solar", 9}}, 9, 9, 0},
      {"A14.1", {{"E Solar WW", 3}, {"E-Solar", 9}}, 3, 9, 0},
  };
  for (const auto& f : faelle) {
    TBilanzAnlage a;
    a.getKennungPtr()->Typ = f.typ;
    for (const auto& [kurz, wert] : f.werte) a.Dazu(BilanzErgebnis(kurz, kurz, 0, wert));
    TBilanzTabelle t;
    const TBilanzpruefung p = PruefeEnergiebilanz(a, t);
    EXPECT_DOUBLE_EQ(t.SolarErbracht, f.solar) << f.typ;
    EXPECT_DOUBLE_EQ(t.SolarVerbrauch, f.verbrauch) << f.typ;
    EXPECT_DOUBLE_EQ(t.ZentraleErbracht, f.zentrale) << f.typ;
    EXPECT_EQ(p.Meldung, "keine zugefuEhrte Energie?");  // no balance records
  }
}

}  // namespace
