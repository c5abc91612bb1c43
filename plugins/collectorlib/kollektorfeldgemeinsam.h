// kollektorfeldgemeinsam.h: what the collector fields (with one or two heat
// exchangers, or for several consumers) share: their places' names, the loop fluid's heat
// capacities, the exchanger's design power, the constants of the speed
// control, the loop's preparation and a failed step, the annual summary and
// the report section of the loop's hydraulics and control.
#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/simzeit.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/collectorlib/kollektorklassen.h"
#include "plugins/collectorlib/kollektorsaetze.h"
#include "plugins/storagelib/externerwtsaetze.h"

// The parameter-set names of a field and of its sub-components.
inline constexpr const char* KollektorfeldBezeichnung = "Anbindung Kollektorkreis";
inline constexpr const char* KollektorfeldKreisName = "Standardkollektorkreis";
inline constexpr const char* KollektorfeldWTName = "Kollektorkreis WaErmetauscher";
inline constexpr const char* KollektorfeldWTGruppe = "externerWT";
inline constexpr const char* KollektorfeldWTKlasse = "TexternerWT";

// A field's identity: class group, class name and row of the class table,
// its parameter-set name, no type and no manufacturer.
inline void SetzeKollektorfeldKennung(TKomponentenKennung& kennung, const TKlassenzeile& zeile) {
  kennung.Klassengruppe = zeile.Klassengruppe;
  kennung.Klassenname = zeile.Klassenname;
  kennung.Klassenindex = zeile.Zeile;
  kennung.Name = KollektorfeldBezeichnung;
  kennung.Typ = "";
  kennung.Hersteller = "";
}

// Volumetric heat capacity of water with a share of polypropylene glycol
// [J/(m³ K)].
inline double KollektorfluidKapazitaet(double glykolanteil) {
  return glykolanteil * 3078000.0 + (1.0 - glykolanteil) * 4180000.0;
}

// Design power of a field's heat exchanger per m² of collector area [W/m²].
inline constexpr double WTLeistungProFlaeche = 500.0;

// Heat capacity of water, 1 kg per litre [J/(kg K)].
inline constexpr double KollektorfeldWasserkapazitaet = 4180.0;

// The loop pump's speed control: its feed-forward acts on irradiance changes
// beyond this share of the previous step's irradiance [-]; the gain of its
// feedback on the loop outlet [1/(K min)].
inline constexpr double KollektorfeldVorsteuerschwelle = 0.05;
inline constexpr double KollektorfeldRegelverstaerkung = 0.008;
// The room temperature around the indoor pipes of the hourly model [°C].
inline constexpr double KollektorfeldInnentemperatur = 20.0;

// The second pass of a field's heat exchanger on the loop's new outlet tAus,
// after the first pass on the outlet of the step before gave the loop its
// inlet: the first pass's secondary rise is scaled like the heat the loop
// delivered with its capacity flow c against the heat of the first pass, so
// that the consumer's side receives what the loop handed on (also when the
// loop flow changed in between). A speed-controlled secondary pump looks for
// the flow from the secondary capacity flow sekStrom on that carries the
// heat to the scaled outlet. A first pass that moved nothing leaves the
// secondary side as it came. Whether the new loop outlet lies below the
// first pass's primary outlet (the owner then asks for one-minute steps).
bool ZweiterWTDurchgang(TAbstractKomp& wt, TexternerWTSchritt& s, const TSimZeit& zeit, double c, double tAus,
                        double sekStrom, bool drehzahlgeregelt);

// The loop's flow and its temperatures hold only while the loop runs. Such a
// temperature is kept as a ratio record (unit code 17): the temperature over
// 1 while the loop runs, 0 over 0 while it stands, so that an output
// interval, a month and the year give the mean over the time the loop ran
// (and an interval in which it stood writes nothing). A record of an older
// file that still carries unit code 0 reads the temperature as before.
inline constexpr int32_t ErgrecLaufmittel = 17;
inline void SetzeLaufwert(Ergrec& e, bool laeuft, double wert) {
  e.Wert = laeuft ? wert : 0.0;
  e.Wert2 = laeuft ? 1.0 : 0.0;
}

// The eight results of a field that serves one consumer with one loop (the
// field with one heat exchanger and the gravity loop), in the order
// RegistriereKollektorfeldErgebnisse appends them.
enum TKollektorfeldErgebnis : size_t {
  KfErgReferenz,
  KfErgRuecklauf,
  KfErgRuecklaufMax,
  KfErgVorlauf,
  KfErgSpreizung,
  KfErgVolumenstrom,
  KfErgEnergie,
  KfErgNutzung,
  KfAnzahlErgebnisse
};
void RegistriereKollektorfeldErgebnisse(TErgrecListe& liste);
// The results of a minute step from the step record (its supply
// temperature and irradiance already written): c the loop's capacity flow
// [W/K], cv the loop fluid's volumetric heat capacity [J/(m³ K)], leistung
// the loop's heat [W]; the daily maximum of the return rises to the return.
void SchreibeKollektorfeldSchritt(TErgrecListe& liste, const TKollektorfeldDaten& d, double c, double cv,
                                  double leistung, double& tagesmaximum);
// The hour of such a field: the loop's hourly model, fed `zuschlag` [K] above
// the store's return with the capacity flow c [W/K] (none when the system
// forbids running), decides whether the loop runs and may raise its inlet;
// the step record gets the heat, flow, return and supply of what ran, the
// results the heat less what the system rejected (the record's power field
// on entry). `s` keeps the loop's outlet for the next hour.
void RechneKollektorfeldStunde(TAbstractKomp& kreis, const TSimZeit& zeit, TKollkreisSchnittstelle& s,
                               TKollektorfeldDaten& d, TErgrecListe& liste, double zuschlag, double dtEin,
                               double dtAus, double c);

// A field's part of the annual summary: the loop's entries (after the loop
// count is cleared), the field's name and the energy its loop handed on
// [Wh], also per m² of the collector area when there is one [m²].
void KollektorfeldJahresinfo(TMainInfo& info, TAbstractKomp* kreis, const std::string& name, double energie,
                             double flaeche);
// Its first part alone: the loop's entries and the field's name.
void KollektorfeldKreisinfo(TMainInfo& info, TAbstractKomp* kreis, const std::string& name);

// The values of a field's report section.
struct TKollektorfeldBericht {
  double Volumenstrom = 0;      // loop flow of the last run [l/h]
  double SpezVolumenstrom = 0;  // [l/(h m²)]
  int32_t AnzahlArmaturen = 0;
  double Glykolanteil = 0;      // [-]
  double DTEin = 0, DTAus = 0;  // [K]
  bool AusSpreizung = false;    // switch-off on the loop's spread
  bool MitArmaturen = false;    // the line of uninsulated fittings is written
};

// The loop's flow, medium and control, under the field's translated name and
// with its picture.
void SchreibeKollektorfeldBericht(TStdKomp& feld, pugi::xml_node& bericht, const TKollektorfeldBericht& werte);

// A failed step of a field: kept in the field's error list and reported once
// per run (`gemeldet` remembers it), as a calculation error or, given a
// `nachricht`, in a message box with it; reporting every following step
// would only repeat it.
void MeldeKollektorfeldFehler(TAbstractKomp& feld, bool& gemeldet, const TSimZeit& zeit, const std::string& text,
                              const char* nachricht = nullptr);

// Before a run: the weather record to the field's loop (its geometry kept),
// then the loop's own preparation; nothing without a loop.
void KollektorfeldVorausrechnen(TAbstractKomp* kreis, const TWetterDaten* wetter, bool& bereit, void* lage);
