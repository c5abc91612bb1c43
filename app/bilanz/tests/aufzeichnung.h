// A canvas for the tests that records polygons and texts with the pen and
// brush they were drawn in.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "foundation/komponenten/zeichnen.h"

inline bool operator==(TPunkt a, TPunkt b) { return a.X == b.X && a.Y == b.Y; }
inline std::ostream& operator<<(std::ostream& aus, TPunkt p) { return aus << "(" << p.X << ", " << p.Y << ")"; }

class TAufzeichnung : public TZeichenflaeche {
 public:
  struct TPolygon {
    std::vector<TPunkt> Punkte;
    TStift Stift;
    TPinsel Pinsel;
  };
  struct TText {
    int32_t X, Y;
    std::string Text;
    TPinsel Pinsel;
  };

  void SetzeSchrift(const std::string&, int32_t hoehe, bool) override { Schrifthoehe = hoehe; }
  void Text(int32_t x, int32_t y, const std::string& text) override { Texte.push_back({x, y, text, m_pinsel}); }
  void FuelleRechteck(const TRechteck&, TFarbe) override {}
  void SetzeStift(const TStift& stift) override { m_stift = stift; }
  TStift Stift() const override { return m_stift; }
  void SetzePinsel(const TPinsel& pinsel) override { m_pinsel = pinsel; }
  TPinsel Pinsel() const override { return m_pinsel; }
  void Polygon(const std::vector<TPunkt>& punkte) override { Polygone.push_back({punkte, m_stift, m_pinsel}); }

  int32_t Schrifthoehe = 0;
  std::vector<TPolygon> Polygone;
  std::vector<TText> Texte;

 private:
  TStift m_stift;
  TPinsel m_pinsel;
};
