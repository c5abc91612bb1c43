// assistentdaten.h: the record of the design assistant, handed by address to
// a system's quick design (TSSchnellauslegung) and by the system on to its
// components.
//
// The assistant fills the answers; in mode 2 the system takes them over, in
// mode 1 it writes back what it derived, in mode 3 the components fill the
// daily series of the design block and the system base files, per target
// solar fraction of 10 %, 20 %, ... 100 %, whether it is reachable, a
// collector area and the storage days (which the system type turns into
// store volumes). The record lives only in memory, but the design block lies
// at fixed offsets that the system side relies on.
#pragma once

#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"

constexpr int AuslegungTage = 365;
constexpr int AuslegungStufen = 10;  // target fractions 10 % .. 100 %

#pragma pack(push, 1)

struct TQUEL_assiData {
  // The assistant's answers.
  ShortString<255> Variantenname;          // name of the new system; the system's parameter-set name
  ShortString<255> Wetterdatei;            // full path
  ShortString<255> Standort;
  double Personen;                         // persons supplied with hot water
  ShortString<255> Gebaeudetypname;
  uint8_t Zirkulation;                     // a hot-water circulation exists
  double KaltwasserAugust;                 // [°C]
  double KaltwasserFebruar;                // [°C]
  double WWTemperatur;                     // hot-water set temperature [°C], 40..70
  double Heizflaeche;                      // heated area [m²]
  uint8_t HeizlastBekannt;                 // the user gives the heat load
  double Heizlast;                         // design heat load [W]; the buffer's scale value
  double Normaussentemperatur;             // [°C], written by the system in mode 1
  uint8_t Gebaeudetyp;                     // 0 detached, 1 terraced, 2 larger building
  uint8_t Daemmstandard;                   // 0 old stock .. 3 low-energy house
  uint8_t Heizungsart;                     // 0 radiators, 1 floor heating, 2 both
  uint8_t Freibad;                         // 1 open-air pool, 0 indoor pool
  double Beckenflaeche;                    // [m²]
  double Beckenvolumen;                    // [m³]
  double Wassertemperatur;                 // [°C]
  double Hallentemperatur;                 // [°C]
  uint8_t Badekalender[AuslegungTage];     // 1: the pool is used that day
  ShortString<255> Kollektorname;
  ShortString<255> Kollektordatei;         // component file of the chosen collector
  int32_t Neigung;                         // collector tilt [°]
  int32_t Azimut;                          // [°]: -90 east, 0 south, 90 west
  double Kollektoranzahl;
  double RohrlaengeInnen;                  // single pipe length inside the building [m]
  double RohrlaengeAussen;                 // ... outside [m]
  uint8_t SpeichervolumenErmitteln;        // else the number of stores is determined
  uint8_t KesselleistungErmitteln;         // else the boiler is fixed
  uint8_t Weitergabeflags[2];              // passed on to the system (1, 0)
  double DeckungWWZiel;                    // target solar fraction of hot water [-]
  double Auslegungswert;                   // design fraction of systems with heating [-]
  double DeckungGesZiel;                   // target total solar fraction [-]
  ShortString<255> Speicherdatei;          // the store of a run
  ShortString<255> BivSpeichername;        // store kind 1
  ShortString<255> BivSpeicherdatei;
  ShortString<255> MonoWWSpeicherdatei;    // store kind 3
  ShortString<255> MonoWWSpeichername;
  ShortString<255> MonoSolarSpeicherdatei;  // store kind 2
  ShortString<255> MonoSolarSpeichername;
  ShortString<255> Heizpuffername;         // store kind 4
  ShortString<255> Heizpufferdatei;
  ShortString<255> Puffername;             // store kind 5
  ShortString<255> Pufferdatei;
  ShortString<255> Bereitschaftsspeichername;  // store kind 6
  ShortString<255> Bereitschaftsspeicherdatei;
  ShortString<255> Kesselname;
  ShortString<255> Kesseldatei;            // the boiler choice
  double WWBedarfTag;                      // daily hot-water demand [l]; the store's scale value
  uint8_t BedarfBekannt;                   // the user gives the demand instead of persons
  double LiterProPerson;                   // [m³] per person and day at the reference temperature

  // What the weather, consumer, heating and collector components exchange.
  ShortString<255> Erstellerkennung;       // creator stamp expected of ".wbs" weather files
  uint8_t Zirkulationsparameter[218];      // the consumer's circulation settings, as in its parameter block
  ShortString<255> Lastprofildatei;        // optional load-profile file
  uint8_t WWBetriebstage[AuslegungTage];   // 1: hot water is drawn that day
  double Personenaequivalent;
  uint8_t VerbraucherGefuellt;             // the consumer has filled its part
  ShortString<255> Verschattungsdatei;     // shading file name in the library's shading folder

  // What the system types exchange.
  ShortString<255> Merkmale;               // the system's feature string
  uint8_t MitHeizung;                      // option flags: heating, hot water, pool
  uint8_t MitWarmwasser;
  uint8_t MitSchwimmbad;
  uint8_t KesselBehalten;                  // keep the system's boiler
  uint8_t KesselVorhanden;
  uint8_t SpeicherBehalten;                // keep the system's stores
  uint8_t SpeicherVorhanden;
  uint8_t SpeicherAuslegen;                // the stores apply their own design values
  uint8_t PufferBehalten;
  // The store volumes of the chosen design step by the store's role; a store
  // takes its role's volume in mode 2 when SpeicherAuslegen asks it to [m³].
  double VolumenVorwaermspeicher;          // solar preheat store
  double VolumenBereitschaftsspeicher;     // hot-water standby store
  double VolumenBivSpeicher;               // bivalent hot-water store
  double VolumenHeizpuffer;                // heating buffer

  uint8_t Reserve[2380];

  // The design block. Days from 1 January = day 0; step s (target s x 10 %)
  // at index s - 1.
  double Einstrahlung[AuslegungTage];      // on the collector plane [kWh/(m² d)]
  double Absorbiert[AuslegungTage];        // absorbed [kWh/(m² d)]
  double Heizbedarf[AuslegungTage];        // daily space-heating demand [kWh/d]
  double WWBedarf[AuslegungTage];          // daily hot-water demand [kWh/d]
  uint8_t Erreichbar[AuslegungStufen];     // 1: the step can be reached
  uint8_t Reserve2[6];
  double Flaeche[AuslegungStufen];         // collector area [m²]
  double Speicher1[AuslegungStufen];       // first store: storage days, then its volume
  double Speicher2[AuslegungStufen];       // second store: likewise

  // Operating hours of the boiler and further values for the system.
  uint8_t MitBetriebszeiten;
  uint8_t Betriebsstunden[7][24];          // 1: on in that hour of that weekday
  double Systemwerte[5];                   // 0.3, 3.0, 8.0, 40.0, hot-water temperature - 4
  int32_t SystemwerteGanz[2];              // 12, 300
};

#pragma pack(pop)

QUEL_OFFSET(TQUEL_assiData, Einstrahlung, 9949);
QUEL_OFFSET(TQUEL_assiData, Absorbiert, 12869);
QUEL_OFFSET(TQUEL_assiData, Heizbedarf, 15789);
QUEL_OFFSET(TQUEL_assiData, WWBedarf, 18709);
QUEL_OFFSET(TQUEL_assiData, Erreichbar, 21629);
QUEL_OFFSET(TQUEL_assiData, Flaeche, 21645);
QUEL_OFFSET(TQUEL_assiData, Speicher1, 21725);
QUEL_OFFSET(TQUEL_assiData, Speicher2, 21805);
static_assert(std::is_trivially_copyable_v<TQUEL_assiData>);
