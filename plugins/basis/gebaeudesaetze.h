// gebaeudesaetze.h: the records by which an air system starts and steps its
// dynamic building. Both sides address them by byte position, across two
// plug-ins, so every offset is pinned.
#pragma once

#include <cstdint>

#include "foundation/kern/gepackt.h"

#pragma pack(push, 1)
// Handed to the building's initrechne.
struct Gebaeudestart {
  uint8_t HeizungMoeglich;         // in: 0 also switches the building's heating off
  uint8_t HeizungAn;               // out
  uint8_t Frei2[6];
  double Besitzerwert1;            // in: the air systems pass the boiler's nominal power
  uint8_t KuehlungMoeglich;        // in: 0 also switches the building's cooling off
  uint8_t KuehlungAn;              // out
  uint8_t Frei18[6];
  double Besitzerwert2;            // in
  double Besitzerwert2Gehalten;    // out: as kept
  double TKaltwasserBedarf;        // out: cold water temperature the building needs, 1e6 without cooling [°C]
  uint8_t BesitzerKaltwasser;      // in: the owner supplies cold water at a given flow (no owner sets it)
  uint8_t Luftkollektoren;         // in: air collectors present
  uint8_t Frei50[6];
  double LukoVolumenstrom;         // in: the collectors' flow, for the flow check [m³/s]
  double LukoVolumenstromMax;      // out: 4 air changes per hour of the supplied volume [m³/s]
  double Gebaeudevolumen;          // out [m³]
  uint8_t MechanischeLueftung;     // out
  uint8_t Umluft;                  // in: the collectors run in recirculation
  uint8_t Zuluftvorwaermung;       // out
  uint8_t Frei83;
  int32_t Bildhoehe;               // out: the two picture heights summed [px]
};

// Handed to the building's rechne in every step.
struct Gebaeudeschritt {
  double TAussen;                  // in [°C]
  uint8_t KuehlenErlaubt;          // in: the owner permits cooling
  uint8_t HeizungGesperrt;         // out: outside the heating period or above 10 °C outside
  uint8_t Frei10[6];
  double TKaltwasserVorlauf;       // in [°C]
  double TKaltwasserRuecklauf;     // out [°C]
  double Kaltwasserstrom;          // out [l/s]
  uint8_t Heizperiode;             // out: the building calls for heat
  uint8_t Frei41[7];
  double TSoll;                    // out: the set temperature of the step [°C]
  double THeizkurve;               // out: flow temperature asked of the heat source [°C]
  double THeizwasser;              // in: what the source offers [°C]
  double THeizwasserRuecklauf;     // out [°C]
  double Heizwasserstrom;          // out: drawn from the source [l/s]
  double TLuko;                    // in: the collectors' outlet temperature [°C]
  double TAbluft;                  // in: the collectors' intake in recirculation; out: mean extract air [°C]
  double LukoVolumenstrom;         // in: collector air to the building [m³/s]
  double Umluftvolumenstrom;       // in: not read by the building [m³/s]
  double TZwangsbelueftet;         // out: mean air of the rooms with forced air change, 0 without collectors [°C]
  double LukoKapazitaetsstrom;     // in: the collector air's heat-capacity flow as its circuit counts the moist
                                   // air; 0: the building counts the volume flow as dry air [W/K]
};
#pragma pack(pop)

QUEL_GROESSE(Gebaeudestart, 88);
QUEL_OFFSET(Gebaeudestart, HeizungAn, 1);
QUEL_OFFSET(Gebaeudestart, Besitzerwert1, 8);
QUEL_OFFSET(Gebaeudestart, KuehlungMoeglich, 16);
QUEL_OFFSET(Gebaeudestart, KuehlungAn, 17);
QUEL_OFFSET(Gebaeudestart, Besitzerwert2, 24);
QUEL_OFFSET(Gebaeudestart, Besitzerwert2Gehalten, 32);
QUEL_OFFSET(Gebaeudestart, TKaltwasserBedarf, 40);
QUEL_OFFSET(Gebaeudestart, BesitzerKaltwasser, 48);
QUEL_OFFSET(Gebaeudestart, Luftkollektoren, 49);
QUEL_OFFSET(Gebaeudestart, LukoVolumenstrom, 56);
QUEL_OFFSET(Gebaeudestart, LukoVolumenstromMax, 64);
QUEL_OFFSET(Gebaeudestart, Gebaeudevolumen, 72);
QUEL_OFFSET(Gebaeudestart, MechanischeLueftung, 80);
QUEL_OFFSET(Gebaeudestart, Umluft, 81);
QUEL_OFFSET(Gebaeudestart, Zuluftvorwaermung, 82);
QUEL_OFFSET(Gebaeudestart, Bildhoehe, 84);

QUEL_GROESSE(Gebaeudeschritt, 136);
QUEL_OFFSET(Gebaeudeschritt, KuehlenErlaubt, 8);
QUEL_OFFSET(Gebaeudeschritt, HeizungGesperrt, 9);
QUEL_OFFSET(Gebaeudeschritt, TKaltwasserVorlauf, 16);
QUEL_OFFSET(Gebaeudeschritt, TKaltwasserRuecklauf, 24);
QUEL_OFFSET(Gebaeudeschritt, Kaltwasserstrom, 32);
QUEL_OFFSET(Gebaeudeschritt, Heizperiode, 40);
QUEL_OFFSET(Gebaeudeschritt, TSoll, 48);
QUEL_OFFSET(Gebaeudeschritt, THeizkurve, 56);
QUEL_OFFSET(Gebaeudeschritt, THeizwasser, 64);
QUEL_OFFSET(Gebaeudeschritt, THeizwasserRuecklauf, 72);
QUEL_OFFSET(Gebaeudeschritt, Heizwasserstrom, 80);
QUEL_OFFSET(Gebaeudeschritt, TLuko, 88);
QUEL_OFFSET(Gebaeudeschritt, TAbluft, 96);
QUEL_OFFSET(Gebaeudeschritt, LukoVolumenstrom, 104);
QUEL_OFFSET(Gebaeudeschritt, Umluftvolumenstrom, 112);
QUEL_OFFSET(Gebaeudeschritt, TZwangsbelueftet, 120);
QUEL_OFFSET(Gebaeudeschritt, LukoKapazitaetsstrom, 128);
