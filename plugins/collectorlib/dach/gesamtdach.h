// gesamtdach.h: a whole roof, the root of a roof layout: one roof area, one
// minimum-distance object and the module types offered for filling fields.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/collectorlib/dach/dachsaetze.h"
#include "plugins/collectorlib/dach/paintable.h"

class TDachObj;
class TMindestabstandObj;

// One collector or module type offered for automatic filling; never stored.
struct Modultyp {
  int32_t Reihen = 1;   // subdivision the module's drawing shows
  int32_t Spalten = 1;
  std::string Name;
  double Breite = 0;    // [m]
  double Hoehe = 0;     // [m]
};

class TGesamtDachObj : public TUrObj {
public:
  explicit TGesamtDachObj(TUrObj* owner);

  void InitDaten() override;
  // Name "Neues Dach"; a roof area and a minimum-distance object.
  void SetzeVorgaben() override;
  void Leeren() override;

  // Our own helpers beyond the stored slots.

  const char* Klassenname() const override { return "TGesamtDachObj"; }

  // The first child of the class, or nullptr.
  TDachObj* DachObj() const;
  TMindestabstandObj* MindestabstandObj() const;
  // Replace the last child of the class (the old one is released and
  // freed); nothing happens when there is none.
  void SetzeDachObj(std::unique_ptr<TDachObj> dach);
  void SetzeMindestabstandObj(std::unique_ptr<TMindestabstandObj> abstand);

  TGesamtDachDaten Daten;
  std::vector<Modultyp> Modultypen;  // filled by the owner
  TVorgabenHandler VorgabenHandler;
};
