// The curve selection without a window: the text rules of the structure
// block, the component tree (hidden components, the column bound), and the
// named selections of "graf.ini" with their overwrite questions.
#include "app/ergebnisgrafik/kurvenauswahl.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/ergebnisgrafik/ergebnisleser.h"
#include "foundation/kern/inidatei.h"
#include "foundation/tests/testordner.h"

namespace {

TEST(KurvenauswahlText, DepthQuotesAndCollectorMaxima) {
  EXPECT_EQ(Einruecktiefe("\"Anlage\""), 1);
  EXPECT_EQ(Einruecktiefe("\t\t:T-SP"), 3);
  EXPECT_EQ(Einruecktiefe("\t\t"), 0);
  EXPECT_EQ(Einruecktiefe(""), 0);

  struct Fall {
    const char *text, *ohne;
  } const faelle[] = {{"\"Speicher\"", "Speicher"}, {"\"a\"b\"", "a\"b\""}, {"\"offen", "offen"},
                      {"ohne", "ohne"},             {"\"\"", ""},            {"x\"", "x\""}};
  for (const Fall& f : faelle) EXPECT_EQ(OhneAnfuehrungszeichen(f.text), f.ohne) << f.text;

  for (const char* name : {"T-KK RL Max", "T-Koll Max", "T-Koll Max 2", "Feld T-Koll Max"})
    EXPECT_TRUE(IstKollektorMaximum(name)) << name;
  for (const char* name : {"T-KK RL", "T-Koll VL", "t-koll max", "T-KK RL Max2"})
    EXPECT_FALSE(IstKollektorMaximum(name)) << name;
}

// System (a, b) with a collector (c), a hidden pump group "--" (d) holding a
// hidden child (e), and a store (f, g); the result lines follow the header's
// column order.
const std::vector<std::string> Block = {
    "\"Anlage\"", ":a", ":b", "\t\"Kollektor\"", "\t:c", "\t--", "\t:d", "\t\t\"Regler\"", "\t\t:e",
    "\t\"Speicher\"", "\t:f", "\t:g"};

TEST(KurvenauswahlBaum, HiddenComponentsKeepTheFollowingColumnsRight) {
  TStrukturknoten wurzel;
  ASSERT_TRUE(BaueStrukturbaum(Block, 7, wurzel));
  EXPECT_EQ(wurzel.Spalten.size(), 7u);
  ASSERT_EQ(wurzel.Kinder.size(), 1u);
  const TStrukturknoten& anlage = wurzel.Kinder[0];
  EXPECT_EQ(anlage.Text, "Anlage");
  EXPECT_EQ(anlage.Spalten, (std::vector<size_t>{0, 1}));
  ASSERT_EQ(anlage.Kinder.size(), 2u);
  EXPECT_EQ(anlage.Kinder[0].Text, "Kollektor");
  EXPECT_EQ(anlage.Kinder[0].Spalten, (std::vector<size_t>{2}));
  EXPECT_TRUE(anlage.Kinder[0].Kinder.empty());
  EXPECT_EQ(anlage.Kinder[1].Text, "Speicher");
  EXPECT_EQ(anlage.Kinder[1].Spalten, (std::vector<size_t>{5, 6}));
}

TEST(KurvenauswahlBaum, MoreResultLinesThanColumnsFail) {
  TStrukturknoten wurzel;
  EXPECT_FALSE(BaueStrukturbaum(Block, 6, wurzel));
  EXPECT_FALSE(BaueStrukturbaum(Block, 0, wurzel));
  EXPECT_TRUE(BaueStrukturbaum(Block, 8, wurzel));  // columns the block does not name stay on the root only
}

TEST(KurvenauswahlSpalten, ChosenShortNamesInColumnOrder) {
  std::vector<TErgSpalte> spalten = {{"A", "a", "W", 0}, {"B", "b", "W", 0}, {"C", "c", "W", 0}};
  MarkiereKurznamen(spalten, {"C", "a", "fehlt"});
  EXPECT_EQ(GewaehlteKurznamen(spalten), (std::vector<std::string>{"a", "c"}));
}

class GrafIniTest : public TestMitOrdner {
 protected:
  // Answers the questions in turn; each answer a name or Cancel (nullopt).
  TNamensfrage antworten(std::vector<std::optional<std::string>> folge) {
    return [this, folge](const std::string& titel, const std::string&, const std::vector<std::string>&,
                         std::string& name, bool) mutable {
      titel_.push_back(titel);
      vorgeschlagen.push_back(name);
      const std::optional<std::string> antwort = folge.at(titel_.size() - 1);
      if (antwort) name = *antwort;
      return antwort.has_value();
    };
  }
  std::vector<std::string> titel_, vorgeschlagen;
};

TEST_F(GrafIniTest, SavingAsksBeforeOverwritingAndTheSameNameAgainOverwrites) {
  TIniDatei ini(pfad("graf.ini"));
  EXPECT_EQ(SpeichereAuswahlMitNachfrage(ini, "", {"T-Koll VL", "E-KK"}, antworten({"Sommer"})), "Sommer");
  EXPECT_EQ(ini.LiesInteger("Sommer", "count", 0), 2);
  EXPECT_EQ(ini.LiesString("Sommer", "K0", ""), "T-Koll VL");
  EXPECT_EQ(ini.LiesString("Sommer", "K1", ""), "E-KK");
  EXPECT_EQ(titel_, (std::vector<std::string>{"Kurvenauswahl speichern"}));

  // The same name asks; entering it again (any case) overwrites, and old keys go.
  titel_.clear(), vorgeschlagen.clear();
  EXPECT_EQ(SpeichereAuswahlMitNachfrage(ini, "Sommer", {"E-TWW"}, antworten({"Sommer", "SOMMER"})), "SOMMER");
  EXPECT_EQ(titel_, (std::vector<std::string>{"Kurvenauswahl speichern", "Kurvenauswahl uEberschreiben"}));
  EXPECT_EQ(vorgeschlagen, (std::vector<std::string>{"Sommer", "Sommer"}));
  EXPECT_EQ(LadeAuswahl(ini, "Sommer"), (std::vector<std::string>{"E-TWW"}));
  EXPECT_FALSE(ini.SchluesselVorhanden("Sommer", "K1"));

  // Another name saves under it, asking again when that one exists too;
  // Cancel saves nothing.
  SpeichereAuswahl(ini, "Winter", {"x"});
  titel_.clear();
  EXPECT_EQ(SpeichereAuswahlMitNachfrage(ini, "", {"T-SP"}, antworten({"Sommer", "Winter", "Herbst"})), "Herbst");
  EXPECT_EQ(titel_.size(), 3u);
  EXPECT_EQ(LadeAuswahl(ini, "Herbst"), (std::vector<std::string>{"T-SP"}));
  EXPECT_EQ(LadeAuswahl(ini, "Winter"), (std::vector<std::string>{"x"}));
  titel_.clear();
  EXPECT_EQ(SpeichereAuswahlMitNachfrage(ini, "", {"T-SP"}, antworten({"Winter", std::nullopt})), "");
  EXPECT_EQ(LadeAuswahl(ini, "Winter"), (std::vector<std::string>{"x"}));
  EXPECT_EQ(GespeicherteAuswahlen(ini), (std::vector<std::string>{"Herbst", "SOMMER", "Winter"}));
}

TEST_F(GrafIniTest, LoadingReadsCountKeysAndNamesThatWouldBreakTheFileAreRefused) {
  TIniDatei ini(schreibe("graf.ini", "[Teil]\ncount=3\nK0=a\nK2=c\n[Leer]\nK0=a\n"));
  EXPECT_EQ(LadeAuswahl(ini, "Teil"), (std::vector<std::string>{"a", "", "c"}));
  EXPECT_TRUE(LadeAuswahl(ini, "Leer").empty());
  EXPECT_TRUE(LadeAuswahl(ini, "fehlt").empty());

  for (const char* name : {"", "   ", "a]b", "[a", "a\nb", "a\rb"}) EXPECT_FALSE(IstGueltigerAuswahlname(name)) << name;
  for (const char* name : {"Sommer", " Woche 1 ", "T-Koll (VL)"}) EXPECT_TRUE(IstGueltigerAuswahlname(name)) << name;
}

}  // namespace
