// kollektorparameter.h: the stored parameter records of the collectors.
//
// Every collector class stores its parameters byte for byte with the
// component (component files, variant files), so the records are file
// layouts. They share a head of 64 bytes; flat-plate collectors and absorber
// mats keep one incidence-angle factor at 50°, evacuated-tube collectors two
// tables of factors along and across the tubes. Every specific value refers
// to the reference area of one collector.
#pragma once

#include <cstdint>

#include "foundation/kern/gepackt.h"

#pragma pack(push, 1)

// The head common to every collector class.
struct TKollektorparameter {
  uint8_t Bezugsflaechenart;    // 0 gross area, 1 absorber area, 2 aperture area, 3 no physical meaning
  uint8_t Reserve1[7];
  double Bruttoflaeche;         // gross area of one collector [m²]
  double Bezugsflaeche;         // reference area of one collector [m²]
  double SpezWaermekapazitaet;  // heat capacity per reference area [J/(m² K)]
  double Eta;                   // conversion factor (optical efficiency at normal incidence) [-]
  double Verlustkoeff;          // linear heat-loss coefficient a1 [W/(m² K)]
  double QuadVerlustkoeff;      // quadratic heat-loss coefficient a2 [W/(m² K²)]
  double IamDiffus;             // incidence-angle factor of diffuse irradiance [-]
};

// Flat-plate collectors and absorber mats.
struct TFlachKollektorparameter {
  TKollektorparameter Kopf;
  double Iam50grad;             // incidence-angle factor of the beam at 50° [-]
  uint8_t Reserve1[2064];
  double Laenge;                // module length [m]
  double Breite;                // module width [m]
  double Tiefe;                 // module depth [m]
  uint8_t Reserve2[2456];
  double Zusatzwerte[2];        // travel with the record, answered by data id 0
  double Zusatztabelle[88];     // likewise; the first 20 (ten pairs) are answered
  uint8_t SRCC;                 // losses refer to the inlet temperature
  uint8_t Drainback;            // drain-back product
  uint8_t Reserve3[6];
};

// Evacuated-tube collectors.
struct TRoehrenKollektorparameter {
  TKollektorparameter Kopf;
  double Iaml[19];              // beam factors along the tubes for 0°, 5°, ..., 90° [%]
  double Iamq[19];              // ... across the tubes [%]
  uint8_t Reserve1[2064];
  double Laenge;                // [m]
  double Breite;                // [m]
  double Tiefe;                 // [m]
  uint8_t Reserve2[2456];
  double Zusatzwerte[2];
  double Zusatztabelle[88];
  uint8_t SRCC;
  uint8_t Drainback;
  uint8_t Reserve3[6];
};

#pragma pack(pop)

QUEL_GROESSE(TKollektorparameter, 64);
QUEL_OFFSET(TKollektorparameter, Bruttoflaeche, 8);
QUEL_OFFSET(TKollektorparameter, SpezWaermekapazitaet, 24);
QUEL_OFFSET(TKollektorparameter, IamDiffus, 56);

QUEL_GROESSE(TFlachKollektorparameter, 5344);
QUEL_OFFSET(TFlachKollektorparameter, Iam50grad, 64);
QUEL_OFFSET(TFlachKollektorparameter, Laenge, 2136);
QUEL_OFFSET(TFlachKollektorparameter, Tiefe, 2152);
QUEL_OFFSET(TFlachKollektorparameter, Zusatzwerte, 4616);
QUEL_OFFSET(TFlachKollektorparameter, Zusatztabelle, 4632);
QUEL_OFFSET(TFlachKollektorparameter, SRCC, 5336);
QUEL_OFFSET(TFlachKollektorparameter, Drainback, 5337);

QUEL_GROESSE(TRoehrenKollektorparameter, 5640);
QUEL_OFFSET(TRoehrenKollektorparameter, Iaml, 64);
QUEL_OFFSET(TRoehrenKollektorparameter, Iamq, 216);
QUEL_OFFSET(TRoehrenKollektorparameter, Laenge, 2432);
QUEL_OFFSET(TRoehrenKollektorparameter, Tiefe, 2448);
QUEL_OFFSET(TRoehrenKollektorparameter, Zusatzwerte, 4912);
QUEL_OFFSET(TRoehrenKollektorparameter, Zusatztabelle, 4928);
QUEL_OFFSET(TRoehrenKollektorparameter, SRCC, 5632);
QUEL_OFFSET(TRoehrenKollektorparameter, Drainback, 5633);
