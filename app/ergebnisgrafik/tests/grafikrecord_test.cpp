// The graph records: the defaults of the six graph kinds, the conversion
// into the working record and monthly values spread over the hours.
#include "app/ergebnisgrafik/grafikrecord.h"

#include <gtest/gtest.h>

namespace {

TEST(Grafikrecord, TheSixKindsStartFromTheirDefaults) {
  struct Fall {
    int32_t art;
    uint8_t zeitachsenflag, anzeigen;
    const char* titel;
    uint8_t darstellung, verhaeltnis, wertart;
    const char* bezeichnung;
    const char* ersteEinheit;
    double minimum, maximum, haupt;
    uint8_t automatisch;
    double erstzeit, schritt, breite, zeichenschritt;
    int32_t anzahl;
    uint8_t achsenart;
    int32_t zeiteinheit;
    double zeitfaktor2;
    double hauptintervall, nebenintervall;
    // In every row the data step times the number of samples equals the window width: 60 * 8760 =
    // 525600 for kind 0, 1440 * 365 = 525600 for kind 3, 10 * 100 = 1000 for kind 5. A change to
    // one of the three needs the others changed too.
    uint8_t raster;
  } const faelle[] = {
      {0, 1, 1, "Titel", 0, 0, 1, "Name", "Wh", -1, 3, 1, 1, 0, 60, 525600, 60, 8760, 4, 1, 1440, 1000, 100, 0},
      {1, 0, 1, "Titel", 0, 0, 3, "Name", "W", -1, 3, 1, 1, 0, 1, 8760, 1, 8760, 1, 0, 1, 1000, 100, 1},
      {2, 1, 0, "title", 1, 1, 1, "Kurve", "-", 0, 1, 0.1, 0, 1, 1440, 525600, 43200, 365, 4, 0, 1440, 1000, 100, 0},
      {3, 1, 1, "Titel", 0, 0, 1, "Name", "Wh", -1, 3, 1, 1, 0, 1440, 525600, 43200, 365, 4, 1, 1440, 1000, 100, 1},
      {4, 1, 0, "title", 1, 1, 1, "Kurve", "-", -1, 3, 1, 1, 0, 60, 525600, 60, 8760, 4, 1, 1440, 1000, 100, 0},
      {5, 0, 1, "Titel", 0, 0, 0, "Name", "mA", -1, 3, 1, 1, 0, 10, 1000, 10, 100, 1, 0, 1, 100, 50, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.art);
    const auto r = NeuerGrafikrecord(f.art);
    EXPECT_EQ(r->Zeitachsenflag, f.zeitachsenflag);
    EXPECT_EQ(r->Anzeigen, f.anzeigen);
    EXPECT_EQ(r->TitelSichtbar, 0);
    EXPECT_EQ(r->LegendeSichtbar, 1);
    EXPECT_EQ(r->Titel, f.titel);
    EXPECT_EQ(r->AnzahlKurven, 1);
    // Only one curve is in use, yet all slots carry the defaults. A caller can raise AnzahlKurven,
    // as the conversion test does, and finds usable units and axes there.
    for (size_t k = 0; k < MaxKurven; ++k) {
      EXPECT_EQ(r->Kurven[k].Darstellung, f.darstellung);
      EXPECT_EQ(r->Kurven[k].Verhaeltnis, f.verhaeltnis);
      EXPECT_EQ(r->Kurven[k].Wertart, f.wertart);
      EXPECT_EQ(r->Kurven[k].Bezeichnung, f.bezeichnung);
      EXPECT_EQ(r->Einheiten[k].Namen[0], f.ersteEinheit);
      EXPECT_EQ(r->Einheiten[k].Einheitenindex, 1);
      EXPECT_EQ(r->Achsen[k].Minimum, f.minimum);
      EXPECT_EQ(r->Achsen[k].Maximum, f.maximum);
      // Kind 2 is the only one with a fixed scale, 0 to 1 in steps of 0.1. The others start with
      // automatic scaling on, so their -1 to 3 is just a starting range.
      EXPECT_EQ(r->Achsen[k].Hauptintervall, f.haupt);
      EXPECT_EQ(r->Achsen[k].Automatisch, f.automatisch);
    }
    const TGr_Zeitachse& z = r->Zeitachse;
    EXPECT_EQ(z.Erstzeit, f.erstzeit);
    EXPECT_EQ(z.Datenschritt, f.schritt);
    EXPECT_EQ(z.Fensterbreite, f.breite);
    EXPECT_EQ(z.Zeichenschritt, f.zeichenschritt);
    EXPECT_EQ(z.Anzahl, f.anzahl);
    EXPECT_EQ(z.Art, f.achsenart);
    EXPECT_EQ(z.Zeiteinheit, f.zeiteinheit);
    EXPECT_EQ(z.Faktoren[2], f.zeitfaktor2);
    EXPECT_EQ(z.Hauptintervall, f.hauptintervall);
    EXPECT_EQ(z.Nebenintervall, f.nebenintervall);
    EXPECT_EQ(z.Raster, f.raster);
    EXPECT_EQ(z.Namen[0], "Minuten");
    EXPECT_EQ(z.Namen[5], "Jahr");
    // Six time units are named. The slot after them is empty.
    EXPECT_EQ(z.Namen[6], "");
  }
  // The energy list of kind 0: kWh and kW, summed energies and averaged powers.
  const auto r = NeuerGrafikrecord(0);
  const TGr_Einheitensatz& e = r->Einheiten[0];
  EXPECT_EQ(e.Namen[4], "kW");
  EXPECT_EQ(e.Faktoren[5], 1000);
  EXPECT_EQ(e.Mittelwert[0], 0);
  EXPECT_EQ(e.Mittelwert[3], 1);
  EXPECT_EQ(e.Mittelwert[7], 1);
}

TEST(Grafikrecord, OnlyTheCurvesInUseAreConvertedAndTheFirstAxisIsTheAnchor) {
  auto d = NeuerGrafikrecord(0);
  // Raising the count is enough to bring slots 1 and 2 into use, because their defaults are
  // already filled in.
  d->AnzahlKurven = 3;
  d->Titel = "Anlage";
  d->Zeitachse.Erstzeit = 60;
  d->Kurven[2].Bezeichnung = "dritte";
  // The conversion takes over the record, so d must not be used after this.
  const auto w = WandleGrafikrecord(std::move(d));
  EXPECT_EQ(w->AnzahlKurven, 3);
  EXPECT_EQ(w->Titel, "Anlage");
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(w->Einheiten[k].Namen[1], "kWh");
    EXPECT_EQ(w->Einheiten[k].Zweitfaktoren[9], 1.0);
    EXPECT_EQ(w->Kurven[k].AnzahlDarstellungen, 2);
    EXPECT_EQ(w->Kurven[k].EigeneAchseErlaubt, 1);
    // Exactly one axis is the anchor, the one of the first curve.
    EXPECT_EQ(w->Achsen[k].Anker, k == 0 ? 1 : 0);
    EXPECT_EQ(w->Achsen[k].Maximum, 3);
  }
  EXPECT_EQ(w->Kurven[2].Bezeichnung, "dritte");
  // The source record has defaults in these slots too. Empty names and a maximum of 0 therefore
  // show that the conversion stopped at AnzahlKurven instead of copying everything.
  for (size_t k = 3; k < MaxKurven; ++k) {
    EXPECT_EQ(w->Einheiten[k].Namen[1], "");
    EXPECT_EQ(w->Kurven[k].Bezeichnung, "");
    EXPECT_EQ(w->Achsen[k].Maximum, 0);
  }
  // The end is the start plus count times step: 60 + 8760 * 60 = 525660 minutes. A start other
  // than 0 is used so that a forgotten start time would be noticed.
  EXPECT_EQ(w->Zeitachse.Endzeit, 60 + 8760 * 60.0);
  EXPECT_EQ(w->Zeitachse.Monatswerte, 0);
}

TEST(Grafikrecord, TwelveYearSamplesAreSpreadOverTheHoursThirteenAreNot) {
  // Kind 0 already has the year axis, so only the count differs between the two runs. Exactly 12
  // samples mark the record as monthly.
  for (int32_t anzahl : {12, 13}) {
    SCOPED_TRACE(anzahl);
    auto d = NeuerGrafikrecord(0);
    d->Zeitachse.Anzahl = anzahl;
    const auto w = WandleGrafikrecord(std::move(d));
    EXPECT_EQ(w->Zeitachse.Monatswerte, anzahl == 12 ? 1 : 0);
  }
  auto d = NeuerGrafikrecord(0);
  d->Zeitachse.Anzahl = 12;
  d->Zeitachse.Datenschritt = 43200;
  const auto w = WandleGrafikrecord(std::move(d));
  Kurvenwerte werte;
  // Month m carries the value m + 1, so each hour tells which month it was filled from.
  for (int m = 0; m < 12; ++m) werte[0].Reihe1.push_back(static_cast<float>(m + 1));
  // A thirteenth value follows the twelve months, just as the hourly result has one value more
  // than 8760. Its 0 must not appear at the end, where December's 12 is expected.
  werte[0].Reihe1.push_back(0);
  // The second series is too short to hold months and has to come through unchanged.
  werte[0].Reihe2 = {5.0f};
  MonatsZuStundenwerte(werte, *w);
  const std::vector<float>& h = werte[0].Reihe1;
  // Hours count from 1, with index 0 in addition. January's 744 hours fill indices 1 to 744,
  // February's 672 fill 745 to 1416, and March begins at 1417. December ends at 8760.
  ASSERT_EQ(h.size(), 8761u);
  EXPECT_EQ(h[0], 1);  // index 0 keeps January
  EXPECT_EQ(h[1], 1);
  EXPECT_EQ(h[744], 1);
  EXPECT_EQ(h[745], 2);
  EXPECT_EQ(h[1416], 2);
  EXPECT_EQ(h[1417], 3);
  EXPECT_EQ(h[8760], 12);
  EXPECT_EQ(werte[0].Reihe2, std::vector<float>{5.0f});
  // The record is rewritten together with the values. If it kept 12 samples of 43200 minutes, the
  // time axis would no longer match the 8760 hourly values.
  EXPECT_EQ(w->Zeitachse.Datenschritt, 60);
  EXPECT_EQ(w->Zeitachse.Anzahl, 8760);
}

}  // namespace
