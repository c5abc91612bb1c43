// vergleichsfaelle.h: crafted annual summaries of the comparison tests: a
// hot-water system with one store, and the list of variants made of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/vergleich/vergleichstabelle.h"
#include "foundation/anlagen/maininfo.h"

inline TKollektorfeldInfo Kollektorfeld(double anzahl, const char* hersteller, const char* typ, double neigung,
                                        double azimut, double brutto) {
  TKollektorfeldInfo f{};
  f.Anzahl = anzahl;
  f.Hersteller = hersteller;
  f.Typ = typ;
  f.Aufstellwinkel = neigung;
  f.Azimut = azimut;
  f.Bruttoflaeche = brutto;
  return f;
}

// A hot-water system of type "A1.2" at "Wuerzburg": 200 l a day at 50 °C,
// no heating, no pool, one hot-water store of 300 l, 6 collectors of 12 m²,
// a boiler of 15 kW, 1 MWh delivered, 45 % of it solar.
inline std::unique_ptr<TMainInfo> Warmwasseranlage(const std::string& name) {
  auto i = std::make_unique<TMainInfo>();
  i->Variantenname = name;
  i->Anlagentyp = "A1.2";
  i->Standort = "Wuerzburg";
  i->WetterEnergie = 1'100'000;
  i->WWVerbraucher[0].Tagesvolumen = 0.2;
  i->WWVerbraucher[0].Solltemperatur = 50;
  i->WWVerbraucher[0].Betriebstage = 365;
  i->WWVerbraucher[0].Lastprofil = "Einfamilienhaus";
  i->Heizungohne = true;
  i->PufferSpohne = i->WWSp2ohne = true;
  i->WWSpbez = "Warmwasserspeicher";
  i->WWSpHersteller = "Standard";
  i->WWSpTyp = "Bivalent 300";
  i->WWSpVolumen = 0.3;
  i->Kollektorfelder[0] = Kollektorfeld(6, "Standard", "Flachkollektor", 0.7853981633974483, 0, 12);
  i->KesselLeistung = 15000;
  i->KesselHersteller = "Standard";
  i->KesselTyp = "Gaskessel";
  i->GKollektor = 6'000'000;
  i->GKollektorspez = 500'000;
  i->EKollektorkreis = 2'500'000;
  i->EKollektorkreisspez = 208'333;
  i->ELieferWW = 1'000'000;
  i->ESolarWW = 450'000;
  i->EKessel = 550'000;
  i->DeckungWW = 0.45;
  i->DeckungGes = 0.45;
  i->Nutzungsgrad = 0.41666;
  i->CO2Einsparung = 120;
  return i;
}

// The list of the summaries, in order, each with its picture "Bild<n>.bmp".
inline TVergleichsliste Vergleichsliste(const std::vector<const TMainInfo*>& infos) {
  TVergleichsliste liste;
  for (size_t i = 0; i < infos.size(); ++i) liste.push_back({"Bild" + std::to_string(i + 1) + ".bmp", infos[i]});
  return liste;
}
