/*
 * Supplies default graph definitions and turns a definition into the working record the graph
 * model builds from. NeuerGrafikrecord fills a definition from a table of six kinds, whose unit
 * lists, axis ranges and time axes come from small helper functions. WandleGrafikrecord copies it
 * and adds derived values such as the end time and the flag for monthly data. If that flag is set,
 * MonatsZuStundenwerte has to run on the arrays before axes are built from the record. The
 * TEinheitensatz accessors tolerate a unit index outside the list.
 */
#include "app/ergebnisgrafik/grafikrecord.h"

#include <algorithm>
#include <cmath>

#include "foundation/einheiten/einheiten.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

// Mittelwert is what Mittelt later reports for the unit: 0 for the energies, 1 for powers, ratios
// and currents.
struct TEinheitVorgabe {
  const char* Name;
  double Faktor;
  uint8_t Mittelwert;
};

// Selects the second entry, such as kWh, kW, PrCent or A, so a list needs at least two entries and
// at most MaxEinheiten. Unused slots count as averaging.
TGr_Einheitensatz einheitenliste(std::initializer_list<TEinheitVorgabe> einheiten) {
  TGr_Einheitensatz satz;
  satz.Einheitenindex = 1;
  satz.Mittelwert.fill(1);
  size_t i = 0;
  for (const TEinheitVorgabe& e : einheiten) {
    satz.Namen[i] = e.Name;
    satz.Faktoren[i] = e.Faktor;
    satz.Mittelwert[i] = e.Mittelwert;
    ++i;
  }
  return satz;
}

TGr_Einheitensatz energieUndLeistung() {
  return einheitenliste({{"Wh", 0.001, 0}, {"kWh", 1, 0}, {"MWh", 1000, 0}, {"W", 0.001, 1}, {"kW", 1, 1}, {"MW", 1000, 1}});
}
TGr_Einheitensatz leistung() { return einheitenliste({{"W", 0.001, 1}, {"kW", 1, 1}, {"MW", 1000, 1}}); }
TGr_Einheitensatz verhaeltnis() { return einheitenliste({{"-", 1, 1}, {"PrCent", 0.01, 1}, {"GGG/oo", 0.001, 1}}); }
TGr_Einheitensatz strom() { return einheitenliste({{"mA", 0.001, 1}, {"A", 1, 1}}); }

TGr_Achse achseA() { return {-1, 3, 1, 1, 0, 1, 0, 0, 0, 0}; }
TGr_Achse achseB() { return {0, 1, 0.1, 0.1, 0, 0, 0, 0, 0, 0}; }

// Minutes per unit, in the order of Zeiteinheitnamen; a month counts as 30 days and a year as 365.
// The two tables have to stay in step.
constexpr std::array<double, MaxEinheiten> Zeitfaktoren = {1, 60, 1440, 10080, 43200, 525600, 0, 0, 0, 0};

TGr_Zeitachse zeitachse(double erst, double schritt, double breite, double zeichenschritt, int32_t anzahl, uint8_t art,
                        int32_t einheit, bool kalender, double haupt, double neben, uint8_t raster) {
  TGr_Zeitachse z;
  z.Erstzeit = erst;
  z.Datenschritt = schritt;
  z.Fensteranfang = 0;
  z.Fensterbreite = breite;
  z.Zeichenschritt = zeichenschritt;
  z.Anzahl = anzahl;
  z.Art = art;
  z.Zeiteinheit = einheit;
  // Without a calendar the axis values are not minutes, so every factor is 1 and the chosen unit
  // changes nothing.
  if (kalender) z.Faktoren = Zeitfaktoren;
  else z.Faktoren.fill(1);
  z.Hauptintervall = haupt;
  z.Nebenintervall = neben;
  z.Raster = raster;
  return z;
}

// The columns of the table of graph kinds.
struct TGrafikart {
  uint8_t Zeitachsenflag, Anzeigen;
  const char* Titel;
  uint8_t Darstellung, Verhaeltnis, Wertart;
  bool Platzhalter;  // a fixed label the producer replaces, instead of "Name"
  TGr_Einheitensatz (*Einheiten)();
  TGr_Achse (*Achse)();
  TGr_Zeitachse Zeitachse;
};

// Built once, on the first call. In each row count times step equals the window width, for example
// 8760 * 60 = 525600, so a new graph shows its whole data range.
const std::array<TGrafikart, 6>& grafikarten() {
  static const std::array<TGrafikart, 6> arten = {{
      {1, 1, "Titel", 0, 0, 1, false, energieUndLeistung, achseA,
       zeitachse(0, 60, 525600, 60, 8760, 4, 1, true, 1000, 100, 0)},
      {0, 1, "Titel", 0, 0, 3, false, leistung, achseA, zeitachse(0, 1, 8760, 1, 8760, 1, 0, false, 1000, 100, 1)},
      {1, 0, "title", 1, 1, 1, true, verhaeltnis, achseB,
       zeitachse(1, 1440, 525600, 43200, 365, 4, 0, true, 1000, 100, 0)},
      {1, 1, "Titel", 0, 0, 1, false, energieUndLeistung, achseA,
       zeitachse(0, 1440, 525600, 43200, 365, 4, 1, true, 1000, 100, 1)},
      {1, 0, "title", 1, 1, 1, true, verhaeltnis, achseA,
       zeitachse(0, 60, 525600, 60, 8760, 4, 1, true, 1000, 100, 0)},
      {0, 1, "Titel", 0, 0, 0, false, strom, achseA, zeitachse(0, 10, 1000, 10, 100, 1, 0, false, 100, 50, 1)},
  }};
  return arten;
}

constexpr const char* Zeiteinheitnamen[] = {N_("Minuten"), N_("Stunden"), N_("Tage"), N_("Wochen"), N_("Monat"),
                                           N_("Jahr")};

}  // namespace

std::string KurzText(const std::string& text) { return Utf8ErsteZeichen(text, KurzerText); }

// Returns a reference, so an index outside the list needs a static empty string to refer to.
const std::string& TEinheitensatz::Name() const {
  static const std::string leer;
  if (Einheitenindex < 0 || Einheitenindex >= static_cast<int32_t>(MaxEinheiten)) return leer;
  return Namen[static_cast<size_t>(Einheitenindex)];
}

// Zero, infinite and NaN factors become 1, so callers can divide by the result.
double TEinheitensatz::Faktor() const {
  if (Einheitenindex < 0 || Einheitenindex >= static_cast<int32_t>(MaxEinheiten)) return 1.0;
  const double f = Faktoren[static_cast<size_t>(Einheitenindex)];
  return (f == 0.0 || !std::isfinite(f)) ? 1.0 : f;
}

// The unit GGGF keeps its offset in the factor slot after its own: at index 2 it is Faktoren[3].
// That slot must not hold another unit's factor, and in the last position there is no offset.
double TEinheitensatz::Offset() const {
  if (Name() != "GGGF" || Einheitenindex + 1 >= static_cast<int32_t>(MaxEinheiten)) return 0.0;
  return Faktoren[static_cast<size_t>(Einheitenindex) + 1];
}

bool TEinheitensatz::Mittelt() const {
  if (Einheitenindex < 0 || Einheitenindex >= static_cast<int32_t>(MaxEinheiten)) return true;
  return Mittelwert[static_cast<size_t>(Einheitenindex)] != 0;
}

std::unique_ptr<Tgr_Grafikrecord> NeuerGrafikrecord(int32_t art) {
  // An unknown kind falls back to the first row.
  const TGrafikart& a = grafikarten()[static_cast<size_t>(art >= 0 && art < 6 ? art : 0)];
  auto record = std::make_unique<Tgr_Grafikrecord>();
  // Fills all MaxKurven slots although the count is set to 1, so a producer that raises the count
  // finds usable defaults.
  for (int32_t k = 0; k < MaxKurven; ++k) {
    const auto i = static_cast<size_t>(k);
    record->Einheiten[i] = a.Einheiten();
    record->Achsen[i] = a.Achse();
    TGr_Kurvenart& kurve = record->Kurven[i];
    kurve.Darstellung = a.Darstellung;
    kurve.Verhaeltnis = a.Verhaeltnis;
    kurve.Wertart = a.Wertart;
    kurve.Bezeichnung = a.Platzhalter ? "Kurve" : "Name";
  }
  record->AnzahlKurven = 1;
  record->Zeitachse = a.Zeitachse;
  // Translated here rather than in the table, so the names follow the language in use when the
  // record is made, and shortened after that.
  for (size_t i = 0; i < std::size(Zeiteinheitnamen); ++i)
    record->Zeitachse.Namen[i] = KurzText(Uebersetze(Zeiteinheitnamen[i]));
  record->Zeitachsenflag = a.Zeitachsenflag;
  record->Anzeigen = a.Anzeigen;
  record->TitelSichtbar = 0;
  record->LegendeSichtbar = 1;
  record->Titel = a.Titel;
  return record;
}

// Takes over the definition, which is freed on return. Slots beyond the clamped curve count keep
// their defaults.
std::unique_ptr<TGrafikrecord> WandleGrafikrecord(std::unique_ptr<Tgr_Grafikrecord> d) {
  auto w = std::make_unique<TGrafikrecord>();
  w->Titel = d->Titel;
  w->Zeitachsenflag = d->Zeitachsenflag;
  w->Anzeigen = d->Anzeigen;
  w->TitelSichtbar = d->TitelSichtbar;
  w->LegendeSichtbar = d->LegendeSichtbar;
  w->AnzahlKurven = std::clamp(d->AnzahlKurven, 0, MaxKurven);

  const TGr_Zeitachse& dz = d->Zeitachse;
  TZeitachsensatz& z = w->Zeitachse;
  z.Erstzeit = dz.Erstzeit;
  z.Fensteranfang = dz.Fensteranfang;
  z.Fensterbreite = dz.Fensterbreite;
  z.Datenschritt = dz.Datenschritt;
  z.Zeichenschritt = dz.Zeichenschritt;
  z.Anzahl = dz.Anzahl;
  z.Art = dz.Art;
  z.Zeiteinheit = dz.Zeiteinheit;
  z.Faktoren = dz.Faktoren;
  z.Namen = dz.Namen;
  z.Hauptintervall = dz.Hauptintervall;
  z.Nebenintervall = dz.Nebenintervall;
  z.Raster = dz.Raster;
  z.Jahr = dz.Jahr;
  // Exclusive end, one step after the last value: 0 + 8760 * 60 = 525600, while the last value
  // lies at 525540. Paging in the model relies on this.
  z.Endzeit = dz.Erstzeit + dz.Anzahl * dz.Datenschritt;
  // A year view with at most 12 values is taken as monthly data, which makes Baue spread it over
  // the hours.
  z.Monatswerte = (dz.Art == 4 && dz.Anzahl < 13) ? 1 : 0;

  for (int32_t c = 0; c < w->AnzahlKurven; ++c) {
    const auto i = static_cast<size_t>(c);
    const TGr_Einheitensatz& de = d->Einheiten[i];
    TEinheitensatz& e = w->Einheiten[i];
    e.Einheitenindex = de.Einheitenindex;
    e.Faktoren = de.Faktoren;
    e.Zweitfaktoren.fill(1.0);
    e.Mittelwert = de.Mittelwert;
    e.Namen = de.Namen;

    const TGr_Achse& da = d->Achsen[i];
    TAchsensatz& a = w->Achsen[i];
    // Only the first curve's axis is the anchor, whose crossing point sets the height of the time
    // axis.
    a = {da.Minimum, da.Maximum, da.Hauptintervall, da.Nebenintervall, da.Schnittpunkt,
         da.Automatisch, static_cast<uint8_t>(c == 0 ? 1 : 0), da.Rechts, da.SchnittBeiMax, da.SchnittBeiMin, da.Raster};

    const TGr_Kurvenart& dk = d->Kurven[i];
    TKurvenart& k = w->Kurven[i];
    k.Darstellung = dk.Darstellung;
    k.AnzahlDarstellungen = 2;
    k.Unsichtbar = dk.Unsichtbar;
    k.EigeneAchse = dk.EigeneAchse;
    k.EigeneAchseErlaubt = 1;
    k.Verhaeltnis = dk.Verhaeltnis;
    k.Wertart = dk.Wertart;
    k.Bezeichnung = dk.Bezeichnung;
  }
  return w;
}

void MonatsZuStundenwerte(Kurvenwerte& werte, TGrafikrecord& record) {
  constexpr size_t Stunden = 8760;
  for (int32_t c = 0; c < std::min(record.AnzahlKurven, MaxKurven); ++c) {
    std::vector<float>& reihe = werte[static_cast<size_t>(c)].Reihe1;
    // Grown before the copy, so 12 values can be read even if fewer were delivered; missing months
    // count as 0. The extra element is there because filling starts at index 1.
    reihe.resize(std::max(reihe.size(), Stunden + 1), 0.0f);
    std::array<float, 12> monate{};
    // The months are saved first, since the loop below overwrites them in place.
    std::copy_n(reihe.begin(), 12, monate.begin());
    size_t index = 1;
    for (size_t m = 0; m < 12; ++m)
      for (int32_t h = 0; h < Monatslaengen[m] * 24; ++h) reihe[index++] = monate[m];
  }
  // Step and count now describe hourly values; Endzeit stays as WandleGrafikrecord computed it.
  record.Zeitachse.Datenschritt = 60;
  record.Zeitachse.Anzahl = static_cast<int32_t>(Stunden);
}

