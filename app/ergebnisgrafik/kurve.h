// kurve.h: the curves of a result graph: a result column over the time
// axis, as a line or as bars, aggregated to the drawing step of the current
// view, in the unit its y axis shows. TVerhaeltnisKurve shows the ratio of a
// numerator and a denominator column.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/ergebnisgrafik/metaobj.h"

class TYAchse;

// The starting colours of curves 0..7: red, blue, lime, fuchsia, teal, aqua,
// black, purple.
extern const std::array<TFarbe, MaxKurven> Kurvenfarben;

class TKurve : public TMetaObj {
 public:
  using TMetaObj::TMetaObj;
  ~TKurve() override = default;

  void ZeigeMenue(TPunkt p) override;

  // Sample `index` (and its denominator); false for a negative index, 0
  // beyond the end.
  virtual bool GibWert(int32_t index, double& wert, double& nenner) const;
  // Takes the arrays of position `index` over; returns the next index.
  virtual int32_t VerbindeDaten(Kurvenwerte& werte, int32_t index);
  // Adds n samples from index on (values and their times); index advances.
  // A ratio curve returns the ratio of its sums.
  virtual void Summiere(double& zeitsumme, double& wertsumme, int32_t& index, int32_t n) const;

  void BestimmeMinMax();
  void ZeichneKurve(TZeichenflaeche& c, bool monochrom);
  void BerechneLegendenwert();
  // Label, legend value and one row per point, in the unit shown.
  void FuelleTabellenspalte(std::vector<std::string>& spalte) const;
  // Brush colour of the curve; sets the pen.
  TFarbe SetzeStift(TZeichenflaeche& c, int32_t nummer, bool monochrom) const;

  // The value of a point of c samples (mean where the unit averages).
  double Punktwert(double summe, int32_t c) const;
  // Samples per point starting at index (the month's length in the year
  // view, counted at minute trunc(index * step + versatz)).
  int32_t ProPunkt(int32_t index, double versatz) const;

  TKurvenart Art;
  TYAchse* Achse = nullptr;
  double Legendenwert = 0;
  std::vector<float> Werte;
  int32_t Anzahl = 0;
  int32_t Nummer = 0;
  uint8_t FarbeGeaendert = 0;

 protected:
  // Sample indices of the visible window and the samples per point.
  struct TFenster {
    int32_t Anfang, Ende, ProPunkt;
  };
  TFenster fenster() const;
};

class TVerhaeltnisKurve : public TKurve {
 public:
  using TKurve::TKurve;
  bool GibWert(int32_t index, double& wert, double& nenner) const override;
  int32_t VerbindeDaten(Kurvenwerte& werte, int32_t index) override;
  void Summiere(double& zeitsumme, double& wertsumme, int32_t& index, int32_t n) const override;

  std::vector<float> Nenner;
};
