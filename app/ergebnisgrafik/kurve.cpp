/*
 * Sums a curve's samples into points of one drawing step each and turns these into pixels, an
 * automatic value range, a legend value and a table column. VerbindeDaten must first move the
 * sample arrays in, and the model's time axis must exist before the sums run. The loops then share
 * one pattern: fenster gives the index window, ProPunkt the samples of the next point, Summiere
 * adds them and moves the index on, Punktwert makes a mean where the unit averages. The ratio
 * curve overrides reading, binding and summing, so it runs through the same loops.
 */
#include "app/ergebnisgrafik/kurve.h"

#include <algorithm>
#include <cmath>

#include "app/ergebnisgrafik/grafikmodell.h"
#include "foundation/kern/uebersetzung.h"

const std::array<TFarbe, MaxKurven> Kurvenfarben = {
    RGBFarbe(0xFF, 0, 0),    RGBFarbe(0, 0, 0xFF),    RGBFarbe(0, 0xFF, 0), RGBFarbe(0xFF, 0, 0xFF),
    RGBFarbe(0, 0x80, 0x80), RGBFarbe(0, 0xFF, 0xFF), RGBFarbe(0, 0, 0),    RGBFarbe(0x80, 0, 0x80)};

namespace {

// Start of the search for the largest sum in BerechneLegendenwert; if no sum exceeds it, the
// window's start remains the result.
constexpr double KleinsterStartwert = -999999999999999.0;

// The part of the line from a to b inside the rectangle (Liang-Barsky);
// false when none of it is.
bool schneideZu(TPunkt& a, TPunkt& b, const TRechteck& r) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  double t0 = 0, t1 = 1;
  // In the order left, right, top, bottom: the point at parameter t lies inside edge i while p[i]
  // * t <= q[i].
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {static_cast<double>(a.X - r.Left), static_cast<double>(r.Right - a.X),
                      static_cast<double>(a.Y - r.Top), static_cast<double>(r.Bottom - a.Y)};
  for (int i = 0; i < 4; ++i) {
    // The line runs parallel to this edge, so it lies wholly inside or outside it. A line of
    // length zero, as ZeichneKurve passes for its first point, takes this branch for all four
    // edges.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p means the line enters across this edge and raises t0, a positive one that it
    // leaves and lowers t1. From x 0 to 10 with the left edge at 4, p is -10 and q is -4, so t0
    // becomes 0.4 and the line starts at x 4.
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // Both ends are computed from the original start, which the next assignment overwrites.
  const TPunkt von = a;
  a = {PixelGanz(von.X + t0 * dx), PixelGanz(von.Y + t0 * dy)};
  b = {PixelGanz(von.X + t1 * dx), PixelGanz(von.Y + t1 * dy)};
  return true;
}

}  // namespace

void TKurve::ZeigeMenue(TPunkt p) { Modell.Fenster().ZeigePopup(TGrafikFenster::TPopup::Kurve, p); }

bool TKurve::GibWert(int32_t index, double& wert, double& nenner) const {
  if (index < 0) return false;
  const auto i = static_cast<size_t>(index);
  // Both limits are tested because Anzahl comes from the time axis and need not match the array's
  // length.
  wert = index < Anzahl && i < Werte.size() ? Werte[i] : 0.0;
  nenner = 0.0;
  return true;
}

bool TVerhaeltnisKurve::GibWert(int32_t index, double& wert, double& nenner) const {
  if (!TKurve::GibWert(index, wert, nenner)) return false;
  const auto i = static_cast<size_t>(index);
  nenner = index < Anzahl && i < Nenner.size() ? Nenner[i] : 0.0;
  return true;
}

int32_t TKurve::VerbindeDaten(Kurvenwerte& werte, int32_t index) {
  // The move empties the caller's array, so each position can be bound once. An index out of range
  // leaves the present values in place.
  if (index >= 0 && index < MaxKurven) Werte = std::move(werte[static_cast<size_t>(index)].Reihe1);
  Anzahl = Modell.Zeitachse != nullptr ? Modell.Zeitachse->Z.Anzahl : static_cast<int32_t>(Werte.size());
  return index + 1;
}

int32_t TVerhaeltnisKurve::VerbindeDaten(Kurvenwerte& werte, int32_t index) {
  if (index >= 0 && index < MaxKurven) Nenner = std::move(werte[static_cast<size_t>(index)].Reihe2);
  return TKurve::VerbindeDaten(werte, index);
}

namespace {

// The sum of the samples index .. ende - 1 that the array holds (those
// beyond its end count as 0), and the times of all of them.
double summe(const std::vector<float>& werte, int32_t anzahl, int32_t index, int32_t ende) {
  const int32_t bis = std::min({ende, anzahl, static_cast<int32_t>(werte.size())});
  double s = 0;
  for (int32_t i = index; i < bis; ++i) s += werte[static_cast<size_t>(i)];
  return s;
}

double zeiten(const TZeitachsensatz& z, int32_t index, int32_t ende) {
  // Closed form of the sum of Erstzeit + i * Datenschritt. For index 2, ende 5, a step of 60 and
  // Erstzeit 0 it gives 60 * 6 * 3 / 2 = 540, which is 120 + 180 + 240.
  const double k = ende - index;
  return k * z.Erstzeit + z.Datenschritt * (static_cast<double>(index) + ende - 1) * k / 2;
}

}  // namespace

// The sums run over the arrays directly: they are what every drawing, every
// automatic scaling and every legend value spends its time on.
void TKurve::Summiere(double& zeitsumme, double& wertsumme, int32_t& index, int32_t n) const {
  const int32_t ende = index + std::max(n, 0);
  if (index >= 0) {  // a negative index reads nothing
    wertsumme += summe(Werte, Anzahl, index, ende);
    zeitsumme += zeiten(Modell.Zeitachse->Z, index, ende);
  }
  index = ende;  // also after a failed read, so that no caller's loop stalls
}

// Divides the sums instead of adding single ratios: numerators 1 and 3 over denominators 1 and 9
// give 4 / 10 = 0.4. The result is therefore independent of the number of samples, and Punktwert
// leaves it undivided.
void TVerhaeltnisKurve::Summiere(double& zeitsumme, double& wertsumme, int32_t& index, int32_t n) const {
  const int32_t ende = index + std::max(n, 0);
  double zaehler = 0, nenner = 0;
  if (index >= 0) {
    zaehler = summe(Werte, Anzahl, index, ende);
    nenner = summe(Nenner, Anzahl, index, ende);
    zeitsumme += zeiten(Modell.Zeitachse->Z, index, ende);
  }
  index = ende;
  // With a denominator sum of 0, a negative numerator sum adds -1 and any other adds nothing.
  if (nenner != 0.0) wertsumme += zaehler / nenner;
  else if (zaehler < 0.0) wertsumme += -1.0;
}

TKurve::TFenster TKurve::fenster() const {
  const TZeitachsensatz& z = Modell.Zeitachse->Z;
  // A drawing step of 1440 minutes over hourly samples gives 24 samples per point. The lower limit
  // of 1 keeps the loops advancing.
  const int32_t c = z.Datenschritt > 0 ? PixelGanz(z.Zeichenschritt / z.Datenschritt) : 1;
  return {ZeitZuIndex(z.Fensteranfang), ZeitZuIndex(z.Fensteranfang + z.Fensterbreite), std::max(c, 1)};
}

int32_t TKurve::ProPunkt(int32_t index, double versatz) const {
  const TZeitachsensatz& z = Modell.Zeitachse->Z;
  if (Modell.Zeitgrafik == 0 || z.Zeiteinheit != 4 || z.Datenschritt <= 0) return fenster().ProPunkt;
  // Points one month long differ in length, so the month is looked up anew for each start index.
  // January with hourly samples gives 31 * 1440 / 60 = 744.
  const int32_t monat = MonatVon(std::trunc(index * z.Datenschritt + versatz));
  const double tage = Monatslaengen[static_cast<size_t>(monat - 1)];
  return std::max(PixelGanz(tage * MinutenProTag / z.Datenschritt), 1);
}

double TKurve::Punktwert(double summe, int32_t c) const {
  if (Art.Verhaeltnis == 0 && Einheiten.Mittelt() && c > 0) return summe / c;
  return summe;
}

TFarbe TKurve::SetzeStift(TZeichenflaeche& c, int32_t nummer, bool monochrom) const {
  TFarbe pinsel = Farbe;
  if (monochrom) {
    const int32_t n = std::max(static_cast<int32_t>(Modell.Kurven.size()), 1);
    // Spreads the greys over the curves by number. With two curves d is 255 - 31 = 224, so curve 0
    // gets 112 and curve 1 gets 168.
    const int32_t d = 255 - 127 / (n + 2);
    const auto g = static_cast<uint32_t>(std::clamp(
        static_cast<int32_t>(std::trunc(static_cast<double>(d - d / n) / n * nummer + d / n)), 0, 255));
    pinsel = g * 0x010101u;
  }
  // Monochrome lines are all black and are told apart by their markers; bars keep their colour as
  // outline and differ by the grey fill.
  const TFarbe stift = monochrom && Art.Darstellung == 0 ? 0x000000 : Farbe;
  c.SetzeStift({stift, Modell.Linienbreite(Gewicht), TStiftArt::Durchgezogen});
  c.SetzePinsel({pinsel, false});
  return pinsel;
}

void TKurve::ZeichneKurve(TZeichenflaeche& c, bool monochrom) {
  const TStift alterStift = c.Stift();
  const TPinsel alterPinsel = c.Pinsel();
  SetzeStift(c, Nummer, monochrom);
  if (FarbeGeaendert != 0) {
    // The colour as the surface keeps it, so that the pixel hit test finds it.
    const int32_t x = Modell.PlotX(0.5), y = Modell.PlotY(0.5);
    const TFarbe vorher = c.Pixel(x, y);
    c.SetzePixel(x, y, Farbe);
    Farbe = c.Pixel(x, y);
    c.SetzePixel(x, y, vorher);
    FarbeGeaendert = 0;
    // Farbe may have changed to the surface's nearest colour, so pen and brush are set again from
    // it.
    SetzeStift(c, Nummer, monochrom);
  }
  const TZeitachsensatz& z = Modell.Zeitachse->Z;
  const TFenster f = fenster();
  const int32_t abstand = std::max(ZeitZuIndex(z.Fensterbreite) / 12, 0);
  const int32_t yAchse = Modell.PlotY(Modell.Zeitachse->Hoehe);
  const int32_t balken = std::max(Art.Balkenzahl, 1);
  int32_t start = f.Anfang, letzteMarke = f.Anfang;
  bool erster = true;
  TPunkt vorher;
  // Values beyond the axis range (a zoom, a range set by hand) end at the plot.
  const TRechteck plot{Modell.PlotX(0), Modell.PlotY(1), Modell.PlotX(1), Modell.PlotY(0)};
  for (;;) {
    const int32_t n = ProPunkt(start, z.Erstzeit);
    if (start + n > f.Ende) break;
    // Taken before Summiere, which moves start on to the next point.
    const double p = start * z.Datenschritt + z.Erstzeit;
    double zeitsumme = 0, wertsumme = 0;
    Summiere(zeitsumme, wertsumme, start, n);
    // The mean of the sample times plus half a data step is the middle of the interval: 24 hourly
    // samples from minute 0 have the mean 690, which gives 720.
    const int32_t x = ZeitZuPixelX(zeitsumme / n + z.Datenschritt / 2);
    const int32_t y = WertZuPixelY(Punktwert(wertsumme, n));
    // start already stands behind this point, so with a gap of 14 and one sample per point the
    // first mark falls on the 15th point.
    const bool marke = start - letzteMarke > abstand;
    if (marke) letzteMarke = start;
    if (Art.Darstellung == 1) {
      // The interval is divided among the bars standing side by side, with positions counted from
      // 1. Of three bars over 1440 minutes, the second reaches from minute 480 to 960.
      const int32_t x1 = ZeitZuPixelX(p + n * z.Datenschritt / balken * (Art.Balkenposition - 1));
      const int32_t x2 = ZeitZuPixelX(p + Art.Balkenposition * n * z.Datenschritt / balken);
      const TRechteck r{std::max(std::min(x1, x2), plot.Left), std::max(std::min(y, yAchse), plot.Top),
                        std::min(std::max(x1, x2), plot.Right), std::min(std::max(y, yAchse), plot.Bottom)};
      // Cutting a bar that lies wholly outside the plot leaves its edges in reverse order, and it
      // is skipped.
      if (r.Left <= r.Right && r.Top <= r.Bottom) c.Rechteck(r);
      if (marke && Ausgewaehlt != 0 && plot.Enthaelt({(x1 + x2) / 2, y})) Quadrat(c, (x1 + x2) / 2, y, 0x000000);
    } else {
      if (erster) vorher = {x, y};
      TPunkt a = vorher, b{x, y};
      if (schneideZu(a, b, plot)) c.Linie(a.X, a.Y, b.X, b.Y);
      // Keeps the uncut point, since continuing from the clipped end would change the slope of the
      // next segment.
      vorher = {x, y};
      const bool innen = plot.Enthaelt(vorher);
      if (marke && innen && Ausgewaehlt != 0) Quadrat(c, x, y, 0x000000);
      if (marke && innen && monochrom) Marker(c, Nummer, x, y);
    }
    erster = false;
  }
  c.SetzeStift(alterStift);
  c.SetzePinsel(alterPinsel);
}

// Widens the bounds already in Bereich, so these must be set to suitable starting values
// beforehand. Zero is then taken into the range, and the span is kept at 0.001 or more so that it
// cannot collapse: values from 5 to 20 starting from 0 and 0 give 0 to 20.
void TKurve::BestimmeMinMax() {
  if (Bereich.Automatisch == 0) return;
  const TFenster f = fenster();
  for (int32_t start = f.Anfang;;) {
    const int32_t n = ProPunkt(start, 0.0);
    if (start + n >= f.Ende) break;
    double zeitsumme = 0, wertsumme = 0;
    Summiere(zeitsumme, wertsumme, start, n);
    const double wert = Punktwert(wertsumme, n);
    Bereich.Minimum = std::min(Bereich.Minimum, wert);
    Bereich.Maximum = std::max(Bereich.Maximum, wert);
  }
  if (Bereich.Minimum > 0) Bereich.Minimum = 0;
  if (Bereich.Maximum < 0) Bereich.Maximum = 0;
  if (Bereich.Maximum - Bereich.Minimum < 0.001) Bereich.Maximum = Bereich.Minimum + 0.001;
}

void TKurve::BerechneLegendenwert() {
  const TFenster f = fenster();
  const int32_t n = std::max(f.Ende - f.Anfang, 0);
  double zeitsumme = 0, summe = 0;
  int32_t index = f.Anfang;
  Summiere(zeitsumme, summe, index, n);
  const double faktor = Einheiten.Faktor();
  switch (Art.Wertart) {
    case 1:
      // Summiere has already returned the quotient over the whole window, so it is not divided by
      // the number of samples.
      if (Art.Verhaeltnis != 0) {
        Legendenwert = summe / faktor + Einheiten.Offset();
      } else {
        Legendenwert = summe / faktor;
        // A sum of 3360 over 168 samples at factor 1 gives a mean of 20. An empty window counts as
        // 0 before the offset is added.
        if (Einheiten.Mittelt()) Legendenwert = (n == 0 ? 0.0 : Legendenwert / n) + Einheiten.Offset();
      }
      break;
    case 3: Legendenwert = summe / faktor; break;
    case 2: {
      // The start of the drawing interval with the largest value, in the
      // time unit of the time axis.
      const TZeitachsensatz& z = Modell.Zeitachse->Z;
      double groesster = KleinsterStartwert, beginn = z.Fensteranfang;
      for (int32_t start = f.Anfang;;) {
        const int32_t k = ProPunkt(start, 0.0);
        if (start + k > f.Ende) break;
        const double p = start * z.Datenschritt + z.Erstzeit;
        double zs = 0, ws = 0;
        Summiere(zs, ws, start, k);
        // The strict comparison keeps the earliest of several equal maxima.
        if (ws > groesster) groesster = ws, beginn = p;
      }
      const auto e = static_cast<size_t>(std::clamp(z.Zeiteinheit, 0, static_cast<int32_t>(MaxEinheiten) - 1));
      const double einheit = z.Faktoren[e] > 0 ? z.Faktoren[e] : 1.0;
      Legendenwert = beginn / einheit;
      break;
    }
    default: Legendenwert = summe; break;
  }
}

void TKurve::FuelleTabellenspalte(std::vector<std::string>& spalte) const {
  std::string bezeichnung = Art.Bezeichnung;
  bezeichnung.erase(std::remove(bezeichnung.begin(), bezeichnung.end(), '&'), bezeichnung.end());
  spalte.push_back(bezeichnung);
  // Uses the stored Legendenwert, so BerechneLegendenwert has to run first.
  spalte.push_back(FormatiereAchsenwert(Legendenwert, Legendenwert / 4) + " [" + Uebersetze(Einheiten.Name()) + "]");
  spalte.emplace_back();  // beside the headings of the time columns, so each value stands beside its time
  // The step is a difference of values, so it is converted by the factor alone, without the
  // offset.
  const double schritt = (Achse != nullptr ? Achse->Bereich.Hauptintervall : Bereich.Hauptintervall) /
                         Einheiten.Faktor() / 2;
  const TFenster f = fenster();
  const TZeitachsensatz& z = Modell.Zeitachse->Z;
  for (int32_t start = f.Anfang;;) {
    const int32_t n = ProPunkt(start, z.Erstzeit);
    // Same start, step and end condition as in ZeichneKurve, which gives one row per drawn point.
    if (start + n > f.Ende) break;
    double zeitsumme = 0, wertsumme = 0;
    Summiere(zeitsumme, wertsumme, start, n);
    spalte.push_back(FormatiereAchsenwert(Einheiten.Angezeigt(Punktwert(wertsumme, n)), schritt));
  }
}
