/*
 * Computes what the load-profile editor draws and changes. WerteDerAnsicht cuts the shown values
 * out of the profile as a span, so Normiere and FuegeWerteEin, when given it, write straight into
 * the profile. For drawing, BerechneGeometrie fixes the chart area in pixels, and Balken and
 * Skalenstriche place bars and ticks in it. Balken takes its scale from Skala itself while
 * Skalenstriche is handed one, so both must come from the same values.
 */
#include "plugins/presetlib/dlg/lastgangansicht.h"

#include <algorithm>
#include <cmath>

#include "foundation/kern/stringfunktionen.h"

namespace {

// Nearest integer, halves to the even neighbour.
int rund(double x) { return static_cast<int>(std::nearbyint(x)); }

double rund2(double x) { return std::nearbyint(x * 100.0) / 100.0; }

}  // namespace

int32_t AnzahlWerte(TLastgangAnsicht ansicht) {
  switch (ansicht) {
    case TLastgangAnsicht::Woche: return 7;
    case TLastgangAnsicht::Jahr: return 12;
    case TLastgangAnsicht::Tag: break;
  }
  return 24;
}

std::span<double> WerteDerAnsicht(TLastgangProfil& profil, TLastgangAnsicht ansicht, int32_t tagesart) {
  // The 7 x 24 day values lie row after row: Wednesday, 2, starts 48 after LastgangStunden. A
  // weekday outside 0 to 6 is clamped to the nearest.
  const size_t anfang = ansicht == TLastgangAnsicht::Woche ? LastgangWochentage
                        : ansicht == TLastgangAnsicht::Jahr
                            ? LastgangMonate
                            : LastgangStunden + static_cast<size_t>(std::clamp(tagesart, 0, 6)) * 24;
  return std::span<double>(profil.Werte).subspan(anfang, static_cast<size_t>(AnzahlWerte(ansicht)));
}

TDiagrammGeometrie BerechneGeometrie(int w, int h) {
  // For 400 x 300 the axes lie at y 270 and x 40, and the area is 340 wide and 225 high.
  TDiagrammGeometrie g;
  g.Grundlinie = h - rund(h / 10.0);
  g.Links = rund(w / 10.0);
  g.Breite = w - rund(w / 10.0) - rund(w / 20.0);
  g.Hoehe = g.Grundlinie - rund(h / 10.0) - rund(h / 20.0);
  return g;
}

double Skala(std::span<const double> werte) {
  double s = 1.0;
  for (double w : werte) s = std::max(s, w);
  return s;
}

std::vector<TBalken> Balken(const TDiagrammGeometrie& g, std::span<const double> werte) {
  std::vector<TBalken> balken;
  if (werte.empty()) return balken;
  const double s = Skala(werte);
  // Whole pixels per slot make the bars equally wide but not exactly g.Breite in sum: 340 pixels
  // give 24 slots of 14, that is 336.
  const int schlitz = rund(static_cast<double>(g.Breite) / static_cast<double>(werte.size()));
  for (size_t i = 0; i < werte.size(); ++i) {
    const int hoehe = rund(werte[i] / s * g.Hoehe);
    balken.push_back({g.Links + static_cast<int>(i) * schlitz, g.Grundlinie - hoehe, schlitz, hoehe});
  }
  return balken;
}

std::vector<TSkalenstrich> Skalenstriche(const TDiagrammGeometrie& g, double skala) {
  // A quarter of the scale, rounded to a whole label: 100 gives steps of 25, 10 gives steps of 2.
  // Up to 2 the step is half the scale.
  const double f = skala > 2.0 ? rund(skala / 4.0) / skala : 0.5;
  const int schritt = rund(f * g.Hoehe);
  std::vector<TSkalenstrich> striche;
  if (schritt <= 0) return striche;  // a chart too small for ticks
  for (int k = 0; k * schritt <= g.Hoehe; ++k) striche.push_back({g.Grundlinie - k * schritt, k * f * skala});
  return striche;
}

bool Normiere(std::span<double> werte) {
  if (werte.empty()) return true;
  double m = 0.0;
  // 0.004 counts as zero here; the division below takes the unrounded values.
  for (double w : werte) m = std::max(m, rund2(w));
  const bool gueltig = m != 0.0;
  if (!gueltig) {
    werte[0] = 1.0;
    m = 1.0;
  }
  for (double& w : werte) w = w / m * 100.0;
  return gueltig;
}

TEinfuegen FuegeWerteEin(std::string_view text, std::span<double> werte) {
  std::vector<std::string> zeilen = ZerlegeString(text, '\n');
  if (!zeilen.empty() && zeilen.back().empty()) zeilen.pop_back();  // the line break after the last line
  if (zeilen.size() != werte.size()) return TEinfuegen::FalscheAnzahl;
  for (size_t i = 0; i < zeilen.size(); ++i) {
    const std::string zeile = Trim(zeilen[i]);
    double wert = 0.0;
    int fehler = 0;
    if (!zeile.empty()) LiesZahlLokal(zeile, wert, fehler);
    if (zeile.empty() || fehler != 0 || !std::isfinite(wert)) return TEinfuegen::KeineZahl;
    werte[i] = wert;
  }
  return TEinfuegen::Vollstaendig;
}
