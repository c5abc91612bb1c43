// wirtschaftsbeispiel.h: the worked case of the economy calculation as a
// system block, for the tests of the calculation and of the economy dialog.
#pragma once

#include "foundation/anlagen/systemblock.h"

// 10 m² at 2000 per m², 20 years at 2.5 %, energy +3 %, operating costs
// +1.5 % with 100 a year fixed, one pump of 50 W for 1000 h at 0.3 per kWh,
// the given amount of fuel saved at 2 per kg, a yield of 4,000,000 Wh.
inline TSystemdaten Wirtschaftsbeispiel(double brennstoffeinsparung) {
  TSystemdaten block{};
  TWirtschaftlichkeitsdaten& w = block.Wirtschaftlichkeit;
  w.Bezugsflaeche = 10;
  w.InvestitionSpezifisch = 2000;
  w.Lebensdauer = 20;
  w.Kapitalzins = 2.5;
  w.PreissteigerungEnergie = 3;
  w.PreissteigerungBetrieb = 1.5;
  w.BetriebskostenFest = 100;
  for (THilfsenergie& h : w.Hilfsenergie) h.Art = -1;
  w.Hilfsenergie[0].Art = 0;
  w.Hilfsenergie[0].Stunden = 1000;
  w.Hilfsenergie[0].Leistung = 50;
  w.Strompreis = 0.3;
  block.Brennstoff2.Mengeneinheit = "kg";
  w.Brennstoffeinsparung = brennstoffeinsparung;
  w.Brennstoffpreis = 2;
  w.Solarertrag = 4'000'000;
  return block;
}
