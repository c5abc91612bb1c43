// The balance walk over a system's records: its sums, the rows it makes,
// the 1 % rule and the message.
#include "app/bilanz/variantenbilanz.h"

#include <gtest/gtest.h>

#include "app/bilanz/tests/bilanzsaetze.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/tests/testordner.h"

namespace {

// googletest builds a new fixture object for each test, so records added with Dazu and sums left
// in the table never carry over from one test to the next.
class VariantenbilanzTest : public TestMitOrdner {
 protected:
  // Name and Typ are set here because kopfzeile puts both into the first line of the message,
  // which several tests compare literally.
  void SetUp() override {
    TestMitOrdner::SetUp();
    tabelle.InitTabelle("Anlage 1", schreibe("einheiten.txt", BilanzEinheiten));
    anlage.getKennungPtr()->Name = "Dachanlage Nord";
    anlage.getKennungPtr()->Typ = "A16";
  }
  // Supplied 100,000 kWh (a boiler), removed and stored as given [kWh].
  void bilanz(double abgefuehrt, double gespeichert) {
    // Kinds 200, 202 and 203 reach the supplied, removed and stored sums. With the supply fixed at
    // 100,000 kWh the relative error in percent is (abgefuehrt + gespeichert - 100000) / 1000. The
    // factor 1e3 turns kWh into the records' Wh.
    anlage.Dazu(BilanzErgebnis("Kessel", "E-Kess", 200, 100000e3));
    anlage.Dazu(BilanzErgebnis("Warmwasser", "E-TWW", 202, abgefuehrt * 1e3));
    anlage.Dazu(BilanzErgebnis("Speicherinhalt", "E-SP Inhalt", 203, gespeichert * 1e3));
  }
  // Counts rows whose second cell equals the name exactly; each comparison adds 0 or 1. Names must
  // be given as the table shows them, so already translated.
  int zeilenMit(const std::string& name) const {
    int n = 0;
    for (const TBilanzZeile& z : tabelle.Zeilen()) n += z.Zelle[1] == name;
    return n;
  }

  TBilanzAnlage anlage;
  TBilanzTabelle tabelle;
};

TEST_F(VariantenbilanzTest, WithinOnePercentThereIsNoMessage) {
  // 95,000 + 4,500 - 100,000 = -500 kWh, which is -0.5 % of the supply and so inside the limit.
  // The limit itself still passes, as the check is <= 1.0.
  bilanz(95000, 4500);
  const TBilanzpruefung p = PruefeEnergiebilanz(anlage, tabelle);
  EXPECT_DOUBLE_EQ(p.Differenz, -500e3);
  EXPECT_DOUBLE_EQ(p.RelativerFehler, -0.5);
  EXPECT_TRUE(p.Meldung.empty());
  // The table keeps sums of its own, added up during the same walk as those in the returned
  // struct, so they are checked separately.
  EXPECT_DOUBLE_EQ(tabelle.Zugefuehrt, 100000e3);
  EXPECT_DOUBLE_EQ(tabelle.Abgefuehrt, 95000e3);
  EXPECT_DOUBLE_EQ(tabelle.Energieinhalt, 4500e3);
}

TEST_F(VariantenbilanzTest, AboveOnePercentTheMessageListsTheBalance) {
  // 97,000 + 1,000 - 100,000 = -2,000 kWh, or -2 %, enough for a message.
  bilanz(97000, 1000);
  const TBilanzpruefung p = PruefeEnergiebilanz(anlage, tabelle);
  EXPECT_DOUBLE_EQ(p.RelativerFehler, -2.0);
  const std::string striche(51, '-');
  // The stored line stands before the removed one because the pass for kind 203 runs before the
  // one for 202. The largest terms are sorted by magnitude instead, which puts the 97,000 kWh
  // ahead of the 1,000 kWh.
  EXPECT_EQ(p.Meldung,
            "Energiebilanz der Variante \"Dachanlage Nord\" (Anlagentyp A16)\r\n"
            "+         100000 kWh von:  Kessel\r\n"
            "-           1000 kWh an:Speicherinhalt\r\n"
            "-          97000 kWh an:Warmwasser\r\n"
            "\r\n" + striche + "\r\n"
            "+         100000 kWh          insgesamt zugefuEhrt\r\n"
            "-          97000 kWh          insgesamt abgefuEhrt\r\n"
            "-           1000 kWh          in KapazitaEten gespeichert\r\n"
            "\r\n" + striche + "\r\n"
            "=          -2000 kWh     Gesamtdifferenz (zu-ab)\r\n"
            "=             -2 %         relativer Fehler\r\n"
            "\r\n"
            "GroESZte Posten:\r\n"
            "+         100000 kWh  Kessel  [E-Kess]\r\n"
            "-          97000 kWh  Warmwasser  [E-TWW]\r\n"
            "-           1000 kWh  Speicherinhalt  [E-SP Inhalt]\r\n"
            "\r\n"
            "OEffnen Sie die Energiebilanz dieser Variante (MenuE \"Berechnungen\", \"Energiebilanz\") und pruEfen "
            "Sie die Komponenten der groESZten Posten.\r\n"
            "Bleibt der Fehler bestehen, melden Sie ihn bitte mit der Variantendatei dem Support.\r\n");

  // A system whose type code is not set yet is named by its class.
  anlage.getKennungPtr()->Typ = "";
  anlage.getKennungPtr()->Klassenname = "Tsatypb_OW";
  // rfind with start position 0 can only match at the beginning, so a result of 0 means that the
  // message starts with this line. The table's sums grow further in this second call, but the
  // message uses the sums of a new TBilanzpruefung.
  EXPECT_EQ(PruefeEnergiebilanz(anlage, tabelle).Meldung.rfind(
                "Energiebilanz der Variante \"Dachanlage Nord\" (Anlagentyp Tsatypb_OW)\r\n", 0),
            0u);
}

// The collector loop's "E-KK" supplies the solar heat; a system's own record
// of the same heat must not supply it again, or the balance misses by half.
TEST_F(VariantenbilanzTest, TheLoopSuppliesTheSolarHeatOnce) {
  // Kind 0 belongs to no pass of the walk, so such a record adds nothing to the balance. In the
  // last case both records have kind 199: 6,000 kWh supplied against 3,000 removed gives -3,000 /
  // 6,000 = -50 %.
  const struct {
    const char* name;
    const char* systemrecord;
    int art;
    double zugefuehrt;  // [kWh]
    double fehler;      // [%]
  } faelle[] = {
      {"hot-water record as a result", "E Solar WW", 0, 3000, 0},
      {"circuit's delivery as a result", "E-SK", 0, 3000, 0},
      {"hot-water record supplied again", "E Solar WW", 199, 6000, -50},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TBilanzAnlage a;
    a.Dazu(BilanzErgebnis("Energie Solarsystem", f.systemrecord, f.art, 3000e3));
    a.Dazu(BilanzErgebnis("Vom Kollektorkreis abgegebene Energie", "E-KK", 199, 3000e3));
    // The removed side is the same in each case: 2,900 kWh of kind 202 and 100 kWh of kind 201
    // both count as removed, 3,000 kWh together.
    a.Dazu(BilanzErgebnis("Warmwasser", "E-TWW", 202, 2900e3));
    a.Dazu(BilanzErgebnis("Speicherverluste", "WV-SP", 201, 100e3));
    TBilanzTabelle t;
    const TBilanzpruefung p = PruefeEnergiebilanz(a, t);
    EXPECT_DOUBLE_EQ(p.Zugefuehrt, f.zugefuehrt * 1e3);
    EXPECT_NEAR(p.RelativerFehler, f.fehler, 1e-9);
    EXPECT_EQ(p.Meldung.empty(), f.fehler == 0);
  }
}

// Names of components with a detail are composite ("|" between pieces);
// the message shows them translated piece by piece, on the supplied and the
// removed lines and among the largest terms.
TEST_F(VariantenbilanzTest, TheMessageNamesTheVariantAndShowsTranslatedNames) {
  // The destructor takes the translator out again however the test is left; otherwise the German
  // texts expected by other tests in the same process would be at risk.
  struct Englisch {
    ~Englisch() { SetzeUebersetzer(nullptr); }
  } zurueck;
  SetzeUebersetzer([](std::string_view t) -> std::string {
    const std::pair<std::string_view, const char*> woerter[] = {
        {"Vom Kollektorkreis abgegebene Energie", "Heat from collector loop"},
        {"KK", "CL"},
        {"Speicherverluste", "Store losses"},
        {"S", "solar store"},
        {"Energiebilanz der Variante \"%s\" (Anlagentyp %s)", "Energy balance of variant \"%s\" (system type %s)"},
    };
    // Only a whole text matches, so "S" leaves "Speicherverluste" alone, and a composite name is
    // found only if its pieces are looked up one at a time.
    for (const auto& [de, en] : woerter)
      if (t == de) return en;
    // Texts without an entry come back unchanged, which is why "von", "an" and "WV-SP" still
    // appear in the expected lines.
    return std::string(t);
  });
  anlage.Dazu(BilanzErgebnis(BaueZusammengesetzt({"Vom Kollektorkreis abgegebene Energie", " (", "KK", " ", "1", ")"}),
                             BaueZusammengesetzt({"E-KK", " (", "KK", " ", "1", ")"}), 199, 3000e3));
  // 500 kWh removed against 3,000 supplied is an error of about -83 %, so the message is certain
  // to be made.
  anlage.Dazu(BilanzErgebnis(BaueZusammengesetzt({"Speicherverluste", " (", "S", ")"}),
                             BaueZusammengesetzt({"WV-SP", " (", "S", ")"}), 201, 500e3));
  const std::string m = PruefeEnergiebilanz(anlage, tabelle).Meldung;
  EXPECT_EQ(m.substr(0, m.find("\r\n")), "Energy balance of variant \"Dachanlage Nord\" (system type A16)");
  EXPECT_NE(m.find("kWh von:  Heat from collector loop (CL 1)\r\n"), std::string::npos) << m;
  EXPECT_NE(m.find("kWh an:Store losses (solar store)\r\n"), std::string::npos) << m;
  EXPECT_NE(m.find("kWh  Store losses (solar store)  [WV-SP (solar store)]\r\n"), std::string::npos) << m;
  EXPECT_EQ(m.find('|'), std::string::npos) << m;
  // The balance window's rows and the diagram's names as well.
  for (const TBilanzZeile& z : tabelle.Zeilen()) EXPECT_EQ((z.Zelle[1] + z.Zelle[2]).find('|'), std::string::npos);
  // A kind-201 record is entered in one pass only, unlike the kind-199 record above, which gives
  // two rows.
  EXPECT_EQ(zeilenMit("Store losses (solar store)"), 1);
}

TEST_F(VariantenbilanzTest, ASupplyFromAComponentIsListedTwiceAndCountedOnce) {
  anlage.Dazu(BilanzErgebnis("Kollektorkreis", "E-KK", 199, 3000e3));
  anlage.Dazu(BilanzErgebnis("Einstrahlung", "G", 198, 9000e3));
  // Kind 12 is in none of the passes and must leave no row; kind 198 gets a row but enters no sum.
  anlage.Dazu(BilanzErgebnis("Sonstiges", "X", 12, 5e3));
  const TBilanzpruefung p = PruefeEnergiebilanz(anlage, tabelle);
  // Only the second pass over kind 199 calls zu, so the two listings still add 3,000 kWh once.
  EXPECT_DOUBLE_EQ(p.Zugefuehrt, 3000e3);
  EXPECT_DOUBLE_EQ(tabelle.Zugefuehrt, 3000e3);
  const auto& z = tabelle.Zeilen();
  // The walk itself makes four entries: the radiation, the delivery, the heading and the supply.
  // The rows at index 0 and 3 come from the table's own methods. ASSERT stops the test before a
  // shorter list could be indexed out of range.
  ASSERT_EQ(z.size(), 6u);
  // Pass order: the collector loop first, then the component's delivery,
  // the heading and the system's supply.
  EXPECT_EQ(z[1].Zelle[1], "Einstrahlung");
  // The walk enters a copy whose kind is 202 in the first listing and 200 in the second, while
  // passing 199 separately; hence the different signs beside the same number.
  EXPECT_EQ(z[2].Zelle[0], "->");
  EXPECT_EQ(z[2].Zelle[3], "199");
  EXPECT_EQ(z[4].Zelle[1], "Energiebilanz System");
  EXPECT_EQ(z[5].Zelle[0], " +");
  EXPECT_EQ(z[5].Zelle[3], "199");
  // The second listing appends a blank to the copy's long name. A count of 2 requires that this
  // blank does not show in the cell.
  EXPECT_EQ(zeilenMit("Kollektorkreis"), 2);
  EXPECT_EQ(zeilenMit("Sonstiges"), 0);
}

TEST_F(VariantenbilanzTest, KeyValuesFromTheSystemsOwnRecords) {
  // Solar yield is 10 + 5 + 1 = 16 in the first case. If that sum is zero, "E-Solar-" is taken
  // when present, else "E-Solar". For A14 and A14.1 the consumption comes from "E-Solar" when that
  // record exists, so the last case yields 3 but consumes 9.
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
    // Kind 0 keeps these records out of the balance; the key values are found by short name alone.
    for (const auto& [kurz, wert] : f.werte) a.Dazu(BilanzErgebnis(kurz, kurz, 0, wert));
    TBilanzTabelle t;
    const TBilanzpruefung p = PruefeEnergiebilanz(a, t);
    EXPECT_DOUBLE_EQ(t.SolarErbracht, f.solar) << f.typ;
    EXPECT_DOUBLE_EQ(t.SolarVerbrauch, f.verbrauch) << f.typ;
    EXPECT_DOUBLE_EQ(t.ZentraleErbracht, f.zentrale) << f.typ;
    // With nothing supplied the check returns before dividing by zero, and the message is the
    // heading plus one sentence.
    EXPECT_EQ(p.Meldung, "Energiebilanz der Variante \"\" (Anlagentyp " + std::string(f.typ) +
                             ")\r\nkeine zugefuEhrte Energie?");  // no balance records
  }
}

}  // namespace
