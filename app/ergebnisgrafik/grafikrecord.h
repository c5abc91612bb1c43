// grafikrecord.h: the definition record of a result graph, the working
// record the graph model builds its objects from, the curves' value arrays,
// and the routines on their blocks (defaults of the six graph kinds, the
// conversion into the working record, monthly values spread over the hours).
//
// The records live only in memory: natural alignment, texts as std::string
// (names of units and time units cut to 20 characters). The value arrays
// travel beside the record as owned vectors and pass to the curves.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/komponenten/achsenskala.h"

inline constexpr int32_t MaxKurven = 8;
inline constexpr size_t MaxEinheiten = 10;
inline constexpr size_t KurzerText = 20;   // unit and time-unit names
inline constexpr size_t LangerText = 255;  // titles and labels

// The unit list of one curve in the definition record: stored value / factor
// = shown value; for the unit "GGGF" the following factor slot holds an
// additive offset.
struct TGr_Einheitensatz {
  int32_t Einheitenindex = 0;  // 0..9, the unit shown
  uint8_t Umrechnungsart = 0;  // 0 none, 2 temperature, 5 energy (report charts only)
  std::array<double, MaxEinheiten> Faktoren{};
  std::array<uint8_t, MaxEinheiten> Mittelwert{};  // 1 = averaged over an interval, 0 = summed
  std::array<std::string, MaxEinheiten> Namen;     // an empty name ends the list
};

// Style and label of a curve.
struct TGr_Kurvenart {
  uint8_t Darstellung = 0;  // 0 line, 1 bar
  uint8_t Unsichtbar = 0;
  uint8_t EigeneAchse = 0;
  uint8_t Verhaeltnis = 0;  // numerator and denominator series shown as their ratio
  uint8_t Wertart = 0;      // 0 nothing, 1 total or mean, 2 maximum, 3 total with "h"
  std::string Bezeichnung;
};

// The value range of a curve's first y axis, in stored units.
struct TGr_Achse {
  double Minimum = 0, Maximum = 0, Hauptintervall = 0, Nebenintervall = 0, Schnittpunkt = 0;
  uint8_t Automatisch = 0, Rechts = 0, SchnittBeiMax = 0, SchnittBeiMin = 0;
  uint8_t Raster = 0;  // 0 none, 1 dotted, 2 solid
};

// The x axis: times in minutes from 1 January 00:00 of the result year (on a
// plain axis x values).
struct TGr_Zeitachse {
  double Erstzeit = 0, Datenschritt = 0, Fensteranfang = 0, Fensterbreite = 0, Zeichenschritt = 0;
  int32_t Anzahl = 0;
  uint8_t Art = 0;  // 1 day view or plain axis, 2 week, 3 month, 4 year
  int32_t Zeiteinheit = 0;
  std::array<double, MaxEinheiten> Faktoren{};  // minutes per time unit
  std::array<std::string, MaxEinheiten> Namen;
  double Hauptintervall = 0, Nebenintervall = 0;
  uint8_t Raster = 0;
  int32_t Jahr = 0;  // calendar year of minute 0 of a calendar axis; 0: the year of the clock's dates
};

struct Tgr_Grafikrecord {
  std::array<TGr_Einheitensatz, MaxKurven> Einheiten;
  std::array<TGr_Kurvenart, MaxKurven> Kurven;
  int32_t AnzahlKurven = 0;
  std::array<TGr_Achse, MaxKurven> Achsen;
  TGr_Zeitachse Zeitachse;
  uint8_t Zeitachsenflag = 0;  // 1 calendar axes, 0 one plain x axis
  uint8_t Anzeigen = 0;        // 0: built without being shown (pictures)
  uint8_t TitelSichtbar = 0;
  uint8_t LegendeSichtbar = 0;
  std::string Titel;
};

// The value arrays of one curve: series 1 the samples (or numerators),
// series 2 the denominators of a ratio curve, empty otherwise. An array holds
// at least number of samples + 1 values.
struct TKurvenreihen {
  std::vector<float> Reihe1, Reihe2;
};
using Kurvenwerte = std::array<TKurvenreihen, MaxKurven>;

// The working record's blocks, which the graph objects copy whole.
struct TEinheitensatz {
  int32_t Einheitenindex = 0;
  std::array<double, MaxEinheiten> Faktoren{};
  std::array<double, MaxEinheiten> Zweitfaktoren{};  // always 1, carried along
  std::array<uint8_t, MaxEinheiten> Mittelwert{};
  std::array<std::string, MaxEinheiten> Namen;

  // The unit shown; "" for an index outside the list.
  const std::string& Name() const;
  // The factor of the unit shown (1 where it is 0 or no number), and the
  // offset that "GGGF" keeps in the slot after it (0 for other units).
  double Faktor() const;
  double Offset() const;
  bool Mittelt() const;
  // Stored value into the unit shown and back.
  double Angezeigt(double gespeichert) const { return gespeichert / Faktor() + Offset(); }
  double Gespeichert(double angezeigt) const { return (angezeigt - Offset()) * Faktor(); }
};

struct TKurvenart {
  int32_t Darstellung = 0;  // 0 line, 1 bar
  int32_t AnzahlDarstellungen = 0;
  uint8_t Unsichtbar = 0, EigeneAchse = 0, EigeneAchseErlaubt = 0, Verhaeltnis = 0;
  int32_t Balkenzahl = 0, Balkenposition = 0;
  uint8_t Wertart = 0;
  std::string Bezeichnung;
};

// An axis's range and steps with its crossing value and style.
struct TAchsensatz : TAchsenteilung {
  double Schnittpunkt = 0;
  uint8_t Automatisch = 0, Anker = 0, Rechts = 0, SchnittBeiMax = 0, SchnittBeiMin = 0, Raster = 0;
};

struct TZeitachsensatz {
  double Erstzeit = 0, Endzeit = 0, Fensteranfang = 0, Fensterbreite = 0, Datenschritt = 0, Zeichenschritt = 0;
  int32_t Anzahl = 0;
  uint8_t Art = 0;
  uint8_t Monatswerte = 0;  // the samples are 12 monthly values to be spread over the hours
  int32_t Zeiteinheit = 0;
  std::array<double, MaxEinheiten> Faktoren{};
  std::array<std::string, MaxEinheiten> Namen;
  double Hauptintervall = 0, Nebenintervall = 0;
  uint8_t Raster = 0;
  int32_t Jahr = 0;  // calendar year of minute 0; 0: the year of the clock's dates
};

struct TGrafikrecord {
  std::array<TEinheitensatz, MaxKurven> Einheiten;
  std::array<TKurvenart, MaxKurven> Kurven;
  int32_t AnzahlKurven = 0;
  std::array<TAchsensatz, MaxKurven> Achsen;
  TZeitachsensatz Zeitachse;
  uint8_t Zeitachsenflag = 0, Anzeigen = 0, TitelSichtbar = 0, LegendeSichtbar = 0;
  std::string Titel;
};

// A definition record with the defaults of graph kind 0..5 (another kind
// gives kind 0's).
std::unique_ptr<Tgr_Grafikrecord> NeuerGrafikrecord(int32_t art);

// The working record of a definition record, which is used up.
std::unique_ptr<TGrafikrecord> WandleGrafikrecord(std::unique_ptr<Tgr_Grafikrecord> definition);

// Spreads the 12 monthly values at the start of every curve's series 1 over
// the hours of their months (index 0 keeps January); the time axis then has
// 8,760 hourly samples.
void MonatsZuStundenwerte(Kurvenwerte& werte, TGrafikrecord& record);

// The text cut to at most 20 characters (names of units and time units).
std::string KurzText(const std::string& text);
