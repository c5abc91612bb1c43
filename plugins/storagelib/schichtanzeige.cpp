/*
 * Draws the layers of a running tank into a separate picture and copies it into the tank's
 * rectangle on the scheme. paintsimul drives this: the base class paints first, then the bars are
 * drawn, then for a tank-in-tank store the inner tank over them, and Schichtziel gives the place
 * for the copy. Bars and inner zones both take their fill from Schichtfarbe, so equal temperatures
 * look alike.
 */
#include "plugins/storagelib/schichtanzeige.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "foundation/einstellungen/programmvariablen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/storagelib/standardspeicher2.h"

namespace {

int32_t R(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

// The scale begins at -20 °C.
constexpr int32_t SkalaBeginn = -20;

}  // namespace

TFarbe Schichtfarbe(double temperatur) {
  // The comma expression fills the colour table once, on the first call, before the lookup below
  // reads it.
  static const bool gefuellt = (InitTemperaturFarben(), true);
  (void)gefuellt;
  const double grad = std::clamp(std::nearbyint(temperatur), 0.0, 100.0);
  // Shifting by the scale's start puts 0 °C at entry 20 and 100 °C at entry 120; 54.5 °C rounds to
  // 54 and reads entry 74.
  return Temperaturfarbtabelle[static_cast<size_t>(static_cast<int32_t>(grad) - SkalaBeginn)];
}

void ZeichneSchichtbalken(TZeichenflaeche& f, int32_t breite, int32_t hoehe, const TSchichtliste& schichten,
                          const std::function<double(double)>& hoehenanteil) {
  const TStift stift = f.Stift();
  const TPinsel pinsel = f.Pinsel();
  f.SetzeStift({RGBFarbe(0, 0, 0), 1, TStiftArt::Durchgezogen});
  int32_t unten = hoehe - 1;
  double v = 0;
  for (int32_t i = 1; i + 1 < schichten.Anzahl(); ++i) {
    v += schichten[i].Anteil;
    // Rows count from the top, so the summed share is turned over: with a height of 200 and a
    // first share of 0.25 the bar spans rows 150 to 199. The next bar starts from row 150, so
    // rounding leaves no gap.
    const int32_t oben = R(hoehe * (1 - (hoehenanteil ? hoehenanteil(v) : v)));
    f.SetzePinsel({Schichtfarbe(schichten[i].Temperatur), false});
    f.Rechteck({0, oben, breite - 1, unten});
    unten = oben;
  }
  f.SetzeStift(stift);
  f.SetzePinsel(pinsel);
}

void ZeichneInnentank(TZeichenflaeche& f, int32_t breite, int32_t hoehe, const TInnentank& t) {
  const TStift stift = f.Stift();
  const TPinsel pinsel = f.Pinsel();
  f.SetzeStift({RGBFarbe(0, 0, 0), 1, TStiftArt::Durchgezogen});
  // With Z3 0.6, Z4 1.0 and Z 0.25 the boundary between zones 3 and 4 lies at 0.7.
  const double z34 = t.Z3 + (t.Z4 - t.Z3) * t.Z;
  struct TZone {
    double temperatur, faktor, unten, oben;
  };
  const TZone zonen[] = {
      {t.T1, t.d1, t.Z1, t.Z2}, {t.T2, t.d2, t.Z2, t.Z3}, {t.T3, t.d3, t.Z3, z34}, {t.T4, t.d3, z34, t.Z4}};
  for (const TZone& z : zonen) {
    const int32_t w = R(breite * z.faktor);
    const int32_t x = (breite - w) / 2;
    f.SetzePinsel({Schichtfarbe(z.temperatur), false});
    f.Rechteck({x, R(hoehe * (1 - z.oben)), x + w - 1, R(hoehe * (1 - z.unten))});
  }
  f.SetzeStift(stift);
  f.SetzePinsel(pinsel);
}

TRechteck Schichtziel(const TRechteck& b, bool puffer, int32_t randOben, int32_t randUnten) {
  const int32_t breite = b.Right - b.Left, hoehe = b.Bottom - b.Top;
  // A buffer tank from 10 to 130 gets a margin of 40 and a target from 53 to 90.
  const int32_t rand = breite / (puffer ? 3 : 4);
  return {b.Left + 3 + rand, b.Top + R(hoehe * randOben / 100.0), b.Right - rand,
          b.Bottom - R(hoehe * randUnten / 100.0)};
}

void TStandardspeicher2::paintsimul(TZeichenflaeche* flaeche) {
  TStdKomp::paintsimul(flaeche);
  if (flaeche == nullptr) return;
  try {
    const int32_t breite = m_bereich.Right - m_bereich.Left, hoehe = m_bereich.Bottom - m_bereich.Top;
    if (breite <= 0 || hoehe <= 0) return;
    std::unique_ptr<TBild> schichtbild = NeuesBild(breite, hoehe);
    if (!schichtbild) return;
    if (mitTankInTank) {
      // The layers lie beside the inner tank: their heights go through the
      // height table.
      ZeichneSchichtbalken(schichtbild->Zeichenflaeche(), breite, hoehe, Schichtliste,
                           [this](double v) { return hoeheVolumen(true, v); });
      ZeichneInnentank(schichtbild->Zeichenflaeche(), breite, hoehe, Innentank);
    } else {
      ZeichneSchichtbalken(schichtbild->Zeichenflaeche(), breite, hoehe, Schichtliste);
    }
    const bool puffer = GleichOhneGross(Kennung.Klassengruppe.str(), "Seravonpufferspeicher");
    flaeche->KopiereBild(Schichtziel(m_bereich, puffer, AnzeigeRandOben, AnzeigeRandUnten), *schichtbild);
  } catch (const std::exception& fehler) {
    // The exception ends here, and the flag keeps later repaints from logging again.
    if (!m_anzeigefehlerGemeldet) DebugMeldung(Kennung.Name.str() + ": Error Visualisierung: " + fehler.what());
    m_anzeigefehlerGemeldet = true;
  }
}
