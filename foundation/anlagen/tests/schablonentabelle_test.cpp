/*
 * Checks the path from the raw lines of the template table to a filled Vorgabesatz: finding the
 * header, telling template lines from comments, and turning each cell into the type of its field.
 * The parsing tests skip the splitting of text and hand ParseSchablonenZeile a header and a line
 * already in fields, both based on AlleSpalten. A test names just the cells it cares about; the
 * rest hold "0", which the parser accepts in text and number columns alike.
 */
#include "foundation/anlagen/schablonentabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "foundation/kern/stringfunktionen.h"

namespace {

// Every column of the template table.
const std::vector<std::string> AlleSpalten = {"Kurzzeichen",
                                              "Dateiname",
                                              "VarBez",
                                              "KlassenName",
                                              "SASiphon",
                                              "WWVerbr",
                                              "WWTSoll",
                                              "WWProfil",
                                              "WWZirk",
                                              "WWZirkL",
                                              "WWBereiter",
                                              "Leg",
                                              "HzgP",
                                              "HzgFl",
                                              "HKTyp",
                                              "SBGaeste",
                                              "SBBr",
                                              "SBLae",
                                              "SBHzg",
                                              "KKAnz",
                                              "KKTyp",
                                              "KKDatei",
                                              "KKLI",
                                              "KKLA",
                                              "KKAbstandzwKoll",
                                              "KKAufstellwinkel",
                                              "KFVWW",
                                              "KFVWWabs",
                                              "KFVWWS",
                                              "KFProzGlyk",
                                              "KFDREHZAHL",
                                              "KFPumpeMin",
                                              "KFPumpemax",
                                              "KFAbsziel",
                                              "KFDeltaTrel",
                                              "KFDeltaTschwell",
                                              "KFFuehlerumschDeltaT",
                                              "KFkollkreisan",
                                              "KFkollkreisaus",
                                              "SpLanze",
                                              "SpHStab",
                                              "SpTank",
                                              "SpVolWWBiv",
                                              "SpVolWWSol",
                                              "SpVolWWNH",
                                              "SpVolPuff",
                                              "NHP",
                                              "Kesseldatei",
                                              "Systemfirmenspez",
                                              "Kollfirmenspez",
                                              "Speicherfirmenspez",
                                              "kesselfirmenspez",
                                              "Hersteller",
                                              "Kesselhersteller",
                                              "kollhersteller",
                                              "speicherhersteller",
                                              "speicherdatei",
                                              "SpeicherdateiHZG",
                                              "energieZentralenTyp",
                                              "UebergabestationTyp",
                                              "WWVerbrauchBetriebszeitenNull",
                                              "TkollAbSpBiv",
                                              "FWWStation",
                                              "GebaeudeLaenge",
                                              "GebaeudeBreite",
                                              "GebaudeEtagen",
                                              "GebaeudeMoebelMasse",
                                              "GebaeudeDaemmung",
                                              "GebauedeBauweise",
                                              "GebaeudeNutzung",
                                              "GebaeudeLueftung",
                                              "GebaeudeVorwaermung",
                                              "GBFenster1",
                                              "GBFenster2",
                                              "GBFenster3",
                                              "GBFenster4",
                                              "LKVentilatorVolumenstrom",
                                              "LKVentilatorLeistung",
                                              "LKKanaeleDurchmesser",
                                              "LKKanaeleLaengeAK",
                                              "LKKanaeleLaengeKA",
                                              "LKKanaeleLaengeZG",
                                              "LKKanaeleLaengeVorHX",
                                              "LKKanaeleLaengeNachHX",
                                              "SBFrischWasser",
                                              "SBMittlereTief",
                                              "SBTSoll",
                                              "SBTMax",
                                              "SBT_B",
                                              "WT_DT",
                                              "WTDatei",
                                              "IsDrainback"};

// A line under the header: "0" in every cell but the given ones.
std::vector<std::string> zeile(const std::vector<std::string>& kopf, const std::map<std::string, std::string>& zellen) {
  // The fields follow the order of the header, not of the map, so field i belongs to kopf[i] and
  // both have the same length. A key in zellen that matches no header name is dropped without
  // notice, and the column meant keeps its "0".
  std::vector<std::string> felder;
  for (const std::string& name : kopf) {
    // The search ignores case because one test passes upper-case headers: WWVERBR still has to
    // find the key WWVerbr, which map::find would miss.
    const auto it =
        std::find_if(zellen.begin(), zellen.end(), [&](const auto& z) { return GleichOhneGross(z.first, name); });
    felder.push_back(it == zellen.end() ? "0" : it->second);
  }
  return felder;
}

TEST(Schablonentabelle, FindsTheHeaderOnlyWhereItsFirstFieldIsExactlyKurzzeichen) {
  // The index counts from 0, so 1 is the second line. Two lines qualify here and the first of them
  // wins.
  EXPECT_EQ(SchablonenKopfzeile({"Vorlagen 2026", "Kurzzeichen\tDateiname", "Kurzzeichen\tx"}), 1u);
  EXPECT_FALSE(SchablonenKopfzeile({"kurzzeichen\tDateiname", " Kurzzeichen\tDateiname", "x\tKurzzeichen"}));
  EXPECT_FALSE(SchablonenKopfzeile({}));
}

TEST(Schablonentabelle, TellsTemplatesFromComments) {
  struct Fall {
    const char* zeile;
    bool vorlage;
  };
  // The second field decides. With T1 there the line is a template even when the first field is
  // empty; with WW/Hzg or nothing there it is not, and neither is a line without a tab, which has
  // no second field.
  const Fall faelle[] = {{"A1\tT1\t0", true}, {"\tT1", true},          {"A1\tWW/Hzg\t0", false},
                         {"A1\t\t0", false},  {"nur ein Feld", false}, {"", false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    EXPECT_EQ(IstSchablonenzeile(SchablonenFelder(f.zeile)), f.vorlage);
  }
  EXPECT_EQ(SchablonenDateiname(SchablonenFelder("A1\tT1\t0")), "T1");
}

TEST(Schablonentabelle, ReadsCellsAsTextNumbersAndWholeNumbers) {
  Vorgabesatz satz{};
  satz.NHP = 99;  // cleared before the line is read
  // A decimal comma and a decimal point must both give 1.5, 2.6 goes to a whole-number field, and
  // an empty cell is tried in a double, an int32_t and a text field. ASSERT stops the test here,
  // since the checks below need a parsed record.
  ASSERT_TRUE(ParseSchablonenZeile(AlleSpalten,
                                   zeile(AlleSpalten, {{"Kurzzeichen", "A1"},
                                                       {"KlassenName", "TSAtypA"},
                                                       {"Hersteller", "Firma A & B"},
                                                       {"WWVerbr", "1,5"},
                                                       {"WWTSoll", "1.5"},
                                                       {"WWProfil", "2.6"},
                                                       {"HzgP", ""},
                                                       {"HKTyp", ""},
                                                       {"KKDatei", ""},
                                                       {"NHP", "0"}}),
                                   satz));
  EXPECT_EQ(satz.Kurzzeichen.str(), "A1");
  EXPECT_EQ(satz.KlassenName.str(), "TSAtypA");
  EXPECT_EQ(satz.Hersteller.str(), "Firma A & B");
  EXPECT_EQ(satz.KKDatei.str(), "");
  EXPECT_DOUBLE_EQ(satz.WWVerbr, 1.5);
  EXPECT_DOUBLE_EQ(satz.WWTSoll, 1.5);
  // The value is rounded: 2.6 gives 3, where a plain cast would cut it to 2.
  EXPECT_EQ(satz.WWProfil, 3);
  // An empty number cell becomes -1, which keeps it apart from an entered 0 as in NHP below.
  EXPECT_DOUBLE_EQ(satz.HzgP, -1.0);
  EXPECT_EQ(satz.HKTyp, -1);
  EXPECT_DOUBLE_EQ(satz.NHP, 0.0);
}

TEST(Schablonentabelle, SplitsSpHStabIntoElementAndHeaterVariant) {
  struct Fall {
    const char* zelle;
    int32_t heizstab, bereiter;
  };
  // The cell is divided by 2 with the quotient cut toward zero; the remainder goes to SpHStab, the
  // quotient to Bereitervariante. So 3 gives 1 and 1, 4 gives 0 and 2, -3 gives -1 and -1. An
  // empty cell counts as -1, with remainder -1 and quotient 0; rounding down instead would give 1
  // and -1.
  const Fall faelle[] = {{"3", 1, 1}, {"-1", -1, 0}, {"4", 0, 2}, {"", -1, 0}, {"-3", -1, -1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zelle);
    Vorgabesatz satz{};
    ASSERT_TRUE(ParseSchablonenZeile(AlleSpalten, zeile(AlleSpalten, {{"SpHStab", f.zelle}}), satz));
    EXPECT_EQ(satz.SpHStab, f.heizstab);
    EXPECT_EQ(satz.Bereitervariante, f.bereiter);
  }
}

TEST(Schablonentabelle, FindsColumnsInAnyCaseAndOrder) {
  std::vector<std::string> kopf = AlleSpalten;
  // A reader going by position would fail on the reversed header. zeile gets the same changed
  // header, which keeps each cell under its own name.
  std::reverse(kopf.begin(), kopf.end());
  for (std::string& name : kopf) name = Grossbuchstaben(name);
  Vorgabesatz satz{};
  ASSERT_TRUE(ParseSchablonenZeile(kopf, zeile(kopf, {{"WWVerbr", "0,2"}, {"Hersteller", "Zeta"}}), satz));
  EXPECT_DOUBLE_EQ(satz.WWVerbr, 0.2);
  EXPECT_EQ(satz.Hersteller.str(), "Zeta");
}

TEST(Schablonentabelle, FailsTheLineAtAMissingColumnAShortLineOrABadNumber) {
  std::vector<std::string> ohneSpalte = AlleSpalten;
  // One missing name is enough to fail the line. zeile is built from the shortened header, so both
  // still have equal lengths and only the missing name can be the cause.
  std::erase(ohneSpalte, "IsDrainback");
  Vorgabesatz satz{};
  EXPECT_FALSE(ParseSchablonenZeile(ohneSpalte, zeile(ohneSpalte, {}), satz));

  // Here the header is complete and the line ends one cell early, so the last column has no cell.
  std::vector<std::string> kurz = zeile(AlleSpalten, {});
  kurz.pop_back();
  EXPECT_FALSE(ParseSchablonenZeile(AlleSpalten, kurz, satz));

  // WWZirk is an int32_t field. abc is no number, 1.5.2 has a rest after 1.5, 1e999 is beyond the
  // range of double, and 3e9 fits a double but exceeds 2147483647, the largest int32_t. Such a
  // cell fails the whole line instead of being clipped or read as -1.
  for (const char* zelle : {"abc", "1.5.2", "1e999", "3e9"}) {
    SCOPED_TRACE(zelle);
    EXPECT_FALSE(ParseSchablonenZeile(AlleSpalten, zeile(AlleSpalten, {{"WWZirk", zelle}}), satz));
  }
}

}  // namespace
