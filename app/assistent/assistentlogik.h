// assistentlogik.h: the rules of the design assistant that need neither a
// window nor a system: which templates it offers, the consumer filter over
// their feature strings, the hot-water and heating answers, the range of the
// design target, the store roles of a system and the store kinds' library
// places, and the search for the number of collectors that comes closest to
// the target.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/kurzbilanz.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/kennung.h"

// Template catalogue ---------------------------------------------------------

// One template the assistant offers: its identity record and its file.
struct TSchablone {
  TKomponentenKennung Kennung{};
  std::string Pfad;
};

// The system types the assistant sizes, by their number in the program's
// system-type table.
inline constexpr std::array<uint8_t, 7> AssistentAnlagentypen = {6, 10, 14, 20, 169, 170, 171};
// The one standard template the assistant never offers.
inline constexpr const char* AusgeschlosseneSchablone = "WW-System - US";

// A template is offered when it is a system ("Solaranlagen") of one of the
// assistant's system types, its maker reads "Standard" and it is not the
// excluded one.
bool SchabloneZulaessig(const TKomponentenKennung& kennung);
// Every "*.var" file of the folder whose identity is offered, in the order
// the folder lists them; a file too short for an identity is left out.
std::vector<TSchablone> LeseSchablonen(const std::string& ordner);

// Consumer filter ---------------------------------------------------------------

// The filter text of the consumers: hot water always, heating and pool as
// chosen ("WW=1;Hzg=0;SB=0;").
std::string Verbraucherfilter(bool heizung, bool schwimmbad);
// Every ';'-separated part of the filter occurs in the feature string, with
// regard to case.
bool EnthaeltAlle(std::string_view filter, std::string_view merkmale);

// The three category pages of the system choice.
enum TKategorie : int { KategorieKlein = 0, KategorieKombi = 1, KategoriePuffer = 2 };
inline constexpr int AnzahlKategorien = 3;
// Whether a template with that feature string belongs on the page under the
// consumer filter.
bool PasstKategorie(const std::string& filter, TKategorie kategorie, std::string_view merkmale);
// The class of the default template of the small systems, compared without
// regard to case.
bool IstStandardtyp(std::string_view klassenname);

// Hot water -------------------------------------------------------------------------

// What the settings give the hot-water answers.
struct TWarmwasserVorgabe {
  double LiterProPerson = 40.0;    // [l] per person and day at the reference temperature
  double Bezugstemperatur = 50.0;  // [°C]
};
// Litres per person and day at the set temperature, from the reference
// litres at the reference temperature over the mean cold water (the absolute
// value of the mean of February and August); 0 when the set temperature
// does not exceed the mean cold water.
double LiterProPersonBei(const TWarmwasserVorgabe& vorgabe, double kaltFebruar, double kaltAugust, double wwTemperatur);
// The conversions of the toggle between persons and the daily demand [m³];
// no persons for litres per person of 0.
double PersonenAusBedarf(double bedarf, double literProPerson);
double BedarfAusPersonen(double personen, double literProPerson);
// Reads the hot-water answer into the record: with a known demand [m³] the
// daily litres and the persons as the toggle converts them; else the persons
// (at least 1) and their litres at the set temperature.
void SetzeWarmwasser(TQUEL_assiData& daten, const TWarmwasserVorgabe& vorgabe, bool bedarfBekannt, double wert);

// Heating ---------------------------------------------------------------------------

// The specific heat load [W/m²] of a building type (0..2) to an insulation
// standard (0..3); 0 outside the table.
double SpezifischeHeizlast(int gebaeudetyp, int daemmstandard);
// The design heat load [W] estimated from building, area and the design
// outdoor temperature: specific load x area x (12 - temperature) / 26.
double SchaetzeHeizlast(int gebaeudetyp, int daemmstandard, double flaeche, double normaussentemperatur);

// Design target ---------------------------------------------------------------------

// The range [%] of a target edit: from the first to the last reachable step
// (x 10), or the start range when no step is reachable.
struct TDeckungsbereich {
  int Von = 0;
  int Bis = 0;
};
TDeckungsbereich Deckungsbereich(const uint8_t (&erreichbar)[AuslegungStufen], TDeckungsbereich start);
// The target [%] shown: the record's target, or the middle of the range when
// it lies outside.
int Deckungswert(double ziel, TDeckungsbereich bereich);
// The target step of a target in percent: value / 10, rounded.
int Zielstufe(double prozent);

// Stores ------------------------------------------------------------------------------

// A store kind 1..8: where its products lie and what they are.
struct TSpeicherart {
  const char* Bezeichnung;  // msgid of its label ("" for kinds without one)
  std::string TUnterOrdner::*Ordner;
  const char* Klasse;
  const char* Klassengruppe;
  const char* Filter;
};
inline constexpr int AnzahlSpeicherarten = 8;
// Kind 1..8; nullptr for any other code.
const TSpeicherart* Speicherart(int art);

// The store roles of a system: the kind whose size the sizing varies (0:
// none) and the kinds that stay fixed (0: none).
struct TSpeicherrollen {
  int Variation = 0;
  std::array<int, 3> Fest{};
};
// Sets the roles from the system's feature string; the first matching rule
// decides, and without one the roles stay as they were. True when one matched.
bool BestimmeSpeicherrollen(std::string_view merkmale, TSpeicherrollen& rollen);
// The volume [l] the store search aims at for a kind at target step s (1..10;
// 0 for another step): kinds 1 and 2 the first store volume of the design
// block, kinds 4, 5, 7 and 8 the second, kinds 3 and 6 half the daily litres.
double Zielvolumen(const TQUEL_assiData& daten, int art, int stufe);
// The record's fixed store of a kind 1..6 (file and name); nullptr otherwise.
struct TFesterSpeicher {
  ShortString<255>* Datei;
  ShortString<255>* Name;
};
TFesterSpeicher FesterSpeicher(TQUEL_assiData& daten, int art);
// What the stores of the new system take from the design at target step s:
// each role's target volume in m³ (bivalent, solar preheat, hot-water
// standby, heating buffer: the kinds 1 to 4), and whether they take it, which
// is the answer "Speichervolumen ermitteln".
void SetzeSpeicherauslegung(TQUEL_assiData& daten, int stufe);

// Sizing --------------------------------------------------------------------------

// What the assistant derives from the summary of its own runs (doubles
// counted from 1): 8 the system efficiency 2 / 1 (1 for no 1), 10 the
// hot-water fraction 3 / (3 + 6) and, with heating, 11 the total fraction
// 2 / (2 + 5); a fraction over 0 is 0.
void Auslegungskennzahlen(Kurzbilanz& bilanz, bool mitHeizung);
inline constexpr size_t KurzSystemnutzungsgrad = 7;
inline constexpr size_t KurzDeckungWW = 9;
inline constexpr size_t KurzDeckungGesamt = 10;

// The collector area [m²] the design block gives for step s: step 0 the
// daily litres / 100 x 4, steps 1..10 the area table, 0 for any other step.
double Auslegungsflaeche(const TQUEL_assiData& daten, int stufe);
// The first number of collectors: 2 to the power of the rounded value of
// log2(A / a) + 0.5, with A the step's area (6 m² when not positive) and a
// the collector's reference area (1 m² when not positive).
int Startanzahl(const TQUEL_assiData& daten, int stufe, double referenzflaeche);
// The number of collectors of the proposal without sizing runs: the step's
// area over the reference area, rounded; 0 when the reference area is 0.
int KollektoranzahlAusFlaeche(const TQUEL_assiData& daten, int stufe, double referenzflaeche);

// One annual run with n collectors; answers the fraction reached [-].
using TJahreslauf = std::function<double(int anzahl)>;
// Told of every run: the number of collectors, the fraction reached and
// whether it is the final run.
using TLaufpunkt = std::function<void(int anzahl, double deckung, bool ergebnis)>;
// Halves the step on the number of collectors from the first number until it
// is 0 and answers the number whose fraction came closest to the target,
// after running it once more (so its results are the last). The first run
// is not a candidate. `zwischendurch` runs after each candidate (messages).
int SucheKollektoranzahl(int startanzahl, double ziel, const TJahreslauf& jahreslauf, const TLaufpunkt& punkt = {},
                         const std::function<void()>& zwischendurch = {});
