// The rules of the variant window's scheme: layout, component index and
// menus, the previous/next walk, the logo's place and the visualisation's
// intervals.
#include "app/fenster/variantenfenster/schemaansicht.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/tests/testkomponenten.h"

namespace {

TEST(SchemaLayout, ScalesInTenthsCentresTheBoxAndKeepsASystemWithoutPictureAtOne) {
  struct Fall {
    int32_t clientB, clientH, bildB, bildH, ohneB, ohneH;
    double zoom;
    int32_t breite, hoehe, links;
  };
  const Fall faelle[] = {
      // by height 2800/300 -> 0.9, by width 5800/500 -> 1.1: the smaller
      {620, 400, 500, 300, 0, 0, 0.9, 460, 270, 80},
      {1040, 720, 500, 300, 0, 0, 2.0, 1010, 600, 15},
      // no picture: zoom 1 with the size the drawing reports
      {620, 400, 0, 0, 300, 200, 1.0, 310, 200, 155},
      // too small for one step, and narrower than the box
      {100, 100, 500, 300, 0, 0, 0.1, 60, 30, 20},
      {40, 400, 500, 300, 0, 0, 0.1, 60, 30, 0},
  };
  for (const Fall& f : faelle) {
    const TSchemaLayout l = BerechneSchemaLayout(f.clientB, f.clientH, f.bildB, f.bildH, f.ohneB, f.ohneH);
    EXPECT_DOUBLE_EQ(l.Zoom, f.zoom) << f.clientB << "x" << f.clientH;
    EXPECT_EQ(l.Breite, f.breite) << f.clientB << "x" << f.clientH;
    EXPECT_EQ(l.Hoehe, f.hoehe) << f.clientB << "x" << f.clientH;
    EXPECT_EQ(l.Links, f.links) << f.clientB << "x" << f.clientH;
    EXPECT_EQ(l.Oben, 30);
  }
}

// A component whose menu flags (third and fourth) the test sets.
TTestKomp* komponente(bool gelistet, bool schritt = false, const char* name = "K") {
  auto* k = new TTestKomp;
  k->init(true, name, nullptr, nullptr, 0, 0);
  TVerwaltungsrec rec{};
  k->getVerwaltungsrec(rec);
  rec.Flag[2] = gelistet ? 1 : 0;
  rec.Flag[3] = schritt ? 1 : 0;
  k->setVerwaltungsrec(rec);
  return k;
}

TEST(Komponentenmenue, CountsEveryComponentDepthFirstAndListsOnlyTheFlaggedOnes) {
  std::unique_ptr<TTestKomp> anlage(komponente(true));
  TTestKomp* a = komponente(true);
  TTestKomp* versteckt = komponente(false);  // not listed: takes a position all the same
  a->Haenge(versteckt);
  versteckt->Haenge(komponente(true));
  anlage->Haenge(nullptr);  // an empty place first
  anlage->Haenge(a);
  anlage->Haenge(komponente(true));
  const TKomponentenmenue m = ErstelleKomponentenmenue(anlage.get());
  EXPECT_EQ(m.Index[0], anlage.get());
  EXPECT_EQ(m.Index[1], a);
  EXPECT_EQ(m.Index[2], nullptr);
  ASSERT_NE(m.Index[3], nullptr);
  ASSERT_NE(m.Index[4], nullptr);
  EXPECT_EQ(m.Index[5], nullptr);
  std::vector<int32_t> positionen;
  for (const TKomponenteneintrag& e : m.Eintraege) positionen.push_back(e.Position);
  EXPECT_EQ(positionen, (std::vector<int32_t>{0, 1, 3, 4}));
  EXPECT_EQ(PositionImIndex(m.Index, a), 1);
  EXPECT_EQ(PositionImIndex(m.Index, versteckt), -1);
  EXPECT_TRUE(ErstelleKomponentenmenue(nullptr).Eintraege.empty());
}

TEST(Komponentenmenue, IndexesPlace300WithoutAnEntryAndNothingBeyond) {
  std::unique_ptr<TTestKomp> anlage(komponente(true));
  // A chain: each component holds the next.
  std::vector<TTestKomp*> kinder;
  TTestKomp* halter = anlage.get();
  for (int i = 0; i < 310; ++i) {
    kinder.push_back(komponente(true));
    halter->Haenge(kinder.back());
    halter = kinder.back();
  }
  const TKomponentenmenue m = ErstelleKomponentenmenue(anlage.get());
  EXPECT_EQ(m.Index[300], kinder[299]);
  EXPECT_EQ(m.Eintraege.size(), 300u);
  EXPECT_EQ(m.Eintraege.back().Position, 299);
  EXPECT_EQ(PositionImIndex(m.Index, kinder[300]), -1);
}

TEST(Komponentenmenue, PresetAndHiddenClassesIgnoringCase) {
  for (const char* k : {"TWetter", "twarmwasserverbraucher", "THeizwaerme", "TProzesswaerme", "TSchwimmbad", "TBuilding"})
    EXPECT_TRUE(IstVorgabeklasse(k)) << k;
  for (const char* k : {"TVerschattung", "TLASTGANG", "TRaumverbund", "EnEVModul"}) EXPECT_TRUE(IstVersteckteKlasse(k)) << k;
  EXPECT_FALSE(IstVorgabeklasse("TWWspbiv"));
  EXPECT_FALSE(IstVersteckteKlasse("TWetter"));
}

TEST(NachbarImIndex, WalksCyclicallyToTheNextComponentWithTheStepFlag) {
  std::vector<std::unique_ptr<TTestKomp>> besitz;
  TKomponentenindex index{};
  const auto setze = [&](int32_t p, bool schritt) {
    besitz.emplace_back(komponente(true, schritt));
    index[static_cast<size_t>(p)] = besitz.back().get();
  };
  setze(0, true);
  setze(1, false);
  setze(2, true);
  setze(5, true);
  setze(299, true);
  struct Fall {
    int32_t von;
    bool vorwaerts;
    int32_t nach;
  };
  const Fall faelle[] = {
      {0, true, 2},     // passes the unflagged place 1
      {2, true, 5},     // passes empty places
      {5, true, 299},
      {299, true, 0},   // wraps past 300
      {2, false, 0},
      {0, false, 299},  // "back" on the first wraps to the end
  };
  for (const Fall& f : faelle) EXPECT_EQ(NachbarImIndex(index, f.von, f.vorwaerts), f.nach) << f.von;

  // Without any flag the walk ends on the last place visited.
  TKomponentenindex ohne{};
  ohne[7] = besitz[1].get();
  EXPECT_EQ(NachbarImIndex(ohne, 7, true), 6);
  EXPECT_EQ(NachbarImIndex(ohne, 7, false), 8);
}

TEST(Logo, TopRightForTheListedFirmsAndDresselLogos) {
  EXPECT_TRUE(LogoObenRechts("Corvell", "logo.bmp"));
  EXPECT_TRUE(LogoObenRechts("brisset", "logo.bmp"));  // part of a name, case ignored
  EXPECT_TRUE(LogoObenRechts("Standard", "Dressel_Logo.bmp"));
  EXPECT_FALSE(LogoObenRechts("Standard", "logo.bmp"));
  EXPECT_FALSE(LogoObenRechts("", "logo.bmp"));
  EXPECT_TRUE(LogoImBericht("Corvell"));
  EXPECT_FALSE(LogoImBericht("Ventrix"));
  EXPECT_FALSE(LogoImBericht(""));
}

TEST(Visualisierung, RepaintsAtTheMinutesOfItsInterval) {
  struct Fall {
    int32_t position, minute;
    bool faellig;
  };
  const Fall faelle[] = {{1, 3, true},    {1, 4, false},  {2, 30, true},  {3, 60, true},  {3, 30, false},
                         {4, 120, true},  {4, 60, false}, {5, 360, true}, {5, 720, true}, {5, 180, false},
                         {0, 0, false},   {6, 0, false}};
  for (const Fall& f : faelle)
    EXPECT_EQ(VisualisierungFaellig(f.position, f.minute), f.faellig) << f.position << " " << f.minute;
  EXPECT_STREQ(Visualisierungsintervalle()[4].Text, "6 h");
}

}  // namespace
