// The roof layout: defaults, the stream, the placement rules, the row fill
// and the search for a free place.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <variant>
#include <vector>

#include "plugins/collectorlib/dach/sperrflaeche.h"
#include "plugins/collectorlib/tests/dachumgebung.h"

namespace {

std::vector<uint8_t> schreibe(TUrObj& objekt) {
  TByteSchreiber strom;
  objekt.SchreibeInStrom(strom);
  return {strom.Daten().begin(), strom.Daten().end()};
}

const std::vector<TDPunkt> Rechteck(double w, double h) { return {{0, 0}, {w, 0}, {w, h}, {0, h}}; }

TEST(GesamtDach, NewRoofHoldsOneAreaWithOneFieldAndADistanceObject) {
  DachUmgebung u;
  ASSERT_EQ(u.gesamt.Kinder().size(), 2u);
  EXPECT_EQ(u.gesamt.Kinder()[0].Name, "TDachObj");
  EXPECT_EQ(u.gesamt.Kinder()[1].Name, "TMindestabstandObj");
  EXPECT_EQ(u.dach().Ecken, Rechteck(20, 10));
  EXPECT_EQ(u.dach().GibName(), "Neues Dach");
  ASSERT_EQ(u.dach().Kinder().size(), 1u);
  EXPECT_EQ(u.feld().Ecken, Rechteck(6.2, 4));
  EXPECT_EQ(u.feld().Position, (TDPunkt{1, 1}));
  EXPECT_EQ(u.gesamt.MindestabstandObj()->Daten.Datum, MindestabstandDatumNord);

  // The usable area with the default margins.
  EXPECT_EQ(u.dach().NutzflaecheUntenLinks(), (TDPunkt{0.1, 1.0}));
  EXPECT_EQ(u.dach().NutzflaecheObenRechts(), (TDPunkt{19.8, 9.8}));

  // Setting the distance object replaces the one there.
  auto abstand = std::make_unique<TMindestabstandObj>(&u.gesamt);
  abstand->InitDaten();
  abstand->Daten.Beta = 30;
  u.gesamt.SetzeMindestabstandObj(std::move(abstand));
  EXPECT_EQ(u.gesamt.Kinder().size(), 2u);
  EXPECT_EQ(u.gesamt.MindestabstandObj()->Daten.Beta, 30);
}

TEST(GesamtDach, WritesAndReadsBackTheSameTree) {
  DachUmgebung u;
  const std::vector<uint8_t> neu = schreibe(u.gesamt);
  // Header and block of each node, and the corners of the roof area and field.
  EXPECT_EQ(neu.size(), (268 + 256) + (268 + 1328 + 68) + (268 + 304 + 68) + (268 + 64));
  EXPECT_EQ(neu.size(), 3160u);

  // A filled roof with a blocked area and a name outside ASCII.
  u.gesamt.Modultypen = {{1, 3, "Kollektor", 2.0, 1.0}};
  u.dach().SetzeName("Süddach");
  u.FuegeHinzu<TSperrFlaecheObj>(u.dach(), {12, 7}, 1.5, 0.8);
  u.feld().Position = {2, 1.5};
  alleFelderBelegen(u.dach());
  const std::vector<uint8_t> voll = schreibe(u.gesamt);

  TGesamtDachObj geladen(nullptr);
  TByteLeser leser(voll);
  bool ok = true;
  geladen.LadeAusStrom(leser, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(leser.Rest(), 0u);
  EXPECT_EQ(schreibe(geladen), voll);
  const TDachObj& dach = *geladen.DachObj();
  EXPECT_EQ(dach.GibName(), "Süddach");
  ASSERT_EQ(dach.Kinder().size(), 2u);
  const auto& feld = dynamic_cast<const TFeldObj&>(*dach.Kinder()[0].Objekt);
  EXPECT_EQ(feld.Position, (TDPunkt{2, 1.5}));
  ASSERT_EQ(feld.Kinder().size(), 9u);
  const auto& modul = dynamic_cast<const TFeldItemObj&>(*feld.Kinder()[4].Objekt);
  EXPECT_EQ(modul.Position, (TDPunkt{2.05, 1.05}));
  EXPECT_EQ(modul.ElternPosition, (TDPunkt{2, 1.5}));
  EXPECT_EQ(modul.Daten.Spalten, 3);
  const auto& sperr = dynamic_cast<const TSperrFlaecheObj&>(*dach.Kinder()[1].Objekt);
  EXPECT_EQ(sperr.Position, (TDPunkt{12, 7}));
  EXPECT_EQ(sperr.Ecken, Rechteck(1.5, 0.8));
}

// Offsets in the stream of a new roof: the roof area's header at 524, the
// field's at 2120, the roof area's corner count at 2760.
TEST(GesamtDach, DamagedStreamFailsAndLeavesTheTreeAsItWas) {
  DachUmgebung u;
  const std::vector<uint8_t> gut = schreibe(u.gesamt);
  struct Fall {
    const char* name;
    size_t stelle;     // where the stream is changed
    int32_t wert;      // written there as int32
    size_t laenge;     // the stream cut to this length (0: whole)
  };
  const Fall faelle[] = {
      {"block size of the field changed", 2120 + 260, 305, 0},
      {"block size of the root changed", 260, 255, 0},
      {"unknown child class", 2120 + 1 + 7, 'X', 0},
      {"corner count of 5", 2760, 5, 0},
      {"negative child count", 264, -1, 0},
      {"child count past the stream", 264, 1000000000, 0},
      {"stream ends inside the field", 0, 0, 2400},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<uint8_t> kaputt = gut;
    if (f.laenge)
      kaputt.resize(f.laenge);
    else if (f.wert == 'X')
      kaputt[f.stelle] = 'X';
    else
      std::memcpy(kaputt.data() + f.stelle, &f.wert, sizeof f.wert);

    DachUmgebung ziel;
    ziel.gesamt.Daten.Name = "Vorher";
    ziel.dach().SetzeName("Altes Dach");
    const std::vector<uint8_t> vorher = schreibe(ziel.gesamt);
    TByteLeser leser(kaputt);
    bool ok = true;
    ziel.gesamt.LadeAusStrom(leser, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(schreibe(ziel.gesamt), vorher);
  }
}

// A module's stream: header (268 bytes), block (280; columns at 540, rows at
// 544), corner count at 548 and the corners from 552 on, x before y.
TEST(GesamtDach, RefusesCountsAndCornersOutOfRange) {
  DachUmgebung u;
  TFeldItemObj modul(nullptr);
  modul.InitDaten();
  modul.SetzeVorgaben();
  const std::vector<uint8_t> gut = schreibe(modul);
  ASSERT_EQ(gut.size(), 268u + 280 + 4 + 4 * 16);
  constexpr double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Fall {
    const char* name;
    size_t stelle;
    std::variant<int32_t, double> wert;  // written there
    bool ok;
  };
  const Fall faelle[] = {
      {"1000 columns", 540, 1000, true},
      {"1001 columns", 540, 1001, false},
      {"negative rows", 544, -1, false},
      {"rows past 1000", 544, 1 << 30, false},
      {"a corner 10 km out", 568, 10000.0, true},
      {"a corner 10 km west", 552, -10000.0, true},
      {"a corner past 10 km", 568, 10000.5, false},
      {"a corner far below", 576, -1e300, false},
      {"a corner not a number", 560, nan, false},
      {"an infinite corner", 584, inf, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<uint8_t> daten = gut;
    std::visit([&](auto wert) { std::memcpy(daten.data() + f.stelle, &wert, sizeof wert); }, f.wert);
    TFeldItemObj ziel(nullptr);
    ziel.InitDaten();
    ziel.SetzeVorgaben();
    ziel.Daten.Spalten = 7;
    const std::vector<uint8_t> vorher = schreibe(ziel);
    TByteLeser leser(daten);
    bool ok = true;
    ziel.LadeAusStrom(leser, ok);
    EXPECT_EQ(ok, f.ok);
    EXPECT_EQ(schreibe(ziel), f.ok ? daten : vorher);
  }
}

TEST(GesamtDach, ReadsNothingWhenOkIsFalse) {
  DachUmgebung u;
  const std::vector<uint8_t> gut = schreibe(u.gesamt);
  TByteLeser leser(gut);
  bool ok = false;
  u.gesamt.LadeAusStrom(leser, ok);
  EXPECT_EQ(leser.Position(), 0u);
}

// A second field of 2 m x 2 m beside the default one (x 1 to 7.2, y 1 to 5)
// on the roof area with its usable area x 0.1 to 19.8, y 1.0 to 9.8.
TEST(Platzregeln, FieldStaysInTheUsableAreaAndClearOfOthers) {
  struct Fall {
    const char* name;
    TDPunkt position;
    bool gueltig;
  };
  const Fall faelle[] = {
      {"free", {10, 2}, true},
      {"at the west margin", {0.1, 6}, true},
      {"1 mm past the west margin", {0.099, 6}, false},
      {"at the east margin", {17.8, 6}, true},
      {"at the ridge margin", {10, 7.8}, true},
      {"1 mm past the ridge margin", {10, 7.801}, false},
      {"1 mm below the eaves margin", {10, 0.999}, false},
      {"touching the other field at an edge", {7.2, 1}, false},
      {"1 mm beside the other field", {7.201, 1}, true},
      {"on the other field", {5, 3}, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    DachUmgebung u;
    TFeldObj& feld = u.FuegeHinzu<TFeldObj>(u.dach(), {10, 2}, 2, 2);
    feld.NeuePosition = f.position;
    EXPECT_EQ(feld.PositionGueltig(), f.gueltig);
    feld.UebernimmPosition();
    EXPECT_EQ(feld.Position, f.gueltig ? f.position : (TDPunkt{10, 2}));
  }
}

TEST(Platzregeln, OutlineWithoutFourCornersIsReported) {
  DachUmgebung u;
  TFeldObj& feld = u.feld();
  feld.Ecken.pop_back();  // corners 0 and 2 still span the field
  feld.NeuePosition = {10, 2};
  EXPECT_TRUE(feld.PositionGueltig());
  EXPECT_EQ(u.meldungen.Nachrichten, std::vector<std::string>{"KeinRechteck?"});
  feld.Ecken.resize(2);
  EXPECT_FALSE(feld.PositionGueltig());
}

// Blocked areas ignore the margins but keep clear of the field.
TEST(Platzregeln, BlockedAreaStaysOnTheRoofAndOffTheField) {
  struct Fall {
    const char* name;
    TDPunkt position;
    bool gueltig;
  };
  const Fall faelle[] = {
      {"default place", {1.0, 6.5}, true},
      {"in the west margin", {0, 9}, true},
      {"past the roof's edge", {19.5, 9.5}, false},
      {"on the field", {3, 4.5}, false},
      {"touching the field", {7.2, 2}, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    DachUmgebung u;
    auto sperr = std::make_unique<TSperrFlaecheObj>(&u.dach());
    sperr->InitDaten();
    EXPECT_EQ(sperr->GibName(), "Neue SperrflaEche");
    EXPECT_EQ(sperr->Position, (TDPunkt{1.0, 6.5}));
    EXPECT_EQ(sperr->Ecken, Rechteck(1, 1));
    auto& s = dynamic_cast<TSperrFlaecheObj&>(*u.dach().FuegeKindHinzu(std::move(sperr)));
    u.SetzeAnsichten();
    s.NeuePosition = f.position;
    EXPECT_EQ(s.PositionGueltig(), f.gueltig);
  }
}

// The default field at (1, 1), 6.2 m x 4 m, and a second field of 2 m x 2 m
// at (10, 1) on the 20 m x 10 m roof area.
TEST(Platzregeln, EditorChecksSizesAndPositions) {
  DachUmgebung u;
  u.FuegeHinzu<TFeldObj>(u.dach(), {10, 1}, 2, 2);
  TFeldObj& feld = u.feld();
  struct Fall {
    const char* name;
    bool ergebnis, erwartet;
  };
  const Fall faelle[] = {
      {"width short of the other field", feld.KannBreite(8.9), true},
      {"width touching the other field", feld.KannBreite(9.0), false},
      {"width up to the east margin", feld.KannBreite(18.8), false},
      {"height below the ridge margin", feld.KannHoehe(8.7), true},
      {"height up to the ridge margin", feld.KannHoehe(8.8), false},
      {"x at the west margin", feld.KannX(0.1), true},
      {"x in the west margin", feld.KannX(0.05), false},
      {"x onto the other field", feld.KannX(4), false},
      {"y at the eaves margin", feld.KannY(1.0), true},
      {"y in the eaves margin", feld.KannY(0.9), false},
      {"y as high as the ridge margin allows", feld.KannY(5.8), true},
      {"y past the ridge margin", feld.KannY(5.81), false},
      {"roof width beyond the farthest field", u.dach().BreiteReicht(12.1), true},
      {"roof width at the farthest field's right edge", u.dach().BreiteReicht(12), false},
      {"empty field 0.5 m wide", feld.BreiteReicht(0.5), false},
      {"empty field just over 0.5 m", feld.HoeheReicht(0.51), true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(f.ergebnis, f.erwartet);
  }
}

TEST(Reihenbelegung, FillsRowsOfOneTypeFromTheLowerEdge) {
  DachUmgebung u;
  u.gesamt.Modultypen = {{2, 3, "Flach", 2.0, 1.0}};
  alleFelderBelegen(u.dach());
  const auto& module = u.feld().Kinder();
  ASSERT_EQ(module.size(), 9u);
  const double xs[] = {0, 2.05, 4.10}, ys[] = {0, 1.05, 2.10};
  for (size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    const auto& m = dynamic_cast<const TFeldItemObj&>(*module[i].Objekt);
    EXPECT_NEAR(m.Position.X, xs[i % 3], 1e-12);
    EXPECT_NEAR(m.Position.Y, ys[i / 3], 1e-12);
    EXPECT_EQ(m.Ecken, Rechteck(2, 1));
    EXPECT_EQ(m.GibName(), "Flach");
    EXPECT_EQ(m.Daten.Reihen, 2);
    EXPECT_EQ(m.ElternPosition, (TDPunkt{1, 1}));
  }
  // The modules now bound the field's size.
  EXPECT_FALSE(u.feld().BreiteReicht(6.1));
  EXPECT_TRUE(u.feld().BreiteReicht(6.11));
  EXPECT_FALSE(u.feld().HoeheReicht(3.1));
}

TEST(Reihenbelegung, ChoosesTheTypeOfEachRow) {
  struct Fall {
    const char* name;
    std::vector<Modultyp> typen;
    size_t anzahl;
    const char* erster;
  };
  const Fall faelle[] = {
      {"no module types: nothing placed", {}, 0, ""},
      {"a type of no height is skipped", {{1, 1, "Leer", 2, 0}, {1, 1, "Flach", 2, 1}}, 9, "Flach"},
      {"a type higher than the field is skipped", {{1, 1, "Hoch", 1, 5}, {1, 1, "Flach", 2, 1}}, 9, "Flach"},
      // 6.2 / 1 gives 6 modules, more than the 2 m of the type taken before.
      {"a later type giving more modules than the width so far", {{1, 1, "Breit", 2, 1}, {1, 1, "Schmal", 1, 1}},
       18, "Schmal"},
      // 6.2 / 2.5 gives 2 modules, not more than the 3 m of the type before.
      {"a later type giving no more modules than the width so far",
       {{1, 1, "Breit", 3, 1}, {1, 1, "Mittel", 2.5, 1}}, 6, "Breit"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    DachUmgebung u;
    u.gesamt.Modultypen = f.typen;
    feldBelegen(u.feld(), true);
    ASSERT_EQ(u.feld().Kinder().size(), f.anzahl);
    if (f.anzahl) {
      EXPECT_EQ(dynamic_cast<TFeldItemObj&>(*u.feld().Kinder()[0].Objekt).GibName(), f.erster);
    }
  }
}

// Fills that would not end on their own: a field 10 km wide of 1 cm modules,
// and rows of a type too wide for any module beside a narrower type too high
// to be chosen, whose height of 1 nm would give four billion empty rows.
TEST(Reihenbelegung, StopsAtTheMostModulesAndRows) {
  struct Fall {
    const char* name;
    double breite;
    std::vector<Modultyp> typen;
    size_t anzahl;
  };
  const Fall faelle[] = {
      {"tiny modules on a huge field", 10000, {{1, 1, "Winzig", 0.01, 0.01}}, HoechsteModulzahl},
      {"empty rows of almost no height", 1, {{1, 1, "Breit", 1.5, 1e-9}, {1, 1, "Hoch", 0.5, 100}}, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    DachUmgebung u;
    u.gesamt.Modultypen = f.typen;
    u.feld().SetzeGroesse(f.breite, 4);
    Reihenbelegung(u.feld());
    EXPECT_EQ(u.feld().Kinder().size(), f.anzahl);
  }
}

TEST(Reihenbelegung, FillHandlerOrMessageDecide) {
  DachUmgebung u;
  u.gesamt.Modultypen = {{1, 1, "Flach", 2.0, 1.0}};
  alleFelderBelegen(u.dach());
  ASSERT_EQ(u.feld().Kinder().size(), 9u);

  feldBelegen(u.feld(), false);
  EXPECT_TRUE(u.feld().Kinder().empty());
  ASSERT_EQ(u.meldungen.Nachrichten.size(), 1u);
  EXPECT_EQ(u.meldungen.Nachrichten[0], "Fehler: feldBelegen");

  std::vector<TFeldObj*> gefuellt;
  u.dach().Belegen = [&](TFeldObj* feld) { gefuellt.push_back(feld); };
  alleFelderBelegen(u.dach());
  EXPECT_EQ(gefuellt, std::vector<TFeldObj*>{&u.feld()});
  EXPECT_TRUE(u.feld().Kinder().empty());
}

// Modules in the default field (absolute x 1 to 7.2, y 1 to 5) with gaps of
// 5 cm: a module must stay more than one gap away from its neighbours.
TEST(FreienPlatzSuchen, DroppedModuleEndsAtTheNearestFreePlace) {
  struct Fall {
    const char* name;
    std::vector<std::pair<TDPunkt, TDPunkt>> andere;  // position and size
    TDPunkt modulGroesse, abgelegt, erwartet;
    int piepser;
  };
  const Fall faelle[] = {
      {"free place taken as dropped", {{{0, 0}, {2, 1}}}, {2, 1}, {3, 0}, {3, 0}, 0},
      // Right and upward both free the module at 551 mm; right comes first.
      {"axis before diagonal", {{{0, 0}, {2, 1}}}, {2, 1}, {1.5, 0}, {2.051, 0}, 0},
      // Leftward clears the right neighbour but runs into the left one; the
      // diagonal up and left is free, then steps back down to 1 mm above it.
      {"diagonal, then back toward the drop",
       {{{2.7, 1}, {1, 1}}, {{0, 0}, {1.6, 1.2}}}, {1, 1}, {2, 1}, {1.649, 1.251}, 0},
      {"nothing within 1 m: stays and beeps", {{{0, 0}, {2, 1}}}, {2, 1}, {1, 0}, {4, 2}, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    DachUmgebung u;
    for (const auto& [position, groesse] : f.andere)
      u.FuegeHinzu<TFeldItemObj>(u.feld(), position, groesse.X, groesse.Y);
    TFeldItemObj& modul = u.FuegeHinzu<TFeldItemObj>(u.feld(), {4, 2}, f.modulGroesse.X, f.modulGroesse.Y);
    modul.NeuePosition = f.abgelegt;
    modul.UebernimmPosition();
    EXPECT_NEAR(modul.Position.X, f.erwartet.X, 1e-9);
    EXPECT_NEAR(modul.Position.Y, f.erwartet.Y, 1e-9);
    EXPECT_EQ(u.ton.Anzahl, f.piepser);
  }
}

TEST(GibAuswahl, FindsTheSelectedObjectDepthFirst) {
  DachUmgebung u;
  u.gesamt.Modultypen = {{1, 1, "Flach", 2.0, 1.0}};
  alleFelderBelegen(u.dach());
  EXPECT_EQ(u.dach().GibAuswahl(), nullptr);
  auto* modul = dynamic_cast<TPaintable*>(u.feld().Kinder()[4].Objekt.get());
  modul->Ausgewaehlt = true;
  EXPECT_EQ(u.dach().GibAuswahl(), modul);
  u.feld().Ausgewaehlt = true;
  EXPECT_EQ(u.dach().GibAuswahl(), &u.feld());
}

}  // namespace
