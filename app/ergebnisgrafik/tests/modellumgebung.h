// modellumgebung.h: graph models for the tests: a fake window that records
// what the model asks of it, and models built from hourly samples.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ergebnisgrafik/grafikmodell.h"
#include "foundation/tests/pixelflaeche.h"

struct TFalschesFenster : TGrafikFenster {
  void Neuzeichnen() override { ++neuzeichnen; }
  void SetzeStilknoepfe(bool groesse, bool fett, bool linie, bool raster) override {
    knoepfe = {groesse, fett, linie, raster};
  }
  void ZeigePopup(TPopup art, TPunkt p) override { popups.emplace_back(art, p); }
  bool ZeigeYAchsenDialog(TEinheitensatz& e, TAchsensatz& b) override { return dialog ? dialog(e, b) : false; }
  const TZeichenflaeche* Bildflaeche() const override { return bild; }
  void Rahmen(const TRechteck&, const TRechteck& neu) override { rahmen.push_back(neu); }
  bool ZeigeTitelDialog(std::string& text) override {
    if (!titel) return false;
    text = *titel;
    return true;
  }

  int neuzeichnen = 0;
  std::array<bool, 4> knoepfe{true, true, true, true};
  std::vector<std::pair<TPopup, TPunkt>> popups;
  std::function<bool(TEinheitensatz&, TAchsensatz&)> dialog;
  const TZeichenflaeche* bild = nullptr;
  std::vector<TRechteck> rahmen;
  std::optional<std::string> titel;  // what the title dialog returns on OK; none: cancelled
};

// One curve of a test graph: its samples, display kind, unit index in the
// energy and power list of graph kind 0 (1 kWh, 4 kW), and whether hidden.
struct TTestkurve {
  std::vector<float> Werte;
  uint8_t Darstellung = 0;
  int32_t Einheit = 1;
  uint8_t Unsichtbar = 0;
};

// A calendar graph of hourly samples from minute `erstzeit`, shown in view
// `art` (1 day .. 4 year) from the first sample on, without legend (the
// legend's tests show it through `anpassen`).
inline std::unique_ptr<TGrafikModell> BaueModell(TGrafikFenster* fenster, const std::vector<TTestkurve>& kurven,
                                                 uint8_t art = 4, double erstzeit = 0,
                                                 const std::function<void(Tgr_Grafikrecord&)>& anpassen = {}) {
  auto record = NeuerGrafikrecord(0);
  record->AnzahlKurven = static_cast<int32_t>(kurven.size());
  Kurvenwerte werte;
  size_t anzahl = 0;
  for (size_t k = 0; k < kurven.size(); ++k) {
    record->Kurven[k].Darstellung = kurven[k].Darstellung;
    record->Kurven[k].Unsichtbar = kurven[k].Unsichtbar;
    record->Kurven[k].Bezeichnung = "K" + std::to_string(k);
    record->Einheiten[k].Einheitenindex = kurven[k].Einheit;
    werte[k].Reihe1 = kurven[k].Werte;
    werte[k].Reihe1.push_back(0);
    anzahl = std::max(anzahl, kurven[k].Werte.size());
  }
  TGr_Zeitachse& z = record->Zeitachse;
  z.Erstzeit = z.Fensteranfang = erstzeit;
  z.Anzahl = static_cast<int32_t>(anzahl);
  z.Art = art;
  record->LegendeSichtbar = 0;  // the legend's tests show it
  if (anpassen) anpassen(*record);
  auto modell = std::make_unique<TGrafikModell>(fenster);
  modell->Baue(std::move(record), std::move(werte));
  return modell;
}

inline std::vector<float> Konstant(size_t anzahl, float wert) { return std::vector<float>(anzahl, wert); }
