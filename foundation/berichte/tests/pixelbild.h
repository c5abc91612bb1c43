// A drawing backend for tests without a display: pictures of real pixels
// (white when new) whose surface also records the shapes, texts and pictures
// drawn on it (lines only when horizontal or vertical). Texts measure 8 pixels per character and 14 high; a picture
// loads when its file exists.
#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/komponenten/zeichnen.h"

class TPixelBild : public TBild, public TZeichenflaeche {
 public:
  struct TPolygon {
    std::vector<TPunkt> Punkte;
    TFarbe Farbe;
  };
  struct TText {
    int32_t X, Y;
    std::string Text;
    int32_t Schrifthoehe;
  };

  TPixelBild(int32_t breite, int32_t hoehe)
      : m_breite(breite), m_hoehe(hoehe), m_pixel(static_cast<size_t>(breite) * hoehe, 0xFFFFFF) {}

  int32_t Breite() const override { return m_breite; }
  int32_t Hoehe() const override { return m_hoehe; }
  TZeichenflaeche& Zeichenflaeche() override { return *this; }
  bool Laden(const std::string& datei) override { return std::filesystem::is_regular_file(datei); }
  bool Speichern(const std::string&) const override { return false; }

  void SetzeSchrift(const std::string& name, int32_t hoehe, bool fett) override {
    Schrift = name;
    m_schrifthoehe = hoehe;
    Fett = fett;
  }
  void Text(int32_t x, int32_t y, const std::string& text) override { Texte.push_back({x, y, text, m_schrifthoehe}); }
  void FuelleRechteck(const TRechteck&, TFarbe) override {}
  void SetzeStift(const TStift& stift) override { m_stift = stift; }
  TStift Stift() const override { return m_stift; }
  // Horizontal and vertical lines only, their end point left out; only
  // their part inside the picture is walked, so that a line far outside
  // costs nothing.
  void Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    if (x1 != x2 && y1 != y2) return;
    if (y1 == y2) {
      x1 = std::clamp(x1, -1, m_breite);
      x2 = std::clamp(x2, -1, m_breite);
    } else {
      y1 = std::clamp(y1, -1, m_hoehe);
      y2 = std::clamp(y2, -1, m_hoehe);
    }
    const int32_t sx = (x2 > x1) - (x2 < x1), sy = (y2 > y1) - (y2 < y1);
    for (int32_t x = x1, y = y1; x != x2 || y != y2; x += sx, y += sy) SetzePixel(x, y, m_stift.Farbe);
  }
  void Polygon(const std::vector<TPunkt>& punkte) override { Polygone.push_back({punkte, m_stift.Farbe}); }
  void Rechteck(const TRechteck& r) override { Rahmen.push_back(r); }
  void KopiereBild(const TRechteck& r, TBild&, std::optional<TFarbe>) override { Bilder.push_back(r); }
  void SetzePixel(int32_t x, int32_t y, TFarbe farbe) override {
    if (innen(x, y)) m_pixel[index(x, y)] = farbe;
  }
  TFarbe Pixel(int32_t x, int32_t y) const override { return innen(x, y) ? m_pixel[index(x, y)] : 0; }
  int32_t TextBreite(const std::string& text) const override { return 8 * static_cast<int32_t>(text.size()); }
  int32_t TextHoehe(const std::string&) const override { return 14; }

  std::string Schrift;
  bool Fett = false;
  std::vector<TPolygon> Polygone;
  std::vector<TText> Texte;
  std::vector<TRechteck> Rahmen, Bilder;

 private:
  bool innen(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < m_breite && y < m_hoehe; }
  size_t index(int32_t x, int32_t y) const { return static_cast<size_t>(y) * m_breite + x; }

  int32_t m_breite, m_hoehe;
  std::vector<TFarbe> m_pixel;
  TStift m_stift;
  int32_t m_schrifthoehe = 0;
};

class TPixelBackend : public TZeichenBackend {
 public:
  TPixelBackend() { SetzeZeichenBackend(this); }
  ~TPixelBackend() override { SetzeZeichenBackend(nullptr); }
  std::unique_ptr<TBild> NeuesBild(int32_t breite, int32_t hoehe) override {
    return std::make_unique<TPixelBild>(breite, hoehe);
  }
};
