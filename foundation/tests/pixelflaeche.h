// pixelflaeche.h: a drawing surface in memory for the tests of the graph
// model and the charts, without any GUI toolkit: lines, filled rectangles
// and polygons set pixels; texts fill their box (6 pixels a character, 10
// high) in the font colour and are recorded with their position, colour and
// font height.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/komponenten/zeichnen.h"

class TPixelflaeche : public TZeichenflaeche {
 public:
  struct TText {
    int32_t X, Y;
    std::string Text;
    TFarbe Farbe;
    int32_t Schrifthoehe;  // as the font was set
  };

  TPixelflaeche(int32_t breite, int32_t hoehe)
      : Breite(breite), Hoehe(hoehe), m_pixel(static_cast<size_t>(breite) * static_cast<size_t>(hoehe), 0xFFFFFF) {}

  void SetzeSchrift(const std::string&, int32_t hoehe, bool) override { m_schrifthoehe = hoehe; }
  void Text(int32_t x, int32_t y, const std::string& text) override {
    Texte.push_back({x, y, text, m_schriftfarbe, m_schrifthoehe});
  }
  void FuelleRechteck(const TRechteck& r, TFarbe farbe) override {
    for (int32_t y = r.Top; y <= r.Bottom; ++y)
      for (int32_t x = r.Left; x <= r.Right; ++x) SetzePixel(x, y, farbe);
  }
  void SetzeSchriftfarbe(TFarbe farbe) override { m_schriftfarbe = farbe; }
  void SetzeStift(const TStift& stift) override { m_stift = stift; }
  TStift Stift() const override { return m_stift; }
  void SetzePinsel(const TPinsel& pinsel) override { m_pinsel = pinsel; }
  TPinsel Pinsel() const override { return m_pinsel; }
  void Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    Linien.push_back({x1, y1, x2, y2, m_stift.Farbe});
    // Far-away points are cut to the surface's neighbourhood first.
    const int32_t dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int32_t schritte = std::min(std::max(dx, dy), 20000);
    for (int32_t i = 0; i < schritte; ++i) {
      const double f = static_cast<double>(i) / std::max(std::max(dx, dy), 1);
      SetzePixel(x1 + static_cast<int32_t>((x2 - x1) * f), y1 + static_cast<int32_t>((y2 - y1) * f), m_stift.Farbe);
    }
  }
  void Rechteck(const TRechteck& r) override {
    Rechtecke.push_back({r, m_pinsel.Farbe});
    const TRechteck innen{std::max(r.Left, -1), std::max(r.Top, -1), std::min(r.Right - 1, Breite),
                          std::min(r.Bottom - 1, Hoehe)};
    if (!m_pinsel.Leer) FuelleRechteck(innen, m_pinsel.Farbe);
  }
  void Polygon(const std::vector<TPunkt>& punkte) override {
    if (punkte.empty()) return;
    TRechteck box{punkte[0].X, punkte[0].Y, punkte[0].X, punkte[0].Y};
    for (const TPunkt& p : punkte) {
      box.Left = std::min(box.Left, p.X), box.Right = std::max(box.Right, p.X);
      box.Top = std::min(box.Top, p.Y), box.Bottom = std::max(box.Bottom, p.Y);
    }
    FuelleRechteck(box, m_pinsel.Farbe);
  }
  void SetzePixel(int32_t x, int32_t y, TFarbe farbe) override {
    if (x >= 0 && y >= 0 && x < Breite && y < Hoehe) m_pixel[static_cast<size_t>(y * Breite + x)] = farbe;
  }
  TFarbe Pixel(int32_t x, int32_t y) const override {
    if (x < 0 || y < 0 || x >= Breite || y >= Hoehe) return 0;
    return m_pixel[static_cast<size_t>(y * Breite + x)];
  }
  int32_t TextBreite(const std::string& text) const override { return 6 * static_cast<int32_t>(text.size()); }
  int32_t TextHoehe(const std::string&) const override { return 10; }

  // The texts drawn, in order.
  std::vector<std::string> Textliste() const {
    std::vector<std::string> liste;
    for (const TText& t : Texte) liste.push_back(t.Text);
    return liste;
  }

  int32_t Breite, Hoehe;
  std::vector<TText> Texte;
  struct TLinie {
    int32_t X1, Y1, X2, Y2;
    TFarbe Farbe;
  };
  std::vector<TLinie> Linien;
  struct TGefuellt {
    TRechteck R;
    TFarbe Farbe;
  };
  std::vector<TGefuellt> Rechtecke;

 private:
  std::vector<TFarbe> m_pixel;
  TStift m_stift;
  TPinsel m_pinsel;
  TFarbe m_schriftfarbe = 0;
  int32_t m_schrifthoehe = 0;
};
