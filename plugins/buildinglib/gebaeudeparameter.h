// gebaeudeparameter.h: the stored parameter block of the dynamic building:
// the box, its windows, construction, use with its three profiles and year
// calendar, ventilation, heating, cooling and what the owner told it at the
// start of the last run. Saved and loaded raw with the component, so every
// offset is part of the file format.
#pragma once

#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "plugins/buildinglib/nutzungsprofilsatz.h"

// Which profile of the three a slot holds.
enum TProfilplatz : int { ProfilSolltemperatur = 0, ProfilWaermequellen = 1, ProfilLueftung = 2 };

#pragma pack(push, 1)
struct Gebaeudeparameter {
  double Breite;                  // inside width (walls 2 and 4) [m]
  double Laenge;                  // inside length (walls 1 and 3) [m]
  double Geschosshoehe;           // [m]
  double Geschosse;               // number of floors
  double Fensteranteil[4];        // of walls 1 to 4, fraction of the wall area
  uint8_t Ausrichtung;            // wall 1 in steps of 45°: 0 south, 1 south-west … 7 south-east
  uint8_t Nutzung;                // building use 0 to 8, 255 custom
  uint8_t Bauweise;               // 0 light, 1 medium, 2 heavy
  uint8_t Innenbauart;            // interior construction 0 to 2; the model build resets it to 0
  uint8_t Daemmung;               // 0 none, 1 standard, 2 high, 3 low
  uint8_t Fenstertyp;             // 0 single, 1 double, 2 triple glazing
  uint8_t Frei70[2];
  double Moebelmasse;             // additional internal mass per floor area [kg/m²]
  double Umluftmerker;            // 2.0 while the owner runs its collectors in recirculation, else 0
  double FreierLuftwechsel;       // [1/h]
  uint8_t MechanischeLueftung;
  uint8_t Frei97[7];
  double Zuluftvorwaermung;       // preheating of the supply air by the collectors: 2.0 on, 0 off
  uint8_t Fensterlueftung;        // ventilate through the windows when overheated
  uint8_t Nachtlueftung;          // summer night ventilation
  uint8_t Waermerueckgewinnung;
  uint8_t HeizungAn;
  uint8_t Frei116[4];
  double HeizSollwert;            // shown in the dialog: the set-temperature profile's highest value [°C]
  uint8_t Heizungsart;            // 0 radiators, 1 floor heating
  uint8_t Frei129[3];
  int32_t HeizperiodeVon;         // day of the year 1 to 365
  int32_t HeizperiodeBis;
  uint8_t LukoGeschosse;          // floors the air collectors supply: 0 all, 1 ground, 2 middle, 3 top
  uint8_t LukoBereich;            // 8 the whole floor, else a 45° sector counted like Ausrichtung
  uint8_t KuehlungAn;
  uint8_t Frei143;
  double KuehlSollwert;           // [°C]
  uint8_t GleitenderKuehlsollwert;
  uint8_t Kuehlart;               // 0 convectors, 1 cooling ceilings
  uint8_t Frei154[6];
  double Besitzerwert1;           // from the start record
  double Besitzerwert2;
  uint8_t KuehlungMoeglich;       // from the owner
  uint8_t HeizungMoeglich;
  uint8_t Luftkollektoren;        // the owner has air collectors
  uint8_t Frei179[5];
  TNutzungsprofil Profile[3];     // by TProfilplatz
  uint8_t Jahreskalender[KalenderTage];  // week type per day of the building use
  uint8_t NurAbluft;              // exhaust air only, no supply-air fan
  uint8_t Frei18574[2];
};
#pragma pack(pop)

QUEL_GROESSE(Gebaeudeparameter, 18576);
QUEL_OFFSET(Gebaeudeparameter, Breite, 0);
QUEL_OFFSET(Gebaeudeparameter, Laenge, 8);
QUEL_OFFSET(Gebaeudeparameter, Geschosshoehe, 16);
QUEL_OFFSET(Gebaeudeparameter, Geschosse, 24);
QUEL_OFFSET(Gebaeudeparameter, Fensteranteil, 32);
QUEL_OFFSET(Gebaeudeparameter, Ausrichtung, 64);
QUEL_OFFSET(Gebaeudeparameter, Nutzung, 65);
QUEL_OFFSET(Gebaeudeparameter, Bauweise, 66);
QUEL_OFFSET(Gebaeudeparameter, Innenbauart, 67);
QUEL_OFFSET(Gebaeudeparameter, Daemmung, 68);
QUEL_OFFSET(Gebaeudeparameter, Fenstertyp, 69);
QUEL_OFFSET(Gebaeudeparameter, Moebelmasse, 72);
QUEL_OFFSET(Gebaeudeparameter, Umluftmerker, 80);
QUEL_OFFSET(Gebaeudeparameter, FreierLuftwechsel, 88);
QUEL_OFFSET(Gebaeudeparameter, MechanischeLueftung, 96);
QUEL_OFFSET(Gebaeudeparameter, Zuluftvorwaermung, 104);
QUEL_OFFSET(Gebaeudeparameter, Fensterlueftung, 112);
QUEL_OFFSET(Gebaeudeparameter, Nachtlueftung, 113);
QUEL_OFFSET(Gebaeudeparameter, Waermerueckgewinnung, 114);
QUEL_OFFSET(Gebaeudeparameter, HeizungAn, 115);
QUEL_OFFSET(Gebaeudeparameter, HeizSollwert, 120);
QUEL_OFFSET(Gebaeudeparameter, Heizungsart, 128);
QUEL_OFFSET(Gebaeudeparameter, HeizperiodeVon, 132);
QUEL_OFFSET(Gebaeudeparameter, HeizperiodeBis, 136);
QUEL_OFFSET(Gebaeudeparameter, LukoGeschosse, 140);
QUEL_OFFSET(Gebaeudeparameter, LukoBereich, 141);
QUEL_OFFSET(Gebaeudeparameter, KuehlungAn, 142);
QUEL_OFFSET(Gebaeudeparameter, KuehlSollwert, 144);
QUEL_OFFSET(Gebaeudeparameter, GleitenderKuehlsollwert, 152);
QUEL_OFFSET(Gebaeudeparameter, Kuehlart, 153);
QUEL_OFFSET(Gebaeudeparameter, Besitzerwert1, 160);
QUEL_OFFSET(Gebaeudeparameter, Besitzerwert2, 168);
QUEL_OFFSET(Gebaeudeparameter, KuehlungMoeglich, 176);
QUEL_OFFSET(Gebaeudeparameter, HeizungMoeglich, 177);
QUEL_OFFSET(Gebaeudeparameter, Luftkollektoren, 178);
QUEL_OFFSET(Gebaeudeparameter, Profile, 184);
QUEL_OFFSET(Gebaeudeparameter, Jahreskalender, 18208);
QUEL_OFFSET(Gebaeudeparameter, NurAbluft, 18573);
