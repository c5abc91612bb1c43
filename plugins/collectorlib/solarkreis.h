// solarkreis.h: the solar circuit, up to six target-temperature collector
// loops in parallel whose flows are mixed and sent to the system's store,
// directly or through one external heat exchanger.
//
// Places: 0 the pipe network (empty outside the network mode), 1 to 6 the
// loops (any of them may be empty), 7 the external heat exchanger (empty
// unless added).
//
// The owner decides the mode whenever it matters: under an owner of the
// class "TSNahwaerme" (a solar local-heating system) the loops keep their
// own exchangers and reach the store through the pipe network; under any
// other owner, or none, they feed the store directly or through the
// circuit's exchanger.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/simzeit.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/collectorlib/kollektorklassen.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/waermenetz.h"

inline constexpr TKlassenzeile ZeileSolarkreis{"Solarkreis", "Tsolarkreis", 10};
// The scheme picture of three or more loops, in the folder of the standard
// pictures.
inline constexpr const char* SammelbildKreise = "n-kollektorkreise.bmp";
// The owner class under which the circuit works through its pipe network.
inline constexpr const char* KlasseNetzbetrieb = "TSNahwaerme";

#pragma pack(push, 1)
// The circuit's stored parameters. Several of them are only carried for the
// dialog and the report; the loops use their own.
struct TSolarkreisParameter {
  double Volumenstrom;  // collector-loop flow [l/(h m²)] or [l/h]; stored only
  uint8_t VolumenstromSpezifisch;
  uint8_t Reserve1[7];
  double Glykolanteil;     // stored only [-]
  double SekVolumenstrom;  // store side of the exchanger [l/(h m²)] or [l/h]
  uint8_t SekVolumenstromSpezifisch;
  uint8_t Reserve2[15];
  double DTEin;  // switch-on difference of the network mode [K]
  double DTAus;  // switch-off difference of the network mode [K]
  int32_t AnzahlArmaturen;  // uninsulated fittings; stored only
  uint8_t Reserve3[4];
  double MaxFaktor;  // largest flow fraction; stored only
  uint8_t Aenderung;       // flipped by every OK of the dialog
  uint8_t Zeichenmodus;    // 1 normal, 2 with the connection pipe of the last loop
  uint8_t Drainback;
  uint8_t Reserve4[5];
};
#pragma pack(pop)

QUEL_GROESSE(TSolarkreisParameter, 88);
QUEL_OFFSET(TSolarkreisParameter, Glykolanteil, 16);
QUEL_OFFSET(TSolarkreisParameter, SekVolumenstromSpezifisch, 32);
QUEL_OFFSET(TSolarkreisParameter, DTEin, 48);
QUEL_OFFSET(TSolarkreisParameter, AnzahlArmaturen, 64);
QUEL_OFFSET(TSolarkreisParameter, MaxFaktor, 72);
QUEL_OFFSET(TSolarkreisParameter, Aenderung, 80);
QUEL_OFFSET(TSolarkreisParameter, Drainback, 82);

TSolarkreisParameter StandardSolarkreisParameter();

// One minute step as the system and the circuit see it; owned by the system.
struct TSolarkreisDaten {
  double TRaum = 0;         // in: around indoor pipes [°C]
  double TAussen = 0;       // in: network mode [°C]
  double TErdreich = 0;     // in: network mode [°C]
  double Einstrahlung = 0;  // out: sum of the loops [W]
  double TReferenz = 0;     // in: store at the collector sensor [°C]
  double Massenstrom = 0;   // out: into the store [kg/s]
  double TRuecklauf = 0;    // in: back from the store [°C]
  double TVorlauf = 0;      // out: into the store [°C]
  double TVorlaufKorrigiert = 0;  // out: equal to TVorlauf outside the network mode [°C]
  uint8_t Gesperrt = 0;     // in: 1 forbids the loops to run
  uint8_t PumpeEin = 0;     // in/out: network mode
  double TOben = 0;         // in: store top [°C]
};

// What getparams fills.
struct TSolarkreisInfo {
  double Reserve = 0;
  int32_t AnzahlKreise = 0;
};

// Exchange ids the circuit answers besides those it passes on.
constexpr uint8_t DatenIdKreisHinzufuegen = 0;
constexpr uint8_t DatenIdKreisEntfernen = 1;
// Leaves the circuit out of the report, the menus and the dialogs' steps and
// names it in the result file; passed on, it puts the loops in station mode.
constexpr uint8_t DatenIdVerborgen = 4;
// data: one byte; 0 switches the results off except the daily maximum of
// the collector temperatures (and the exchanger's, passed on).
constexpr uint8_t DatenIdKreisErgebnisse = 5;
constexpr uint8_t DatenIdSolarkreisWT = 7;
constexpr uint8_t DatenIdMitAnschlussrohr = 18;

class TSolarkreis : public TStdKomp {
 public:
  static constexpr size_t PlatzNetz = 0;
  static constexpr size_t ErsterKreis = 1;
  static constexpr size_t MaxKreise = 6;
  static constexpr size_t PlatzWT = 7;

  void geturkompdata(uint8_t id, void* daten) override;
  void seturkompdata(uint8_t id, void* daten) override;
  // The parameter block; the full form also the identity (row 10 of
  // collectorlib's class table) and six loops.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Modes 0 and 1: the defaults. Mode 4 (daten: Vorgabesatz): the template's
  // flows and switching, and only the first loop stays.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // daten: a record whose first field points to the weather record, handed
  // to every loop; nullptr says so in a message box.
  void setparams(TSatz daten) override;
  // daten: TSolarkreisInfo, which gets the number of loops.
  void getparams(TSatz daten) override;
  // daten: a record whose first field points to the weather record; every
  // loop gets it and prepares itself.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // daten: the system's double that receives the reference area [m²].
  void initrechne(bool voll, void* daten) override;
  // schritt: the system's TSolarkreisDaten. A failed step is reported as a
  // calculation error and the run goes on.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // schritt: a TKollektorkreis06Stunde, handed to the first present loop;
  // the other loops and the exchanger take no part in the hourly run.
  void kurzrechne(const TSimZeit& zeit, void* schritt) override;
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // The collector part of the annual summary: the first present loop's
  // collector loop, then the loops' sums, areas and specific values (0 for
  // a circuit without reference area).
  void getmaininfo(TMainInfo& info) override;
  // One or two loops side by side (with the connection pipe of the last one
  // in drawing mode 2), three or more as one picture captioned with their
  // number; the exchanger where the loops' joined pipes end, its primary
  // connections on them. The extent ends 10 pixels left of where the pipes
  // leave the circuit (the exchanger's right edge), at the loops' bottom.
  // In network mode the loops stand 200 pixels apart and the extent is the
  // circuit's whole picture.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // With the exchanger the base's test; without, the loops' and exchanger's
  // own, the circuit itself never selected. In network mode the circuit is
  // hit anywhere in its rectangle.
  bool isSelected(TPunkt punkt, TAbstractKomp*& gefunden) override;
  // The dialog "TSolarkreisDlg"; code -99 opens it in variation mode, -10
  // in the base's second mode.
  void showdialog(int32_t& code, void* daten) override;
  // A section with the circuit's picture and the names of its loops.
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // Circuits of format 1011 and older come with default values; 1012 gets
  // the exchanger's place; before 1014 a secondary flow per m² was stored as
  // a total. A stored single collector field becomes a circuit with one loop.
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  void setzekomponenten() override;
  // An older parameter block: the base's conversion, then the normal drawing.
  void konvertieren(int32_t version, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  // The base's display name, with the flag set.
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  // The first filled place: place 0 is empty outside the network mode, and
  // the base would end the iteration there.
  void ersteUnterkomponente(TAbstractKomp*& komponente) override;
  void getDrainback(bool& drainback) override;
  // Appends "DrainBack=0;" or "DrainBack=1;" within maxLaenge characters.
  void sammleFirmenkennungen(std::string& kennungen, int32_t maxLaenge) override;
  std::span<const TPlatzregel> Platzregeln() const override;

  // For the dialog and the systems.
  // A new loop in the first empty place; its index 0 to 5 (place - 1), or -1
  // when all six places are taken. A circuit prepared for a run prepares
  // itself again with it.
  int32_t KollektorkreisHinzufuegen();
  // index: 0 to 5, the place - 1.
  void KollektorkreisEntfernen(int32_t index);
  // Creates the exchanger when place 7 is empty; true when it tried.
  bool WaermetauscherAnlegen();
  // True in standard mode: the owner is not a solar local-heating system.
  bool ohneNetz();
  bool mitWaermetauscher() const { return m_wt != nullptr; }
  // Asks the variant's window to lay out and draw the scheme anew; without
  // such a window nothing happens.
  void ZeichnungAktualisieren();
  // The loops' total reference area [m²].
  double Bezugsflaeche();
  // The loops' total gross area [m²].
  double Bruttoflaeche();
  int32_t AnzahlKreise() const;
  // The loop of place 1 to 6; nullptr when the place is empty.
  TKollektorkreis06* Kreis(size_t platz) const { return m_kreise[platz - ErsterKreis]; }
  TAbstractKomp* Waermetauscher() const { return m_wt; }
  Twaermenetz* Netz() const { return m_netz; }
  TSolarkreisParameter& Parameter() { return m_parameter; }

  // What a step changes; the year loop's step-state store puts it back when
  // a minute is computed again.
  struct TSchrittzustand {
    size_t Kreisplaetze = 0;  // the places up to the last with a loop, from initrechne
    bool MitNetz = false;     // the network mode, from initrechne
    double TKollMax = -99.0;  // daily maximum of the loops' outlets [°C]
    TexternerWTSchritt WT{};
    TKollektorkreis06Daten Kreise[MaxKreise] = {};  // by place; the run changes only those with a loop
    TNetzSchrittdaten Netz{};                       // the run changes it only in the network mode
    // The bytes the run changes: in the network mode all, else all up to
    // the record of the last place with a loop.
    static size_t BelegteBytes(const void* zustand);
  };
  const TSchrittzustand& Zustand() const { return m_zustand; }

 private:
  enum TErgebnis : size_t {
    ErgReferenz, ErgTEin, ErgTAus, ErgMassenstrom, ErgNutzung, ErgEinstrahlung,
    ErgNetzVerlust, ErgNetzInhalt, ErgKreisleistung, ErgAnSpeicher, ErgTKollMax, AnzahlErgebnisse
  };
  // The loops' pass with the inlet tRuecklauf: mixed outlet, total mass flow
  // and power.
  struct TDurchgang {
    double TMisch = 0;       // [°C]; 0 without flow
    double Massenstrom = 0;  // [kg/s]
    double Leistung = 0;     // [W]
  };
  TDurchgang Kreisdurchgang(const TSimZeit& zeit, TSolarkreisDaten& d, double tRuecklauf);
  void rechneDirekt(const TSimZeit& zeit, TSolarkreisDaten& d);
  void rechneMitWT(const TSimZeit& zeit, TSolarkreisDaten& d);
  void rechneNetz(const TSimZeit& zeit, TSolarkreisDaten& d);
  // Secondary mass flow of the exchanger [kg/s].
  double SekMassenstrom() const;
  void schreibeErgebnisse(const TSimZeit& zeit, const TSolarkreisDaten& d);
  TKollektorkreis06* ersterVorhandenerKreis() const;
  void ladeKollektorfeld(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                         TFensterHandleRef fenster, const TKomponentenKennung& gespeichert);
  void verbergen();
  void schalteErgebnisse(uint8_t ein);

  TSolarkreisParameter m_parameter{};
  TKollektorkreis06* m_kreise[MaxKreise] = {};
  TAbstractKomp* m_wt = nullptr;
  Twaermenetz* m_netz = nullptr;
  const TWetterDaten* m_wetter = nullptr;

  // Run state from initrechne.
  double* m_flaeche = nullptr;  // the system's reference area
  TKollektorkreis06Auslegung m_auslegung[MaxKreise] = {};
  size_t m_besetzt[MaxKreise] = {};  // the places with a loop, in order
  size_t m_anzahlBesetzt = 0;
  TexternerWTStart m_wtStart{};
  TNetzStartdaten m_netzStart{};
  TSchrittzustand m_zustand;  // registered with the year loop
  // The last pass through the exchanger; a repeated minute keeps them.
  double m_letzterMassenstrom = 0;
  double m_letzteTMisch = 0;
  double m_letzteLeistung = 0;
  bool m_fehlerGemeldet = false;
};
