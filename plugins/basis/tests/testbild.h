// A drawing backend for tests: pictures remember the file they were loaded
// from (a file loads when it exists; it is never read, a fixed size stands
// in for its contents), and their surfaces record what was drawn.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/komponenten/zeichnen.h"

class TTestFlaeche : public TZeichenflaeche {
public:
  void SetzeSchrift(const std::string& name, int32_t hoehe, bool) override {
    Schrift = name;
    Schrifthoehe = hoehe;
  }
  void Text(int32_t x, int32_t y, const std::string& text) override { Texte.push_back({x, y, text}); }
  void FuelleRechteck(const TRechteck& r, TFarbe farbe) override { Fuellungen.push_back({r, farbe}); }
  void Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override { Linien.push_back({{x1, y1}, {x2, y2}}); }
  void KopiereBild(const TRechteck& r, TBild&, std::optional<TFarbe>) override { Kopien.push_back(r); }

  struct TText {
    int32_t X, Y;
    std::string Text;
  };
  struct TFuellung {
    TRechteck Rechteck;
    TFarbe Farbe;
  };
  std::string Schrift;
  int32_t Schrifthoehe = 0;
  std::vector<TText> Texte;
  std::vector<TFuellung> Fuellungen;
  struct TLinie {
    TPunkt Von, Bis;
  };
  std::vector<TLinie> Linien;
  std::vector<TRechteck> Kopien;  // where pictures were copied

  // Whether a line recorded starts or ends at p.
  bool EndetBei(TPunkt p) const {
    return std::any_of(Linien.begin(), Linien.end(), [&](const TLinie& l) {
      return (l.Von.X == p.X && l.Von.Y == p.Y) || (l.Bis.X == p.X && l.Bis.Y == p.Y);
    });
  }
  // Whether every line recorded lies within 0..breite x 0..hoehe.
  bool AlleLinienIn(int32_t breite, int32_t hoehe) const {
    return std::all_of(Linien.begin(), Linien.end(), [&](const TLinie& l) {
      return std::min(l.Von.X, l.Bis.X) >= 0 && std::max(l.Von.X, l.Bis.X) <= breite &&
             std::min(l.Von.Y, l.Bis.Y) >= 0 && std::max(l.Von.Y, l.Bis.Y) <= hoehe;
    });
  }
};

class TTestBild : public TBild {
public:
  TTestBild(int32_t breite, int32_t hoehe, std::pair<int32_t, int32_t> dateigroesse)
      : m_breite(breite), m_hoehe(hoehe), m_dateigroesse(dateigroesse) {}
  int32_t Breite() const override { return m_breite; }
  int32_t Hoehe() const override { return m_hoehe; }
  TZeichenflaeche& Zeichenflaeche() override { return Flaeche; }
  bool Laden(const std::string& datei) override {
    std::error_code fehler;
    if (!std::filesystem::exists(datei, fehler)) return false;
    Datei = datei;
    m_breite = m_dateigroesse.first;
    m_hoehe = m_dateigroesse.second;
    return true;
  }
  bool Speichern(const std::string&) const override { return false; }

  std::string Datei;  // the file loaded, empty for a new picture
  TTestFlaeche Flaeche;

private:
  int32_t m_breite, m_hoehe;
  std::pair<int32_t, int32_t> m_dateigroesse;
};

// Installed for its lifetime; loaded pictures get the size `Dateigroesse`.
class TTestBackend : public TZeichenBackend {
public:
  TTestBackend() { SetzeZeichenBackend(this); }
  ~TTestBackend() override { SetzeZeichenBackend(nullptr); }
  std::unique_ptr<TBild> NeuesBild(int32_t breite, int32_t hoehe) override {
    return std::make_unique<TTestBild>(breite, hoehe, Dateigroesse);
  }
  std::pair<int32_t, int32_t> Dateigroesse{100, 250};
};

// A picture that can be saved: the file holds "BM" in place of the picture.
class TSpeicherbaresTestBild : public TTestBild {
public:
  using TTestBild::TTestBild;
  bool Speichern(const std::string& datei) const override {
    std::ofstream(datei, std::ios::binary) << "BM";
    return true;
  }
};

// Installed for its lifetime; its pictures can be saved, loaded ones get
// the size `Dateigroesse`.
class TSpeicherTestBackend : public TZeichenBackend {
public:
  explicit TSpeicherTestBackend(std::pair<int32_t, int32_t> dateigroesse) : Dateigroesse(dateigroesse) {
    SetzeZeichenBackend(this);
  }
  ~TSpeicherTestBackend() override { SetzeZeichenBackend(nullptr); }
  std::unique_ptr<TBild> NeuesBild(int32_t breite, int32_t hoehe) override {
    return std::make_unique<TSpeicherbaresTestBild>(breite, hoehe, Dateigroesse);
  }
  std::pair<int32_t, int32_t> Dateigroesse;
};
