#include "foundation/einheiten/einheiten.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/tests/testordner.h"

namespace {

const std::string kGrenzfaelle = std::string(QUEL_TESTDATEN) + "/einheiten_grenzfaelle.txt";

using EinheitenTest = TestMitOrdner;

TUmrechnung umgerechnet(const TEinheiten& t, const char* schluessel, double wert, bool automatisch) {
  TUmrechnung u;
  t.Umrechnen(schluessel, wert, automatisch, u);
  return u;
}

// Expected values are hand calculations: (100 + 160/9) / (5/9) = 212; log10 of
// 2,500,000 W rounds to 6 > 3, so kW, where log10 of 2500 rounds to 3.
TEST_F(EinheitenTest, ConvertsIntoTheChosenUnitAndMovesWithinItsFamily) {
  TEinheiten t;
  t.SetDatei(kGrenzfaelle);
  struct Fall {
    const char* name;
    const char* schluessel;
    double wert;
    bool automatisch;
    const char* zahl;
    const char* einheit;
  };
  const Fall faelle[] = {
      {"100 C in degrees Fahrenheit", "T", 100.0, true, "212", "GGGF"},
      {"0 C in degrees Fahrenheit", "T", 0.0, true, "32", "GGGF"},
      {"2.5 MW moves up to kW and no further", "Pth", 2.5e6, true, "2500", "kW"},
      {"without the change the chosen unit stays", "Pth", 2.5e6, false, "2500000", "W"},
      {"a huge value stops at the family's last unit", "Pth", 5e12, true, "5000000", "MW"},
      {"zero with lower exponent 0", "Null", 0.0, true, "0", "-"},
      {"two decimals, trailing zeros dropped", "Null", 2.5, true, "2.5", "-"},
      {"two decimals, rounded", "Null", 2.456, true, "2.46", "-"},
      {"lower exponent -3 gives three decimals", "Genau", 1234.5, true, "1234.5", "-"},
      {"three decimals, rounded", "Genau", 0.1236, true, "0.124", "-"},
      {"the run after the divider holds the chosen D", "Familie", 5000.0, false, "5", "D"},
      {"D moves up to E and stops at the end", "Familie", 5e7, true, "5000", "E"},
      {"nothing below D: a tiny value stays in D", "Familie", 1.0, true, "0", "D"},
      {"chosen before the divider: stops at B", "NachDialog", 50000.0, true, "5000", "B"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TUmrechnung u = umgerechnet(t, f.schluessel, f.wert, f.automatisch);
    EXPECT_EQ(u.ZahlStr, f.zahl);
    EXPECT_EQ(u.EinhStr, f.einheit);
  }
  EXPECT_TRUE(meldungen.Nachrichten.empty());
  EXPECT_TRUE(meldungen.Meldungen.empty());

  const TUmrechnung fahrenheit = umgerechnet(t, "T", 20.0, true);
  EXPECT_DOUBLE_EQ(fahrenheit.Faktor, 5.0 / 9.0);
  EXPECT_DOUBLE_EQ(fahrenheit.OffSet, -160.0 / 9.0);
}

TEST_F(EinheitenTest, WritesTheUsersDecimalSeparator) {
  SetzeZahlenformat(TZahlenformat::Deutsch());
  TEinheiten t;
  t.SetDatei(kGrenzfaelle);
  EXPECT_EQ(umgerechnet(t, "Genau", 1234.5, true).ZahlStr, "1234,5");
  EXPECT_EQ(umgerechnet(t, "Pth", 2.5e6, true).ZahlStr, "2500");
  EXPECT_EQ(umgerechnet(t, "pseudo", 0.25, true).ZahlStr, "0,25");
}

TEST_F(EinheitenTest, HoldsOnlyTheFamilyOfTheChosenUnit) {
  TEinheiten t;
  t.SetDatei(kGrenzfaelle);
  EXPECT_EQ(t.Schluesselliste(), (std::vector<std::string>{"Pth", "T", "Null", "Genau", "Familie", "NachDialog", "Pendel"}));
  const auto namen = [&](int i) {
    std::vector<std::string> n;
    for (const TEinheit& e : t.Groesse(i).Einheiten) n.push_back(e.Name);
    return n;
  };
  EXPECT_EQ(namen(4), (std::vector<std::string>{"D", "E"}));  // A, B, -C, xD, E
  EXPECT_EQ(t.Groesse(4).Gewaehlt, 0);
  EXPECT_EQ(namen(5), (std::vector<std::string>{"A", "B"}));  // xA, B, -C, D, E
  EXPECT_EQ(t.Groesse(5).Gewaehlt, 0);
  EXPECT_EQ(t.Groesse(3).UntererExponent, -3);
}

TEST_F(EinheitenTest, UnknownKeysGiveOneInUnknownUnits) {
  TEinheiten t;
  t.SetDatei(kGrenzfaelle);
  const TUmrechnung pseudo = umgerechnet(t, "pseudo", 1234.5, true);  // any case, no message
  EXPECT_EQ(pseudo.ZahlStr, "1234.5");
  EXPECT_EQ(pseudo.EinhStr, "???");
  EXPECT_EQ(umgerechnet(t, "GELDBRD", 7.0, true).ZahlStr, "7");
  EXPECT_TRUE(meldungen.Nachrichten.empty());

  const TUmrechnung fremd = umgerechnet(t, "pth", 5.0, true);  // keys compare exactly
  EXPECT_EQ(fremd.ZahlStr, "1");
  EXPECT_EQ(fremd.EinhStr, "???");
  EXPECT_EQ(fremd.Faktor, 1.0);
  EXPECT_EQ(fremd.OffSet, 0.0);
  EXPECT_EQ(meldungen.Nachrichten, std::vector<std::string>{"pth nicht gefunden!"});
}

TEST_F(EinheitenTest, ChangeThatDoesNotSettleStopsAfterTwentySteps) {
  TEinheiten t;
  t.SetDatei(kGrenzfaelle);
  // Exponents 0 and 0 with units 1000 apart: 50 is too large, 0.05 too small.
  const TUmrechnung u = umgerechnet(t, "Pendel", 50.0, true);
  EXPECT_EQ(u.ZahlStr, "50");
  EXPECT_EQ(u.EinhStr, "klein");
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Fehler beim Einheitenumrechnen!");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
}

TEST_F(EinheitenTest, VanishedFileLeavesTheOutputsAlone) {
  const std::string datei = schreibe("einheiten.txt", "F\tP\tLeistung\t3\t0\nx\tW\t1\t0\n");
  TEinheiten t;
  t.SetDatei(datei);
  std::filesystem::remove(datei);
  TUmrechnung u{"alt", "alt", 2.0, 3.0};
  t.Umrechnen("P", 5.0, true, u);
  EXPECT_EQ(u.ZahlStr, "alt");
  EXPECT_EQ(u.EinhStr, "alt");
  EXPECT_EQ(u.Faktor, 2.0);
  EXPECT_EQ(meldungen.Nachrichten, std::vector<std::string>{"Einheitendatei " + datei + " nicht gefunden"});
}

std::string groesse(const std::string& schluessel, int einheiten) {
  std::string text = "F\t" + schluessel + "\tGroesse\t3\t0\n";
  for (int i = 0; i < einheiten; ++i) text += std::string(i == 0 ? "x" : "e") + "\tE" + std::to_string(i) + "\t1\t0\n";
  return text;
}

std::string groessen(int anzahl) {
  std::string text;
  for (int i = 0; i < anzahl; ++i) text += groesse("Q" + std::to_string(i), 1);
  return text;
}

// One file per fault; each keeps what the loader read before the fault.
TEST_F(EinheitenTest, LoadsUpToTheLimitsAndKeepsWhatCameBeforeAFault) {
  enum Folge { ohneMeldung, Strukturfehler, Ausnahme };
  struct Fall {
    const char* name;
    std::string inhalt;
    int anzahl;                  // quantities loaded
    const char* letzteGroesse;   // key of the last one
    const char* letzteEinheit;   // its last unit held
    Folge folge;
  };
  const std::string a = groesse("A", 2);
  const std::string b = "F\tB\tb\t3\t0\n";
  const Fall faelle[] = {
      {"36 units: 35 held, later quantities not read", a + groesse("B", 36) + groesse("C", 1), 2, "B", "E34", ohneMeldung},
      {"exactly 35 units end the load as well", a + groesse("B", 35) + groesse("C", 1), 2, "B", "E34", ohneMeldung},
      {"70 quantities: the first 65", groessen(70), 65, "Q64", "E0", ohneMeldung},
      {"no chosen unit before the next quantity", a + b + "e\tW\t1\t0\n-\tkW\t1000\t0\n" + groesse("C", 1), 1, "A",
       "E1", Strukturfehler},
      {"a quantity cut off by the end of the file", a + b + "e\tW\t1\t0\n", 1, "A", "E1", ohneMeldung},
      {"an exponent that is no integer", a + "F\tB\tb\t3.5\t0\nx\tW\t1\t0\n", 1, "A", "E1", Ausnahme},
      {"a factor with a decimal comma", a + b + "x\tW\t1,5\t0\n", 1, "A", "E1", Ausnahme},
      {"a factor of zero", a + b + "x\tW\t0\t0\n", 1, "A", "E1", Ausnahme},
      {"a missing offset", a + b + "x\tW\t1\n", 1, "A", "E1", Ausnahme},
      {"Windows line ends and empty lines", "G\tg\r\n\r\nF\tA\ta\t3\t0\r\n\r\nx\tW\t1\t0\r\ne\tkW\t1000\t0\r\n", 1, "A",
       "kW", ohneMeldung},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.Nachrichten.clear();
    const std::string datei = schreibe("einheiten.txt", f.inhalt);
    TEinheiten t;
    if (f.folge == Ausnahme) {
      try {
        t.SetDatei(datei);
        ADD_FAILURE() << "no exception";
      } catch (const QuelException& e) {
        EXPECT_EQ(e.Nummer(), FehlerDatenBeschaedigt);
        EXPECT_NE(std::string(e.what()).find(datei), std::string::npos);
      }
    } else {
      t.SetDatei(datei);
    }
    ASSERT_EQ(t.Anzahl(), f.anzahl);
    EXPECT_EQ(t.Schluesselliste().size(), static_cast<size_t>(f.anzahl));
    EXPECT_EQ(t.Schluesselliste().back(), f.letzteGroesse);
    EXPECT_EQ(t.Groesse(f.anzahl - 1).Einheiten.back().Name, f.letzteEinheit);
    if (f.folge == Strukturfehler)
      EXPECT_EQ(meldungen.Nachrichten, std::vector<std::string>{"Fehler in Struktur von: " + datei});
    else
      EXPECT_TRUE(meldungen.Nachrichten.empty());
  }
}

TEST_F(EinheitenTest, UnreadableFileRaisesTheSystemsError) {
  TEinheiten t;
  EXPECT_THROW(t.SetDatei(pfad("fehlt.txt")), QuelException);
  EXPECT_THROW(t.SetDatei(ordner.string()), QuelException);
  EXPECT_EQ(t.Anzahl(), 0);
  // A FIFO is refused without waiting for a writer, a file far larger than
  // a units table before it is read.
  ASSERT_EQ(::mkfifo(pfad("fifo.txt").c_str(), 0600), 0);
  const std::string gross = schreibe("gross.txt", std::string((size_t{4} << 20) + 1, '\n'));
  for (const std::string& datei : {pfad("fifo.txt"), gross}) {
    SCOPED_TRACE(datei);
    EXPECT_THROW(t.SetDatei(datei), QuelException);
    EXPECT_THROW(GespeicherteEinheiten(datei), QuelException);
  }
}

TEST_F(EinheitenTest, NormalisingRemovesOnlyCorrectlyGroupedThousandsSeparators) {
  SetzeZahlenformat(TZahlenformat::Deutsch());
  const std::pair<const char*, const char*> faelle[] = {
      {"1.234.567,5", "1234567,5"}, {"12.34", "12.34"},   {"1234.567", "1234.567"}, {"-", "-0"},
      {" - ", "-0"},                {"-1.234", "-1234"},  {"1.234,5,6", "1.234,5,6"}, {"1234,5", "1234,5"},
      {"1..234", "1..234"},         {"1.234.", "1.234."}, {"", ""},
  };
  for (const auto& [text, erwartet] : faelle) {
    SCOPED_TRACE(text);
    EXPECT_EQ(EinheitenTextNormalisieren(text), erwartet);
  }
  SetzeZahlenformat(TZahlenformat::Englisch());
  EXPECT_EQ(EinheitenTextNormalisieren("1,234.5"), "1234.5");
}

TEST_F(EinheitenTest, TypedTextGivesTheBaseValue) {
  SetzeZahlenformat(TZahlenformat::Deutsch());
  EXPECT_DOUBLE_EQ(EinheitenTextZuWert("1.234,5", 0.0, 1000.0), 1234500.0);
  EXPECT_DOUBLE_EQ(EinheitenTextZuWert("212", -160.0 / 9.0, 5.0 / 9.0), 100.0);
  EXPECT_DOUBLE_EQ(EinheitenTextZuWert("", 7.0, 2.0), 7.0);
  EXPECT_DOUBLE_EQ(EinheitenTextZuWert("-", 7.0, 2.0), 7.0);
  EXPECT_THROW(EinheitenTextZuWert("12a", 0.0, 1.0), Enub_StrToFloatError);
}

TEST(RundeSignifikant, RoundsToSignificantDigitsHalvesToEven) {
  struct Fall {
    int n;
    double wert, erwartet;
  };
  const Fall faelle[] = {
      {2, 1234.0, 1200.0}, {2, 0.01234, 0.012}, {2, 12345.0, 12000.0}, {2, 12.345, 12.0},
      {2, -1234.0, -1200.0}, {1, 25.0, 20.0},   {1, 35.0, 40.0},      {2, 0.0, 0.0},
      {0, 1234.0, 1234.0},  {-1, 0.5, 0.5},    {10, 1.0 / 3.0, 0.3333333333},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.n << " digits of " << f.wert);
    EXPECT_EQ(RundeSignifikant(f.n, f.wert), f.erwartet);
  }
}

TEST_F(EinheitenTest, LimitTextsKeepTwoSignificantDigitsBelowTen) {
  const std::pair<double, const char*> faelle[] = {
      {5.0, "5.0"}, {0.05, "0.050"}, {150.0, "150"}, {0.0, "0"}, {-5.0, "-5.0"}, {12345.0, "12345"},
  };
  for (const auto& [wert, erwartet] : faelle) {
    SCOPED_TRACE(wert);
    EXPECT_EQ(GrenzwertText(wert), erwartet);
  }
  SetzeZahlenformat(TZahlenformat::Deutsch());
  EXPECT_EQ(GrenzwertText(0.05), "0,050");
}

}  // namespace
