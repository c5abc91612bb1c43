// sperrflaeche.h: a blocked area on a roof area (a chimney, a window), where
// no field may lie. Margins do not apply to it.
#pragma once

#include "plugins/collectorlib/dach/dachsaetze.h"
#include "plugins/collectorlib/dach/paintable.h"

class TSperrFlaecheObj : public TPaintable {
public:
  explicit TSperrFlaecheObj(TUrObj* owner);

  // Binds the block and sets the defaults: name, a 1 m square at (1.0, 6.5).
  void InitDaten() override;
  std::string GibName() const override;
  void SetzeName(const std::string& name) override;
  std::vector<TDPunkt> StandardEcken() const override;
  bool PositionGueltig() override;
  void Zeichne(TZeichenflaeche& flaeche) override;
  bool IstSperrflaeche() const override { return true; }

  // Our own helpers beyond the stored slots.

  const char* Klassenname() const override { return "TSperrFlaecheObj"; }

  TSperrFlaecheDaten Daten;

protected:
  void VorDemSchreiben() override;
  void NachDemLaden() override;
};
