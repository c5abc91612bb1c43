/*
 * Turns user actions and display queries into work on the graph model, without touching a widget.
 * Queries give plain structs and texts; commands look up a curve or axis, change its settings and
 * ask the model's window to redraw. AktualisiereKurvenmenue writes the own-axis permission that
 * KurvenMenuezustand only reads, so it has to run first. For the table, FuelleTabelle builds
 * columns and TabelleAlsZeilen turns them into lines, from which both the clipboard text and the
 * file are made.
 */
#include "app/ergebnisgrafik/grafikbefehle.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "foundation/kern/uebersetzung.h"

namespace {

// The trailing blank lets the unit follow directly, as in "1. Achse kWh". The texts are translated
// where they are used.
constexpr const char* Achsentexte[MaxKurven] = {N_("1. Achse "), N_("2. Achse "), N_("3. Achse "), N_("4. Achse "),
                                                N_("5. Achse "), N_("6. Achse "), N_("7. Achse "), N_("8. Achse ")};

// The bounds check for the commands: an index outside the list, the -1 of AusgewaehlteKurve
// included, gives null, and the command then does nothing.
TKurve* kurve(TGrafikModell& modell, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= modell.Kurven.size()) return nullptr;
  return modell.Kurven[static_cast<size_t>(index)].get();
}

size_t einheitsindex(int32_t i) {
  return static_cast<size_t>(std::clamp(i, 0, static_cast<int32_t>(MaxEinheiten) - 1));
}

}  // namespace

std::array<TMenuepunkt, MaxKurven> AktualisiereKurvenmenue(TGrafikModell& modell) {
  for (const auto& a : modell.YAchsen) {
    // A curve alone on its axis already has it to itself, so it may not ask for one.
    const auto n = std::count_if(a->Kurven.begin(), a->Kurven.end(), [](const TKurve* k) { return k != nullptr; });
    for (TKurve* k : a->Kurven)
      if (k != nullptr) k->Art.EigeneAchseErlaubt = n == 1 ? 0 : 1;
  }
  std::array<TMenuepunkt, MaxKurven> punkte;
  for (size_t i = 0; i < punkte.size() && i < modell.Kurven.size(); ++i)
    punkte[i] = {true, modell.Kurven[i]->Art.Bezeichnung};
  return punkte;
}

TAnzeigemenue SetzeAnzeigemenue(const TGrafikModell& modell) {
  TAnzeigemenue m;
  if (modell.Zeitachse == nullptr) return m;
  const TZeitachsensatz& z = modell.Zeitachse->Z;
  // Both are in minutes, l being the length of the data. Hourly values over one day give d = 60
  // and l = 1440, so day and week are offered, while month needs 10080, a full week.
  const double d = z.Datenschritt, l = z.Datenschritt * z.Anzahl;
  m.Tag = d < 1440 && l >= 1440;
  m.Woche = d <= 10080 && l >= 1440;
  m.Monat = d <= 40320 && l >= 10080;
  m.Jahr = l >= 40320;
  m.Anzeigen = modell.Zeitgrafik != 0 && z.Monatswerte == 0;
  return m;
}

std::array<TMenuepunkt, MaxKurven> AktualisiereAchsenmenue(const TGrafikModell& modell) {
  std::array<TMenuepunkt, MaxKurven> punkte;
  for (size_t i = 0; i < punkte.size() && i < modell.YAchsen.size(); ++i)
    punkte[i] = {true, Uebersetze(Achsentexte[i]) + Uebersetze(modell.YAchsen[i]->Einheiten.Name())};
  return punkte;
}

TKurvenmenuezustand KurvenMenuezustand(const TGrafikModell& modell, int32_t index) {
  TKurvenmenuezustand z;
  if (index < 0 || static_cast<size_t>(index) >= modell.Kurven.size()) return z;
  const TKurve& k = *modell.Kurven[static_cast<size_t>(index)];
  const auto sichtbar =
      std::count_if(modell.Kurven.begin(), modell.Kurven.end(), [](const auto& c) { return c->Art.Unsichtbar == 0; });
  z.Linie = k.Art.Darstellung == 0;
  z.Balken = k.Art.Darstellung == 1;
  z.Unsichtbar = k.Art.Unsichtbar != 0;
  z.EigeneAchse = k.Art.EigeneAchse != 0;
  z.EigeneAchseErlaubt = k.Art.EigeneAchseErlaubt != 0;
  z.Normal = k.Gewicht != 1;
  z.Fett = k.Gewicht == 1;
  // A hidden curve can be shown again at any time; a visible one may be hidden only while another
  // stays visible.
  z.UnsichtbarAenderbar = z.Unsichtbar || sichtbar > 1;
  return z;
}

int32_t AusgewaehlteKurve(const TGrafikModell& modell) {
  for (size_t i = 0; i < modell.Kurven.size(); ++i)
    if (modell.Kurven[i].get() == modell.Selektor.Auswahl) return static_cast<int32_t>(i);
  return -1;
}

void EigeneAchseAusMenue(TGrafikModell& modell, int32_t index, bool angehakt) {
  TKurve* k = kurve(modell, index);
  if (k == nullptr) return;
  // angehakt is the tick before the click, so a ticked item turns the flag off. If EigeneAchse
  // returns false, the curve goes to GemeinsameAchse just as when unticking.
  k->Art.EigeneAchse = angehakt ? 0 : 1;
  if (angehakt)
    modell.GemeinsameAchse(*k);
  else if (!modell.EigeneAchse(*k))
    modell.GemeinsameAchse(*k);
  modell.Fenster().Neuzeichnen();
}

void UnsichtbarAusMenue(TGrafikModell& modell, int32_t index, bool angehakt) {
  TKurve* k = kurve(modell, index);
  if (k == nullptr) return;
  k->Art.Unsichtbar = angehakt ? 0 : 1;
  modell.PruefeAchsen();
  modell.Fenster().Neuzeichnen();
}

void SetzeDarstellung(TGrafikModell& modell, int32_t index, int32_t darstellung) {
  if (TKurve* k = kurve(modell, index)) {
    k->Art.Darstellung = darstellung;
    modell.Fenster().Neuzeichnen();
  }
}

void SetzeLinienstaerke(TGrafikModell& modell, int32_t index, int32_t gewicht) {
  if (TKurve* k = kurve(modell, index)) {
    k->Gewicht = static_cast<uint8_t>(gewicht);
    modell.Fenster().Neuzeichnen();
  }
}

void SetzeKurvenfarbe(TGrafikModell& modell, int32_t index, TFarbe farbe, std::optional<TFarbe> hintergrund) {
  TKurve* k = kurve(modell, index);
  if (k == nullptr) return;
  k->FarbeGeaendert = 1;
  // A curve in the background's colour could not be seen, so such a pick leaves the former colour
  // in place.
  if (!hintergrund || farbe != *hintergrund) k->Farbe = farbe;
  modell.Fenster().Neuzeichnen();
}

void WechsleDarstellung(TGrafikModell& modell) {
  TKurve* k = kurve(modell, AusgewaehlteKurve(modell));
  if (k == nullptr) return;
  // The maximum avoids a remainder by zero. With two kinds the value goes 0, 1, 0.
  k->Art.Darstellung = (k->Art.Darstellung + 1) % std::max(k->Art.AnzahlDarstellungen, 1);
  modell.Fenster().Neuzeichnen();
}

void WechsleRaster(TGrafikModell& modell) {
  TMetaObj* auswahl = modell.Selektor.Auswahl;
  if (auto* y = dynamic_cast<TYAchse*>(auswahl))
    y->Bereich.Raster = static_cast<uint8_t>((y->Bereich.Raster + 1) % 3);
  else if (auto* x = dynamic_cast<TXAchse*>(auswahl))
    x->Z.Raster = static_cast<uint8_t>((x->Z.Raster + 1) % 3);
  else
    return;
  modell.Fenster().Neuzeichnen();
}

TCursorwerte ZeigeCursorwerte(TGrafikModell& modell, int32_t x, int32_t y) {
  TCursorwerte w;
  if (modell.YAchsen.empty() || modell.Zeitachse == nullptr) return w;
  // The stored number can exceed the list when there are fewer axes now: 2 with one axis becomes
  // 0, and the model keeps the corrected number.
  modell.LetzteYAchse = std::clamp(modell.LetzteYAchse, 0, static_cast<int32_t>(modell.YAchsen.size()) - 1);
  const TYAchse& achse = *modell.YAchsen[static_cast<size_t>(modell.LetzteYAchse)];
  const double t = achse.PixelXZuZeit(x), v = achse.PixelYZuWert(y);
  const TZeitachsensatz& z = modell.Zeitachse->Z;
  if (modell.Zeitgrafik != 0 && modell.Jahresachse) {
    // A local clock is set to the cursor's minute, so the read-out does not move the axis's own.
    TSimZeit uhr = modell.Jahresachse->Uhr;
    SetzeMinute(static_cast<int32_t>(std::trunc(t)), uhr);
    w.X = TGrafikModell::Lbtext(24) + " " + Grafikdatum(t, z.Jahr);
    if (modell.Zeitachse != modell.Jahresachse.get()) w.X += "  " + UhrzeitText(uhr);
  } else {
    const size_t e = einheitsindex(z.Zeiteinheit);
    // A factor not above zero counts as 1, which avoids dividing by zero. Value and interval are
    // scaled alike: 90 at factor 60 with interval 60 gives 1.5 and 1.
    const double einheit = z.Faktoren[e] > 0 ? z.Faktoren[e] : 1.0;
    w.X = TGrafikModell::Lbtext(11) + " " + FormatiereAchsenwert(t / einheit, z.Hauptintervall / einheit) + " " +
          Uebersetze(z.Namen[e]);
  }
  w.Y = FormatiereAchsenwert(achse.Einheiten.Angezeigt(v), achse.Bereich.Hauptintervall / achse.Einheiten.Faktor()) +
        " " + Uebersetze(achse.Einheiten.Name());
  return w;
}

std::vector<TTabellenspalte> FuelleTabelle(TGrafikModell& modell) {
  std::vector<TTabellenspalte> tabelle;
  if (modell.Zeitachse == nullptr) return tabelle;
  modell.BereiteZeichnenVor();
  modell.Zeitachse->FuelleTabelle(tabelle);
  for (const auto& k : modell.Kurven) {
    if (k->Art.Unsichtbar != 0) continue;
    tabelle.emplace_back();
    k->FuelleTabellenspalte(tabelle.back());
  }
  return tabelle;
}

// Columns {A, kWh, 1} and {B, kW} give the header A, TAB, blank, B, then kWh, TAB, kW, TAB, then
// 1, TAB, TAB. A short column leaves empty cells, so later ones keep their place. An empty table
// still gives one empty line.
std::vector<std::string> TabelleAlsZeilen(const std::vector<TTabellenspalte>& tabelle) {
  std::vector<std::string> zeilen;
  std::string kopf;
  for (size_t s = 0; s < tabelle.size(); ++s) {
    if (s > 0) kopf += "\t ";
    if (!tabelle[s].empty()) kopf += tabelle[s][0];
  }
  zeilen.push_back(std::move(kopf));
  const size_t n = Zeilenzahl(tabelle);
  for (size_t z = 1; z < n; ++z) {
    std::string zeile;
    for (const auto& spalte : tabelle) {
      if (z < spalte.size()) zeile += spalte[z];
      zeile += '\t';
    }
    zeilen.push_back(std::move(zeile));
  }
  return zeilen;
}

std::string KopiereTabelle(const TGrafikModell& modell, const std::vector<TTabellenspalte>& tabelle) {
  std::string text = modell.Titelfeld ? modell.Titelfeld->Text : std::string();
  for (const std::string& zeile : TabelleAlsZeilen(tabelle)) text += "\r\n" + zeile;
  return text;
}

bool SpeichereTabelle(const std::string& datei, const std::vector<TTabellenspalte>& tabelle) {
  std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
  for (const std::string& zeile : TabelleAlsZeilen(tabelle)) aus << zeile << "\r\n";
  // Closing flushes, so a write that fails only then is still seen by fail(). A file that could
  // not be opened also ends in false.
  aus.close();
  return !aus.fail();
}
