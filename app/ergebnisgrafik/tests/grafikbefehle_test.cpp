// The graph window's work on the model alone: menu states, per-curve
// commands, the cursor read-out and the table with its copy and file.
#include "app/ergebnisgrafik/grafikbefehle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ergebnisgrafik/tests/modellumgebung.h"

namespace {

// Whether a curve may be hidden depends on the others: as soon as one of the two is hidden, the
// remaining one loses the permission, and it returns when both are visible again.
TEST(Kurvenmenue, TheLastVisibleCurveCannotBeHidden) {
  TFalschesFenster fenster;
  auto modell = BaueModell(&fenster, {{Konstant(24, 1.0f)}, {Konstant(24, 2.0f)}}, 1);
  for (int32_t k = 0; k < 2; ++k) EXPECT_TRUE(KurvenMenuezustand(*modell, k).UnsichtbarAenderbar);
  // false hides the curve and true brings it back, the reverse of the Unsichtbar flag checked
  // next.
  UnsichtbarAusMenue(*modell, 1, false);
  EXPECT_EQ(modell->Kurven[1]->Art.Unsichtbar, 1);
  EXPECT_FALSE(KurvenMenuezustand(*modell, 0).UnsichtbarAenderbar);
  EXPECT_TRUE(KurvenMenuezustand(*modell, 1).UnsichtbarAenderbar);  // the hidden one can come back
  EXPECT_TRUE(KurvenMenuezustand(*modell, 1).Unsichtbar);
  UnsichtbarAusMenue(*modell, 1, true);
  EXPECT_TRUE(KurvenMenuezustand(*modell, 0).UnsichtbarAenderbar);
  // One redraw for each of the two commands; asking for the menu state causes none.
  EXPECT_EQ(fenster.neuzeichnen, 2);
}

TEST(Kurvenmenue, CaptionsAndOwnAxisPermissionFollowTheAxes) {
  TFalschesFenster fenster;
  // Two curves in kWh share an axis; the one in kW has its own.
  auto modell = BaueModell(&fenster, {{Konstant(24, 1.0f)}, {Konstant(24, 2.0f)}, {Konstant(24, 2.0f), 0, 4}}, 1);
  // The entries go by curve index. Three curves exist, so entry 3 is there but not visible.
  const auto punkte = AktualisiereKurvenmenue(*modell);
  EXPECT_TRUE(punkte[2].Sichtbar);
  EXPECT_EQ(punkte[2].Text, "K2");
  EXPECT_FALSE(punkte[3].Sichtbar);
  // An axis of its own makes sense for a curve that shares one. The kW curve is already alone on
  // its axis and is refused.
  EXPECT_TRUE(KurvenMenuezustand(*modell, 0).EigeneAchseErlaubt);
  EXPECT_FALSE(KurvenMenuezustand(*modell, 2).EigeneAchseErlaubt);
  const auto achsen = AktualisiereAchsenmenue(*modell);
  EXPECT_EQ(achsen[0].Text, "1. Achse kWh");
  EXPECT_EQ(achsen[1].Text, "2. Achse kW");
  EXPECT_FALSE(achsen[2].Sichtbar);
}

TEST(Kurvenmenue, StyleCommandsActOnTheirCurveOrOnTheSelectedOne) {
  TFalschesFenster fenster;
  auto modell = BaueModell(&fenster, {{Konstant(24, 1.0f)}, {Konstant(24, 2.0f)}}, 1);
  SetzeDarstellung(*modell, 1, 1);
  SetzeLinienstaerke(*modell, 1, 1);
  const TKurvenmenuezustand z = KurvenMenuezustand(*modell, 1);
  EXPECT_TRUE(z.Balken && !z.Linie && z.Fett && !z.Normal);
  // Without a selected curve the buttons do nothing; with one they cycle.
  WechsleDarstellung(*modell);
  EXPECT_EQ(modell->Kurven[0]->Art.Darstellung, 0);
  // The selector holds either a curve or an axis. The commands without an index act on whatever is
  // selected, which is why the axis is selected further down before the grid is changed.
  modell->Selektor.Auswahl = modell->Kurven[1].get();
  EXPECT_EQ(AusgewaehlteKurve(*modell), 1);
  WechsleDarstellung(*modell);
  EXPECT_EQ(modell->Kurven[1]->Art.Darstellung, 0);
  modell->Selektor.Auswahl = modell->YAchsen[0].get();
  // Starting from 0, the grid goes through 1 and 2 and back to 0.
  for (uint8_t erwartet : {1, 2, 0}) {
    WechsleRaster(*modell);
    EXPECT_EQ(modell->YAchsen[0]->Bereich.Raster, erwartet);
  }
  // A colour equal to the background is not taken, but marks the curve.
  SetzeKurvenfarbe(*modell, 0, 0xFFFFFF, TFarbe{0xFFFFFF});
  EXPECT_EQ(modell->Kurven[0]->Farbe, Kurvenfarben[0]);
  EXPECT_EQ(modell->Kurven[0]->FarbeGeaendert, 1);
  // A colour that differs from the background is taken over as given.
  SetzeKurvenfarbe(*modell, 0, 0x123456, TFarbe{0xFFFFFF});
  EXPECT_EQ(modell->Kurven[0]->Farbe, 0x123456u);
}

TEST(Anzeigemenue, TheViewsFollowTheDataStepAndLength) {
  struct TFall {
    double schritt;
    int32_t anzahl;
    bool tag, woche, monat, jahr, anzeigen;
  };
  // Daily values (step 1440) have no day view, and 24 hourly values are too short for month and
  // year. A step of 43200 minutes, 30 days, leaves nothing to choose, so the menu as a whole is
  // off.
  for (const TFall& f : {TFall{60, 8760, true, true, true, true, true},  // hourly year
                         TFall{1440, 365, false, true, true, true, true}, TFall{60, 24, true, true, false, false, true},
                         TFall{43200, 12, false, false, false, false, false}}) {  // monthly values
    SCOPED_TRACE(f.anzahl);
    TFalschesFenster fenster;
    auto modell = BaueModell(&fenster, {{Konstant(static_cast<size_t>(f.anzahl), 1.0f)}}, 4, 0,
                             [&](Tgr_Grafikrecord& r) { r.Zeitachse.Datenschritt = f.schritt; });
    const TAnzeigemenue m = SetzeAnzeigemenue(*modell);
    EXPECT_FALSE(m.Stunde);
    // With the menu off, the single views are not compared; Anzeigen alone decides that case.
    if (f.anzeigen) {
      EXPECT_EQ(m.Tag, f.tag);
      EXPECT_EQ(m.Woche, f.woche);
      EXPECT_EQ(m.Monat, f.monat);
      EXPECT_EQ(m.Jahr, f.jahr);
    }
    EXPECT_EQ(m.Anzeigen, f.anzeigen);
  }
}

TEST(Cursorwerte, TimeGraphsShowTheDateOthersTheXValue) {
  TFalschesFenster fenster;
  auto modell = BaueModell(&fenster, {{Konstant(24, 1.0f)}}, 1);
  TPixelflaeche c(1000, 600);
  // Drawn first, then asked for positions: the cursor is placed through PlotX and PlotY on the
  // area just drawn. The middle of a graph of one day is 12:00.
  modell->ZeichneGrafik(c, {0, 0, 1000, 600});
  const TCursorwerte w = ZeigeCursorwerte(*modell, modell->PlotX(0.5), modell->PlotY(0.5));
  EXPECT_EQ(w.X.rfind("Akt.Datum: ", 0), 0u) << w.X;
  EXPECT_NE(w.X.find("12:00"), std::string::npos) << w.X;
  EXPECT_NE(w.Y.find(" kWh"), std::string::npos) << w.Y;
  // The same data without the time axis: the read-out then names the x value instead of a date,
  // and the view menu is off.
  auto plain = BaueModell(&fenster, {{Konstant(24, 1.0f)}}, 1, 0, [](Tgr_Grafikrecord& r) { r.Zeitachsenflag = 0; });
  plain->ZeichneGrafik(c, {0, 0, 1000, 600});
  EXPECT_EQ(ZeigeCursorwerte(*plain, plain->PlotX(0.5), 100).X.rfind("akt. X-Wert: ", 0), 0u);
  EXPECT_FALSE(SetzeAnzeigemenue(*plain).Anzeigen);
}

TEST(Tabelle, TheCopyHasTheTitleThenTheHeaderJoinedByTabAndBlank) {
  const std::vector<TTabellenspalte> tabelle = {{"a", "1", "2"}, {"b", "3", "4"}, {"c", "5"}};
  TFalschesFenster fenster;
  auto modell = BaueModell(&fenster, {{Konstant(24, 1.0f)}}, 1, 0, [](Tgr_Grafikrecord& r) { r.Titel = "T"; });
  // The header fields are joined by tab and blank with nothing after the last, while each value is
  // followed by a tab. Column c is one value short; its cell stays empty but keeps its tab, so the
  // second row ends in two. No line break follows the last row.
  EXPECT_EQ(KopiereTabelle(*modell, tabelle), "T\r\na\t b\t c\r\n1\t3\t5\t\r\n2\t4\t\t");
}

TEST(Tabelle, LongLabelsAreNeitherCutNorLeftUnjoined) {
  // A header longer than a thousand bytes and rows longer than 255 characters.
  std::vector<TTabellenspalte> tabelle;
  for (int s = 0; s < 6; ++s) tabelle.push_back({std::string(300, static_cast<char>('a' + s)), std::string(100, '9')});
  const auto zeilen = TabelleAlsZeilen(tabelle);
  ASSERT_EQ(zeilen.size(), 2u);
  // Six names of 300 characters and five separators of two give 1810. The value row has six fields
  // of 100 characters, each with its tab, which gives 606.
  EXPECT_EQ(zeilen[0].size(), 6 * 300 + 5 * 2u);
  EXPECT_EQ(zeilen[1].size(), 6 * 101u);
  const auto datei = std::filesystem::temp_directory_path() / "grafikbefehle_tabelle.txt";
  ASSERT_TRUE(SpeichereTabelle(datei.string(), tabelle));
  std::ifstream ein(datei, std::ios::binary);
  std::stringstream inhalt;
  inhalt << ein.rdbuf();
  // In the file each line ends with a line break, the last one included, and no title precedes the
  // header, unlike the copy.
  EXPECT_EQ(inhalt.str(), zeilen[0] + "\r\n" + zeilen[1] + "\r\n");
  std::filesystem::remove(datei);
  // The folders in this path do not exist, so the file cannot be created, and the function has to
  // report that.
  EXPECT_FALSE(SpeichereTabelle((datei / "nicht" / "da.txt").string(), tabelle));
}

TEST(Tabelle, TheViewTableHasTheTimeColumnsAndTheVisibleCurves) {
  TFalschesFenster fenster;
  // The second curve is hidden by its last value, so K0 and K2 must stand side by side at the end
  // of the table.
  auto modell = BaueModell(&fenster, {{Konstant(24, 1.0f)}, {Konstant(24, 2.0f), 0, 1, 1}, {Konstant(24, 3.0f)}}, 1);
  const auto tabelle = FuelleTabelle(*modell);
  ASSERT_GE(tabelle.size(), 3u);
  EXPECT_EQ(tabelle[tabelle.size() - 2][0], "K0");
  EXPECT_EQ(tabelle.back()[0], "K2");
  EXPECT_GE(Zeilenzahl(tabelle), 24u);
  // Each value stands in the row of its time: the first beside 00:00.
  EXPECT_EQ(tabelle[1][2], "Uhrzeit");
  EXPECT_EQ(tabelle[1][3], "00:00");
  EXPECT_EQ(tabelle.back()[2], "");
  EXPECT_FALSE(tabelle.back()[3].empty());
}

}  // namespace
