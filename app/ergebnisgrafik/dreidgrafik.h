// dreidgrafik.h: the summary charts of the presentation report, made from
// the result columns the reader hands over in the user's units: monthly bars
// (solar fractions), weekly stacked areas of solar and total energy, weekly
// lines (local-heating networks), daily lines (the collector's daily
// maximum) and the monthly ventilation chart of solar air systems. Each
// chart is saved as an SVG drawing for the report's PDF and as a PNG picture.
//
// Nothing is shown: the report step makes the object, lets the reader hand
// it the record, the value arrays and the chart configuration, saves the
// chart of the configured kind and drops the object.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/komponenten/diagramm.h"
#include "app/ergebnisgrafik/ergebnisleser.h"
#include "app/ergebnisgrafik/grafikrecord.h"

class TDreiDGrafikform {
 public:
  // The charts' colours (red, green, blue), P0 .. P7.
  static const std::array<TFarbe, 8> Farbpalette;
  // Sizes of the saved pictures [px].
  static constexpr int32_t Bildbreite = 760, Bildhoehe = 380;

  TDreiDGrafikform();

  // Builds the chart of the configuration's kind from the record and the
  // arrays, which it keeps: 0 monthly bars (Chart3), 1 weekly energy areas
  // and 4 weekly lines (Chart1), 2 daily lines (Chart2), 5 ventilation
  // (CHART_Ventilation). Kind 3 and kinds above 5 build nothing.
  void ZeigeDiagramm(std::unique_ptr<Tgr_Grafikrecord> record, Kurvenwerte werte, const TGrafikKonfNeu& konfiguration);
  void SetzeFarben();
  void SetzeAchsenstil();

  // The sums of curve i (series 1, for a ratio curve series 1 over series 2)
  // over the clock that starts at the record's first minute and advances
  // by its step for each value.
  // Days 1..365 at index 0..364, the year at 365: the value of the step that
  // ends the day, for every step length that divides a day (another step
  // length is reported and adds nothing).
  void Tageswerte(int32_t kurve);
  // Weeks 1..52 (days 364 and 365 fall into week 1) at 0..51, the year at
  // 52; a mean unit divides each week by its steps.
  void Wochenwerte(int32_t kurve);
  // Months at 0..11, the year at 12, in thousands of the values' unit; a
  // mean unit divides each month by its steps.
  void Monatswerte(int32_t kurve);

  // Each saves its chart as an SVG drawing under the file name and as a PNG
  // picture under the same name with ".png"; false when either could not be
  // written. Chart1 and Chart2 are saved with their legends, Chart3 with its
  // title.
  bool SpeichereChart1(const std::string& datei);
  bool SpeichereChart2(const std::string& datei);
  bool SpeichereChart3(const std::string& datei);
  bool SpeichereChartVentilation(const std::string& datei);
  // The chart of the configured kind (Chart1 for kinds 1 and 4); nullptr for
  // a kind that builds none.
  const TDiagramm* GebautesDiagramm() const;

  TDiagramm Chart1, Chart2, Chart3, CHART_Ventilation;
  std::array<std::array<double, 366>, MaxKurven> Tage{};
  std::array<std::array<double, 53>, MaxKurven> Wochen{};
  std::array<std::array<double, 13>, MaxKurven> Monate{};

 private:
  void ZeigeMonatsbalken();
  void ZeigeWochenflaechen();
  void ZeigeTageslinien();
  void ZeigeWochenlinien();
  void ZeigeLueftung();

  // Curve i's unit shown and its translated name.
  const TGr_Einheitensatz& einheiten(int32_t kurve) const;
  std::string einheitentext(int32_t kurve) const;
  bool istVerhaeltnis(int32_t kurve) const;
  bool mittelt(int32_t kurve) const;
  // Walks curve i's values with the clock: fn(zeit, s1, s2) per value.
  template <typename F>
  void jederWert(int32_t kurve, F&& fn) const;
  // Curve i's values times `skala` summed into the places fach(zeit) gives
  // (-1: none), the year in the last place: a ratio curve as the quotient of
  // its sums, with `mittel` a mean unit's as the mean of its steps.
  template <size_t N, typename F>
  void verdichte(int32_t kurve, std::array<double, N>& ziel, F&& fach, double skala, bool mittel) const;

  std::unique_ptr<Tgr_Grafikrecord> m_record;
  Kurvenwerte m_werte;
  TGrafikKonfNeu m_konfiguration;
  TFarbe m_tageslinie = 0, m_solarflaeche = 0;
  std::array<TFarbe, 3> m_wochenlinien{};
};

// The chart of curves of the result file, read with the 3-D flag and built
// for the configuration: the named curves, or without a name list those the
// curve selection window chooses, which then become `auswahl` (the previous
// choice shown). nullptr when the choice was cancelled or the file gives no
// curve; reading errors are said as the reader says them.
std::unique_ptr<TDreiDGrafikform> LiesDreiDGrafik(const std::string& datei, std::vector<std::string>& auswahl,
                                                  const std::vector<std::string>* namen,
                                                  const TGrafikKonfNeu& konfiguration);
