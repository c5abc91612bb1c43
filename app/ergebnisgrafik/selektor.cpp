/*
 * Finds the object under a mouse position, marks it as selected and passes later mouse actions on
 * to it. Waehle must come first: it stores the click point and Auswahl, which Kontextmenue,
 * Verschiebe and Bearbeite rely on. The selection is held twice, as the Auswahl pointer here and
 * as the Ausgewaehlt flag in the object, which the title reads when it draws its handles. Title,
 * legend and axes are hit by their rectangles, curves by the colour of the painted pixels.
 */
#include "app/ergebnisgrafik/selektor.h"

#include "app/ergebnisgrafik/grafikmodell.h"

namespace {

enum TKategorie { Nichts = 0, Kurve = 1, Achse = 2, Feld = 4 };

}  // namespace

// Clears the flags only; Auswahl keeps its value and is the caller's to update. It goes over all
// time axes, not just the current one, and skips absent objects, but the curve list must hold no
// null entries.
void TSelector::HebeAuswahlAuf() {
  if (m_modell.Metaobjekt) m_modell.Metaobjekt->Ausgewaehlt = 0;
  if (m_modell.Titelfeld) m_modell.Titelfeld->Ausgewaehlt = 0;
  if (m_modell.Legende) m_modell.Legende->Ausgewaehlt = 0;
  for (TXAchse* a : {static_cast<TXAchse*>(m_modell.Jahresachse.get()), static_cast<TXAchse*>(m_modell.Monatsachse.get()),
                     static_cast<TXAchse*>(m_modell.Wochenachse.get()), static_cast<TXAchse*>(m_modell.Tagesachse.get()),
                     m_modell.Xachse.get()})
    if (a != nullptr) a->Ausgewaehlt = 0;
  for (auto& a : m_modell.YAchsen)
    if (a) a->Ausgewaehlt = 0;
  for (auto& k : m_modell.Kurven) k->Ausgewaehlt = 0;
}

bool TSelector::TrifftKurve(TPunkt p, const TKurve& kurve) const {
  // PlotY(1) is the upper edge and PlotY(0) the lower one, as pixel rows count downwards.
  if (!(m_modell.PlotX(0) < p.X && p.X < m_modell.PlotX(1) && m_modell.PlotY(1) < p.Y && p.Y < m_modell.PlotY(0)))
    return false;
  const TZeichenflaeche* bild = m_modell.Fenster().Bildflaeche();
  if (bild == nullptr) return false;
  for (int32_t i = 0; i <= 5; ++i) {
    // The diagonal offsets forgive a click slightly beside a thin line. A click at (200, 150) also
    // tries (203, 153) and (197, 147) at i = 3.
    if (bild->Pixel(p.X, p.Y) == kurve.Farbe || bild->Pixel(p.X + i, p.Y + i) == kurve.Farbe ||
        bild->Pixel(p.X - i, p.Y - i) == kurve.Farbe)
      return true;
  }
  return false;
}

void TSelector::Waehle(TPunkt p) {
  Klickpunkt = p;
  TMetaObj* treffer = nullptr;
  int kategorie = Nichts;
  // The order decides between overlapping objects: title, legend, time axis, y axes, then curves.
  if (m_modell.Titelfeld && m_modell.Titelfeld->Gezeigt != 0 && m_modell.Titelfeld->Trifft(p)) {
    treffer = m_modell.Titelfeld.get();
    kategorie = Feld;
  } else if (m_modell.Legende && m_modell.Legende->Gezeigt != 0 && m_modell.Legende->Trifft(p)) {
    treffer = m_modell.Legende.get();
    kategorie = Feld;
  } else if (m_modell.Zeitachse != nullptr && m_modell.Zeitachse->Trifft(p)) {
    treffer = m_modell.Zeitachse;
    kategorie = Achse;
  }
  for (size_t i = 0; treffer == nullptr && i < m_modell.YAchsen.size(); ++i) {
    TYAchse* a = m_modell.YAchsen[i].get();
    if (a == nullptr || a->Verborgen != 0 || !a->Trifft(p)) continue;
    treffer = a;
    kategorie = Achse;
    // Remembers the y axis hit last; hits on other objects leave it alone.
    m_modell.LetzteYAchse = static_cast<int32_t>(i);
  }
  for (auto& k : m_modell.Kurven) {
    if (treffer != nullptr) break;
    // Of several visible curves in one colour, the first in the list wins.
    if (k->Art.Unsichtbar == 0 && TrifftKurve(p, *k)) treffer = k.get(), kategorie = Kurve;
  }
  // Must run before the hit object is marked below, or it would wipe the new mark as well.
  HebeAuswahlAuf();
  const bool warAusgewaehlt = Auswahl != nullptr;
  m_modell.Fenster().SetzeStilknoepfe(kategorie == Achse || kategorie == Feld, treffer != nullptr, kategorie == Kurve,
                                      kategorie == Achse);
  if (treffer != nullptr) {
    treffer->Ausgewaehlt = 1;
    Auswahl = treffer;
    m_modell.Fenster().Neuzeichnen();
  } else if (warAusgewaehlt) {
    Auswahl = nullptr;
    m_modell.Fenster().Neuzeichnen();
  }
}

void TSelector::Kontextmenue(TPunkt p) {
  // The base class version of ZeigeMenue is empty, so title and legend open no menu.
  if (Auswahl != nullptr) Auswahl->ZeigeMenue(p);
}

void TSelector::Verschiebe(int32_t x, int32_t y) {
  if (Auswahl != nullptr && Auswahl == m_modell.Titelfeld.get()) m_modell.Titelfeld->Verschiebe(x, y);
}

void TSelector::Bearbeite() {
  if (Auswahl == nullptr) return;
  if (Auswahl == m_modell.Titelfeld.get()) {
    // The click point replaces the corner of the hit rectangle before the dialog opens; for the
    // title, its next Zeichne computes the rectangle anew.
    m_modell.Titelfeld->Trefferrechteck.Left = Klickpunkt.X;
    m_modell.Titelfeld->Trefferrechteck.Top = Klickpunkt.Y;
    m_modell.Titelfeld->Bearbeite();
  } else if (auto* zeitachse = dynamic_cast<TXAchse*>(Auswahl)) {
    zeitachse->Trefferrechteck.Left = Klickpunkt.X;
    zeitachse->Trefferrechteck.Top = Klickpunkt.Y;
    zeitachse->ZeigeDialog();
  } else if (auto* yachse = dynamic_cast<TYAchse*>(Auswahl)) {
    yachse->Trefferrechteck.Left = Klickpunkt.X;
    yachse->Trefferrechteck.Top = Klickpunkt.Y;
    yachse->ZeigeDialog();
  } else if (auto* kurve = dynamic_cast<TKurve*>(Auswahl)) {
    // A curve has no dialog here; its menu opens in the middle of the plot. A selected legend
    // matches no branch, so nothing happens.
    kurve->ZeigeMenue({m_modell.PlotX(0.5), m_modell.PlotY(0.5)});
  }
}
