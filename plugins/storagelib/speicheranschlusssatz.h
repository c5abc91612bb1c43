// speicheranschlusssatz.h: the configuration record a storage-centred system
// hands its tank through setparams (and the catalogue tanks' dialog hands
// its tank). The system fills it with zeros and sets the bytes it needs; the
// general tank reads the seven correction flags and the detail text, the
// catalogue tanks every field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"
#include "foundation/komponenten/zeichnen.h"

#pragma pack(push, 1)

struct Speicheranschlusssatz {
  uint8_t Reserve0[4];
  uint8_t Kreisflags[11];  // the circuits the system connects, in the catalogue tanks' order
  uint8_t Bildoption1;
  uint8_t Bildoption2;
  uint8_t mitWTunten;
  uint8_t Anschlusskorrektur[7];  // outlet correction per service, copied to the tank's correction flags
  uint8_t nachVerbrauch;
  uint8_t nachKollektorflaeche;
  uint8_t Bildvariante;
  uint8_t mitMitteneintritt;
  ShortString<255> Detail;  // its bracketed part " (...)" is the detail key, else the whole text
  uint8_t Durchflussoption;
  uint8_t OhneSchichtleitung;  // 1: no heat conduction between the layers
  uint8_t Reserve287;
};

#pragma pack(pop)

#pragma pack(push, 1)
// The record the catalogue system A1's quick sizing hands a catalogue
// tank's setzedefaultwerte in mode 4.
struct OrvatA1Vorgabe {
  ShortString<255> Text;
  ShortString<255> Klassenname;  // of the calling system
  double Wert;                   // > 0: apply the system's heights
};
#pragma pack(pop)

// The catalogue tanks' name for the same record.
using OrvatKonfiguration = Speicheranschlusssatz;

QUEL_GROESSE(Speicheranschlusssatz, 288);
QUEL_OFFSET(Speicheranschlusssatz, Kreisflags, 4);
QUEL_OFFSET(Speicheranschlusssatz, Anschlusskorrektur, 18);
QUEL_OFFSET(Speicheranschlusssatz, Detail, 29);
QUEL_OFFSET(Speicheranschlusssatz, Durchflussoption, 285);

// Data id of geturkompdata: the catalogue tank answers where the pipes of
// its circuits leave the picture it drew last (an OrvatAnschlussorte).
inline constexpr uint8_t DatenIdAnschlussorte = 36;

// A circuit's two pipes at the picture's edge, as zeichneRohr coordinates
// (the pipe's upper or left edge) in pixels from the picture's top left: x
// 0 on the left edge, the picture's width on the right one; the pipe to
// the upper connection first. A bottom outlet has y = the picture's height.
struct Speicheranschlusspaar {
  bool Vorhanden = false;
  TPunkt Oben, Unten;
};
struct OrvatAnschlussorte {
  // Entladung: the through-flow's pipes, without one the controlled
  // draw-off's.
  Speicheranschlusspaar Kollektor, Entladung, Nachheizung;
  // Beladung: the charging pair that an exchanger beside the tank feeds
  // (the tanks of a hot-water heater).
  Speicheranschlusspaar Beladung;
  // The drinking water of a store that heats it: the hot-water pipe at the
  // top edge, then the cold-water inlet: where a pipe from the right meets
  // its arrow, or the end of the stub at the bottom edge (y = the height).
  Speicheranschlusspaar Trinkwasser;
  bool mitMitteneintritt = false;
  TPunkt Mitteneintritt;  // on the right edge
};

// What a system hands its catalogue tank at initrechne; the tank keeps it
// for the run (the charging control reads the offsets every step). In
// memory only, naturally aligned.
struct OrvatAuslegung {
  uint8_t mitZirk;          // the hot-water circulation return exists
  double Kollektorflaeche;  // [m²], sizing by collector area
  double Reserve16;
  double WWSolltemperatur;  // [°C]
  double Verbrauch;         // daily consumption, in the tank volume's unit; sizing by consumption
  double Gesamtvolumen;     // out: all tanks [m³]
  uint8_t mitLeg;           // the system runs a legionella circuit
  uint8_t Legionellenoption;
  double DTBeladungAus;  // switch-off offset of the charging control [K]
  double DTBeladungEin;  // switch-on offset [K]
};

// What a system and its catalogue tank exchange every step: "in" fields the
// system sets before the step, "out" fields the tank sets. Temperatures
// [°C], mass flows [kg/s] (1 kg = 1 litre), powers [W]. In memory only,
// naturally aligned; the control states carry over from step to step.
struct OrvatSpeicherdaten {
  double TUmgebung;  // in
  double Verlust;    // out: all tanks
  // Collector loop.
  double TKollVorlauf;
  double TKollRuecklauf;  // out; in: start value of the correction
  double mKoll;
  double QKoll;           // out
  double TKollEinAus;     // out: switching sensor
  double TKollAb;         // out: over-temperature sensor
  double Reserve64;
  uint8_t KollUebertemperatur;  // out
  // Through-flow.
  double TEntUnten;
  double TEntMitte;
  double TEntAustritt;  // out; in: start value of the correction
  double mEntAustritt;
  double mEntMitte;
  double mEntUnten;
  double QEnt;  // out
  // Controlled draw-off.
  double TEntRRuecklauf;
  double TEntRAustritt;  // out; in: start value of the correction
  double mEntR;
  double TEntREin;  // out: switch-on value
  double TEntRAus;  // out: switch-off value
  double QEntR;     // out
  // Charging loop.
  double TBelVorlauf;
  double TBelAustritt;  // out; in: start value of the correction
  double mBel;
  double QBel;  // out
  double TBelSollEin;
  double TBelSollAus;
  double TBelRef;  // out
  uint8_t BeladungEin;  // in/out: control state
  uint8_t Reserve241[7];
  double Reserve248;
  double TBelRef2;  // out: copy of TBelRef
  double TBelAus;   // out: switch-off sensor
  // Auxiliary heating.
  double TNHVorlauf;
  double TNHAustritt;  // out; in: start value of the correction
  double mNH;
  double QNH;     // out
  double TNHEin;  // out: switch-on sensor
  double TNHAus;  // out: switch-off sensor
  double TNHSollVariabel;
  double Reserve328;
  double TNHVorlaufSoll;  // out: set + DTAus + 3 while demanded, else 0
  double TNHSoll;         // out: effective set temperature
  uint8_t NHAnforderung;  // in/out
  uint8_t NHLaeuft;       // out
  // Drinking water.
  double TKaltwasser;
  double TZirkRuecklauf;
  double TSpeicherWW;  // in/out: the tank's hot-water outlet of the previous step
  double TWWVorlauf;   // out: after the cold-water admixture
  double TWWSoll;      // mixing target when absTMax is 0
  double mWW;          // draw
  double mWWSpeicher;  // out: taken from the tank
  double mZirk;
  double QWW;    // out
  double QZirk;  // out
  // Legionella circuit.
  double TLegVorlauf;
  double TLegAustritt;  // out; in: start value of the correction
  double mLeg;
  double QLeg;     // out
  double TLegEin;  // out
  double TLegAus;  // out
  double TLegSollVariabel;
  double TLegVorlaufSoll;  // out
  double TLegSoll;         // out
  uint8_t LegAnforderung;  // out
  uint8_t LegLaeuft;       // out
};

// A step record at rest: every temperature at `temperatur`, the controls
// off, nothing flowing and no heat.
inline void SetzeSpeicherdatenZurueck(OrvatSpeicherdaten& s, double temperatur) {
  std::memset(&s, 0, sizeof s);
  for (double* t : {&s.TUmgebung, &s.TKollVorlauf, &s.TKollRuecklauf, &s.TKollEinAus, &s.TKollAb, &s.TEntUnten,
                    &s.TEntMitte, &s.TEntAustritt, &s.TEntRRuecklauf, &s.TEntRAustritt, &s.TEntREin, &s.TEntRAus,
                    &s.TBelVorlauf, &s.TBelAustritt, &s.TBelSollEin, &s.TBelSollAus, &s.TBelRef, &s.TBelRef2,
                    &s.TBelAus, &s.TNHVorlauf, &s.TNHAustritt, &s.TNHEin, &s.TNHAus, &s.TNHSollVariabel,
                    &s.TNHVorlaufSoll, &s.TNHSoll, &s.TKaltwasser, &s.TZirkRuecklauf, &s.TSpeicherWW, &s.TWWVorlauf,
                    &s.TWWSoll, &s.TLegVorlauf, &s.TLegAustritt, &s.TLegEin, &s.TLegAus, &s.TLegSollVariabel,
                    &s.TLegVorlaufSoll, &s.TLegSoll})
    *t = temperatur;
}

static_assert(offsetof(OrvatAuslegung, DTBeladungAus) == 56);
static_assert(offsetof(OrvatSpeicherdaten, TEntUnten) == 80);
static_assert(offsetof(OrvatSpeicherdaten, BeladungEin) == 240);
static_assert(offsetof(OrvatSpeicherdaten, TBelRef2) == 256);
static_assert(offsetof(OrvatSpeicherdaten, NHAnforderung) == 352);
static_assert(offsetof(OrvatSpeicherdaten, TKaltwasser) == 360);

// The combination tanks' records with their system. They live only in
// memory (natural alignment); the system owns them and hands them by
// reference, the tank keeps them for the run.

// Handed to initrechne.
struct TKombiAuslegung {
  double Zirkulationswert = 0;  // circulation value, against four times an inner zone's litres
  uint8_t mitZirkulation = 0;   // copied into the block's Zirkulation
  double Kollektorflaeche = 0;  // [m2], for the specific sizing
  double Reserve1 = 0;
  double Tagesverbrauch = 0;    // daily draw volume [m3], for the specific sizing
  double VolumenBerechnet = 0;  // out: the volume the tank sized [m3]
  double Reserve2 = 0;
  uint8_t mitHeizung = 0;    // heating side present
  uint8_t HzgKorrektur = 0;  // outlet correction on the heating flow connection
  uint8_t Kesselmodus = 0;   // boiler loop switched by the hot-water backup set point
};

// Handed to setparams.
struct TKombiEinstellung {
  ShortString<255> Detail;  // its bracketed part is the detail key
  uint8_t Reserve = 0;
  uint8_t mitExternemKreis = 0;  // the external charging loop is connected
};

// Filled by the system before every step and read back after it: "in"
// fields by the system, "out" fields by the tank. Temperatures [°C], mass
// flows [kg/s] of all tanks together, powers [W].
struct TKombiSchnittstelle {
  double TUmgebung = 20;
  double TWWSoll = 0;
  double THzgVLSoll = 0;
  double TKollVL = 0;        // in; the hourly step returns the collector exchanger's kA in it
  double TKollRL = 0;        // in: start value; out
  double mKoll = 0;
  double QKollAngebot = 0;   // hourly: in, out reduced by the part not taken
  double TKesselRL = 0;      // out
  double TKesselVL = 0;
  double mKessel = 0;
  double PNachheizung = 0;   // hourly: in the largest power available, out the power delivered
  double THzgRL = 0;
  double THzgVL = 0;         // out
  double THzgVLKorr = 0;     // out: THzgVL, corrected for a buffer's heating with its outlet correction on
  double mHzg = 0;
  double TKW = 0;
  double TWW = 0;            // in: start value; out
  double mWW = 0;
  double TZirkRL = 0;
  double mZirk = 0;
  double TFuehlerUVHzg = 0;  // out; read back in the next step
  double TFuehlerKeinaus = 0;  // out
  double Reserve1 = 0;
  double TNHSollKessel = 0;  // out: set point asked of the boiler, 0 none
  double TWWNHSoll = -1;     // out: hot-water backup set point, -1 off; read back in the next step
  double THzgNHSoll = -1;    // out: heating backup set point, -1 off
  uint8_t NHAnforderung = 0;     // out; hourly: in, backup allowed
  uint8_t KollLadenErlaubt = 0;  // out
  double PWW = 0;            // out
  double PHzg = 0;           // out; read back in the next step; hourly: in the demand
  double PHzgKopie = 0;      // out
  double TZone1 = 0;         // out: inner zones of the tank-in-tank store
  double TZone2 = 0;
  double TZone3 = 0;
  double Reserve2[3] = {};
  double TExtLadenEin = 0;
  double TExtLadenAus = 0;     // out
  double mExtLaden = 0;
  double TExtEntladenAus = 0;  // out
  double TExtEntladenEin = 0;
  double mExtEntladen = 0;
  double TFuehlerBein = 0;     // out: the sensors; 0 for one the tank does not have
  double TFuehlerBaus = 0;
  double TFuehlerHzgBein = 0;
  double TFuehlerHzgBaus = 0;
  double TFuehlerKab = 0;
  double Reserve3 = 0;
  double TNHSollKesselKopie = 0;  // out
};
