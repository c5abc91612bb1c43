// textbild.h: picture backends for tests of saved charts, without any GUI
// toolkit: a picture draws on a surface in memory and saves the texts drawn,
// one a line, as its file, whether raster picture or vector drawing.
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "foundation/tests/pixelflaeche.h"
#include "foundation/komponenten/vektorzeichnung.h"

class TTextbild : public TBild {
 public:
  TTextbild(int32_t b, int32_t h) : m_flaeche(b, h) {}
  int32_t Breite() const override { return m_flaeche.Breite; }
  int32_t Hoehe() const override { return m_flaeche.Hoehe; }
  TZeichenflaeche& Zeichenflaeche() override { return m_flaeche; }
  bool Laden(const std::string&) override { return false; }
  bool Speichern(const std::string& datei) const override {
    std::ofstream aus(datei);
    for (const std::string& t : m_flaeche.Textliste()) aus << t << "\n";
    return static_cast<bool>(aus);
  }

 private:
  TPixelflaeche m_flaeche;
};

// Installed as both backends while it lives.
class TTextBackend : public TZeichenBackend, public TVektorBackend {
 public:
  TTextBackend() {
    SetzeZeichenBackend(this);
    SetzeVektorBackend(this);
  }
  ~TTextBackend() override {
    SetzeZeichenBackend(nullptr);
    SetzeVektorBackend(nullptr);
  }
  TTextBackend(const TTextBackend&) = delete;
  TTextBackend& operator=(const TTextBackend&) = delete;
  std::unique_ptr<TBild> NeuesBild(int32_t b, int32_t h) override { return std::make_unique<TTextbild>(b, h); }
  std::unique_ptr<TBild> NeueVektorzeichnung(int32_t b, int32_t h) override { return NeuesBild(b, h); }
};
