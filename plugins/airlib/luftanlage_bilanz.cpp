// The evaluation both air systems share after a run: the collector side of
// the energy balance, its schema, the balance check and the report.
#include "plugins/airlib/luftanlage.h"
#include "plugins/basis/anlagenteile.h"

void TLuftanlage::fuelleLuftbilanz(TEnergiebilanz& w) {
  // The collector's values are in the circuit's first place.
  TAbstractKomp* kollektor = nullptr;
  if (SolarAirCircuit != nullptr && !SolarAirCircuit->getUnterkomponenten().empty())
    kollektor = SolarAirCircuit->getUnterkomponenten().front().get();
  const auto vomKollektor = [&](size_t i, const char* kurzname) {
    w[i] = JahreswertVon(kollektor, "solarair", kurzname);
  };
  vomKollektor(0, "G Bezug, Versch.");
  vomKollektor(1, "WV-Koll opt");
  vomKollektor(2, "WV-Koll therm");
  vomKollektor(3, "dH_luft");
  vomKollektor(68, "G Brutto, Versch.");
  const auto vomKreis = [this](const char* kurzname) { return JahreswertVon(SolarAirCircuit, "solarair", kurzname); };
  w[4] = vomKreis("Elk_G-K") + vomKreis("Elk_vonWT");
  w[5] = vomKreis("Elk_K-G") + vomKreis("Elk_zuWT");
  w[65] = Jahreswert(*this, "E Solar Hzg");
  w[67] = JahreswertVon(Building, "BuildingModels", "E-Luko Bypass");
}

void TLuftanlage::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  FuelleEnergieSchema(schema, werte, [](pugi::xml_node pfeil, int id, const TEnergiebilanz& w) {
    if (id != 9) return;
    pugi::xml_attribute sichtbar = pfeil.attribute("visible");
    if (!sichtbar) sichtbar = pfeil.append_attribute("visible");
    sichtbar = w[8] != 0.0 ? "1" : "0";
  });
}

// The air's enthalpy gain in the circuit is the solar heat; it leaves into
// the building (or past it) and, with hot water, through the store. The
// boiler's heat comes in and leaves to the heating and the store.
void TLuftanlage::bilanzpruefen(void* daten) {
  const TBrennstoffRecord& brennstoff = m_brennstoff;
  PruefeAnlagenbilanz(*this, daten, [this, &brennstoff](Bilanzpruefsatz& satz, const TBilanzwert& wert) {
    satz.Einstrahlung = wert("G Bezug, Versch.");
    satz.Kollektorkreiswaerme = satz.Solarwaerme = wert("LKK DHluft");
    satz.Kesselwaerme = wert("E-ZusatzHzg");
    satz.Heizstabenergie = wert("E-el HS");
    satz.PrimaerenergieErzeuger = wert("PE-WaErmeerzeuger");
    satz.Brennstoffverbrauch = wert(brennstoff.VerbrauchKurz.str());
    satz.Brennstoffeinsparung = wert(brennstoff.EinsparungKurz.str());
    satz.Heizkreisenergie = wert("E-Luko") + wert("E-Luko Bypass") + wert(m_kesselHeizung);
    pruefeWarmwasser(satz, wert);
    satz.Gesamtverluste = satz.Speicherverluste[0];
    satz.EnergieEin = satz.Solarwaerme + satz.Kesselwaerme + satz.Heizstabenergie - satz.Inhaltsaenderung[0];
    satz.EnergieAus = satz.Heizkreisenergie + satz.WWEnergie + satz.Zirkulation + satz.Gesamtverluste;
    satz.Differenz = satz.EnergieEin - satz.EnergieAus;
    satz.RelativeDifferenz = satz.EnergieEin != 0.0 ? satz.Differenz / satz.EnergieEin : 0.0;
    satz.Kollektornutzungsgrad = wert("Nutz Koll");
    satz.Systemnutzungsgrad = wert("Nutzungsgrad");
    satz.Deckungsanteil = wert("Deckung Ges.");
  });
}

void TLuftanlage::SchreibeBericht(pugi::xml_node& bericht) { SchreibeTypABericht(Kennung, "", bericht); }
