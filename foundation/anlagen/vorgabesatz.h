// vorgabesatz.h: the parameters of one system template, read from a row of
// the template table and handed to setzedefaultwerte in the template modes
// 2 to 4, where the system types and their components take what they need.
//
// Each field is filled from the table column of the same name; the record is
// cleared before a row is read, an empty number cell gives -1. It lives only
// in memory. Flags of the table are whole numbers, 1 meaning on.
#pragma once

#include <cstdint>

#include "foundation/kern/shortstring.h"

struct Vorgabesatz {
  ShortString<255> VarBez;
  ShortString<255> KlassenName;            // class of the system
  int32_t SASiphon;
  double WWVerbr;
  double WWTSoll;
  int32_t WWProfil;                        // load-profile kind 1..4
  int32_t WWZirk;
  double WWZirkL;
  int32_t WWBereiter;
  int32_t Leg;                             // legionella protection, 1 = on
  double HzgP;
  double HzgFl;
  int32_t HKTyp;
  int32_t SBGaeste;
  double SBBr;
  double SBLae;
  int32_t SBHzg;
  double KKAnz;
  int32_t KKTyp;
  ShortString<255> KKDatei;                // the collector product
  double KKLI;
  double KKLA;
  double KKAbstandzwKoll;
  double KKAufstellwinkel;
  double KFVWW;
  double KFVWWabs;
  double KFVWWS;
  double KFProzGlyk;
  int32_t KFDREHZAHL;                      // pump control mode 0..6
  double KFPumpeMin;                       // [%]
  double KFPumpemax;                       // [%]
  double KFAbsziel;
  double KFDeltaTrel;                      // [K]
  double KFDeltaTschwell;                  // [K]
  double KFFuehlerumschDeltaT;             // [K]
  double KFkollkreisan;                    // [K]
  double KFkollkreisaus;                   // [K]
  int32_t SpLanze;                         // bivalent store with immersion heater
  int32_t SpHStab;                         // reheat store with burner (column value mod 2)
  int32_t Bereitervariante;                // hot-water heater variant 1..4 (column SpHStab div 2)
  int32_t SpTank;                          // combi store as tank-in-tank
  double SpVolWWBiv;                       // reference volumes of the store kinds [m³]
  double SpVolWWSol;
  double SpVolWWNH;
  double SpVolPuff;
  ShortString<255> speicherdatei;          // store files in the store kinds' folders
  double NHP;
  ShortString<255> Kesseldatei;            // the boiler product
  ShortString<255> Hersteller;             // system manufacturer
  ShortString<255> Kesselhersteller;
  ShortString<255> kollhersteller;
  ShortString<255> speicherhersteller;
  int32_t Systemfirmenspez;                // flags: the manufacturer's own system, collector, store, boiler
  int32_t Kollfirmenspez;
  int32_t Speicherfirmenspez;
  int32_t kesselfirmenspez;
  int32_t energieZentralenTyp;
  int32_t UebergabestationTyp;
  int32_t WWVerbrauchBetriebszeitenNull;
  int32_t TkollAbSpBiv;
  ShortString<255> SpeicherdateiHZG;       // the second store file
  ShortString<255> FWWStation;
  double GebaeudeLaenge;
  double GebaeudeBreite;
  double GebaudeEtagen;
  double GebaeudeMoebelMasse;
  int32_t GebaeudeDaemmung;
  int32_t GebauedeBauweise;
  int32_t GebaeudeNutzung;
  int32_t GebaeudeLueftung;
  int32_t GebaeudeVorwaermung;
  double GBFenster1;
  double GBFenster2;
  double GBFenster3;
  double GBFenster4;
  double LKVentilatorVolumenstrom;
  double LKVentilatorLeistung;
  double LKKanaeleDurchmesser;
  double LKKanaeleLaengeAK;
  double LKKanaeleLaengeKA;
  double LKKanaeleLaengeZG;
  double LKKanaeleLaengeVorHX;
  double LKKanaeleLaengeNachHX;
  double SBFrischWasser;
  double SBMittlereTief;
  double SBTSoll;
  double SBTMax;
  double SBT_B;
  double WT_DT;                            // temperature difference of the external heat exchanger [K]
  ShortString<255> WTDatei;
  int32_t IsDrainback;
  ShortString<255> Kurzzeichen;            // short code of the template's system type
};
