// enevfaelle.h: the systems and buildings the tests of the energy-saving
// regulation check compute: the default building with a hot-water system or
// a system with heating support, each with a flat-plate collector.
#pragma once

#include <cmath>

#include "plugins/plantlib/enev/enevparameterblock.h"
#include "plugins/plantlib/enev/enevsolaranlage.h"

namespace enevfaelle {

// A hot-water system: one store, no buffer, a flat-plate collector of 6 m²
// at 45° facing south-west.
inline EnEVAnlagenwerte Warmwasseranlage(bool zirkulation = true) {
  EnEVAnlagenwerte werte;
  werte.Kollektor = {1, 0.8, 3.6, 0.015, 0.92, 7000.0};
  werte.Zirkulation = zirkulation;
  werte.PufferSpohne = true;
  werte.Heizungohne = true;
  werte.WWSpVolumen = 0.3;
  werte.WWSpAnzahl = 1;
  werte.WWSpWaermeverlustrate = 1.6;
  werte.Neigung = 45.0 * M_PI / 180.0;
  werte.Azimut = 45.0 * M_PI / 180.0;
  werte.Kollektorflaeche = 6.0;
  return werte;
}

// The same with heating support, its store holding a buffer store.
inline EnEVAnlagenwerte Kombianlage() {
  EnEVAnlagenwerte werte = Warmwasseranlage();
  werte.Heizung = true;
  werte.Heizungohne = false;
  werte.PufferSpohne = false;
  werte.PufferSpVolumen = 0.8;
  werte.PufferSpAnzahl = 1;
  werte.HzgBedarfHT = 1.0;
  werte.HzgVLHT = 60.0;
  werte.HzgRLHT = 40.0;
  return werte;
}

// A heating generator output of 10,200 kWh a year [kWh per month].
inline constexpr double Heizwaerme[12] = {2000, 1700, 1400, 800, 300, 0, 0, 0, 200, 700, 1300, 1800};

// The default building with the heating output given month by month.
inline EnEVParameterblock MitErzeugerwaerme(const double (&monate)[12]) {
  EnEVParameterblock block = EnEVStandardparameter();
  for (int monat = 0; monat < 12; ++monat) block.Heizwaerme_Erzeuger[monat] = monate[monat];
  return block;
}

}  // namespace enevfaelle
