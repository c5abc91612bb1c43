// belegungsfeld.h: a placement field on a roof area and the modules placed
// in it, and the filling of fields with rows of modules.
#pragma once

#include "plugins/collectorlib/dach/dachsaetze.h"
#include "plugins/collectorlib/dach/paintable.h"

class TDachObj;

class TFeldObj : public TPaintable {
public:
  explicit TFeldObj(TUrObj* owner);

  void InitDaten() override;
  void SetzeVorgaben() override;
  std::string GibName() const override;
  void SetzeName(const std::string& name) override;
  std::vector<TDPunkt> StandardEcken() const override;
  void Zeichne(TZeichenflaeche& flaeche) override;
  bool MausBewegt(TUmschaltZustand shift, int32_t x, int32_t y) override;
  bool Treffer(TPunkt p) override;
  bool IstFeld() const override { return true; }
  void SetzeKinderPosition() override;
  void UebernimmPosition() override;
  void SetzeElternPosition(double x, double y) override;
  bool BreiteReicht(double w) override;
  bool HoeheReicht(double h) override;

  // Our own helpers beyond the stored slots.

  const char* Klassenname() const override { return "TFeldObj"; }

  TFeldDaten Daten;

protected:
  void VorDemSchreiben() override;
  void NachDemLaden() override;
};

// Empties the field; then the roof area's fill handler fills it or, without
// one and when `automatisch`, the row fill; otherwise "Fehler: feldBelegen"
// is shown.
void feldBelegen(TFeldObj& feld, bool automatisch);
// feldBelegen(field, true) for each field of the roof area, in list order.
void alleFelderBelegen(TDachObj& dach);
// The most modules, and the most rows, one row fill places: a huge field or
// a tiny module type ends the fill there instead of allocating without bound.
constexpr int HoechsteModulzahl = 10000;
// Fills the field with rows of modules of the whole roof's module types.
void Reihenbelegung(TFeldObj& feld);
