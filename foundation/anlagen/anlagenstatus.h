// anlagenstatus.h: the status record of a system that the variant window
// and the presentation report show.
//
// The caller hands a zero-filled record to the system's geturkompdata with
// DatenIdAnlagenstatus; the query runs through the whole tree and each
// component that knows a field sets or adds its share. Fields nobody
// answers stay zero. It crosses between the program and the plug-ins, so
// its layout is fixed.
#pragma once

#include <cstdint>

#include "foundation/kern/gepackt.h"

constexpr uint8_t DatenIdAnlagenstatus = 6;

#pragma pack(push, 1)
struct TAnlagenStatusRec {
  double Kollektorflaeche;          // total collector reference area [m²]
  int32_t AnzahlKollektorkreise;
  uint8_t Reserve1[4];
  double Puffervolumen;             // buffer tank of the energy centre [m³]
  uint8_t Reserve2[8];
  double Kesselleistung;            // installed boiler power [W]
  double LaengeSolarnetz;           // [m]
  double VolumenSolarnetz;          // [m³]
  double LaengeNahwaermenetz;       // [m]
  int32_t AnzahlUebergabestationen;
  uint8_t Reserve3[4];
  double VolumenNahwaermenetz;      // [m³]
  double Nutzwaermebedarf;          // useful heat demand [Wh]
  double NutzenergiebedarfTWW;      // useful energy demand of hot water [J]
};
#pragma pack(pop)

QUEL_GROESSE(TAnlagenStatusRec, 96);
QUEL_OFFSET(TAnlagenStatusRec, Puffervolumen, 16);
QUEL_OFFSET(TAnlagenStatusRec, Kesselleistung, 32);
QUEL_OFFSET(TAnlagenStatusRec, AnzahlUebergabestationen, 64);
QUEL_OFFSET(TAnlagenStatusRec, VolumenNahwaermenetz, 72);
QUEL_OFFSET(TAnlagenStatusRec, NutzenergiebedarfTWW, 88);
