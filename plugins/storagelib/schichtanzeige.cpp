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
  static const bool gefuellt = (InitTemperaturFarben(), true);
  (void)gefuellt;
  const double grad = std::clamp(std::nearbyint(temperatur), 0.0, 100.0);
  return Temperaturfarbtabelle[static_cast<size_t>(static_cast<int32_t>(grad) - SkalaBeginn)];
}

void ZeichneSchichtbalken(TZeichenflaeche& f, int32_t breite, int32_t hoehe, const TSchichtliste& schichten) {
  const TStift stift = f.Stift();
  const TPinsel pinsel = f.Pinsel();
  f.SetzeStift({RGBFarbe(0, 0, 0), 1, TStiftArt::Durchgezogen});
  int32_t unten = hoehe - 1;
  double v = 0;
  for (int32_t i = 1; i + 1 < schichten.Anzahl(); ++i) {
    v += schichten[i].Anteil;
    const int32_t oben = R(hoehe * (1 - v));
    f.SetzePinsel({Schichtfarbe(schichten[i].Temperatur), false});
    f.Rechteck({0, oben, breite - 1, unten});
    unten = oben;
  }
  f.SetzeStift(stift);
  f.SetzePinsel(pinsel);
}

TRechteck Schichtziel(const TRechteck& b, bool puffer, int32_t randOben, int32_t randUnten) {
  const int32_t breite = b.Right - b.Left, hoehe = b.Bottom - b.Top;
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
    ZeichneSchichtbalken(schichtbild->Zeichenflaeche(), breite, hoehe, Schichtliste);
    const bool puffer = GleichOhneGross(Kennung.Klassengruppe.str(), "Seravonpufferspeicher");
    flaeche->KopiereBild(Schichtziel(m_bereich, puffer, AnzeigeRandOben, AnzeigeRandUnten), *schichtbild);
  } catch (const std::exception& fehler) {
    if (!m_anzeigefehlerGemeldet) DebugMeldung(Kennung.Name.str() + ": Error Visualisierung: " + fehler.what());
    m_anzeigefehlerGemeldet = true;
  }
}
