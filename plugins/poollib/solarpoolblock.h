// solarpoolblock.h: the 64-byte parameter block of the pool systems on a
// solar circuit, its defaults and the secondary flow of the pool's solar
// exchanger that it names.
#pragma once

#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "plugins/plantlib/pufferblock.h"

#pragma pack(push, 1)
// The saved parameters; bytes 0 to 40 as the buffer systems' blocks.
struct TSASBKombiPufferdata {
  double Umgebungstemperatur;  // room holding store and consumer pipes [°C]
  // Store connections of the high- and low-temperature heating return and
  // of the hot water, edited by the dialog; the calculation does not read them.
  int16_t HTAnbindung;
  int16_t NTAnbindung;
  int16_t WWAnbindung;
  uint8_t Heizzweig1;  // the high-temperature branch takes part; rewritten at every initrechne
  uint8_t Heizzweig2;  // the low-temperature one
  uint8_t Merker16;    // kept with the block
  uint8_t Reserve17[19];
  uint8_t WWVorrang;         // hot-water priority, handed to the boiler and reported
  uint8_t Basisoptionen[4];  // kept for the buffer systems' files
  uint8_t Speichervorrang;   // the solar circuit charges the store first
  uint8_t Reserve42[6];
  double SBVolumenstrom;     // secondary flow of the pool's solar exchanger [l/h, or l/(h m²)]
  uint8_t SBProFlaeche;      // that flow is per m² of collector area
  uint8_t Reserve57[7];
};
#pragma pack(pop)

QUEL_GROESSE(TSASBKombiPufferdata, 64);
QUEL_OFFSET(TSASBKombiPufferdata, HTAnbindung, 8);
QUEL_OFFSET(TSASBKombiPufferdata, NTAnbindung, 10);
QUEL_OFFSET(TSASBKombiPufferdata, WWAnbindung, 12);
QUEL_OFFSET(TSASBKombiPufferdata, Heizzweig1, 14);
QUEL_OFFSET(TSASBKombiPufferdata, Heizzweig2, 15);
QUEL_OFFSET(TSASBKombiPufferdata, Merker16, 16);
QUEL_OFFSET(TSASBKombiPufferdata, WWVorrang, 36);
QUEL_OFFSET(TSASBKombiPufferdata, Basisoptionen, 37);
QUEL_OFFSET(TSASBKombiPufferdata, Speichervorrang, 41);
QUEL_OFFSET(TSASBKombiPufferdata, SBVolumenstrom, 48);
QUEL_OFFSET(TSASBKombiPufferdata, SBProFlaeche, 56);

// Mode 0 of a new system: the buffer systems' head, the store charged
// first, 40 l/(h m²) through the pool's solar exchanger.
inline void SetzeSolarpoolVorgaben(TSASBKombiPufferdata& p) {
  SetzePufferblockVorgaben(p);
  p.Speichervorrang = 1;
  p.SBVolumenstrom = 40.0;
  p.SBProFlaeche = 1;
}

// The secondary flow of the pool's solar exchanger [kg/s] for the collector
// area `flaeche` [m²]: the block's flow per area or fixed (water, 1 l = 1 kg).
inline double SolarpoolSekundaerstrom(const TSASBKombiPufferdata& p, double flaeche) {
  constexpr double SekundenProStunde = 3600.0;
  return (p.SBProFlaeche != 0 ? p.SBVolumenstrom * flaeche : p.SBVolumenstrom) / SekundenProStunde;
}
