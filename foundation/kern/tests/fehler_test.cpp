#include "foundation/kern/fehler.h"

#include <gtest/gtest.h>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

// A translator that marks what it was given, so the tests see which texts
// were translated and in which pieces.
struct MarkierendeUebersetzung {
  MarkierendeUebersetzung() {
    SetzeUebersetzer([](std::string_view t) { return "<" + std::string(t) + ">"; });
  }
  ~MarkierendeUebersetzung() { SetzeUebersetzer(nullptr); }
};

TEST(Zusammengesetzt, EscapesBarsAndCaretsAndTranslatesPieceByPiece) {
  const std::string text = BaueZusammengesetzt({"a|b", "c^"});
  EXPECT_EQ(text, "a^|b|c^^");
  EXPECT_EQ(UebersetzeZusammengesetzt(text), "a|bc^");
  EXPECT_EQ(ErsterTeil(text), "a|b");
  {
    MarkierendeUebersetzung m;
    EXPECT_EQ(UebersetzeZusammengesetzt(text), "<a|b><c^>");
  }
  EXPECT_EQ(UebersetzeZusammengesetzt(BaueZusammengesetzt({"^|", "x"})), "^|x");
  EXPECT_EQ(UebersetzeZusammengesetzt("ohne"), "ohne");
  EXPECT_EQ(UebersetzeZusammengesetzt(""), "");
  EXPECT_EQ(ErsterTeil("nur^"), "nur^");  // a final escaping caret stays
}

TEST(Klammerzusatz, SplitsNameAndBracketedSuffix) {
  struct Fall {
    const char* name;
    const char* ohne;
    const char* zusatz;
  };
  const Fall faelle[] = {
      {"Pumpe (Kollektorkreis)", "Pumpe", "Kollektorkreis"},
      {"Pumpe ( Kreis 2 ) links", "Pumpe", "Kreis 2"},
      {"Pumpe", "Pumpe", "Pumpe"},
      {"Pumpe (offen", "Pumpe", "Pumpe (offen"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(OhneKlammerzusatz(f.name), f.ohne);
    EXPECT_EQ(Klammerzusatz(f.name), f.zusatz);
  }
}

TEST(QuelException, CarriesNumberAndTranslatedFormattedText) {
  MarkierendeUebersetzung m;
  try {
    throw QuelException(FehlerErsatzdateiFehlt, "Datei fehlt");
  } catch (const QuelException& e) {
    EXPECT_EQ(e.Nummer(), 106);
    EXPECT_STREQ(e.what(), "<Datei fehlt>");
    EXPECT_EQ(e.Fehler().Wert, -1);
    EXPECT_TRUE(e.Fehler().Name1.empty());
  }
  const QuelException e = QuelException::Fmt(107, "Platz %d von %d", {5, 3});
  EXPECT_EQ(e.Nummer(), 107);
  EXPECT_STREQ(e.what(), "<Platz 5 von 3>");
}

TEST(ErrorRec, FillsFromPiecesAndKeepsNamesAndValue) {
  MarkierendeUebersetzung m;
  TErrorRec rec;
  TFormatArgs args{7};
  ErrorRecFuellen(rec, 12, {"Wert ", "%d"}, &args, "A", "B", 3);
  EXPECT_EQ(rec.Nummer, 12);
  EXPECT_EQ(rec.Meldung, "<Wert ><7>");
  EXPECT_EQ(rec.Name1, "A");
  EXPECT_EQ(rec.Name2, "B");
  EXPECT_EQ(rec.Wert, 3);
  ErrorRecSetzen(rec, 1, "100%");  // without arguments the text is no format
  EXPECT_EQ(rec.Meldung, "<100%>");
  EXPECT_EQ(rec.Wert, -1);
}

}  // namespace
