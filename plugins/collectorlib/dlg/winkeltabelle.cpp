/*
 * Converts the table of angle factors into list rows and bar rectangles, and reads pasted text
 * back into it. Row i stands for entry i + 1 of the 19 values, so entry 0 is neither scaled, drawn
 * nor overwritten. For the chart, Balkengeometrie and Skalenmaximum have to run first, because
 * Balken takes both results as inputs.
 */
#include "plugins/collectorlib/dlg/winkeltabelle.h"

#include <algorithm>
#include <cmath>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

int gerundet(double x) { return static_cast<int>(std::lround(x)); }

}  // namespace

std::string Winkelzeile(int i, double wert) {
  return std::to_string(5 * (i + 1)) + _("GGG") + " :\t\t" + ZahlMitTausendern(0, 2, wert);
}

std::string WerttextDerZeile(const std::string& zeile) {
  const size_t tab = zeile.rfind('\t');
  return tab == std::string::npos ? zeile : zeile.substr(tab + 1);
}

TBalkengeometrie Balkengeometrie(int breite, int hoehe) {
  TBalkengeometrie g;
  // A box of 200 × 100 gives Links 20, Breite 170, Unten 90, Hoehe 75 and Balken 9 (170 / 18 =
  // 9.44).
  g.Links = gerundet(breite / 10.0);
  g.Breite = breite - gerundet(breite / 10.0) - gerundet(breite / 20.0);
  g.Unten = hoehe - gerundet(hoehe / 10.0);
  g.Hoehe = g.Unten - gerundet(hoehe / 10.0) - gerundet(hoehe / 20.0);
  g.Balken = gerundet(g.Breite / static_cast<double>(Winkelzeilen));
  return g;
}

double Skalenmaximum(const double (&tabelle)[19]) {
  const double m = *std::max_element(tabelle + 1, tabelle + 19);
  // The floor of 1 keeps the divisions by the maximum in Balken from dividing by zero when the
  // table is all zeros.
  return m < 1.0 ? 1.0 : m;
}

// A maximum of 100 gives 25 / 100 = 0.25, a maximum of 10 gives 3 / 10 = 0.3.
double Tickschritt(double maximum) { return maximum > 2.0 ? std::round(maximum / 4.0) / maximum : 0.5; }

std::array<TWinkelbalken, Winkelzeilen> Balken(const TBalkengeometrie& g, const double (&tabelle)[19], double maximum) {
  std::array<TWinkelbalken, Winkelzeilen> balken{};
  for (int i = 0; i < Winkelzeilen; ++i) {
    const int x = g.Balken * i + g.Links;
    const int h = gerundet(tabelle[i + 1] / maximum * g.Hoehe);
    balken[static_cast<size_t>(i)] = {x, g.Unten - h, x + g.Balken, g.Unten};
  }
  return balken;
}

bool FuegeWerteEin(const std::string& text, double (&tabelle)[19]) {
  std::vector<std::string> zeilen = ZerlegeString(text, '\n');
  // A line break at the end closes the last line; it opens no new one.
  if (!zeilen.empty() && zeilen.back().empty()) zeilen.pop_back();
  // The count is checked before the first write, so a text of the wrong length leaves the table
  // untouched.
  if (zeilen.size() != Winkelzeilen) return false;
  for (int i = 0; i < Winkelzeilen; ++i) {
    const std::string zeile = Trim(zeilen[static_cast<size_t>(i)]);
    double wert = 0.0;
    int fehler = 0;
    if (!zeile.empty()) LiesZahlLokal(zeile, wert, fehler);
    if (zeile.empty() || fehler != 0) return false;
    tabelle[i + 1] = wert;
  }
  return true;
}
