#include "app/ergebnisgrafik/yachse.h"

#include <algorithm>
#include <cmath>

#include "app/ergebnisgrafik/grafikmodell.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr double Startminimum = 9'999'999'999.0;

}  // namespace

TYAchse::TYAchse(TGrafikModell& modell) : TMetaObj(modell) {
  Gewicht = 0;
  Gewichte = 2;
  Schriftgroesse = 0;
  Groessen = 3;
  VorlaeufigesTrefferrechteck();
}

void TYAchse::ZeigeMenue(TPunkt p) { Modell.Fenster().ZeigePopup(TGrafikFenster::TPopup::YAchse, p); }

bool TYAchse::HatKurven() const {
  return std::any_of(Kurven.begin(), Kurven.end(), [](const TKurve* k) { return k != nullptr; });
}

void TYAchse::Autoskalieren() {
  Bereich.Minimum = Startminimum;
  Bereich.Maximum = -Startminimum;
  const TKurve* letzte = nullptr;
  for (TKurve* k : Kurven) {
    if (k == nullptr) continue;
    letzte = k;
    if (k->Art.Unsichtbar != 0) continue;
    k->Bereich.Minimum = Bereich.Minimum;
    k->Bereich.Maximum = Bereich.Maximum;
    k->BestimmeMinMax();
    Bereich.Minimum = k->Bereich.Minimum;
    Bereich.Maximum = k->Bereich.Maximum;
  }
  if (letzte != nullptr && letzte->Art.Unsichtbar == 0) RundeSkalierung();
  if (Bereich.SchnittBeiMax != 0) Bereich.Schnittpunkt = Bereich.Maximum;
  if (Bereich.SchnittBeiMin != 0) Bereich.Schnittpunkt = Bereich.Minimum;
  if (Bereich.Schnittpunkt < Bereich.Minimum) Bereich.Schnittpunkt = Bereich.Minimum;
  if (Bereich.Schnittpunkt > Bereich.Maximum) Bereich.Schnittpunkt = Bereich.Maximum;
  for (TKurve* k : Kurven) {
    if (k == nullptr) continue;
    k->Bereich.Minimum = Bereich.Minimum;
    k->Bereich.Maximum = Bereich.Maximum;
    k->Bereich.Hauptintervall = Bereich.Hauptintervall;
    k->Bereich.Nebenintervall = Bereich.Nebenintervall;
  }
}

void TYAchse::ZeichneYAchse(TZeichenflaeche& c, bool monochrom) {
  Modell.SetzeSchrift(c, Schriftgroesse, Gewicht);
  const double f = Einheiten.Faktor();
  const double o = Einheiten.Offset();
  const double schritt = Bereich.Hauptintervall / f;
  const std::vector<double> striche =
      Gitterwerte(Bereich.Minimum, Bereich.Maximum, Bereich.Hauptintervall, Bereich.Schnittpunkt);
  const std::string einheit = Uebersetze(Einheiten.Name());
  int32_t w = c.TextBreite(einheit);
  for (double v : striche) w = std::max(w, c.TextBreite(FormatiereAchsenwert(v / f, schritt)));

  const bool rechts = Bereich.Rechts != 0;
  if (rechts) Modell.PlotRechts -= PixelGanz(w * 1.5);
  else Modell.PlotLinks += PixelGanz(w * 1.5);
  const int32_t seite = rechts ? 1 : 0;
  const int32_t x = Modell.PlotX(seite);
  Trefferrechteck = {x - (1 - seite) * w, Modell.PlotY(1), x + seite * w, Modell.PlotY(0)};
  if (Ausgewaehlt != 0)
    for (int i = 0; i <= 3; ++i) Quadrat(c, x, Modell.PlotY(i / 3.0), 0x000000);

  const TStift alterStift = c.Stift();
  const TPinsel alterPinsel = c.Pinsel();
  c.SetzePinsel({Hintergrund, true});  // texts on a transparent background
  c.SetzeStift({Farbe, Modell.Linienbreite(Gewicht), TStiftArt::Durchgezogen});
  c.Linie(x, Modell.PlotY(0), x, Modell.PlotY(1));
  const int32_t t = (Modell.PlotX(0.01) - Modell.PlotX(0)) * (rechts ? 1 : -1);
  int32_t nebenstriche = 0;
  if (Bereich.Nebenintervall > 0 && std::isfinite(Bereich.Hauptintervall / Bereich.Nebenintervall))
    nebenstriche = std::clamp(PixelGanz(Bereich.Hauptintervall / Bereich.Nebenintervall) - 1, 0,
                              static_cast<int32_t>(MaxTeilstriche));
  c.SetzeSchriftfarbe(Farbe);
  for (double v : striche) {
    const int32_t y = WertZuPixelY(v);
    c.Linie(x, y, x + t, y);
    const std::string text = FormatiereAchsenwert(v / f + o, schritt);
    const int32_t breite = c.TextBreite(text), hoehe = c.TextHoehe(text);
    c.Text(rechts ? x + t : x + t - breite, y - hoehe / 2, text);
    for (int32_t i = 1; i <= nebenstriche; ++i) {
      const double neben = v + i * Bereich.Nebenintervall;
      if (neben >= Bereich.Maximum) break;
      const int32_t yn = WertZuPixelY(neben);
      c.Linie(x, yn, x + t / 2, yn);
    }
  }
  const int32_t texthoehe = c.TextHoehe(einheit);
  c.Text(rechts ? x : x - c.TextBreite(einheit), Modell.PlotY(1) - PixelGanz(1.5 * texthoehe), einheit);

  const auto sichtbar = std::count_if(Modell.YAchsen.begin(), Modell.YAchsen.end(),
                                      [](const auto& a) { return a && a->Verborgen == 0; });
  if (sichtbar > 1) {
    const int32_t zeile = Modell.PlotY(0) - Modell.PlotY(0.05);
    const int32_t breite = Trefferrechteck.Right - Trefferrechteck.Left;
    const int32_t x1 = Trefferrechteck.Left + PixelGanz(0.2 * breite);
    const int32_t x2 = Trefferrechteck.Left + PixelGanz(0.8 * breite);
    int32_t reihe = 2;
    for (const TKurve* k : Kurven) {
      if (k == nullptr || k->Art.Unsichtbar != 0) continue;
      const int32_t y = Modell.PlotY(0) + reihe++ * zeile;
      k->SetzeStift(c, k->Nummer, monochrom);
      c.Linie(x1, y, x2, y);
      if (monochrom) k->Marker(c, k->Nummer, (x1 + x2) / 2, y);
    }
  }
  c.SetzeStift(alterStift);
  c.SetzePinsel(alterPinsel);
}

void TYAchse::ZeichneRaster(TZeichenflaeche& c) const {
  const int32_t seite = Bereich.Rechts != 0 ? 1 : 0;
  for (double v : Gitterwerte(Bereich.Minimum, Bereich.Maximum, Bereich.Hauptintervall, Bereich.Schnittpunkt)) {
    const int32_t y = WertZuPixelY(v);
    Rasterlinie(c, Modell.PlotX(seite), y, Modell.PlotX(1 - seite), y, Bereich.Raster);
  }
}

bool TYAchse::ZeigeDialog() {
  TEinheitensatz einheiten = Einheiten;
  TAchsensatz bereich = Bereich;
  const bool angenommen = Modell.Fenster().ZeigeYAchsenDialog(einheiten, bereich);
  if (angenommen) {
    Einheiten = einheiten;
    Bereich = bereich;
    if (Bereich.Anker != 0)
      for (auto& a : Modell.YAchsen)
        if (a) a->Bereich.Anker = a.get() == this ? 1 : 0;
    // Every axis crosses the time axis at the same height.
    const double hoehe = WertZuRel(Bereich.Schnittpunkt);
    for (auto& a : Modell.YAchsen)
      if (a) a->Bereich.Schnittpunkt = a->RelZuWert(hoehe);
    if (Modell.Zeitachse != nullptr) Modell.Zeitachse->Hoehe = hoehe;
    for (TKurve* k : Kurven) {
      if (k == nullptr) continue;
      k->Bereich = Bereich;
      k->Einheiten = Einheiten;
    }
    Modell.Fenster().Neuzeichnen();
  }
  Ausgewaehlt = 0;
  return angenommen;
}

TYAchsenMenuezustand TYAchse::ZeigeMenuezustand() const {
  return {Gewicht != 1, Gewicht == 1, Bereich.Rechts == 0, Bereich.Rechts != 0,
          Bereich.Raster == 0, Bereich.Raster == 1, Bereich.Raster == 2};
}
