// A canvas for the tests that records polygons and texts with the pen and
// brush they were drawn in, and measures texts in a fixed width.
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
  // Every character 8 pixels wide (a UTF-8 sequence counts once), a line as
  // high as the font.
  int32_t TextBreite(const std::string& text) const override {
    int32_t zeichen = 0;
    for (char c : text) zeichen += (c & 0xC0) != 0x80;
    return 8 * zeichen;
  }
  int32_t TextHoehe(const std::string&) const override { return Schrifthoehe < 0 ? -Schrifthoehe : Schrifthoehe; }

  int32_t Schrifthoehe = 0;
  std::vector<TPolygon> Polygone;
  std::vector<TText> Texte;

 private:
  TStift m_stift;
  TPinsel m_pinsel;
};
