// A layered tank for the tests put into a uniform state: one layer at `t`
// °C in place of the layers it holds, every sensor reading it.
#pragma once

template <class Speicher>
class TGleichmaessig : public Speicher {
 public:
  void Gleichmaessig(double t) {
    this->Fuehlertabelle.Temperatur.fill(t);
    this->Schichtliste.Leere();
    this->Schichtliste.Anhaengen({1.0L, -10000.0L});
    this->Schichtliste.Anhaengen({1.0L, t});
    this->Schichtliste.Anhaengen({1.0L, 10000.0L});
    this->ZeigerZuruecksetzen();
    this->Mitteltemperatur = t;
  }
};
