// enevparameterblock.h: the parameter block of the energy-saving regulation
// module, stored raw with the module in variant and component files (248
// bytes, little-endian), the texts of its choices and its defaults.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/uebersetzung.h"

#pragma pack(push, 1)
struct EnEVParameterblock {
  uint8_t Haustyp;  // 1 single-family house, 2 apartment building
  uint8_t Reserve1[7];
  double BeheizteWohnflaeche;  // heated living area [m²]
  double GebaeudeBreite;       // [m]
  double GebaeudeLaenge;       // [m]
  int32_t AnzahlEtagen;        // storeys
  uint8_t Reserve36[4];
  double Etagenhoehe;                 // storey height [m]
  uint8_t Eingabeart;                 // heating demand given as 1 useful energy, 2 generator output
  uint8_t Heizflaechenart;            // 1 free heating surfaces (radiators), 2 built into the structure
  uint8_t HK_Raumtemperaturregelung;  // radiators: 1..6
  uint8_t HK_Uebertemperatur;         // radiators: 1..3
  uint8_t HK_Anordnung;               // radiators: 1..4
  uint8_t FH_Raumtemperaturregelung;  // surface heating: 1..6
  uint8_t FH_System;                  // surface heating: 1..5
  uint8_t FH_Daemmung;                // surface heating: 1..3
  double Heizwaerme_Nutzenergie[12];  // heating useful energy per month, January first [kWh]
  double Heizwaerme_Erzeuger[12];     // heating generator output per month [kWh]
};
#pragma pack(pop)

QUEL_GROESSE(EnEVParameterblock, 248);
QUEL_OFFSET(EnEVParameterblock, Haustyp, 0);
QUEL_OFFSET(EnEVParameterblock, Reserve1, 1);
QUEL_OFFSET(EnEVParameterblock, BeheizteWohnflaeche, 8);
QUEL_OFFSET(EnEVParameterblock, GebaeudeBreite, 16);
QUEL_OFFSET(EnEVParameterblock, GebaeudeLaenge, 24);
QUEL_OFFSET(EnEVParameterblock, AnzahlEtagen, 32);
QUEL_OFFSET(EnEVParameterblock, Reserve36, 36);
QUEL_OFFSET(EnEVParameterblock, Etagenhoehe, 40);
QUEL_OFFSET(EnEVParameterblock, Eingabeart, 48);
QUEL_OFFSET(EnEVParameterblock, Heizflaechenart, 49);
QUEL_OFFSET(EnEVParameterblock, HK_Raumtemperaturregelung, 50);
QUEL_OFFSET(EnEVParameterblock, HK_Uebertemperatur, 51);
QUEL_OFFSET(EnEVParameterblock, HK_Anordnung, 52);
QUEL_OFFSET(EnEVParameterblock, FH_Raumtemperaturregelung, 53);
QUEL_OFFSET(EnEVParameterblock, FH_System, 54);
QUEL_OFFSET(EnEVParameterblock, FH_Daemmung, 55);
QUEL_OFFSET(EnEVParameterblock, Heizwaerme_Nutzenergie, 56);
QUEL_OFFSET(EnEVParameterblock, Heizwaerme_Erzeuger, 152);

// The defaults of a new module: a single-family house of 160 m² on 10 x 10 m
// with two storeys of 2.75 m, its heating demand given as generator output,
// radiators on an outer wall without room control, all months 0.
EnEVParameterblock EnEVStandardparameter();

// True when every choice byte lies in its table and every double is finite:
// what the dialog can store. A block that fails came damaged from a file.
bool EnEVParameterGueltig(const EnEVParameterblock& block);

// The texts of the choices as msgids, translated where they are shown; the
// stored value v has the text at index v - 1.
inline constexpr std::array<const char*, 2> EnEVHaustypen = {N_("Einfamilienhaus"), N_("Mehrfamilienhaus")};
inline constexpr std::array<const char*, 6> EnEVHK_Raumtemperaturregelungen = {
    N_("ungeregelt, mit zentraler VL-Regelung"),
    N_("FuEhrungsraum"),
    N_("P-Regler (2 K)"),
    N_("P-Regler (1 K)"),
    N_("PI-Regler"),
    N_("PI-Regler (mit Optimierungsfunktion)")};
inline constexpr std::array<const char*, 3> EnEVHK_Uebertemperaturen = {N_("60 K"), N_("42,5 K"), N_("30 K")};
inline constexpr std::array<const char*, 4> EnEVHK_Anordnungen = {
    N_("Innenwand"), N_("AusZenwand, GlasflaEche ohne Strahlungsschutz"),
    N_("AusZenwand, GlasflaEche mit Strahlungsschutz"), N_("normale AusZenwand")};
inline constexpr std::array<const char*, 6> EnEVFH_Raumtemperaturregelungen = {
    N_("ungeregelt"),
    N_("ungeregelt mit zentraler VL-Regelung"),
    N_("ungeregelt mit Mittelwertbildung"),
    N_("FuEhrungsraum"),
    N_("Zweipunktregler/P-Regler"),
    N_("PI-Regler")};
inline constexpr std::array<const char*, 5> EnEVFH_Systeme = {
    N_("FusZboden, Nasssystem"), N_("FusZboden, Trockensystem"),
    N_("FusZboden, Trockensystem mit geringer UEberdeckung"), N_("Wandheizung"), N_("Deckenheizung")};
inline constexpr std::array<const char*, 3> EnEVFH_Daemmungen = {N_("ohne MindestdaEmmung nach DIN EN 1264"),
                                                                 N_("mit MindestdaEmmung nach DIN EN 1264"),
                                                                 N_("100% besser als DIN EN 1264")};
