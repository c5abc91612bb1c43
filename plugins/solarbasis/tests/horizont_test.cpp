// The horizon editor's plain functions: corner points and horizon values,
// the chart's geometry and sun paths, the text of paste, copy and import,
// and the obstacles' geometry.
#include <array>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/tests/testordner.h"
#include "plugins/solarbasis/hindernis.h"
#include "plugins/solarbasis/horizontdiagramm.h"
#include "plugins/solarbasis/horizontecken.h"
#include "plugins/solarbasis/horizonttext.h"

namespace {

using TWerte = std::array<double, 361>;

// Maps azimuth −180 to 180 onto index 0 to 360, so −90 is element 90. South lies at 180 in the
// middle, and −180 and 180 are two separate elements for the same direction. The azimuth is not
// checked against the range.
double& bei(TWerte& h, int azimut) { return h[static_cast<size_t>(azimut + 180)]; }

// Azimuth comes first here, whereas the braces of a TEckpunkt start with the elevation: {10, -90}
// there is an elevation of 10 at azimuth −90. Both orders occur in the tables below, and swapping
// them compiles without complaint.
struct TErwarteterPunkt {
  double Azimut;
  double Hoehe;
};

// The fatal size check returns before the loop could index past a shorter list, which is also why
// this helper has to return void. It ends only the helper; the calling test runs on.
void pruefePunkte(const std::vector<TEckpunkt>& punkte, const std::vector<TErwarteterPunkt>& erwartet) {
  ASSERT_EQ(punkte.size(), erwartet.size());
  for (size_t i = 0; i < erwartet.size(); ++i) {
    EXPECT_DOUBLE_EQ(punkte[i].Azimut, erwartet[i].Azimut) << "point " << i;
    EXPECT_NEAR(punkte[i].Hoehe, erwartet[i].Hoehe, 1e-4) << "point " << i;
  }
}

// The horizon built from points, then the points taken from it again.
TWerte horizontAus(const std::vector<TEckpunkt>& punkte) {
  // The corner list works on h itself, so HorizontAusEcken writes into the array that is returned.
  // Replacing the points alone leaves h unchanged.
  TWerte h{};
  TEcken ecken(h);
  ecken.Punkte() = punkte;
  ecken.HorizontAusEcken();
  return h;
}

TEST(HorizontEcken, PunkteAusHorizont) {
  struct Fall {
    const char* name;
    std::vector<std::pair<int, double>> werte;  // azimuth, elevation; the rest 0
    std::vector<TErwarteterPunkt> punkte;
  };
  // A corner is expected wherever the slope changes, plus one at each end. The corner at 180 takes
  // its elevation from −180, not from the array's last element: in the second case 180 holds 6 but
  // the point reads 0, and in the fourth it holds 0 but the point reads 4.
  const std::vector<Fall> faelle = {
      {"zeros", {}, {{-180, 0}, {180, 0}}},
      {"kink only at 178 and 179", {{179, 3}, {180, 6}}, {{-180, 0}, {180, 0}}},
      {"a bump", {{-1, 0}, {0, 5}, {1, 0}}, {{-180, 0}, {-1, 0}, {0, 5}, {1, 0}, {180, 0}}},
      {"the value at -180 ends the line", {{-180, 4}, {-179, 4}}, {{-180, 4}, {-179, 4}, {-178, 0}, {180, 4}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TWerte h{};
    for (const auto& [azimut, hoehe] : f.werte) bei(h, azimut) = hoehe;
    const TEcken ecken(h);
    pruefePunkte(ecken.Punkte(), f.punkte);
  }
}

TEST(HorizontEcken, HorizontAusPunkten) {
  struct Fall {
    const char* name;
    std::vector<TEckpunkt> punkte;
    std::vector<std::pair<int, double>> erwartet;  // azimuth, elevation
  };
  // Between points the elevation is interpolated linearly. With {4, -180} and {10, 0} the line
  // falls from 10 at 0 back to 4 at 180, so 90 lies halfway at 7. When no point is given at −180,
  // the line starts from 0 there and returns to 0 at 180.
  const std::vector<Fall> faelle = {
      {"plateau from -90 to 90",
       {{10, -90}, {10, 90}},
       {{-180, 0}, {-135, 5}, {-90, 10}, {0, 10}, {90, 10}, {135, 5}, {180, 0}}},
      {"without -180 rises from 0, without 180 runs back", {{10, 0}}, {{-180, 0}, {-90, 5}, {0, 10}, {90, 5}, {180, 0}}},
      {"runs back to the value at -180", {{4, -180}, {10, 0}}, {{-180, 4}, {-90, 7}, {0, 10}, {90, 7}, {180, 4}}},
      {"no points give zeros", {}, {{-180, 0}, {0, 0}, {180, 0}}},
      // A vertical edge (two points at one azimuth, as a horizon file may
      // list a house's wall): the line goes on from the later point and
      // still ends at the value of -180.
      {"an edge in the middle",
       {{0, -90}, {0, 0}, {30, 0}, {30, 90}},
       {{-90, 0}, {-1, 0}, {0, 30}, {45, 30}, {90, 30}, {135, 15}, {180, 0}}},
      {"an edge as the last point", {{0, 90}, {30, 90}}, {{89, 0}, {90, 30}, {135, 15}, {180, 0}}},
      {"an edge at -180 sets the value the line ends at",
       {{0, -180}, {20, -180}, {20, 0}},
       {{-180, 20}, {0, 20}, {180, 20}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TWerte h = horizontAus(f.punkte);
    for (const auto& [azimut, hoehe] : f.erwartet) EXPECT_NEAR(bei(h, azimut), hoehe, 1e-4) << "at " << azimut;
  }
}

// The horizon starts at 7 because horizontAus begins with zeros and could not tell an array that
// was zeroed from one never written. The explicit clear is needed since a new TEcken already holds
// the corners of h.
TEST(HorizontEcken, LeereEckenlisteNulltDenHorizont) {
  TWerte h;
  h.fill(7);
  TEcken ecken(h);
  ecken.Punkte().clear();
  ecken.HorizontAusEcken();
  for (double wert : h) EXPECT_EQ(wert, 0);
}

TEST(HorizontText, DateizeilenWerdenGanzeGrad) {
  // Decimals are cut towards zero rather than rounded: 12.7 gives 12 and −3,9 gives −3, not −4.
  // Comma and point both count as decimal separators, runs of spaces as one gap. A lone number is
  // the elevation, leaving the azimuth column empty.
  const std::vector<std::pair<const char*, const char*>> faelle = {
      {"12.7 5.9", "12\t5"}, {"7", "\t7"}, {"", "\t"}, {"  -3,9   8  ", "-3\t8"}, {"-90 10", "-90\t10"},
  };
  for (const auto& [zeile, erwartet] : faelle) EXPECT_EQ(HorizontdateiZeile(zeile), erwartet) << zeile;
}

class HorizontTextTest : public TestMitOrdner {
protected:
  // The number format outlives a test, so it is set before each one and put back afterwards; a
  // test that switches to German need not restore it itself.
  void SetUp() override {
    TestMitOrdner::SetUp();
    SetzeZahlenformat(TZahlenformat::Englisch());
  }
  void TearDown() override {
    SetzeZahlenformat(TZahlenformat::Englisch());
    TestMitOrdner::TearDown();
  }
  // Binary mode keeps the line ends exactly as given; text mode on Windows would turn "\r\n" into
  // "\r\r\n". The temporary stream closes at the end of its statement, so the file is complete
  // when its name is returned.
  std::string datei(const std::string& inhalt) {
    const std::string name = pfad("horizont.hor");
    std::ofstream(name, std::ios::binary) << inhalt;
    return name;
  }
};

TEST_F(HorizontTextTest, DateiGibtPunkteUndHorizont) {
  // The lone 7 becomes elevation 7 at azimuth 0 and the empty line a point at 0/0. The result is
  // ordered by azimuth, and the two points at 0 keep their order in the file, which decides the
  // direction of a vertical edge.
  const std::vector<TEckpunkt> punkte = LiesHorizontdatei(datei("12.7 5.9\r\n7\r\n\r\n"));
  pruefePunkte(punkte, {{0, 7}, {0, 0}, {12, 5}});

  // The imported plateau: 0 at both ends, 10 between, and its four corners.
  TWerte h = horizontAus(LiesHorizontdatei(datei("-90 10\n90 10\n")));
  EXPECT_NEAR(bei(h, -180), 0, 1e-4);
  EXPECT_NEAR(bei(h, 180), 0, 1e-4);
  for (int a = -90; a <= 90; ++a) EXPECT_NEAR(bei(h, a), 10, 1e-4) << a;
  const TEcken ecken(h);
  // The ramps rise by 1/9 degree per step, which a double cannot hold exactly. Only four corners
  // may come back, so rounding differences along a straight ramp must not count as kinks.
  pruefePunkte(ecken.Punkte(), {{-180, 0}, {-90, 10}, {90, 10}, {180, 0}});
}

TEST_F(HorizontTextTest, FehlendeDateiWirdGemeldet) {
  // FAIL is reached only when nothing was thrown. The message has to name the missing file, not
  // just report an error.
  try {
    LiesHorizontdatei(pfad("fehlt.hor"));
    FAIL() << "no error";
  } catch (const QuelException& e) {
    EXPECT_NE(std::string(e.what()).find("fehlt.hor"), std::string::npos) << e.what();
  }
}

TEST_F(HorizontTextTest, EingefuegteZeilen) {
  const std::string unvertraeglich = "Daten enthalten nicht kompatible Werte";
  const std::string zweiSpalten = "Falsches Datenformat- die Daten muEssen in zwei Spalten vorliegen!";
  const std::vector<std::string> zeilen360(360, "0\t1");
  const std::vector<std::string> zeilen361(361, "0\t1");
  struct Fall {
    const char* name;
    std::vector<std::string> zeilen;
    std::string fehler;  // empty: taken
  };
  // The cases sit on both sides of each limit. The azimuth is rounded before its range is checked:
  // 180.4 becomes 180 and passes, 180.6 becomes 181 and fails. The 360 lines share one azimuth and
  // still give 360 points, so duplicates are not merged.
  const std::vector<Fall> faelle = {
      {"360 lines", zeilen360, ""},
      {"361 lines", zeilen361, unvertraeglich},
      {"elevation -0.2", {"0\t-0.2"}, ""},
      {"elevation -0.3", {"0\t-0.3"}, unvertraeglich},
      {"elevation 90.01", {"0\t90.01"}, unvertraeglich},
      {"azimuth 180.4 rounds to 180", {"180.4\t1"}, ""},
      {"azimuth 180.6", {"180.6\t1"}, unvertraeglich},
      {"third column", {"0\t1", "5\t2\t3"}, zweiSpalten},
      {"no TAB", {"0 1"}, zweiSpalten},
      {"not a number", {"x\t1"}, unvertraeglich},
      {"empty columns read as 0", {"\t"}, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    try {
      const std::vector<TEckpunkt> punkte = LiesEckenZeilen(f.zeilen);
      EXPECT_EQ(f.fehler, "");
      EXPECT_EQ(punkte.size(), f.zeilen.size());
    } catch (const QuelException& e) {
      // When a valid case throws, this is the check that fails, because the search for an empty
      // text in the next one always succeeds.
      EXPECT_NE(f.fehler, "");
      EXPECT_NE(std::string(e.what()).find(f.fehler), std::string::npos) << e.what();
    }
  }
}

TEST_F(HorizontTextTest, UngeordnetePunkteWerdenSortiert) {
  // Exactly two points are expected, so the line end after the last row must not produce a
  // further, empty row.
  const std::vector<TEckpunkt> punkte = LiesEckenZeilen(TextZeilen("10\t5\r\n-20\t3\r\n"));
  pruefePunkte(punkte, {{-20, 3}, {10, 5}});
  TWerte h = horizontAus(punkte);
  EXPECT_NEAR(bei(h, -20), 3.0, 1e-4);
  EXPECT_NEAR(bei(h, 10), 5.0, 1e-4);
}

TEST_F(HorizontTextTest, KopierenUndWiederEinfuegen) {
  TWerte h{};
  const TEcken null(h);
  TZahlenformat komma = TZahlenformat::Deutsch();
  SetzeZahlenformat(komma);
  EXPECT_EQ(EckenText(null.Punkte()), "-180\t0,00\r\n180\t0,00\r\n");

  // The elevations have at most two decimals because the copied text keeps just two; 12.25 travels
  // as "12,25" and returns unchanged. Writing and reading both use the German format set above.
  const std::vector<TEckpunkt> punkte = {{2.5, -180}, {12.25, 45}, {2.5, 180}};
  pruefePunkte(LiesEckenZeilen(TextZeilen(EckenText(punkte))), {{-180, 2.5}, {45, 12.25}, {180, 2.5}});
}

TEST(HorizontDiagramm, Pixel) {
  // 720 pixels for 360 degrees make 2 per degree across, and 360 pixels for 90 degrees make 4 per
  // degree upwards. y counts from the top, so elevation 45 lies at 360 − 180 = 180, and x = 540
  // goes back to 540 / 2 − 180 = 90.
  const THorizontdiagramm d{720, 360};
  EXPECT_EQ(d.x(0), 360);
  EXPECT_EQ(d.x(-180), 0);
  EXPECT_EQ(d.x(180), 720);
  EXPECT_EQ(d.y(45), 180);
  EXPECT_EQ(d.y(90), 0);
  EXPECT_EQ(d.azimut(540), 90);
  EXPECT_DOUBLE_EQ(d.hoehe(180), 45);
  EXPECT_DOUBLE_EQ(d.hoehe(360), 0);
}

TEST(HorizontDiagramm, Sonnenbahnen) {
  constexpr double grad = 3.14159265358979323846 / 180;
  struct Fall {
    double breite;
    int tag;
    TSonnenbahn::TArt art;
    double mittag;
    // The hour angle of sunset in degrees, not its azimuth: at latitude 45 and declination 23.45
    // it is arccos(−tan 45° × tan 23.45°) = 115.71. It is 0 for the kinds without an arc.
    double untergang;
  };
  // The noon elevation is 90 − |latitude − declination|: 90 − 45 + 23.45 = 68.45 on day 172. At
  // latitude 70 it drops to −3.45 on day 355, when the sun stays down, while on day 172 the sun
  // does not set.
  const std::vector<Fall> faelle = {
      {45, 81, TSonnenbahn::TArt::Bogen, 45.0, 90.0},
      {45, 172, TSonnenbahn::TArt::Bogen, 68.45, 115.71},
      {45, 355, TSonnenbahn::TArt::Bogen, 21.55, 64.29},
      {-45, 172, TSonnenbahn::TArt::Bogen, 68.45, 115.71},
      {70, 355, TSonnenbahn::TArt::Keine, -3.45, 0},
      {70, 172, TSonnenbahn::TArt::Waagerecht, 43.45, 0},
      {0, 81, TSonnenbahn::TArt::Keine, 90.0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "latitude " << f.breite << " day " << f.tag);
    const TSonnenbahn bahn = Sonnenbahn(f.breite * grad, f.tag);
    EXPECT_EQ(bahn.Art, f.art);
    EXPECT_NEAR(bahn.Mittagshoehe, f.mittag, 0.01);
    EXPECT_NEAR(bahn.Untergangswinkel, f.untergang, 0.01);
    // Without an arc the list is empty, and calling back() on it below would be undefined, hence
    // the early continue.
    if (bahn.Art != TSonnenbahn::TArt::Bogen) {
      EXPECT_TRUE(bahn.Nachmittag.empty());
      continue;
    }
    // The last point at sunset on the horizon, the sun sinking towards the
    // west all afternoon.
    EXPECT_NEAR(bahn.Nachmittag.back().Hoehe, 0, 1e-6);
    // Starting from the noon elevation with a strict comparison means that even the first point
    // must lie below noon. The azimuth may repeat, since it is held in whole degrees and
    // neighbouring points can share one.
    double vorher = bahn.Mittagshoehe;
    int azimut = 0;
    for (const TSonnenpunkt& p : bahn.Nachmittag) {
      EXPECT_LT(p.Hoehe, vorher);
      EXPECT_GE(p.Azimut, azimut);
      vorher = p.Hoehe;
      azimut = p.Azimut;
    }
  }
  // At the equinox the sun sets due west.
  EXPECT_EQ(Sonnenbahn(45 * grad, 81).Nachmittag.back().Azimut, 90);
}

TEST(HorizontDiagramm, Himmelsrichtungen) {
  using Richtungen = std::array<std::string, 5>;
  // Five labels span the chart from edge to edge, the first and last being the same direction at
  // −180 and 180. Copying them into strings makes the comparison one of text.
  const auto text = [](bool nord) {
    const auto r = Himmelsrichtungen(nord);
    return Richtungen{r[0], r[1], r[2], r[3], r[4]};
  };
  EXPECT_EQ(text(true), (Richtungen{"Nord", "Ost", "SuEd", "West", "Nord"}));
  EXPECT_EQ(text(false), (Richtungen{"SuEd", "West", "Nord", "Ost", "SuEd"}));
}

TEST(Hindernis, NeuesHausUndGeometrie) {
  TVerschattungsparameter p{};
  // The result is the obstacle's place counted from 1, so place 1 is Objekte[0]; 0 means that no
  // place was free.
  EXPECT_EQ(NeuesHindernis(p, HindernisHaus), 1);
  const TVerschattungsobjekt& o = p.Objekte[0];
  EXPECT_EQ(HindernisName(o), "Objekt Nr. 1");
  EXPECT_EQ(o.Art, HindernisHaus);
  EXPECT_DOUBLE_EQ(o.Hoehe, 20);
  EXPECT_DOUBLE_EQ(o.Breite, 10);
  EXPECT_DOUBLE_EQ(o.Entfernung, 30);
  EXPECT_DOUBLE_EQ(o.Azimut, -30);
  // The elevation angle is arctan(20 / 30) = 33.69°. Half the width seen from the same distance is
  // arctan(5 / 30) = 9.46°, so the house reaches from −39.46 to −20.54, rounded to −39 and −21.
  EXPECT_NEAR(o.Hoehenwinkel, 33.69, 0.005);
  EXPECT_EQ(o.AzimutVon, -39);
  EXPECT_EQ(o.AzimutBis, -21);
  const std::vector<uint16_t> monate(std::begin(o.Monatsverschattung), std::end(o.Monatsverschattung));
  EXPECT_EQ(monate, (std::vector<uint16_t>{40, 40, 40, 70, 70, 90, 90, 90, 70, 70, 40, 40}));
  EXPECT_EQ(p.AnzahlObjekte, 1);

  // The lowest free place is taken; a 22nd obstacle finds none.
  for (int i = 2; i <= MaxHindernisse; ++i) EXPECT_EQ(NeuesHindernis(p, HindernisBaum), i);
  // An Art of 0 marks a place as free. Clearing index 1 therefore makes place 2 the next one given
  // out, although later places are still taken.
  p.Objekte[1].Art = 0;
  EXPECT_EQ(NeuesHindernis(p, HindernisBaum), 2);
  const TVerschattungsparameter voll = p;
  EXPECT_EQ(NeuesHindernis(p, HindernisBaum), 0);
  EXPECT_EQ(std::memcmp(&voll, &p, sizeof p), 0);
}

TEST(Hindernis, FelderUebernehmen) {
  TVerschattungsobjekt o{};
  // The arguments are height, width, distance and azimuth. The azimuth 200 is held to 180, and
  // half the width over the distance, 10 / 10, gives 45° to either side, so the range runs from
  // 135 to 225.
  EXPECT_TRUE(SetzeHindernis(o, 10, 20, 10, 200));
  EXPECT_DOUBLE_EQ(o.Azimut, 180);
  EXPECT_DOUBLE_EQ(o.Hoehenwinkel, 45);
  EXPECT_EQ(o.AzimutVon, 135);
  EXPECT_EQ(o.AzimutBis, 225);  // as far as the obstacle reaches; the chart clips

  const TVerschattungsobjekt vorher = o;
  // A distance of 0 is refused, and the obstacle keeps its former values in full, not a partly
  // updated mix.
  EXPECT_FALSE(SetzeHindernis(o, 10, 20, 0, 0));
  EXPECT_EQ(std::memcmp(&vorher, &o, sizeof o), 0);

  // The name is cut after 21 characters without a message. The second, shorter name must replace
  // the first entirely, with nothing of the longer one left behind it, and its umlaut must survive
  // storing and reading.
  SetzeHindernisName(o, "Nachbarhaus mit GaragEundmehr");
  EXPECT_EQ(HindernisName(o), "Nachbarhaus mit Garag");
  SetzeHindernisName(o, "Südhaus");
  EXPECT_EQ(HindernisName(o), "Südhaus");
}

}  // namespace
