// importsaetze.h: the settings of the measured-data import that every system
// keeps in its data block and hands to its weather, load and building
// components.
//
// A measured value replaces the value a component computes for its hour; a
// missing value is stored as MesswertFehlt and counts as present only below
// MesswertVorhandenBis. The three records are stored with the system, so
// their layouts are file formats.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"

// The marker of a missing hourly value, and the bound below which a value
// counts as present.
constexpr double MesswertFehlt = 1.7e308;
constexpr double MesswertVorhandenBis = 1.7e307;

#pragma pack(push, 1)

// The path of the measured-data file: Windows-1252 text of at most 500
// characters, ended by a zero byte.
struct TImportPfad {
  char Zeichen[501];

  // The text up to its zero byte, at most 500 characters, as UTF-8; a field
  // read from a damaged file without a zero byte still ends at its end.
  std::string str() const;
  // Stores the text cut to 500 characters, the rest of the field zero.
  void setze(std::string_view utf8);
};

// The main record: which columns of the file replace which inputs, and the
// site and consumer data that come with the file.
struct TDatenimportRec {
  uint8_t Aktiv;                 // the import is switched on
  TImportPfad Datei;
  uint8_t MitGlobalstrahlung;    // column "G-W horizontal"
  uint8_t MitAussentemperatur;   // column "T-W auSZen"
  uint8_t MitFeuchte;            // column "RelF"
  uint8_t MitWind;               // column "WGS"
  uint8_t MitWWVolumen;          // column "Vp-WW vorg"
  uint8_t MitWWEnergie;          // column "E-WW Vorg"
  uint8_t MitZirkulation;        // column "E-Zirk"
  uint8_t MitHeizung;            // column "E-Heiz"
  ShortString<255> Standort;
  uint8_t Reserve1[2];
  double Breitengrad;            // [°]
  double Laengengrad;            // [°]
  double Zeitzone;               // [h], 0 to 24 (a negative entry is stored plus 24)
  double WWSolltemperatur;       // [°C]
  double KaltwasserFebruar;      // [°C]
  double KaltwasserAugust;       // [°C]
  double Normaussentemperatur;   // design outdoor temperature [°C]
  double Heizgrenztemperatur;    // [°C]
  double Raumtemperatur;         // [°C]
  double ZirkDeltaT;             // circulation: flow minus return [K]
  double ZirkVolumenstrom;       // circulation volume flow
  uint8_t ZirkNachDeltaT;        // circulation given by ZirkDeltaT (else by the volume flow)
  uint8_t VerbrauchAnpassen;     // the consumption may be adjusted
  uint8_t Reserve2[6];
  double WWVerbrauchTag;         // mean daily hot-water consumption [l]
};

// Process heat: its own switch and temperatures; flag and path are copies of
// the main record's.
struct TProzesswaermeImportRec {
  uint8_t Aktiv;
  uint8_t MitProzesswaerme;      // column "E-PW Vorg."
  uint8_t Reserve1[6];
  double Vorlauftemperatur;      // nominal flow [°C]
  double MinVorlauftemperatur;   // minimal flow [°C]
  double Ruecklauftemperatur;    // [°C]
  TImportPfad Datei;
  uint8_t Reserve2[107];
};

// The building's heating and cooling demand; flag and path are copies of the
// main record's.
struct TGebaeudeImportRec {
  uint8_t Aktiv;
  uint8_t MitKaelte;             // column "E-Kaelte Building"
  uint8_t MitHeizung;            // column "E-Hzg Building"
  uint8_t Reserve1[5];
  double KaelteVorlauf;          // [°C]
  double KaelteRuecklauf;        // [°C]
  double HeizungVorlauf;         // [°C]
  double HeizungRuecklauf;       // [°C]
  TImportPfad Datei;
  uint8_t Reserve2[107];
};

#pragma pack(pop)

QUEL_GROESSE(TImportPfad, 501);
QUEL_GROESSE(TDatenimportRec, 872);
QUEL_OFFSET(TDatenimportRec, MitGlobalstrahlung, 502);
QUEL_OFFSET(TDatenimportRec, MitHeizung, 509);
QUEL_OFFSET(TDatenimportRec, Standort, 510);
QUEL_OFFSET(TDatenimportRec, Breitengrad, 768);
QUEL_OFFSET(TDatenimportRec, ZirkVolumenstrom, 848);
QUEL_OFFSET(TDatenimportRec, ZirkNachDeltaT, 856);
QUEL_OFFSET(TDatenimportRec, WWVerbrauchTag, 864);
QUEL_GROESSE(TProzesswaermeImportRec, 640);
QUEL_OFFSET(TProzesswaermeImportRec, Vorlauftemperatur, 8);
QUEL_OFFSET(TProzesswaermeImportRec, Datei, 32);
QUEL_GROESSE(TGebaeudeImportRec, 648);
QUEL_OFFSET(TGebaeudeImportRec, KaelteVorlauf, 8);
QUEL_OFFSET(TGebaeudeImportRec, Datei, 40);
