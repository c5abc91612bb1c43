// pufferanlage.h: what the storage-centred systems share: their six
// results (fuel saved, CO2 avoided, system efficiency, overall solar
// fraction, solar heat, auxiliary heat), the fuel their savings count in,
// the feature string's heating mark, the balance check at the border of a
// buffer store, and the arrow rules of their energy-flow schema.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/ergrec.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/speicher03daten.h"
#include "plugins/storagelib/speicheranschlusssatz.h"
#include "plugins/storagelib/wwbereitungsaetze.h"

// The dialog of the buffer systems with a fresh-water station and no
// controller in the table of component dialogs.
inline constexpr const char* DialogSAPufferFWS = "TSAPufferFWSDLG";

// A fresh-water station draws from the store above this flow [kg/s].
inline constexpr double PufferZapfschwelle = 1e-11;

// The six results by place in the list.
enum TPufferergebnis : size_t {
  PufferErgEinsparung,
  PufferErgCO2,
  PufferErgNutzungsgrad,
  PufferErgDeckung,
  PufferErgSolar,
  PufferErgZusatz,
};
// The six results in their order. The solar heat the system handed its
// store repeats what the collector loops supply to the balance, so it is a
// result only (balance kind 0).
void FuegePufferergebnisseHinzu(TErgrecListe& ergebnisse);

// The fuel the savings count in: the system's reference fuel when the
// system data block compares with a reference, else the boiler's. It names
// the savings result (name, unit and kind).
TBrennstoffRecord WaehlePufferbrennstoff(TStdSA& anlage, const TBrennstoffRecord& kessel);
// The hot-water heater's start record from the consumer's draw-off design:
// circulation, set and cold-water temperatures and the daily volume.
TWWBereitungStart WWBereitungsstart(const TWWAuslegung& ww);
// The boiler's design for a heater charging at `ladeleistung` and a heating
// load `heizlast` [W], with hot-water priority `vorrang`; the boiler sets
// its loop's flow itself.
TKesselAuslegung BereiterkesselAuslegung(double ladeleistung, double heizlast, uint8_t vorrang);

// A step's results from the solar heat handed to the store, the
// irradiation on the collectors and the boiler's heat [W]; the saved fuel
// over the reference efficiency or the boiler's of the step.
struct TPufferschritt {
  double Solar, Einstrahlung, Zusatz, Kesselnutzungsgrad;
};
// Where the solar and the auxiliary heat stand in a list that holds further
// results before them (the first four always lead).
struct TPufferergebnisplaetze {
  size_t Solar = PufferErgSolar, Zusatz = PufferErgZusatz;
};
void SetzePufferergebnisse(TErgrecListe& ergebnisse, const TSystemdaten& block, const TBrennstoffRecord& brennstoff,
                           const TPufferschritt& s, const TPufferergebnisplaetze& plaetze = {});

// What a hot-water heater took in a step [W]: its primary flow from the
// supply it was offered down to its return; nothing without flow or for a
// return that came back warmer.
double Bereiterwaerme(const TWWBereitungSchritt& b);
// The hot water's solar fraction of a step: of the heat `waerme` the heater
// took [W], the part `solar` the sun gave [W], held between nothing and all
// of it, over that heat. Both are counted where the heater takes its heat,
// so that the losses of its own tank, which hot water and circulation do
// not see, share the sun's part as they share the boiler's, and no month's
// fraction passes 1.
void SetzeBereiterdeckung(Ergrec& deckung, double solar, double waerme);

// The annual summary's part of the six results: solar heat, savings, CO2,
// the overall solar fraction and the system efficiency (each only when its
// reference is above 0).
void PufferergebnisseInMainInfo(const TErgrecListe& ergebnisse, TMainInfo& info, const TBrennstoffRecord& brennstoff,
                                const TSystemdaten& block, const TPufferergebnisplaetze& plaetze = {});

// The heating circuit's step on the store's heating supply [°C] with the
// step's heat demand. While `gesperrt` (hot water has priority) both
// branches are offered 0 °C and their flows are cleared afterwards, so the
// store takes no heating return. Answers the branches' mixed return [°C],
// 0 without flow.
double RechnePufferheizkreis(TAbstractKomp& heizkreis, Heizkreisschnittstelle& h, const Heizbedarfsschritt& bedarf,
                             double vorlauf, bool gesperrt, const TSimZeit& zeit);
// The same with a supply of its own for each branch [°C] (a store with a
// high- and a low-temperature zone).
double RechnePufferheizkreis(TAbstractKomp& heizkreis, Heizkreisschnittstelle& h, const Heizbedarfsschritt& bedarf,
                             double vorlaufHT, double vorlaufNT, bool gesperrt, const TSimZeit& zeit);

// The children of a buffer system on a solar circuit, by their roles.
struct TPufferkinder {
  TAbstractKomp *Wetter, *Heizwaerme, *Heizkreis, *Solarkreis, *Speicher, *Kessel, *Station;
};

// The pre-run of a buffer system: false, with a message, when a place is
// empty or the weather has no hourly temperatures; otherwise the weather's
// summary into `wetter`, then heat demand, station and solar circuit, the
// circuit's run record `kreis` naming the summary. `daten` is the year
// loop's, handed on.
bool BereitePufferanlageVor(TStdSA& anlage, const TPufferkinder& kinder, void* daten, TWetterDaten& wetter,
                            TKollektorkreis06Konfig& kreis);

// A run of a buffer system starts from rest: the store at 20 °C in the room
// at `raum`, not reheating and its collector loop free; the boiler off at
// 50 °C.
void StartePufferschritt(TSpeicher03Schritt& speicher, TKesselSchritt& kessel, double raum);

// The general tank's connections in these systems: the collector loop and
// the heating draw, the outlet correction of loading, hot water, heating
// and reheating, sized by the collector area, its results named with the
// detail "P".
Speicheranschlusssatz Pufferspeicheranschluesse();

// The annual summary of a buffer system: the six results, the fuel, every
// child's part and the flags of a buffer system with a fresh-water station;
// then the base's part and whether the circuit holds two loops.
void PufferanlageInMainInfo(TStdSA& anlage, const TPufferkinder& kinder, const TBrennstoffRecord& brennstoff,
                            TMainInfo& info, const TPufferergebnisplaetze& plaetze = {});

// The energy balance of a buffer system: the loops' values summed
// (FuelleKreisbilanz, the irradiation on the reference area in 0
// included), the store's losses (7), circulation (8) and hot water (11) of
// the station's consumer, the boiler's primary energy (9) and heat (10),
// the heating circuits' heat (21, 22) and their sum (23). An empty place or
// a child without the record raises QuelException naming `anlage`.
void FuellePufferenergiebilanz(const std::string& anlage, const TPufferkinder& kinder, TEnergiebilanz& werte);
// Its part after the collector side (7 to 11 and 21 to 23), for a system
// that fills the collector side itself.
void FuellePufferverbraucherbilanz(const std::string& anlage, const TPufferkinder& kinder, TEnergiebilanz& werte);

// Where the collector side of a scheme ends its pipes to the store's upper
// and lower collector connection (absolute centre points); none when it is
// not drawn.
struct TKollektoranschluss {
  bool Vorhanden = false;
  TPunkt Oben, Unten;
};
// The scheme of a buffer system, 700 x 420 pixels from `ursprung`: the solar
// circuit on the left, the store right of it where the circuit's pipes
// end, supply and return lines from its right connections to the boiler,
// the station and the heating circuit's branches above them; an empty
// place is left out. Answers where the store stands.
TPunkt ZeichnePufferanlage(TStdSA& anlage, const TPufferkinder& kinder, TPunkt ursprung, TPunkt& untenRechts,
                           bool flag);
// The same on a picture `groesse` pixels large, whose further parts the
// caller draws; `kreis` answers where the circuit's pipes end.
TPunkt ZeichnePufferanlage(TStdSA& anlage, const TPufferkinder& kinder, TPunkt ursprung, TPunkt& untenRechts,
                           bool flag, TPunkt groesse, TKollektoranschluss& kreis);

// A pipe of a scheme lies this far on either side of its course [px].
inline constexpr int32_t SchemaRohrmitte = Rohrmitte;
// Where the pictures of the family's schemes connect [px from their top
// left], as the picture tool draws them: the boiler's flow and return at
// its left edge, the heating circuit's pipes at its bottom edge (supply,
// return; HT, then NT).
inline constexpr int32_t SchemaKesselVorlauf = 15, SchemaKesselRuecklauf = 75;
inline constexpr int32_t SchemaHeizkreisHoehe = HeizkreisbildHoehe;
inline constexpr const auto& SchemaHeizkreisRohre = HeizkreisbildRohre;
// Pipes of a system's picture between absolute points along their
// courses' centre lines, horizontal or vertical (nothing without a picture),
// of the kind `Art`.
struct TSchemarohre {
  TBild* Bild;
  TPunkt Ursprung;
  int32_t Art = rohrVoll;
  void operator()(TPunkt a, TPunkt b) const;
  // From a horizontally to b, turning at x when their rows differ.
  void ueber(TPunkt a, TPunkt b, int32_t x) const;
};
// Pipes on a component's own picture, which lies over the system's where
// it stands (drawing nothing without the component or its picture).
TSchemarohre AufBild(TAbstractKomp* komponente);
// Where a consumer's picture takes its hot water [px from its top left].
inline constexpr TPunkt SchemaVerbraucherAnschluss = WWVerbraucherAnschluss;
// The hot water from a heater's tank, which the tank's picture carries to
// its top right corner, to a consumer's connection `anschluss`: up to the
// row halfway between, across and up (nothing without the tank's picture).
void ZeichneZapfleitung(const TSchemarohre& rohr, TAbstractKomp* tank, TPunkt anschluss);
// A scheme's start: the system's blank canvas of `breite` x `hoehe` pixels
// at `ursprung` (untenRechts its lower right corner) and its pipes.
TSchemarohre BeginneSchema(TStdSA& anlage, TPunkt ursprung, TPunkt& untenRechts, bool flag, int32_t breite,
                           int32_t hoehe);
// Where a catalogue tank's pipes leave its picture, as centre points of
// the store drawn at `Speicher`. A scheme takes them as connections on
// the picture's left or right edge, as the tank draws them for the
// systems' circuits (no bottom inlet of the through-flow option).
struct TKatalogAnschluesse {
  OrvatAnschlussorte Orte{};
  TPunkt Speicher;
  std::pair<TPunkt, TPunkt> mitten(const Speicheranschlusspaar& p) const { return {mitte(p.Oben), mitte(p.Unten)}; }
  TPunkt mitte(TPunkt q) const { return {Speicher.X + q.X, Speicher.Y + q.Y + SchemaRohrmitte}; }
};
// The catalogue tank (or another tank that answers where its pipes leave,
// the general tank) drawn at `position` (nothing for an empty place) and
// where its pipes leave the picture.
TKatalogAnschluesse ZeichneKatalogspeicher(TAbstractKomp* speicher, TPunkt position, TPunkt& ende);

// A solar circuit drawn at `position`; where its flow (Oben) and return
// pipes end.
TKollektoranschluss ZeichneSolarkreisAn(TAbstractKomp* kreis, TPunkt position);
// The scheme of a buffer system with a catalogue tank, 700 x 420 pixels
// from `ursprung`: the collector side that `kollektorseite` draws at the
// origin on the left, the store right of its pipes' ends with its upper
// collector connection on the upper pipe, the boiler on the store's
// auxiliary heating connections, the heating circuit and the station
// above the supply line from the store's top outlet, returning to its
// middle entry and its bottom outlet; with `pumpe` the heating circuit's
// pump picture on its return. Every pipe ends at a connection the store's
// picture answers (DatenIdAnschlussorte); an empty place is left out.
void ZeichneKatalogpufferanlage(TStdSA& anlage, const TPufferkinder& kinder, TPunkt ursprung, TPunkt& untenRechts,
                                bool flag, const std::function<TKollektoranschluss(TPunkt)>& kollektorseite,
                                bool pumpe);
// The heating circuit's picture at `h` (SchemaHeizkreisHoehe tall), with
// each branch it draws: its supply pipe from the picture's bottom down to
// the row `vorlauf`, its return down to `ruecklauf`. Answers the rightmost supply pipe's x and the last return
// pipe's x ({0, 0} without a circuit).
TPunkt ZeichnePufferheizkreis(const TSchemarohre& rohr, TAbstractKomp* heizkreis, TPunkt h, int32_t vorlauf,
                              int32_t ruecklauf);
// Where that scheme's return line runs between the heating circuits' last
// return and the boiler's, for the store standing at `speicher` [px].
TPunkt PufferheizungAmRuecklauf(TPunkt speicher);

// The pictures that scheme draws: the station with its pipes only, the
// store's compact picture by the boiler's type (TSAPufferspeicher::
// Speicherbildart); nothing for an empty place.
void WaehlePufferbilder(const TPufferkinder& kinder);

// The heating mark of a feature string: the digit behind the first "Hzg="
// becomes 1 with a heating load, else 0; a string without the mark stays.
void SetzeHeizungsmerkmal(std::string& merkmale, bool heizung);

// The 728-byte balance check of a buffer-store system (nothing without a
// record): in came the solar heat the system handed its stores ("E-Solar")
// and the boiler's, less what the stores kept (the plain one, "S" and "P");
// out went the hot water, the circulation, the heating circuits' heat and
// the stores' losses. The irradiation is the loops' of `solarkreis`; the
// collector side's heat is the system's result `kollektorwaerme`. A system
// that heats more than its stores closes the check with `schliesse` (the
// pool systems: the pool's intake as a further output).
using TBilanzschluss = std::function<void(Bilanzpruefsatz&, const TBilanzwert&)>;
void PruefePufferbilanz(TAbstractKomp& anlage, TAbstractKomp* solarkreis, const TBrennstoffRecord& brennstoff,
                        void* daten, const char* kollektorwaerme = "E-Solar", const TBilanzschluss& schliesse = {});
// The irradiation on the loops of a solar circuit, each record named with
// its loop's detail.
double Kreiseinstrahlung(TAbstractKomp* solarkreis, const TBilanzwert& wert);
// The same with the irradiation read by `einstrahlung` (a collector field's
// plain record, say) and the collector side's heat by the short name
// `kollektorwaerme` (the field's "E-KK"; on a solar circuit, whose loops
// each name their own, the system's "E-Solar").
void PruefePufferbilanz(TAbstractKomp& anlage, const std::function<double(const TBilanzwert&)>& einstrahlung,
                        const TBrennstoffRecord& brennstoff, void* daten, const char* kollektorwaerme = "E-Solar",
                        const TBilanzschluss& schliesse = {});

// The arrow rules of the buffer-store systems' schema: the circulation's
// arrow shows only when it lost heat, and without it the hot water's is
// centred; arrows hidden always and pictures and arrows hidden for a
// system-type number; then the two heating circuits' rule (22, 23) unless
// the system leaves it out.
struct TPufferschemaregel {
  int Zirkulation = 9;  // arrow of the circulation losses
  int Warmwasser = 12;  // arrow of the hot water drawn
  bool Heizkreise = true;  // the heating circuits' rule applies
  std::vector<int> Verborgen;  // arrows hidden whatever they carry
  // A further rule applied to every arrow (none: nothing more).
  std::function<void(pugi::xml_node, int, const TEnergiebilanz&)> Zusatz;
  struct TNachTyp {
    uint8_t Typnummer;
    std::vector<int> Grafiken, Pfeile;
  };
  std::vector<TNachTyp> NachTyp;
};
// The rule of the buffer systems with a fresh-water station: type 21
// ("A6.1") has no heating: pictures 6 and 8, arrows 22 to 24 hidden.
TPufferschemaregel StandardPufferschemaregel();
// Sizes the arrows (FuelleEnergieSchema) and applies the rule for the
// system-type number `typnummer`.
void PfeilregelPufferanlage(pugi::xml_node schema, const TEnergiebilanz& werte, uint8_t typnummer,
                            const TPufferschemaregel& regel);
