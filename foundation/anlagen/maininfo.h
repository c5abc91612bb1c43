// maininfo.h: the annual summary of a system.
//
// After a run a system's getmaininfo fills this record (the caller clears it
// first); the reports, the result summary and the variant comparison read it.
// One field per entry of the annual results map, in the map's order: numbers
// as doubles, counts as integers, flags, and texts of at most 255 characters.
// The systems add the blocks they report beyond these entries.
#pragma once

#include <cstdint>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/shortstring.h"

// One hot-water consumer of the summary (a floor system reports up to four).
struct TWWVerbraucherInfo {
  ShortString<255> Lastprofil;   // parameter-set name of the load profile
  double Tagesvolumen;           // mean daily draw [m³]
  double Solltemperatur;         // [°C]
  double Betriebstage;           // days of use in the year
  bool Zirkulation;              // a circulation exists
  double Reserve;                // always 0
  double Zirkulationslaufzeit;   // mean circulation operating time [s/d]
};

// One collector field of the summary: [0] the first collector circuit, [1] a
// further one.
struct TKollektorfeldInfo {
  double Anzahl;                 // collectors
  ShortString<255> Hersteller;
  ShortString<255> Typ;
  int32_t BiblioCode;            // data source of the product (library status)
  double Aufstellwinkel;         // tilt [rad]
  double Azimut;                 // [rad]
  double Bruttoflaeche;          // [m²]
  double Bezugsflaeche;          // [m²]
};

// One building of a comparison of a reference building with a building
// with phase-change material, from the year's records.
struct TVergleichsgebaeudeInfo {
  double Heizung;         // heat its rooms' heating and its air-handling unit gave [Wh]
  double Kuehlung;        // heat its cooling removed [Wh]
  double TMittel;         // mean hourly operative temperature of its rooms [°C]
  double TMax;            // highest hourly operative temperature of a room [°C]
  double StundenUeberKomfort;  // hours in which a room was above the comfort limit
};

// The comparison of the two buildings; a system that compares none leaves
// it zero.
struct TGebaeudevergleichInfo {
  bool Vorhanden;     // the system compares two buildings
  bool PCMGerechnet;  // the building with phase-change material was simulated
  TVergleichsgebaeudeInfo Referenz;
  TVergleichsgebaeudeInfo PCM;
};

// The process-heat load of the summary.
struct TProzesswaermeInfo {
  double Vorlauf;                // [°C]
  double Ruecklauf;              // [°C]
  double Mindestvorlauf;         // [°C]
  double Volumenstrom;           // [m³/s]
  double Tagesbedarf;            // daily demand [J]
  int32_t Betriebstage;          // days of use in the year
  ShortString<255> Lastprofil;   // parameter-set name of the load profile
  bool Datenimport;              // the load comes from imported data
};

// Chiller and re-cooler of a system with cooling; whether there is cooling
// at all is the summary's flag mitKaelte.
struct TKaelteInfo {
  ShortString<255> KaeltemaschineHersteller;
  ShortString<255> KaeltemaschineTyp;
  double KaeltemaschineLeistung;  // rated power [W]
  int32_t KaeltemaschineBiblioCode;
  ShortString<255> RueckkuehlerHersteller;
  ShortString<255> RueckkuehlerTyp;
  int32_t RueckkuehlerBiblioCode;
};

// The building of a system with a building model; whether there is one is
// the summary's flag mitGebaeude.
struct TInfoGebaeude {
  ShortString<255> SolltemperaturProfil;
  ShortString<255> LueftungProfil;
  ShortString<255> InnereWaermeProfil;
  ShortString<255> Nutzung;
  double SolltemperaturMax;      // [°C]
  double LuftwechselMax;         // [1/h]
  double InnereWaermeMax;        // [W/m²]
  double Laenge;                 // [m]
  double Breite;                 // [m]
  double Etagenhoehe;            // [m]
  double AnzahlEtagen;
  double RaumsolltemperaturMax;  // [°C]
  ShortString<255> Heizgeraete;  // kind of heating devices
  ShortString<255> LuftkollektorBereich;  // area the air collectors serve
  bool NurAbluft;                // exhaust-only ventilation
  bool Waermerueckgewinnung;     // ventilation with heat recovery
  int32_t HeizperiodeBeginn;     // first day of the heating period (0 = 1 January)
  int32_t HeizperiodeEnde;       // last day
};

struct TMainInfo {
  double GKollektor;
  double GKollektorspez;
  double EKollektorfeld;
  double EKollektorfeldspez;
  double EKollektorkreis;
  double EKollektorkreisspez;
  double EBedarfWW;
  double EBedarfHzg;
  double ELieferWW;
  double ELieferHzg;
  double EBedarfPW;
  double ELieferPW;
  double ELieferKaelte;
  double ESolarWW;
  double ESolarHzg;
  double ESolarKaelte;
  double ESolarSB;
  double EprimaerKessel;
  double EKessel;
  double EHeizstab;
  double EElektrischeHilfsenergie;
  double ESpeicherverluste;
  double EZirkVerluste;
  double Energiebilanz[69];  // the energy-balance series behind the circulation losses
  double Brennstoffbedarf;
  double BrennstoffEinsparung;
  double EinsparungElektrischeEnergie;
  double CO2Einsparung;
  double DeckungWW;
  double DeckungHzg;
  double DeckungSB;
  double DeckungGes;
  double SBDurchschnittstemp;
  double SBTempueber20;
  double SBTempueber22;
  double SBTempueberTSOLL;
  double sbtsoll;
  double Nutzungsgrad;
  double SolarNetzverlust;
  double VerteilNetzverlust;
  int32_t StundenHeizenUnterSolltemperatur;
  int32_t StundenKuehlenUeberSolltemperatur;
  int32_t UnusedBuildingDays;
  double StundenVentilatorInBetrieb;
  double AirCollectorVolumeAirDelivered;
  double TotalAirExchangeFromAirCollectors;
  double WPThetaScInMin;
  double WPThetaScInMinHeiz;
  double WPThetaScInMinTWW;
  double WPThetaSkOutMax;
  double WPThetaSkOutMaxHeiz;
  double WPThetaSkOutMaxTWW;
  double WPSpreizungDurchschnitt;
  double JazVdi4650;
  double JazVdi4650Heiz;
  double JazVdi4650TWW;
  double WPDeckungsanteil;
  double WPAnteilTWW;
  ShortString<255> Variantenname;
  ShortString<255> Anlagentyp;
  ShortString<255> Titel;
  bool WWBereitschaftsspeicherohne;
  bool PufferSpohne;
  bool WWohne;
  bool Heizungohne;
  bool Nachheizungohne;
  bool WWSp2ohne;
  bool mitDeckungHzg;
  bool mitDeckungSB;
  bool TrennungWW_hzg_nichtmgl;
  bool DeckungBezogenAufWW;
  bool thermosyphonanlage;
  double SBTyp;
  bool SchwimmbadMitAbdeckung;
  double Beckenflaeche;
  int32_t WWVerbraucheranz;
  int32_t Kollektorkreisanz;
  bool Warmwasservorrang;
  bool Speicherumschichtung;
  double umschichtung_ein;
  double umschichtung_aus;
  double umschichtung_Zeit;
  ShortString<255> Standort;
  ShortString<255> Wetterort;
  double WetterBreitengrad;
  double WetterLaengengrad;
  double WetterEnergie;
  double WetterZeitzone;
  ShortString<255> Kollektorfeldbez;
  ShortString<255> Kaltwasserbez;
  double KaltwasserFebruar;
  double KaltwasserAugust;
  ShortString<255> WWVerbraucherbez;
  double WWEnergie;
  double WWVerlusteberechnet;
  double WWVerlustegeschaetzt;
  double HzgBedarfHT;
  double HzgBedarfNT;
  double HzgVLHT;
  double HzgRLHT;
  double HzgVLNT;
  double HzgRLNT;
  double HzgP_Ausl;
  double HzgNormaussentemp;
  bool DatenImportHeizung;
  double HeizstabLeistung;
  double Normwaermestrombedarf;
  double WaermebedarfJaehrlich;
  ShortString<255> Hzgbez;
  ShortString<255> PufferSpbez;
  double PufferSpVolumen;
  ShortString<255> PufferSpHersteller;
  ShortString<255> PufferSpTyp;
  int32_t PufferSpAnzahl;
  int32_t PufferSpBiblioCode;
  bool PufferSpHeizstab;
  double PufferSpWaermeverlustrate;
  ShortString<255> WWSpbez;
  double WWSpVolumen;
  ShortString<255> WWSpHersteller;
  ShortString<255> WWSpTyp;
  int32_t WWSpAnzahl;
  int32_t WWSpBiblioCode;
  bool WWSpHeizstab;
  double WWSpWaermeverlustrate;
  ShortString<255> Kesselbez;
  double KesselLeistung;
  ShortString<255> KesselHersteller;
  ShortString<255> KesselTyp;
  ShortString<255> KesselArt;
  int32_t KesselBiblioCode;
  ShortString<255> WWSp2bez;
  double WWSp2Volumen;
  ShortString<255> WWSp2Hersteller;
  ShortString<255> WWSp2Typ;
  int32_t WWSp2Anzahl;
  int32_t WWSp2BiblioCode;
  bool WWSp2Heizstab;
  double WWSp2Waermeverlustrate;
  int32_t tgesamt;
  int32_t tkollkreis;
  int32_t tpuffer;
  double laufzeitkollkreis;
  double tKaelteerzeugung;
  double pNennKaelteerzeugung;
  double anteiligeEnergieEinsparung;
  double InstallierteKollLeistung;
  double Bruttoflaeche;
  double Bezugsflaeche;
  bool hatZwei_Kolls_OW;
  int32_t AnzahlTWWEtagen;
  ShortString<255> FrischwasserstationHersteller;
  ShortString<255> FrischwasserstationTyp;
  ShortString<255> WaermepumpenHersteller;
  ShortString<255> WaermepumpenBezeichner;
  double SpeicherVolZuKollflaeche;
  TWWVerbraucherInfo WWVerbraucher[4];
  TBrennstoffRecord Referenzbrennstoff;  // the system's reference fuel when it compares with one
  bool mitKaelte;                        // cooling data present
  bool mitGebaeude;                      // a building model is present
  bool mitLuftkollektoren;
  // The blocks the reports read beyond the annual results map; a system
  // fills those it has, the rest stay zero.
  TKollektorfeldInfo Kollektorfelder[2];
  TBrennstoffRecord Brennstoff;          // the fuel BrennstoffEinsparung counts in
  // What BrennstoffEinsparung stands for: the solar heat over this
  // efficiency [-] and over this heating value [J per amount unit] of the
  // fuel; the efficiency is the reference system's, or the year's mean of
  // the system's own heater. 0: the system does not say.
  double EinsparungNutzungsgrad;
  double EinsparungHeizwert;
  bool EinsparungReferenzanlage;
  TProzesswaermeInfo Prozesswaerme;
  TKaelteInfo Kaelte;
  TInfoGebaeude Gebaeude;
  bool Zuluftvorwaermung;                // the air collectors preheat the supply air
  double Gesamtvolumenstrom;             // air flow of the air collectors [m³/h]
  double VolumenstromProReihe;           // nominal air flow of one row of air collectors [m³/h]
  double VentilatorleistungProReihe;     // fan power of one row, 0 when photovoltaics drive the fans [W]
  double Gesamtventilatorleistung;       // fan power of all rows, a photovoltaic fan's too [W]
  double Stromverbrauch;                 // electric consumption of a process-heat load [J]
  ShortString<255> Stromprofil;          // its profile
  TGebaeudevergleichInfo Gebaeudevergleich;
};
