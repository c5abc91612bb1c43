// pufferanlage.h: what the storage-centred systems share: their six
// results (fuel saved, CO2 avoided, system efficiency, overall solar
// fraction, solar heat, auxiliary heat), the fuel their savings count in,
// the feature string's heating mark, the balance check at the border of a
// buffer store, and the arrow rules of their energy-flow schema.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/ergrec.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/satypa.h"

// The six results by place in the list.
enum TPufferergebnis : size_t {
  PufferErgEinsparung,
  PufferErgCO2,
  PufferErgNutzungsgrad,
  PufferErgDeckung,
  PufferErgSolar,
  PufferErgZusatz,
};
// The six results in their order. The solar heat the system handed its
// store repeats what the collector loops supply to the balance, so it is a
// result only (balance kind 0).
void FuegePufferergebnisseHinzu(TErgrecListe& ergebnisse);

// The fuel the savings count in: the system's reference fuel when the
// system data block compares with a reference, else the boiler's. It names
// the savings result (name, unit and kind).
TBrennstoffRecord WaehlePufferbrennstoff(TStdSA& anlage, const TBrennstoffRecord& kessel);

// A step's results from the solar heat handed to the store, the
// irradiation on the collectors and the boiler's heat [W]; the saved fuel
// over the reference efficiency or the boiler's of the step.
struct TPufferschritt {
  double Solar, Einstrahlung, Zusatz, Kesselnutzungsgrad;
};
void SetzePufferergebnisse(TErgrecListe& ergebnisse, const TSystemdaten& block, const TBrennstoffRecord& brennstoff,
                           const TPufferschritt& s);

// The annual summary's part of the six results: solar heat, savings, CO2,
// the overall solar fraction and the system efficiency (each only when its
// reference is above 0).
void PufferergebnisseInMainInfo(const TErgrecListe& ergebnisse, TMainInfo& info, const TBrennstoffRecord& brennstoff,
                                const TSystemdaten& block);

// The heating circuit's step on the store's heating supply [°C] with the
// step's heat demand. While `gesperrt` (hot water has priority) both
// branches are offered 0 °C and their flows are cleared afterwards, so the
// store takes no heating return. Answers the branches' mixed return [°C],
// 0 without flow.
double RechnePufferheizkreis(TAbstractKomp& heizkreis, Heizkreisschnittstelle& h, const Heizbedarfsschritt& bedarf,
                             double vorlauf, bool gesperrt, const TSimZeit& zeit);

// The heating mark of a feature string: the digit behind the first "Hzg="
// becomes 1 with a heating load, else 0; a string without the mark stays.
void SetzeHeizungsmerkmal(std::string& merkmale, bool heizung);

// The 728-byte balance check of a buffer-store system (nothing without a
// record): in came the solar heat the system handed its stores ("E-Solar")
// and the boiler's, less what the stores kept (the plain one, "S" and "P");
// out went the hot water, the circulation, the heating circuits' heat and
// the stores' losses. The irradiation is the loops' of `solarkreis`.
void PruefePufferbilanz(TAbstractKomp& anlage, TAbstractKomp* solarkreis, const TBrennstoffRecord& brennstoff,
                        void* daten);
// The irradiation on the loops of a solar circuit, each record named with
// its loop's detail.
double Kreiseinstrahlung(TAbstractKomp* solarkreis, const TBilanzwert& wert);
// The same with the irradiation read by `einstrahlung` (a collector field's
// plain record, say).
void PruefePufferbilanz(TAbstractKomp& anlage, const std::function<double(const TBilanzwert&)>& einstrahlung,
                        const TBrennstoffRecord& brennstoff, void* daten);

// The arrow rules of the buffer-store systems' schema: the circulation's
// arrow shows only when it lost heat, and without it the hot water's is
// centred; arrows hidden always and pictures and arrows hidden for a
// system-type number; then the two heating circuits' rule (22, 23).
struct TPufferschemaregel {
  int Zirkulation = 9;  // arrow of the circulation losses
  int Warmwasser = 12;  // arrow of the hot water drawn
  std::vector<int> Verborgen;  // arrows hidden whatever they carry
  struct TNachTyp {
    uint8_t Typnummer;
    std::vector<int> Grafiken, Pfeile;
  };
  std::vector<TNachTyp> NachTyp;
};
// The rule of the buffer systems with a fresh-water station: type 21
// ("A6.1") has no heating: pictures 6 and 8, arrows 22 to 24 hidden.
TPufferschemaregel StandardPufferschemaregel();
// Sizes the arrows (FuelleEnergieSchema) and applies the rule for the
// system-type number `typnummer`.
void PfeilregelPufferanlage(pugi::xml_node schema, const TEnergiebilanz& werte, uint8_t typnummer,
                            const TPufferschemaregel& regel);
