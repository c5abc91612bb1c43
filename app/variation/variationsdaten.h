// variationsdaten.h: the state of a parameter variation without windows:
// the two parameter slots, the run values, the result tables N, D and E,
// their extremes, the results table and the chart.
//
// The window (dlg/variationform.h) shows and edits this state; the runs
// (variationslauf.h) fill the result tables; the configuration file
// (variationskonfiguration.h) saves and loads it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/komponenten/diagramm.h"
#include "app/variation/variationslauf.h"
#include "foundation/komponenten/parameterauswahl.h"

// The largest counts of the first and the second parameter.
inline constexpr int32_t MaxAnzahl1 = 20;
inline constexpr int32_t MaxAnzahl2 = 10;
// The chart's series: a triple N, D, E per value of the second parameter.
inline constexpr int32_t AnzahlReihen = 30;

// One parameter slot.
struct TVariationsParameter {
  std::string Dialog;     // the component dialog's name; "-- Keine Auswahl --" when empty
  std::string Parameter;  // the short text as shown (editable)
  std::string Hint;
  int32_t DataRel = 0;  // byte position of the double in the parameter block
  bool Verbunden = false;  // the value's target (Ziel) is known
  TVariationsziel Ziel;    // where the value goes in the system
  double Min = 0.0, Max = 0.0;  // internal units
  int32_t Anzahl = 3;
  double Schritt = 0.0;
  std::string SiEinheit;
  std::string ParameterName;  // the dialog field's name
  std::string UrsprungsWert;  // display units, the user's decimal separator
  std::string KurzText;
  double UmrechFakt1 = 1.0, UmrechFakt2 = 1.0;  // display = internal x UmrechFakt2
  int32_t CBIndex = 0;
  std::string Klassenname;

  // A field whose name holds "nazimut" is an azimuth.
  bool IstAzimut() const { return ParameterName.find("nazimut") != std::string::npos; }
  // UmrechFakt2, where 0 counts as 1.
  double Faktor2() const { return UmrechFakt2 == 0.0 ? 1.0 : UmrechFakt2; }
  // Min + i x step.
  double Wert(int32_t i) const { return Min + i * Schritt; }
};

// The text of an empty slot, translated.
std::string KeineAuswahl();

// Fills the slot from a picked field: Min and Max from the pick's texts (0
// for a text that is no number), divided by both factors when neither is 0;
// Anzahl 3; the texts; the current value divided by the first factor as
// UrsprungsWert ("1" when that factor is 0).
void UebernehmeAuswahl(TVariationsParameter& slot, const TParameterAuswahl& auswahl);
// Resets what the window shows of a slot: no dialog, no class.
void SetzeZurueck(TVariationsParameter& slot);

// The value with d significant digits (empty for d < 1 or d > 10); 0 gives
// "0." and d - 1 zeros; others in the user's number format with thousands
// separators.
std::string TrimFloat(double wert, int32_t d);
// The X values of a slot: each value in display units with three
// significant digits and "; "; empty unless Max > Min and Anzahl >= 2 (then
// the step is set too).
std::string XWerte(TVariationsParameter& slot);

// The bottom axis's step for a range of the first parameter in display
// units: 10^(t - 1) with t the truncated decimal logarithm; 0 (automatic
// steps) for a range that is zero or negative.
double Achsenschritt(double spanne);

// The result tables, first parameter's index by second parameter's index.
struct TErgebnistabellen {
  std::array<std::array<double, MaxAnzahl2 + 1>, MaxAnzahl1 + 1> N{}, D{}, E{};
  void Leere() { *this = TErgebnistabellen{}; }
};

// The indices of the four extremes; -1 until computed.
struct TExtrema {
  int32_t MinNi = -1, MinNk = -1, MaxNi = -1, MaxNk = -1;
  int32_t MinDi = -1, MinDk = -1, MaxDi = -1, MaxDk = -1;
  double MinN = 0, MaxN = 0, MinD = 0, MaxD = 0;
  bool Berechnet() const { return MinNi >= 0 && MaxNi >= 0 && MinDi >= 0 && MaxDi >= 0; }
};

class TVariationsmodell {
 public:
  int32_t Tiefe = -1;  // -1 none, 0 one parameter, 1 two
  std::array<TVariationsParameter, 3> Slots;
  std::array<double, MaxAnzahl1> Laufwerte{};  // the first parameter's runs, internal units
  TErgebnistabellen Ergebnisse;
  TExtrema Extrema;
  int32_t Uebernahme = -1;  // -1 opened, 1 written back, 0 configuration loaded
  std::string Konfigurationsdatei;

  TVariationsmodell();
  int32_t Anzahl(int32_t slot) const { return Slots[static_cast<size_t>(slot)].Anzahl; }

  // The run values of the first parameter: Min + i x step, plus the
  // hemisphere offset for an azimuth.
  void BerechneLaufwerte(double azimutVersatz);
  // The runs in order: second parameter outer (at most 10), first inner,
  // each with the values to write (the second's with its offset).
  std::vector<TVariationsauftrag> Auftraege(double azimutVersatz) const;
  // Stores a run's result.
  void Trage(const TLaufergebnis& ergebnis);

  // The extremes over the stored results (second parameter outer, first
  // inner; the first of equal values wins) and their text.
  std::string BerechneExtrema(const std::string& param1, const std::string& param2);

  // The results table: the header and one row per run (column 0 the row
  // number, 1 and 2 the parameters in display units, 3 N and 4 D in
  // percent, 5 i and 6 k, 7 E), numbers with two decimals.
  std::vector<std::vector<std::string>> Tabelle(const std::string& param1, const std::string& param2) const;
  // The extremum colour of a table cell: 0 none, 1 blue (minimum), 2 yellow
  // (maximum).
  int32_t Zellfarbe(int32_t spalte, int32_t i, int32_t k) const;

  // The chart: ten triples of series, those of each k below the second
  // count filled; `sichtbar` tells which of N, D, E are ticked.
  TDiagramm Diagramm(const std::string& param2Text, const std::array<bool, 3>& sichtbar,
                     const std::string& xTitel) const;
};

// The value written into an azimuth slot gets this offset.
double MitVersatz(const TVariationsParameter& slot, double wert, double azimutVersatz);
// The hemisphere offset of the system: pi when its first sub-component is
// the weather (class name holding "TWetter") of a site south of the
// equator, else 0.
double AzimutVersatz(TAbstractKomp* anlage);
