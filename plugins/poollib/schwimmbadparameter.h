// schwimmbadparameter.h: the stored parameter block of the swimming pool.
//
// The pool keeps its parameters byte for byte with the component (component
// and plant files), so the record is a file layout; the three shares at its
// end are results that a run writes back into it. Temperatures are in °C.
#pragma once

#include <cstdint>

#include "foundation/kern/gepackt.h"

#pragma pack(push, 1)
struct SchwimmbadParameter {
  uint8_t freibad;         // 1 outdoor pool, 0 indoor pool
  uint8_t mitAbdeckung;    // a cover kind is chosen (annual summary only)
  uint8_t mitNachheizung;  // the pool has auxiliary heating
  uint8_t reserve1[5];
  double sollTemp;            // set temperature [°C]
  double laenge;              // length [m]; the diameter's stand-in of a round pool
  double breite;              // width [m]
  double flaeche;             // water surface of a round or free-form pool [m²]
  double tiefe;               // mean depth [m]
  double anzahlBadegaeste;    // bathers per day
  double phiHalle;            // relative humidity of the hall air (indoor) [-]
  double tHalle;              // hall air temperature (indoor) [°C]
  uint8_t reserve2[16];
  double frischwasserProTag;  // fresh-water make-up per day [m³]
  int32_t windschutz;         // wind protection: 0 none, 1 partial, 2 present
  int32_t lage;               // surroundings: 0 very open, 1 open, 2 sheltered, 3 very sheltered
  int32_t fliesenfarbe;       // tile colour: 0 white, 1 light blue, 2 turquoise, 3 dark blue
  int32_t abdeckungsart;      // cover kind 0..6, 0 = no cover
  double spaltverlust;        // share of the surface left open while covered [%]
  uint8_t reserveFlag;        // stored, without effect on any result
  uint8_t reserve3[3];
  int32_t beckenform;         // 0 rectangle, 1 round, 2 free form
  double tMax;                // maximum pool temperature [°C]
  uint8_t betriebstage[365];  // operating-day flags, 1 January first; nothing reads them
  uint8_t abdeckzeiten[7][24];  // cover schedule, Monday first: 1 = covered during that hour
  uint8_t reserve4[3];
  double tKaltwasserFeb;      // fresh-water temperature in February [°C]
  double tKaltwasserAug;      // fresh-water temperature in August [°C]
  uint8_t neuFuellen;         // emptied outside the season, refilled at its start
  uint8_t zehnTageVorlauf;    // operation starts 10 days before the bathing season
  uint8_t alleTageGleich;     // dialog state: one schedule for all weekdays
  uint8_t reserve5;
  int32_t betriebsbeginn;     // first day of the season, as the minute of the year of its 00:00
  int32_t betriebsende;       // last day of the season (the whole day counts), likewise
  uint8_t reserve6[4];
  double anteilUeber20;       // result: share of the operating time above 20 °C [-]
  double anteilUeber22;       // result: share above 22 °C [-]
  uint8_t nachheizungSichtbar;  // the system can deliver auxiliary heat
  uint8_t reserve7[7];
  double anteilUeberSoll;     // result: share above the set temperature [-]
  double tReserve;            // stored temperature, not read by the pool [°C]
  uint8_t solarAnrechnung;    // solar counting: 0 none, 1 up to solarBisTemp, 2 all
  uint8_t reserve8[7];
  double solarBisTemp;        // pool temperature up to which solar heat counts [°C]
  double tErdreichAug;        // ground temperature in August [°C]
  double tErdreichFeb;        // ground temperature in February [°C]
  uint8_t kaltwasserAusKlima;  // fresh-water temperatures follow the weather data
  uint8_t erdreichAusKlima;    // ground temperatures follow the weather data
  uint8_t reserve9[6];
};
#pragma pack(pop)

QUEL_GROESSE(SchwimmbadParameter, 784);
QUEL_OFFSET(SchwimmbadParameter, freibad, 0);
QUEL_OFFSET(SchwimmbadParameter, mitAbdeckung, 1);
QUEL_OFFSET(SchwimmbadParameter, mitNachheizung, 2);
QUEL_OFFSET(SchwimmbadParameter, sollTemp, 8);
QUEL_OFFSET(SchwimmbadParameter, laenge, 16);
QUEL_OFFSET(SchwimmbadParameter, breite, 24);
QUEL_OFFSET(SchwimmbadParameter, flaeche, 32);
QUEL_OFFSET(SchwimmbadParameter, tiefe, 40);
QUEL_OFFSET(SchwimmbadParameter, anzahlBadegaeste, 48);
QUEL_OFFSET(SchwimmbadParameter, phiHalle, 56);
QUEL_OFFSET(SchwimmbadParameter, tHalle, 64);
QUEL_OFFSET(SchwimmbadParameter, frischwasserProTag, 88);
QUEL_OFFSET(SchwimmbadParameter, windschutz, 96);
QUEL_OFFSET(SchwimmbadParameter, lage, 100);
QUEL_OFFSET(SchwimmbadParameter, fliesenfarbe, 104);
QUEL_OFFSET(SchwimmbadParameter, abdeckungsart, 108);
QUEL_OFFSET(SchwimmbadParameter, spaltverlust, 112);
QUEL_OFFSET(SchwimmbadParameter, reserveFlag, 120);
QUEL_OFFSET(SchwimmbadParameter, beckenform, 124);
QUEL_OFFSET(SchwimmbadParameter, tMax, 128);
QUEL_OFFSET(SchwimmbadParameter, betriebstage, 136);
QUEL_OFFSET(SchwimmbadParameter, abdeckzeiten, 501);
QUEL_OFFSET(SchwimmbadParameter, tKaltwasserFeb, 672);
QUEL_OFFSET(SchwimmbadParameter, tKaltwasserAug, 680);
QUEL_OFFSET(SchwimmbadParameter, neuFuellen, 688);
QUEL_OFFSET(SchwimmbadParameter, zehnTageVorlauf, 689);
QUEL_OFFSET(SchwimmbadParameter, alleTageGleich, 690);
QUEL_OFFSET(SchwimmbadParameter, betriebsbeginn, 692);
QUEL_OFFSET(SchwimmbadParameter, betriebsende, 696);
QUEL_OFFSET(SchwimmbadParameter, anteilUeber20, 704);
QUEL_OFFSET(SchwimmbadParameter, anteilUeber22, 712);
QUEL_OFFSET(SchwimmbadParameter, nachheizungSichtbar, 720);
QUEL_OFFSET(SchwimmbadParameter, anteilUeberSoll, 728);
QUEL_OFFSET(SchwimmbadParameter, tReserve, 736);
QUEL_OFFSET(SchwimmbadParameter, solarAnrechnung, 744);
QUEL_OFFSET(SchwimmbadParameter, solarBisTemp, 752);
QUEL_OFFSET(SchwimmbadParameter, tErdreichAug, 760);
QUEL_OFFSET(SchwimmbadParameter, tErdreichFeb, 768);
QUEL_OFFSET(SchwimmbadParameter, kaltwasserAusKlima, 776);
QUEL_OFFSET(SchwimmbadParameter, erdreichAusKlima, 777);
