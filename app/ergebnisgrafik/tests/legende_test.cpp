// Legend and title of the graph model: entries two to a row below the plot,
// hidden curves, the value text, the band the plot gives up, and the title's
// centring, dragging, editing and hit test.
#include "app/ergebnisgrafik/legende.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/ergebnisgrafik/tests/modellumgebung.h"

namespace {

// Handed to BaueModell to adjust the record before the model is built. The title is off by
// default, and the test of the hidden legend builds its model without this function.
void mitLegendeUndTitel(Tgr_Grafikrecord& r) {
  r.LegendeSichtbar = 1;
  r.TitelSichtbar = 1;
  r.Titel = "Anlage";
}

const TPixelflaeche::TText* textMit(const TPixelflaeche& c, const std::string& anfang) {
  // Finds the first text that begins with the given characters; rfind with position 0 compares
  // only at the start. The pointer leads into the surface's own list, so it is good only while
  // that surface lives and nothing more is drawn on it. Without a match the result is null.
  for (const auto& t : c.Texte)
    if (t.Text.rfind(anfang, 0) == 0) return &t;
  return nullptr;
}

TEST(Legende, EntriesStandTwoToARowAndHiddenCurvesLeaveNoGap) {
  struct TFall {
    std::vector<uint8_t> unsichtbar;
    double oben;  // the legend's top after the first layout
  };
  // The height is reserved for all curves, hidden ones included. Three or four curves need two
  // rows and put the top at 0.85. Five need three rows and 0.8, even though the four visible
  // entries fill only two.
  for (const TFall& fall : {TFall{{0, 0, 0}, 0.85}, TFall{{0, 1, 0, 0}, 0.85}, TFall{{0, 0, 0, 0, 1}, 0.8}}) {
    SCOPED_TRACE(fall.unsichtbar.size());
    std::vector<TTestkurve> kurven;
    for (uint8_t u : fall.unsichtbar) kurven.push_back({Konstant(24, 2.0f), 0, 1, u});
    TFalschesFenster fenster;
    auto modell = BaueModell(&fenster, kurven, 1, 0, mitLegendeUndTitel);
    TPixelflaeche c(1000, 600);
    modell->ZeichneGrafik(c, {0, 0, 1000, 600});
    const TLegende& l = *modell->Legende;
    EXPECT_DOUBLE_EQ(l.RelRechteck.Top, fall.oben);
    EXPECT_DOUBLE_EQ(l.Hoehenanteil, 0.94 - fall.oben);
    // The visible curves' entries, in list order, two to a row.
    std::vector<const TPixelflaeche::TText*> eintraege;
    for (size_t k = 0; k < kurven.size(); ++k) {
      // Names carry the index in the full list, so with curve 1 hidden the entries are K0, K2 and
      // K3.
      const auto* t = textMit(c, "K" + std::to_string(k));
      EXPECT_EQ(t != nullptr, fall.unsichtbar[k] == 0) << k;
      if (t != nullptr) eintraege.push_back(t);
    }
    // Guards the indexing below; each case has at least three visible curves.
    ASSERT_GE(eintraege.size(), 3u);
    EXPECT_EQ(eintraege[0]->Y, eintraege[1]->Y);
    EXPECT_LT(eintraege[0]->X, eintraege[1]->X);
    // The third entry opens the second row, directly under the first. In the second case this is
    // K3, which shows that the hidden K1 took no place.
    EXPECT_GT(eintraege[2]->Y, eintraege[0]->Y);
    EXPECT_EQ(eintraege[2]->X, eintraege[0]->X);
    // Centred, as wide as its widest row, and the plot ends above its band.
    EXPECT_NEAR(l.RelRechteck.Left + l.RelRechteck.Right, 1.0, 1e-9);
    // Text on this surface is 6 pixels wide per character, so this is the right end of the second
    // entry. The frame has to reach past it.
    EXPECT_GT(l.RelRechteck.Right * 1000, eintraege[1]->X + 6 * static_cast<int>(eintraege[1]->Text.size()));
    // Without a legend the plot ends at 480. The band takes its share of the 600 pixels off that:
    // 0.09 * 600 = 54 leaves 426, and 0.14 * 600 = 84 leaves 396.
    EXPECT_EQ(modell->PlotY(0), 480 - static_cast<int>(std::nearbyint(600 * (0.94 - fall.oben))));
  }
}

TEST(Legende, ValueKindsAddTheValueAndTheUnitAfterTwoBlanks) {
  TFalschesFenster fenster;
  auto modell = BaueModell(&fenster, {{Konstant(24, 2.0f)}, {Konstant(24, 3.0f)}, {Konstant(24, 1.0f)}}, 1, 0,
                           [](Tgr_Grafikrecord& r) {
                             mitLegendeUndTitel(r);
                             // Kind 1 shows the sum with its unit, 24 * 2 = 48. Kind 0 shows the
                             // name alone, and kind 3 puts a further h after the unit.
                             r.Kurven[0].Wertart = 1;
                             r.Kurven[1].Wertart = 0;
                             r.Kurven[2].Wertart = 3;
                           });
  TPixelflaeche c(1000, 600);
  modell->ZeichneGrafik(c, {0, 0, 1000, 600});
  const auto texte = c.Textliste();
  EXPECT_NE(std::find(texte.begin(), texte.end(), "K0  48  kWh"), texte.end());
  EXPECT_NE(std::find(texte.begin(), texte.end(), "K1"), texte.end());
  EXPECT_NE(std::find(texte.begin(), texte.end(), "K2  24  kWhh"), texte.end());
}

TEST(Legende, AHiddenLegendGivesNoBandAndIsNeverHit) {
  TFalschesFenster fenster;
  auto modell = BaueModell(&fenster, {{Konstant(24, 2.0f)}}, 1);
  TPixelflaeche c(1000, 600);
  modell->ZeichneGrafik(c, {0, 0, 1000, 600});
  // 80 percent of the 600 pixels, the full plot height when no band is given up.
  EXPECT_EQ(modell->PlotY(0), 480);
  EXPECT_EQ(textMit(c, "K0"), nullptr);
  const TRechteck& r = modell->Legende->Trefferrechteck;
  // Clicks the middle of the rectangle the legend itself keeps, the place most likely to hit it if
  // visibility were not checked.
  modell->Selektor.Waehle({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  EXPECT_NE(modell->Selektor.Auswahl, modell->Legende.get());
}

TEST(Titel, IsCentredAtFirstAndTheDraggedTitleStaysBelowTenPercent) {
  TFalschesFenster fenster;
  auto modell = BaueModell(&fenster, {{Konstant(24, 2.0f)}}, 1, 0, mitLegendeUndTitel);
  TPixelflaeche c(1000, 600);
  modell->ZeichneGrafik(c, {0, 0, 1000, 600});
  TTitelfeld& t = *modell->Titelfeld;
  const auto* text = textMit(c, "Anlage");
  ASSERT_NE(text, nullptr);
  // Half of the 36 pixel wide text lies left of the middle, so it starts at 482. Its top is at ten
  // percent of the height.
  EXPECT_EQ(text->X, 500 - 18);  // 6 characters of 6 pixels
  EXPECT_EQ(text->Y, 60);
  // The title wins over anything under it and is dragged by its centre.
  modell->Selektor.Waehle({500, 65});
  ASSERT_EQ(modell->Selektor.Auswahl, &t);
  EXPECT_EQ(fenster.knoepfe, (std::array<bool, 4>{true, true, false, false}));
  // The point given is the new centre. The left edge becomes (300 - 18) / 1000 = 0.282 and the top
  // (200 - 5) / 600 = 0.325.
  modell->Selektor.Verschiebe(300, 200);
  EXPECT_NEAR(t.RelRechteck.Left, 0.3 - 0.018, 1e-9);
  EXPECT_NEAR(t.RelRechteck.Top, 200.0 / 600 - 5.0 / 600, 1e-9);
  // A centre at row 10 would put the top at 5 / 600, so the limit of 0.1 applies. The horizontal
  // place is not affected.
  modell->Selektor.Verschiebe(300, 10);
  EXPECT_DOUBLE_EQ(t.RelRechteck.Top, 0.1);
  // Each of the two moves reports one frame to the window, and the last one matches the limited
  // position rather than the mouse.
  ASSERT_EQ(fenster.rahmen.size(), 2u);
  EXPECT_EQ(fenster.rahmen.back().Top, t.Trefferrechteck.Top);
  EXPECT_EQ(fenster.rahmen.back().Left, t.Trefferrechteck.Left);
  // Later drawings keep the dragged place; the selected title has handles.
  TPixelflaeche d(1000, 600);
  modell->ZeichneGrafik(d, {0, 0, 1000, 600});
  // The title must not be centred again, which would put it back at 482.
  EXPECT_EQ(textMit(d, "Anlage")->X, 300 - 18);
  EXPECT_EQ(d.Pixel(t.Trefferrechteck.Left, t.Trefferrechteck.Top), 0x000000u);
}

TEST(Titel, TheDialogRewritesTheTitleAtMost255Characters) {
  TFalschesFenster fenster;
  auto modell = BaueModell(&fenster, {{Konstant(24, 2.0f)}}, 1, 0, mitLegendeUndTitel);
  TPixelflaeche c(1000, 600);
  modell->ZeichneGrafik(c, {0, 0, 1000, 600});
  modell->Selektor.Waehle({500, 65});
  // The fake window has no title set yet, which counts as Cancel. The text stays, but the
  // selection ends all the same.
  modell->Selektor.Bearbeite();  // cancelled
  EXPECT_EQ(modell->Titelfeld->Text, "Anlage");
  EXPECT_EQ(modell->Titelfeld->Ausgewaehlt, 0);
  fenster.titel = std::string(300, 'x');
  // Editing ended the selection, so the title is drawn and clicked again before the second dialog.
  modell->ZeichneGrafik(c, {0, 0, 1000, 600});
  modell->Selektor.Waehle({500, 65});
  modell->Selektor.Bearbeite();
  EXPECT_EQ(modell->Titelfeld->Text, std::string(255, 'x'));
}

TEST(Titel, APictureShowsNoSelectionAndTheScreenFontsReturn) {
  TFalschesFenster fenster;
  auto modell = BaueModell(&fenster, {{Konstant(24, 2.0f)}}, 1, 0, mitLegendeUndTitel);
  TPixelflaeche c(1000, 600);
  modell->ZeichneGrafik(c, {0, 0, 1000, 600});
  modell->Selektor.Waehle({500, 65});
  ASSERT_NE(modell->Selektor.Auswahl, nullptr);
  TPixelflaeche bild(800, 600);
  // The picture is 800 wide, while the last argument gives the screen width of 1000 for which the
  // fonts are made again afterwards.
  modell->ZeichneAusgabe(bild, {0, 0, 800, 600}, false, 1000);
  // Drawing the picture drops the selection for good; it does not come back with the screen fonts.
  EXPECT_EQ(modell->Selektor.Auswahl, nullptr);
  EXPECT_EQ(modell->Titelfeld->Ausgewaehlt, 0);
  const TRechteck& r = modell->Titelfeld->Trefferrechteck;
  // The same corner is black on the screen when the title is selected, as the dragging test
  // checks.
  EXPECT_EQ(bild.Pixel(r.Left, r.Top), 0xFFFFFFu);  // no handle
  EXPECT_EQ(modell->Schriften[0].Hoehe, 18);        // screen fonts again: 1000 / 60 + 1
  EXPECT_TRUE(modell->Bildschirm);
}

}  // namespace
