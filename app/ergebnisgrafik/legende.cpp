/*
 * Lays out and paints the legend and the title of a result graph in fractions of the drawing area,
 * so that they keep their place when its size changes. ZeichneLegende turns the visible curves one
 * by one into entries through BaueEintrag and hands them to Beschriftung, whose returned rectangle
 * decides where the next entry starts. Einrichten runs the same layout without painting to learn
 * the width, then places the legend. The title measures its text again at each Zeichne and derives
 * its hit rectangle from that. The drawing area must be set first, because the pixel conversions
 * depend on it.
 */
#include "app/ergebnisgrafik/legende.h"

#include <algorithm>

#include "app/ergebnisgrafik/grafikmodell.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr TFarbe Schwarz = 0x000000;
constexpr TFarbe Weiss = 0xFFFFFF;

}  // namespace

// ---------------------------------------------------------------------------
// TLegendeBeschriftung

TLegendeBeschriftung::TLegendeBeschriftung(TGrafikModell& modell) : TMetaObj(modell) { Groessen = 4; }

std::string TLegendeBeschriftung::Text(const TLegendeneintrag& e) {
  if (e.Wertart == 0) return e.Bezeichnung;
  return e.Bezeichnung + "  " + FormatiereAchsenwert(e.Wert, e.Wert / 2) + "  " + Uebersetze(e.Einheit);
}

// Measures with the font now set in the drawing surface, so the font must be chosen before the
// call. Numbers the visible curves as ZeichneLegende does: of three, the first and third widen
// Spalte1 and the second Spalte2. The text comes from BaueEintrag, so the measured and the painted
// wording agree.
void TLegendeBeschriftung::MissSpalten(TZeichenflaeche& c) {
  Spalte1 = Spalte2 = 0;
  const TLegende* legende = Modell.Legende.get();
  int32_t nummer = 0;
  for (const auto& k : Modell.Kurven) {
    if (k->Art.Unsichtbar != 0) continue;
    const int32_t breite = c.TextBreite(Text(legende != nullptr ? legende->BaueEintrag(*k) : TLegendeneintrag{}));
    int32_t& spalte = nummer++ % 2 == 0 ? Spalte1 : Spalte2;
    spalte = std::max(spalte, breite);
  }
  Breiteste = std::max(Spalte1, Spalte2);
}

void TLegendeBeschriftung::ZeichneEintrag(TZeichenflaeche& c, double px, double py, TRelRechteck& ergebnis,
                                          bool monochrom, bool zeichnen, int32_t eintragsnummer, bool einspaltig) {
  if (Modell.Legende) {
    Schriftgroesse = Modell.Legende->Schriftgroesse;
    Gewicht = Modell.Legende->Gewicht;
  }
  Modell.SetzeSchrift(c, Schriftgroesse, Gewicht);
  const std::string text = Text(Eintrag);
  MissSpalten(c);
  // An empty text takes the height of one letter, so that its row does not collapse.
  const double hoehe = PixelZuRelY(c.TextHoehe(text.empty() ? "X" : text));
  if (zeichnen && Eintrag.Kurve != nullptr) {
    const TStift stift = c.Stift();
    const TPinsel pinsel = c.Pinsel();
    const int32_t x0 = RelXZuPixel(px), x1 = RelXZuPixel(px + 0.05);
    const int32_t y0 = RelYZuPixel(py), y1 = RelYZuPixel(py + hoehe);
    if (Eintrag.Darstellung == 1) {
      Eintrag.Kurve->SetzeStift(c, Eintrag.Kurve->Nummer, monochrom);
      c.Rechteck({x0, y0, x1, y1});
    } else {
      const int32_t y = (y0 + y1) / 2;
      // Without colours the lines could not be told apart, so a thin black line carries the marker
      // of the curve's number; numbers outside 1..8 get no marker.
      c.SetzeStift({monochrom ? Schwarz : Eintrag.Farbe, monochrom ? 1 : 3, TStiftArt::Durchgezogen});
      c.Linie(RelXZuPixel(px + 0.01), y, RelXZuPixel(px + 0.04), y);
      if (monochrom) Marker(c, Eintrag.Kurve->Nummer, (x0 + x1) / 2, y);
    }
    // The symbol may have changed pen and brush; both go back before the text is written. The font
    // colour is left black.
    c.SetzeStift(stift);
    c.SetzePinsel(pinsel);
    c.SetzeSchriftfarbe(Schwarz);
    c.Text(RelXZuPixel(px + 0.06), y0, text);
  }
  const int32_t breite = einspaltig ? Breiteste : (eintragsnummer % 2 == 0 ? Spalte1 : Spalte2);
  // The right edge follows the column width and not this entry's own text, which keeps the second
  // column aligned. With px 0.11 and Spalte1 200 pixels of 1000, Right is 0.11 + 0.06 + 0.01 + 0.2
  // = 0.38, and the next entry starts at 0.39.
  ergebnis = {px, py, px + 0.06 + (einspaltig ? 0.02 : 0.01) + PixelZuRelX(breite), py + hoehe};
}

// ---------------------------------------------------------------------------
// TLegende

TLegende::TLegende(TGrafikModell& modell) : TMetaObj(modell), Beschriftung(modell) {
  RelRechteck = {0.1, 0.8, 0.9, 1.0};
  Groessen = 4;
}

// The entry keeps a pointer to the curve, so it must not be used after the curve is gone.
TLegendeneintrag TLegende::BaueEintrag(const TKurve& kurve) const {
  TLegendeneintrag e;
  e.Darstellung = kurve.Art.Darstellung;
  e.Farbe = kurve.Farbe;
  e.Wert = kurve.Legendenwert;
  e.Wertart = kurve.Art.Wertart;
  e.Kurve = &kurve;
  e.Bezeichnung = kurve.Art.Bezeichnung;
  // Removes the first '&' only; further ones stay in the label.
  if (const size_t amp = e.Bezeichnung.find('&'); amp != std::string::npos) e.Bezeichnung.erase(amp, 1);
  e.Einheit = kurve.Einheiten.Name();
  if (e.Wertart == 3) e.Einheit += "h";
  // Kind 2 shows the time axis unit instead of the curve's own. The index is clamped to the name
  // table, and without a time axis the curve's unit stays.
  if (e.Wertart == 2 && Modell.Zeitachse != nullptr) {
    const TZeitachsensatz& z = Modell.Zeitachse->Z;
    e.Einheit = z.Namen[static_cast<size_t>(std::clamp(z.Zeiteinheit, 0, static_cast<int32_t>(MaxEinheiten) - 1))];
    e.Bezeichnung += "  " + TGrafikModell::Lbtext(12);
  }
  // The cuts come last, so that the appended "h" and label text count towards the limits.
  e.Einheit = KurzText(e.Einheit);
  e.Bezeichnung = e.Bezeichnung.substr(0, LangerText);
  return e;
}

void TLegende::ZeichneLegende(TZeichenflaeche& c, bool zeichnen, bool monochrom) {
  // Beschriftung converts with its own copy of the drawing area, which would be out of date
  // without this.
  Beschriftung.SetzeZeichenflaeche(Zeichenflaeche);
  const double links = RelRechteck.Left + 0.01;
  double px = links, py = RelRechteck.Top + 0.01;
  double rechts = 0, unten = py;
  int32_t inZeile = 0, nummer = 0;
  for (const auto& k : Modell.Kurven) {
    if (k->Art.Unsichtbar != 0) continue;
    ++inZeile;
    Beschriftung.Eintrag = BaueEintrag(*k);
    TRelRechteck r;
    Beschriftung.ZeichneEintrag(c, px, py, r, monochrom, zeichnen, nummer++, Einspaltig != 0);
    // A row ends after each entry in a single column, otherwise after the second; the next one
    // starts at the left edge below it.
    if (Einspaltig != 0 || inZeile == 2) {
      px = links;
      py = r.Bottom + 0.01;
      inZeile = 0;
    } else {
      px = r.Right + 0.01;
    }
    rechts = std::max(rechts, r.Right);
    unten = r.Bottom;
  }
  // Only a measuring pass resizes the legend; painting keeps the rectangle, so the width set by
  // Einrichten survives.
  if (!zeichnen) {
    RelRechteck.Right = rechts;
    RelRechteck.Bottom = unten + 0.01;
  }
  Trefferrechteck = {RelXZuPixel(RelRechteck.Left), RelYZuPixel(RelRechteck.Top), RelXZuPixel(RelRechteck.Right),
                     RelYZuPixel(RelRechteck.Bottom)};
}

void TLegende::Einrichten(TZeichenflaeche& c, bool monochrom) {
  ZeichneLegende(c, false, monochrom);
  // Integer division gives the extra rows: 1 or 2 curves give 0 and Top 0.9, 5 curves give 2 and
  // Top 0.8 with Hoehenanteil 0.14. The cast to a signed type keeps an empty list at 0 instead of
  // wrapping.
  const auto m = static_cast<double>((static_cast<int32_t>(Modell.Kurven.size()) - 1) / 2);
  RelRechteck.Top = 0.9 - 0.05 * m;
  Hoehenanteil = 0.94 - RelRechteck.Top;
  const double breite = RelRechteck.Right - RelRechteck.Left;
  RelRechteck.Left = 0.5 - breite / 2;
  RelRechteck.Right = RelRechteck.Left + breite;
  Eingerichtet = 1;
}

// ---------------------------------------------------------------------------
// TTitelfeld

TTitelfeld::TTitelfeld(TGrafikModell& modell, const std::string& text)
    : TMetaObj(modell), Text(text.substr(0, LangerText)) {
  Groessen = 4;
  Schriftgroesse = 1;
  Gewicht = 1;
  RelRechteck = {0.1, 0.1, 0.9, 0.15};
}

void TTitelfeld::setzeTrefferrechteck() {
  Trefferrechteck = {RelXZuPixel(RelRechteck.Left), RelYZuPixel(RelRechteck.Top), RelXZuPixel(RelRechteck.Right),
                     RelYZuPixel(RelRechteck.Bottom)};
}

void TTitelfeld::Zeichne(TZeichenflaeche& c) {
  const TPinsel pinsel = c.Pinsel();
  const TStift stift = c.Stift();
  c.SetzeStift({Schwarz, 1, TStiftArt::Durchgezogen});
  // The font must be set before the text is measured, as the width and height below depend on it.
  Modell.SetzeSchrift(c, Schriftgroesse, Gewicht);
  Textbreite = c.TextBreite(Text);
  Texthoehe = c.TextHoehe(Text.empty() ? "X" : Text);
  const double breite = PixelZuRelX(Textbreite), hoehe = PixelZuRelY(Texthoehe);
  // Centred on the first layout only. Later the left edge stays where the user dragged it, and a
  // longer text grows to the right.
  if (Modell.ErstesLayout) RelRechteck.Left = 0.5 - breite / 2;
  RelRechteck.Right = RelRechteck.Left + breite;
  RelRechteck.Bottom = RelRechteck.Top + hoehe;
  c.SetzeSchriftfarbe(Schwarz);
  c.SetzePinsel({Weiss, true});
  c.Text(RelXZuPixel(RelRechteck.Left), RelYZuPixel(RelRechteck.Top), Text);
  setzeTrefferrechteck();
  // A selected title shows a handle on each corner of the hit rectangle computed just before.
  if (Ausgewaehlt != 0) {
    const TRechteck& r = Trefferrechteck;
    for (const TPunkt& p :
         {TPunkt{r.Left, r.Top}, TPunkt{r.Right, r.Top}, TPunkt{r.Left, r.Bottom}, TPunkt{r.Right, r.Bottom}})
      Quadrat(c, p.X, p.Y, Schwarz);
  }
  c.SetzePinsel(pinsel);
  c.SetzeStift(stift);
}

void TTitelfeld::Verschiebe(int32_t x, int32_t y) {
  const double breite = RelRechteck.Right - RelRechteck.Left, hoehe = RelRechteck.Bottom - RelRechteck.Top;
  // The old rectangle is kept because Rahmen gets both the old and the new position.
  const TRechteck alt = Trefferrechteck;
  RelRechteck.Left = PixelZuRelX(x - Zeichenflaeche.Left) - breite / 2;
  // With an area of 1000 by 800 pixels at the origin and a title of 0.2 by 0.05, the mouse at
  // (500, 60) gives Left 0.4; Top would be 0.05 and is held at 0.1.
  RelRechteck.Top = std::max(PixelZuRelY(y - Zeichenflaeche.Top) - hoehe / 2, 0.1);
  RelRechteck.Right = RelRechteck.Left + breite;
  RelRechteck.Bottom = RelRechteck.Top + hoehe;
  setzeTrefferrechteck();
  Modell.Fenster().Rahmen(alt, Trefferrechteck);
}

void TTitelfeld::Bearbeite() {
  std::string text = Text;
  // Cancelling keeps the old text, but the selection is cleared and the window redrawn either way.
  // The redraw also fits the rectangle to the new text.
  if (Modell.Fenster().ZeigeTitelDialog(text)) Text = text.substr(0, LangerText);
  Ausgewaehlt = 0;
  Modell.Fenster().Neuzeichnen();
}
