// dachflaeche.h: a roof area: its outline, side names and edge margins, and
// the placement fields and blocked areas on it.
//
// The margins frame the usable area, the rectangle inside which fields must
// lie. A roof area is never moved: its position stays (0, 0).
#pragma once

#include <functional>

#include "plugins/collectorlib/dach/dachsaetze.h"
#include "plugins/collectorlib/dach/paintable.h"

class TFeldObj;

class TAbstractDach : public TPaintable {
public:
  using TPaintable::TPaintable;

  void Zeichne(TZeichenflaeche& flaeche) override;

  const char* Klassenname() const override { return "TAbstractDach"; }
};

class TDachObj : public TAbstractDach {
public:
  explicit TDachObj(TUrObj* owner);

  void InitDaten() override;
  void SetzeVorgaben() override;
  std::string GibName() const override;
  void SetzeName(const std::string& name) override;
  void Zeichne(TZeichenflaeche& flaeche) override;
  // Forwards the move to each selected child; true when there was one.
  bool MausBewegt(TUmschaltZustand shift, int32_t x, int32_t y) override;
  void MausGedrueckt(TMausKnopf knopf, TUmschaltZustand shift, int32_t x, int32_t y) override;
  bool Treffer(TPunkt p) override;
  bool IstDach() const override { return true; }
  void UebernimmPosition() override {}
  bool BreiteReicht(double w) override;
  bool HoeheReicht(double h) override;

  // Our own helpers beyond the stored slots.

  const char* Klassenname() const override { return "TDachObj"; }
  // The usable area: the outline moved in by the margins (corners 0 and 2).
  TDPunkt NutzflaecheUntenLinks() const;
  TDPunkt NutzflaecheObenRechts() const;

  TDachDaten Daten;
  bool BeschriftungenZeigen = false;
  // Fills a placement field in place of the automatic row fill.
  std::function<void(TFeldObj* feld)> Belegen;

protected:
  void NachDemLaden() override;

private:
  // The rulers along the left and bottom edge.
  void ZeichneMassstab(TZeichenflaeche& flaeche);
  // The names of the four sides.
  void ZeichneBeschriftungen(TZeichenflaeche& flaeche);
};

// The step of the minor ticks on a roof area's rulers [m]; 0.2 from
// RichteDachlayoutEin.
void SetzeMassstabTeilung(double meter);
