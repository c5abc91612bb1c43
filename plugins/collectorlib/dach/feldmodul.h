// feldmodul.h: one module placed in a field, and the search for a free
// place when it is dropped where it may not stand.
#pragma once

#include "plugins/collectorlib/dach/dachsaetze.h"
#include "plugins/collectorlib/dach/paintable.h"

class TSignalton;

class TFeldItemObj : public TPaintable {
public:
  explicit TFeldItemObj(TUrObj* owner);

  void InitDaten() override;
  // Corners 2 m x 1 m.
  void SetzeVorgaben() override;
  std::string GibName() const override;
  void SetzeName(const std::string& name) override;
  void Zeichne(TZeichenflaeche& flaeche) override;
  bool IstModul() const override { return true; }
  // Takes the pending position over when it is allowed or a free place is
  // found near it.
  void UebernimmPosition() override;

  // Our own helpers beyond the stored slots.

  const char* Klassenname() const override { return "TFeldItemObj"; }

  // The most columns or rows a module's drawing is divided into.
  static constexpr int32_t HoechsteTeilung = 1000;

  TFeldItemDaten Daten;

protected:
  // Columns and rows from 0 to HoechsteTeilung.
  void PruefeDaten() const override;
  void VorDemSchreiben() override;
  void NachDemLaden() override;
};

// Searches the allowed pending position nearest to the current one in 1 mm
// steps up to 1 m, the four axis directions before the diagonals at each
// distance. Without one it beeps, sets the pending position back and fails.
bool freienPlatzSuchen(TFeldItemObj& modul);

// The beep of a failed search (nullptr: none); the owner installs the UI
// kit's and keeps ownership.
void SetzeDachSignalton(TSignalton* ton);
