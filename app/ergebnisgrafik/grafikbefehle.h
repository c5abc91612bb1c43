// grafikbefehle.h: the work behind the graph window's menus, popups, buttons
// and mouse read-out, on the graph model alone: which menu items show, which
// are ticked or enabled, the per-curve commands, the cursor read-out, and
// the table view with its copy and file. The window only carries the
// results over to its controls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/ergebnisgrafik/grafikmodell.h"

// --- Menus -----------------------------------------------------------------

// One menu item: shown, and its caption.
struct TMenuepunkt {
  bool Sichtbar = false;
  std::string Text;
};

// Sets every curve's own-axis permission (not for the only curve of an
// axis) and gives the items of the eight curve submenus: the curves' labels.
std::array<TMenuepunkt, MaxKurven> AktualisiereKurvenmenue(TGrafikModell& modell);

// Which views the data allow: hour, day, week, month, year, and the view menu.
struct TAnzeigemenue {
  bool Stunde = false, Tag = false, Woche = false, Monat = false, Jahr = false, Anzeigen = true;
};
TAnzeigemenue SetzeAnzeigemenue(const TGrafikModell& modell);

// The items of the y-axis menu: "1. Achse " ... with the axis's unit.
std::array<TMenuepunkt, MaxKurven> AktualisiereAchsenmenue(const TGrafikModell& modell);

// The check marks of a curve's submenu or of the curve popup.
struct TKurvenmenuezustand {
  bool Linie = false, Balken = false, Unsichtbar = false, EigeneAchse = false, EigeneAchseErlaubt = false,
       Normal = false, Fett = false;
  bool UnsichtbarAenderbar = false;  // the last visible curve cannot be hidden
};
TKurvenmenuezustand KurvenMenuezustand(const TGrafikModell& modell, int32_t index);

// --- Per-curve commands ----------------------------------------------------
// A command with an index acts on the curve at that place of the list; the
// popup forms act on the selected curve and do nothing without one.

// The selected curve's index, -1 when no curve is selected.
int32_t AusgewaehlteKurve(const TGrafikModell& modell);

// Own axis on (the axis dialog may withdraw it) or back to the shared one.
void EigeneAchseAusMenue(TGrafikModell& modell, int32_t index, bool angehakt);
// Hides or shows a curve; axes whose curves are all hidden hide too.
void UnsichtbarAusMenue(TGrafikModell& modell, int32_t index, bool angehakt);
void SetzeDarstellung(TGrafikModell& modell, int32_t index, int32_t darstellung);  // 0 line, 1 bar
void SetzeLinienstaerke(TGrafikModell& modell, int32_t index, int32_t gewicht);    // 0 normal, 1 thick
// A picked colour; it is not taken when it equals the background
// `hintergrund` (nullopt: taken as it is).
void SetzeKurvenfarbe(TGrafikModell& modell, int32_t index, TFarbe farbe, std::optional<TFarbe> hintergrund);

// The style buttons: the selected curve's display kind, the selected axis's grid.
void WechsleDarstellung(TGrafikModell& modell);
void WechsleRaster(TGrafikModell& modell);

// --- Cursor read-out -------------------------------------------------------

struct TCursorwerte {
  std::string X, Y;
};
// The time (or x value) and the value of the last clicked y axis at a point.
TCursorwerte ZeigeCursorwerte(TGrafikModell& modell, int32_t x, int32_t y);

// --- Table view ------------------------------------------------------------

// The table of the current view, column by column: the time columns, then
// one column per visible curve (label, legend value, one row per point).
std::vector<TTabellenspalte> FuelleTabelle(TGrafikModell& modell);
inline size_t Zeilenzahl(const std::vector<TTabellenspalte>& t) {
  size_t n = 0;
  for (const auto& s : t) n = std::max(n, s.size());
  return n;
}
// The table as lines: the header cells joined by TAB and a blank, then each
// further row's cells, each followed by a TAB. Lines are never cut.
std::vector<std::string> TabelleAlsZeilen(const std::vector<TTabellenspalte>& tabelle);
// What the clipboard gets: the title, then the lines, joined by CR LF.
std::string KopiereTabelle(const TGrafikModell& modell, const std::vector<TTabellenspalte>& tabelle);
// The lines to a text file, each ended by CR LF; false when it cannot be written.
bool SpeichereTabelle(const std::string& datei, const std::vector<TTabellenspalte>& tabelle);
