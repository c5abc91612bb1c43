/*
 * Draws a chart of areas, bars and lines with up to two value axes, an x axis and a legend into a
 * rectangle. bereiche finds the value ranges from the points and their stack bases; Zeichne then
 * measures texts, fixes the plot's pixel layout in a TLage and paints from back to front. Stack
 * bases are computed the same way for scaling and for painting, so stacked bars and areas fit the
 * range found for them. Font, pen and brush are state of the drawing surface, so each step sets
 * what it needs and restores what later steps rely on.
 */
#include "foundation/komponenten/diagramm.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/achsenskala.h"

namespace {

constexpr int32_t Rand = 8;
constexpr TFarbe Schwarz = 0x000000;
constexpr TFarbe Achsenfarbe = RGBFarbe(96, 96, 96);

int32_t ganz(double v) { return static_cast<int32_t>(std::lround(v)); }

// The values an axis must show for its series: lines as they are, bars and
// areas from zero, stacks by their running totals.
struct TWertspanne {
  double Min = 0, Max = 0;
  // Marks that no value has arrived yet. Without it the starting zeros would count as data, and a
  // line between 40 and 60 would always be scaled from 0.
  bool Leer = true;
  void nimm(double v) {
    // Infinite values and NaN are passed over, so a single one cannot spoil the scale for the
    // whole axis.
    if (!std::isfinite(v)) return;
    if (Leer) Min = Max = v, Leer = false;
    Min = std::min(Min, v), Max = std::max(Max, v);
  }
};

// The stack bases of the series, point by point: where each point of a
// stacked bar or area starts. Positive and negative bars stack apart; areas
// stack on the running total.
std::vector<std::vector<double>> stapelbasen(const TDiagramm& d) {
  // Indexed like Reihen and its Punkte. Series that do not stack keep base 0, so callers can add
  // base and value without asking for the kind.
  std::vector<std::vector<double>> basen(d.Reihen.size());
  // Running totals per axis side, kind and x position.
  std::map<std::tuple<bool, TReihenart, double>, std::pair<double, double>> summen;
  for (size_t i = 0; i < d.Reihen.size(); ++i) {
    const TDiagrammreihe& r = d.Reihen[i];
    const bool gestapelt =
        (r.Art == TReihenart::Balken && d.BalkenGestapelt) || (r.Art == TReihenart::Flaeche && d.FlaechenGestapelt);
    basen[i].assign(r.Punkte.size(), 0.0);
    if (!gestapelt) continue;
    for (size_t k = 0; k < r.Punkte.size(); ++k) {
      // The first visit to a key creates both totals as zero. X is compared exactly, so only
      // points with the very same X stack, and a later series lands on the earlier ones. Bars of
      // 3, -2 and 4 at one X get the bases 0, 0 and 3.
      auto& [positiv, negativ] = summen[{r.RechteAchse, r.Art, r.Punkte[k].X}];
      const double y = r.Punkte[k].Y;
      // Areas use the first total whatever their sign: 5 followed by -2 gives the bases 0 and 5
      // and leaves the total at 3.
      if (r.Art == TReihenart::Flaeche || y >= 0) {
        basen[i][k] = positiv;
        positiv += y;
      } else {
        basen[i][k] = negativ;
        negativ += y;
      }
    }
  }
  return basen;
}

TAchsenbereich skaliere(const TWertachse& achse, TWertspanne spanne) {
  TAchsenbereich b;
  // Widens the data by the fixed minimum before scaling: data of 40..60 with minimum 0 gives 0..70
  // instead of 40..65. An axis without data stays empty and so counts as unused.
  if (achse.MinimumFest && !spanne.Leer) spanne.nimm(achse.Minimum);
  b.Benutzt = !spanne.Leer;
  TAchsenteilung satz;
  if (achse.Automatisch) {
    satz.Minimum = spanne.Leer ? 0 : spanne.Min;
    satz.Maximum = spanne.Leer ? 1 : spanne.Max;
    // SkaliereAchse needs a range wider than zero and would otherwise fall back to 1..2. Data that
    // is 50 throughout is scaled as 50..100, data that is 0 throughout as 0..1.
    if (satz.Maximum <= satz.Minimum) satz.Maximum = satz.Minimum + (satz.Minimum == 0 ? 1 : std::fabs(satz.Minimum));
    SkaliereAchse(satz, 1.0);
    b.Minimum = satz.Minimum, b.Maximum = satz.Maximum, b.Schritt = satz.Hauptintervall;
    return b;
  }
  b.Minimum = achse.Minimum, b.Maximum = achse.Maximum;
  if (!(b.Maximum > b.Minimum)) b.Maximum = b.Minimum + 1;
  // With fixed ends the tidy scaling is run on a copy, and only its major step is taken over; the
  // ends stay as the user set them.
  satz.Minimum = b.Minimum, satz.Maximum = b.Maximum;
  SkaliereAchse(satz, 1.0);
  b.Schritt = satz.Hauptintervall;
  return b;
}

// The pixel layout of one drawing.
struct TLage {
  int32_t Links = 0, Rechts = 0, Oben = 0, Unten = 0;  // the plot
  TAchsenbereich L, R;
  double XMin = 0, XMax = 1;
  int32_t Kategorien = 0;

  int32_t x(double wert) const {
    // Half a slot is added so that a point sits in the middle of its category: with 4 categories
    // on 400 pixels, category 0 lies 50 pixels from the left edge.
    if (Kategorien > 0) return ganz(Links + (wert + 0.5) * (Rechts - Links) / Kategorien);
    return ganz(Links + (wert - XMin) / (XMax - XMin) * (Rechts - Links));
  }
  double kategoriebreite() const { return Kategorien > 0 ? double(Rechts - Links) / Kategorien : 0.0; }
  int32_t y(double wert, bool rechts) const {
    const TAchsenbereich& b = rechts ? R : L;
    const double f = (wert - b.Minimum) / (b.Maximum - b.Minimum);
    // Pixels grow downwards, so the minimum lies at Unten. Values beyond a fixed range are held at
    // the plot's edge instead of being drawn over titles or labels.
    return std::clamp(ganz(Unten - f * (Unten - Oben)), Oben, Unten);
  }
};

void schrift(const TDiagramm& d, TZeichenflaeche& c, bool fett, int32_t mehr = 0) {
  c.SetzeSchrift(d.Schriftname, -(d.Schrifthoehe + mehr), fett);
  c.SetzeSchriftfarbe(Schwarz);
}

// The font of a value axis's numbers.
void achsenschrift(const TDiagramm& d, TZeichenflaeche& c, const TWertachse& achse) {
  // Changes the font only; the text colour remains as schrift set it. Whoever calls this has to
  // call schrift afterwards to get the normal font back.
  c.SetzeSchrift(d.Schriftname, -(achse.Beschriftungshoehe > 0 ? achse.Beschriftungshoehe : d.Schrifthoehe), false);
}

// A value of a value x axis with as many decimals as its step needs.
std::string xWerttext(double wert, double schritt) {
  // Step 0.5 gives 1 decimal and step 20 gives none. The small allowance keeps a logarithm that
  // falls just below a whole number from adding a decimal.
  const int32_t dezimalen = schritt > 0 ? std::max(0, static_cast<int32_t>(-std::floor(std::log10(schritt) + 1e-9))) : 0;
  return ZahlFest(std::fabs(wert) < schritt * 1e-9 ? 0.0 : wert, dezimalen, Zahlenformat().Dezimaltrenner);
}

// The pointers lead into d.Reihen and hold only as long as that vector is not changed.
std::vector<const TDiagrammreihe*> legendenreihen(const TDiagramm& d) {
  std::vector<const TDiagrammreihe*> liste;
  for (const TDiagrammreihe& r : d.Reihen)
    if (r.InLegende && !r.Titel.empty()) liste.push_back(&r);
  return liste;
}

// The legend's symbol of a series in the box.
void symbol(TZeichenflaeche& c, const TDiagrammreihe& r, const TRechteck& box) {
  if (r.Art == TReihenart::Linie) {
    const int32_t y = (box.Top + box.Bottom) / 2;
    c.SetzeStift({r.Farbe, std::max(r.Linienbreite, 2), TStiftArt::Durchgezogen});
    c.Linie(box.Left, y, box.Right + 1, y);
    const int32_t x = (box.Left + box.Right) / 2;
    if (r.Punktmarken) c.FuelleRechteck({x - 3, y - 3, x + 4, y + 4}, r.Farbe);
  } else {
    c.FuelleRechteck(box, r.Farbe);
  }
}

}  // namespace

// Gives both axes the same ratio of negative to positive part, so that zero lies at the same
// height. With -20..100 on the left and 0..50 on the right, the right minimum becomes -10. The
// lowered minimum need not lie on a major step, which does no harm because the ticks are counted
// from zero. If either maximum is not positive, both ranges stay as they are.
void RichteNullinienAus(TAchsenbereich& links, TAchsenbereich& rechts) {
  if (!(links.Maximum > 0) || !(rechts.Maximum > 0)) return;
  const double rl = std::fabs(links.Minimum / links.Maximum);
  const double rr = std::fabs(rechts.Minimum / rechts.Maximum);
  if (rr > rl)
    links.Minimum = -rr * links.Maximum;
  else
    rechts.Minimum = -rl * rechts.Maximum;
}

std::pair<TAchsenbereich, TAchsenbereich> TDiagramm::bereiche() const {
  TWertspanne links, rechts;
  const auto basen = stapelbasen(*this);
  for (size_t i = 0; i < Reihen.size(); ++i) {
    const TDiagrammreihe& r = Reihen[i];
    TWertspanne& s = r.RechteAchse ? rechts : links;
    for (size_t k = 0; k < r.Punkte.size(); ++k) {
      // Bars and areas also count their base, so the axis includes the level they start from:
      // unstacked bars of 40 and 60 are scaled from 0, a line with the same values is not.
      if (r.Art != TReihenart::Linie) s.nimm(basen[i][k]);
      s.nimm(basen[i][k] + r.Punkte[k].Y);
    }
  }
  TAchsenbereich l = skaliere(Links, links), rb = skaliere(Rechts, rechts);
  // Comes after the scaling, because it works on the finished ranges; an unused axis has only
  // placeholder ends and must not shift the other.
  if (NullinienAusrichten && l.Benutzt && rb.Benutzt) RichteNullinienAus(l, rb);
  return {l, rb};
}

// Layout comes first, since the plot gets what title, legend, axis titles and numbers leave over.
// Texts can be measured only in the font they are drawn in, so the font changes during the layout
// too. From the plot's background on, everything is placed through the finished TLage.
void TDiagramm::Zeichne(TZeichenflaeche& c, const TRechteck& r) const {
  c.FuelleRechteck(r, Hintergrund);
  c.SetzePinsel({Hintergrund, true});  // texts without a background
  TLage lage;
  std::tie(lage.L, lage.R) = bereiche();
  schrift(*this, c, false);
  const int32_t zeile = std::max(c.TextHoehe("Xg"), 1);

  int32_t oben = r.Top + Rand;
  if (TitelSichtbar && !Titel.empty()) {
    schrift(*this, c, true, 2);
    c.Text((r.Left + r.Right - c.TextBreite(Titel)) / 2, oben, Titel);
    oben += c.TextHoehe(Titel) + Rand;
    schrift(*this, c, false);
  }

  // The legend: equal columns, filled row by row, centred at the bottom.
  const auto eintraege = legendenreihen(*this);
  const int32_t symbolbreite = 2 * zeile;
  int32_t spaltenbreite = 0;
  for (const TDiagrammreihe* e : eintraege)
    spaltenbreite = std::max(spaltenbreite, symbolbreite + 6 + c.TextBreite(e->Titel) + 2 * Rand);
  int32_t spalten = 0, zeilen = 0;
  int32_t unten = r.Bottom - Rand;
  if (Legende.Sichtbar && !eintraege.empty()) {
    const int32_t anzahl = static_cast<int32_t>(eintraege.size());
    // Without a fixed column count, as many columns are used as fit: 600 pixels less the margins
    // leave 584, which holds 4 columns of 120. Five entries then need (5 + 4 - 1) / 4 = 2 rows.
    const int32_t passend = std::max(1, (r.Right - r.Left - 2 * Rand) / std::max(spaltenbreite, 1));
    spalten = std::min(anzahl, Legende.Spalten > 0 ? Legende.Spalten : passend);
    zeilen = (anzahl + spalten - 1) / spalten;
    unten -= zeilen * (zeile + 4) + 6 + Rand;
  }

  const bool titelzeile = !Links.Titel.empty() || (lage.R.Benutzt && !Rechts.Titel.empty());
  if (titelzeile) oben += zeile + 4;

  const auto striche = [](const TAchsenbereich& b) { return Gitterwerte(b.Minimum, b.Maximum, b.Schritt, 0.0); };
  // Measures with the axis's own font and the same ticks and texts that are drawn later, then
  // restores the normal font. Measuring and drawing must stay alike, or numbers run out of the
  // margin.
  const auto beschriftungsbreite = [&](const TAchsenbereich& b, const TWertachse& achse) {
    achsenschrift(*this, c, achse);
    int32_t w = 0;
    for (double v : striche(b)) w = std::max(w, c.TextBreite(FormatiereAchsenwert(v, b.Schritt)));
    schrift(*this, c, false);
    return w;
  };
  lage.Links = r.Left + Rand + beschriftungsbreite(lage.L, Links) + 6;
  // Without a right axis half a short label's width stays free, so that a label centred on the
  // plot's right edge has room.
  lage.Rechts =
      r.Right - Rand - (lage.R.Benutzt ? beschriftungsbreite(lage.R, Rechts) + 6 : c.TextBreite("Dez") / 2);
  lage.Oben = oben + zeile / 2;
  lage.Unten = unten - zeile - 6 - (XAchse.Titel.empty() ? 0 : zeile + 4);
  // Too small for a plot: background and title remain. Everything below can rely on a positive
  // plot width and height.
  if (lage.Rechts <= lage.Links || lage.Unten <= lage.Oben) return;
  if (XAchse.Art == TXAchsenart::Kategorien) {
    // Points beyond the named categories widen the axis: with 3 names and a point at X 5 there are
    // 6 slots. At least one slot is kept because the slot width is divided by this number.
    int32_t n = static_cast<int32_t>(XAchse.Kategorien.size());
    for (const TDiagrammreihe& reihe : Reihen)
      for (const TDiagrammpunkt& p : reihe.Punkte) n = std::max(n, ganz(std::floor(p.X)) + 1);
    lage.Kategorien = std::max(n, 1);
  } else if (XAchse.Art == TXAchsenart::Werte) {
    TWertspanne x;
    for (const TDiagrammreihe& reihe : Reihen)
      for (const TDiagrammpunkt& p : reihe.Punkte) x.nimm(p.X);
    lage.XMin = x.Leer ? 0 : x.Min;
    // A single x value would give a width of zero, by which TLage::x divides; the axis then spans
    // 1.
    lage.XMax = x.Leer || !(x.Max > x.Min) ? lage.XMin + 1 : x.Max;
  } else {
    // For months, X of the points has to be in the same unit as Monatsanfaenge, counted from the
    // start of the year.
    lage.XMin = 0, lage.XMax = Monatsanfaenge[12];
  }

  // The plot's background and grid.
  c.FuelleRechteck({lage.Links, lage.Oben, lage.Rechts, lage.Unten}, Plotfarbe);
  c.SetzeStift(Rasterstift);
  if (Links.Raster && lage.L.Benutzt)
    for (double v : striche(lage.L)) c.Linie(lage.Links, lage.y(v, false), lage.Rechts, lage.y(v, false));
  if (Rechts.Raster && lage.R.Benutzt)
    for (double v : striche(lage.R)) c.Linie(lage.Links, lage.y(v, true), lage.Rechts, lage.y(v, true));
  std::vector<int32_t> grenzen;  // category or month boundaries [px]
  std::vector<double> xstriche;  // ticks of a value axis
  double xschritt = XAchse.Schritt;
  if (XAchse.Art == TXAchsenart::Werte) {
    if (!(xschritt > 0)) {
      TAchsenteilung satz;
      satz.Minimum = lage.XMin, satz.Maximum = lage.XMax;
      SkaliereAchse(satz, 1.0);
      xschritt = satz.Hauptintervall;
    }
    // No more ticks than the axis has pixels for.
    while (xschritt > 0 && (lage.XMax - lage.XMin) / xschritt > (lage.Rechts - lage.Links) / 3.0) xschritt *= 10;
    if (xschritt > 0)
      for (double v = std::ceil(lage.XMin / xschritt - 1e-9) * xschritt; v <= lage.XMax + xschritt * 1e-9; v += xschritt)
        xstriche.push_back(v);
    // One boundary per tick in the same order; the labels below use the same index for both lists.
    for (double v : xstriche) grenzen.push_back(lage.x(v));
  } else if (lage.Kategorien > 0) {
    for (int32_t k = 0; k <= lage.Kategorien; ++k) grenzen.push_back(ganz(lage.Links + k * lage.kategoriebreite()));
  } else {
    for (int32_t m = 0; m <= 12; ++m) grenzen.push_back(lage.x(Monatsanfaenge[static_cast<size_t>(m)]));
  }
  // On a value axis each tick gets a grid line. For categories and months the first and last
  // boundary are left out, as they lie on the plot's edges.
  if (XAchse.Raster)
    for (size_t k = xstriche.empty() ? 1 : 0; k + (xstriche.empty() ? 1 : 0) < grenzen.size(); ++k)
      c.Linie(grenzen[k], lage.Oben, grenzen[k], lage.Unten);

  // Series: areas at the back, then bars, then lines.
  const auto basen = stapelbasen(*this);
  int32_t balkenreihen = 0;
  for (const TDiagrammreihe& reihe : Reihen) balkenreihen += reihe.Art == TReihenart::Balken ? 1 : 0;
  const double gruppe = lage.kategoriebreite() * Balkenbreite;
  // Bars side by side share the group evenly: a slot of 60 pixels with Balkenbreite 0.5 and two
  // bar series gives 15 pixels each. Stacked bars use the whole group.
  const double balken = BalkenGestapelt || balkenreihen == 0 ? gruppe : gruppe / balkenreihen;
  for (TReihenart art : {TReihenart::Flaeche, TReihenart::Balken, TReihenart::Linie}) {
    int32_t balkenplatz = 0;
    for (size_t i = 0; i < Reihen.size(); ++i) {
      const TDiagrammreihe& reihe = Reihen[i];
      if (reihe.Art != art) continue;
      const bool re = reihe.RechteAchse;
      const auto& p = reihe.Punkte;
      if (art == TReihenart::Flaeche && p.size() >= 2) {
        std::vector<TPunkt> umriss;
        for (size_t k = 0; k < p.size(); ++k) umriss.push_back({lage.x(p[k].X), lage.y(basen[i][k] + p[k].Y, re)});
        // Runs back along the bases to close the outline. The test comes before the decrement
        // because size_t cannot go below zero.
        for (size_t k = p.size(); k-- > 0;) umriss.push_back({lage.x(p[k].X), lage.y(basen[i][k], re)});
        c.SetzeStift({reihe.Farbe, 0, TStiftArt::Durchgezogen});
        c.SetzePinsel({reihe.Farbe, false});
        c.Polygon(umriss);
      } else if (art == TReihenart::Balken && lage.Kategorien > 0) {
        const double versatz = BalkenGestapelt ? 0.0 : balkenplatz * balken;
        for (size_t k = 0; k < p.size(); ++k) {
          const double mitte = lage.Links + (p[k].X + 0.5) * lage.kategoriebreite();
          const int32_t x1 = ganz(mitte - gruppe / 2 + versatz);
          // One pixel less leaves a gap to the neighbouring bar; the max keeps very narrow bars
          // from turning inside out.
          const int32_t x2 = std::max(x1, ganz(mitte - gruppe / 2 + versatz + balken) - 1);
          const int32_t y1 = lage.y(basen[i][k] + p[k].Y, re), y0 = lage.y(basen[i][k], re);
          // A bar rising from its base ends one pixel short, leaving the base line free; one of
          // zero height is not drawn.
          if (y1 != y0) c.FuelleRechteck({x1, std::min(y0, y1), x2, std::max(y0, y1) - (y1 < y0 ? 1 : 0)}, reihe.Farbe);
        }
        ++balkenplatz;
      } else if (art == TReihenart::Linie) {
        c.SetzeStift({reihe.Farbe, reihe.Linienbreite, TStiftArt::Durchgezogen});
        for (size_t k = 1; k < p.size(); ++k)
          c.Linie(lage.x(p[k - 1].X), lage.y(p[k - 1].Y, re), lage.x(p[k].X), lage.y(p[k].Y, re));
        if (reihe.Punktmarken)
          for (const TDiagrammpunkt& punkt : p) {
            const int32_t x = lage.x(punkt.X), y = lage.y(punkt.Y, re);
            c.FuelleRechteck({x - 3, y - 3, x + 4, y + 4}, reihe.Farbe);
          }
      }
    }
  }
  // The areas have changed the brush; the texts that follow need the background one again.
  c.SetzePinsel({Hintergrund, true});

  // Axes: lines, zero lines, ticks and numbers.
  c.SetzeStift({Achsenfarbe, Achsenlinienbreite, TStiftArt::Durchgezogen});
  c.Linie(lage.Links, lage.Oben, lage.Links, lage.Unten + 1);
  c.Linie(lage.Links, lage.Unten, lage.Rechts + 1, lage.Unten);
  if (RechteAchsenlinie || lage.R.Benutzt) c.Linie(lage.Rechts, lage.Oben, lage.Rechts, lage.Unten + 1);
  c.SetzeStift({Achsenfarbe, 1, TStiftArt::Durchgezogen});
  // The left axis gets ticks and numbers even without data, using the range skaliere gives an
  // empty axis. The right one is skipped when unused, as no margin was reserved for its numbers.
  for (bool re : {false, true}) {
    const TAchsenbereich& b = re ? lage.R : lage.L;
    if (!b.Benutzt && re) continue;
    // Drawn only when zero lies strictly inside the range; at either end it would fall on the
    // plot's edge.
    if (b.Minimum < 0 && b.Maximum > 0) c.Linie(lage.Links, lage.y(0, re), lage.Rechts + 1, lage.y(0, re));
    const int32_t x = re ? lage.Rechts : lage.Links;
    achsenschrift(*this, c, re ? Rechts : Links);
    for (double v : striche(b)) {
      const int32_t y = lage.y(v, re);
      const std::string text = FormatiereAchsenwert(v, b.Schritt);
      c.Linie(x, y, re ? x + 4 : x - 4, y);
      c.Text(re ? x + 6 : x - 6 - c.TextBreite(text), y - c.TextHoehe(text) / 2, text);
    }
  }
  schrift(*this, c, false);
  // The x axis: category labels under their slots, months between their
  // boundaries, values under their ticks (a label that would overlap the
  // one before is left out).
  for (size_t k = 0; k < grenzen.size(); ++k) c.Linie(grenzen[k], lage.Unten, grenzen[k], lage.Unten + 4);
  // Starts far to the left, so the first label passes the overlap test even where it reaches
  // beyond the plot.
  int32_t frei = lage.Links - 1000;
  for (size_t k = 0; k < xstriche.size(); ++k) {
    const std::string text = xWerttext(xstriche[k], xschritt);
    const int32_t links = grenzen[k] - c.TextBreite(text) / 2;
    if (links < frei) continue;
    c.Text(links, lage.Unten + 5, text);
    frei = links + c.TextBreite(text) + 6;
  }
  if (!XAchse.Titel.empty())
    c.Text((lage.Links + lage.Rechts - c.TextBreite(XAchse.Titel)) / 2, lage.Unten + 5 + zeile + 4, XAchse.Titel);
  // Labels stand between neighbouring boundaries, so there is one fewer of them: 13 month
  // boundaries give 12 names.
  for (size_t k = 0; xstriche.empty() && k + 1 < grenzen.size(); ++k) {
    std::string text;
    if (lage.Kategorien > 0) {
      // Slots added only because of points beyond the named categories keep an empty label.
      if (k < XAchse.Kategorien.size()) text = XAchse.Kategorien[k];
    } else {
      MonatsKuerzel(static_cast<int>(k) + 1, text);
    }
    c.Text((grenzen[k] + grenzen[k + 1] - c.TextBreite(text)) / 2, lage.Unten + 5, text);
  }
  // Axis titles above their axes.
  if (titelzeile) {
    // Undoes the layout above: back over the half line above the plot and then over the line
    // reserved for the titles.
    const int32_t y = lage.Oben - zeile / 2 - zeile - 4;
    c.Text(r.Left + Rand, y, Links.Titel);
    if (lage.R.Benutzt) c.Text(r.Right - Rand - c.TextBreite(Rechts.Titel), y, Rechts.Titel);
  }

  // The legend.
  if (spalten > 0) {
    const int32_t breite = spalten * spaltenbreite;
    const int32_t links = (r.Left + r.Right - breite) / 2;
    // unten was lowered by the legend's height plus Rand, so the frame starts below that gap and
    // ends Rand above the lower edge.
    const int32_t obenL = unten + Rand;
    if (Legende.Rahmen) {
      c.SetzeStift({Achsenfarbe, 1, TStiftArt::Durchgezogen});
      c.SetzePinsel({Hintergrund, true});
      c.Rechteck({links, obenL, links + breite + 1, obenL + zeilen * (zeile + 4) + 6});
    }
    for (size_t n = 0; n < eintraege.size(); ++n) {
      // Fills row by row: with 4 columns, the fifth entry (n = 4) goes to column 0 of row 1.
      const int32_t sp = static_cast<int32_t>(n) % spalten, ze = static_cast<int32_t>(n) / spalten;
      const int32_t x = links + sp * spaltenbreite + Rand, y = obenL + 4 + ze * (zeile + 4);
      symbol(c, *eintraege[n], {x, y + 2, x + symbolbreite, y + zeile - 2});
      c.Text(x + symbolbreite + 6, y, eintraege[n]->Titel);
    }
  }
}
