// kollektorkreis06.h: the target-temperature collector loop, one loop of a
// solar circuit.
//
// The loop owns the collector loop (place 0) and an external heat exchanger
// (place 1, empty once its owner removed it). Each minute step its owner
// hands it a TKollektorkreis06Daten; the loop decides the pump by
// temperature differences and, with a speed-controlled pump, steers the
// flow so that the outlet reaches a target temperature (with Matchflow,
// sensor switching, top charging and interval runs in summer). It works in
// one of three ways, chosen anew every step:
//   - without exchanger: the loop fluid goes straight to the consumer;
//   - with its own exchanger and fixed flows, which it runs twice (on the
//     previous outlet, then on the new one);
//   - solar-station mode: a charging station of known kA stands for the
//     exchanger, and the loop inlet is found by iterating through it.
//
// The owner calls: setparams (a record whose first field points to the
// weather record), vorausrechne, initrechne with its
// TKollektorkreis06Auslegung, then rechne (TKollektorkreis06Daten) or
// kurzrechne (TKollektorkreis06Stunde) each step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/gepackt.h"
#include "foundation/kern/simzeit.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/collectorlib/kollektorklassen.h"
#include "plugins/collectorlib/kollektorsaetze.h"
#include "plugins/solarbasis/waermetauscher.h"
#include "plugins/storagelib/externerwtsaetze.h"

inline constexpr TKlassenzeile ZeileKollektorkreis06{"Kollektorkreis06", "TKollektorkreis06", 12};
// Inside a solar circuit the loops' joined flow and return pipes run at
// these heights below the circuit's origin (below the collectors' pictures,
// which reach 210), and the circuit's part of the picture ends at its
// bottom [px]; what is joined to the loops (the circuit's exchanger, the
// store) meets them there.
inline constexpr int32_t SolarkreisVorlaufY = 216;
inline constexpr int32_t SolarkreisRuecklaufY = 240;
inline constexpr int32_t SolarkreisBildhoehe = 260;

#pragma pack(push, 1)
// The loop's stored parameters. Flows are per m² of collector reference
// area when their flag is 1.
struct TKollektorkreis06Parameter {
  double Volumenstrom;  // primary flow [l/(h m²)] or [l/h]
  uint8_t VolumenstromSpezifisch;
  uint8_t Reserve1[7];
  double Glykolanteil;     // polypropylene glycol in the loop fluid [-]
  double SekVolumenstrom;  // secondary flow at the exchanger [l/(h m²)] or [l/h]; shown, not simulated
  uint8_t SekVolumenstromSpezifisch;
  uint8_t Reserve2[15];
  double DTEin;  // switch-on difference [K]
  double DTAus;  // switch-off difference [K]
  int32_t AnzahlArmaturen;  // uninsulated fittings, for the report
  uint8_t Reserve3[4];
  double TZielRelativ;  // target above the reference temperature [K]
  double TZielAbsolut;  // [°C]
  uint8_t ZielAbsolut;
  uint8_t MatchflowAngeboten;  // the dialog offers Matchflow
  uint8_t Matchflow;
  uint8_t Reserve4[5];
  double MatchflowDT;        // target difference of Matchflow and sensor switching [K]
  double MatchflowSchwelle;  // Matchflow applies below this temperature [°C]
  uint8_t Drehzahlgeregelt;  // speed-controlled loop pump
  uint8_t Reserve5[7];
  double MinFaktor;  // smallest and largest control factor, shares of the nominal flow [-]
  double MaxFaktor;
  uint8_t Fuehlerumschaltung;
  uint8_t Reserve6[7];
  double FuehlerumschaltDT;  // sensor switching ends at this sensor - outlet difference [K]
  uint8_t Reserve7;
  uint8_t Herstellerregelung;  // the manufacturer's control variant (exchange id 20)
  uint8_t Toplade;             // top charging and interval runs in summer
  uint8_t Reserve8[5];
  double Ausschaltleistung;  // solar-station mode: the pump stops below this power [W]
  uint8_t Station;           // index of the solar charging station, 0 or 1
  uint8_t Reserve9[7];
};
#pragma pack(pop)

QUEL_GROESSE(TKollektorkreis06Parameter, 176);
QUEL_OFFSET(TKollektorkreis06Parameter, Glykolanteil, 16);
QUEL_OFFSET(TKollektorkreis06Parameter, SekVolumenstromSpezifisch, 32);
QUEL_OFFSET(TKollektorkreis06Parameter, DTEin, 48);
QUEL_OFFSET(TKollektorkreis06Parameter, AnzahlArmaturen, 64);
QUEL_OFFSET(TKollektorkreis06Parameter, TZielRelativ, 72);
QUEL_OFFSET(TKollektorkreis06Parameter, ZielAbsolut, 88);
QUEL_OFFSET(TKollektorkreis06Parameter, MatchflowDT, 96);
QUEL_OFFSET(TKollektorkreis06Parameter, Drehzahlgeregelt, 112);
QUEL_OFFSET(TKollektorkreis06Parameter, MinFaktor, 120);
QUEL_OFFSET(TKollektorkreis06Parameter, Fuehlerumschaltung, 136);
QUEL_OFFSET(TKollektorkreis06Parameter, FuehlerumschaltDT, 144);
QUEL_OFFSET(TKollektorkreis06Parameter, Herstellerregelung, 153);
QUEL_OFFSET(TKollektorkreis06Parameter, Ausschaltleistung, 160);
QUEL_OFFSET(TKollektorkreis06Parameter, Station, 168);

// A template's flows, glycol share, largest flow fraction and switching
// differences, as the loop and its solar circuit take them (mode 4 of
// setzedefaultwerte).
template <typename P>
void UebernimmVorlagenkreis(P& p, const Vorgabesatz& v) {
  if (v.KFVWW > 0.0) p.Volumenstrom = v.KFVWW;
  if (v.KFVWWS > 0.0) p.SekVolumenstrom = v.KFVWWS;
  if (v.KFProzGlyk >= 0.0) p.Glykolanteil = v.KFProzGlyk;
  if (v.KFVWWabs > 0.0) {
    p.Volumenstrom = v.KFVWWabs;
    p.VolumenstromSpezifisch = 0;
  }
  p.MaxFaktor = v.KFPumpemax / 100.0;
  p.DTEin = v.KFkollkreisan;
  p.DTAus = v.KFkollkreisaus;
}

// Every parameter at its default (the station index stays 0).
TKollektorkreis06Parameter StandardKollektorkreis06Parameter();

// One minute step as the owner and the loop see it; owned by the owner.
struct TKollektorkreis06Daten {
  double TRaum = 0;       // in: around the indoor pipes [°C]
  double TKollektor = 0;  // in: collector sensor of the switching (the value of the step before);
                          // out: loop outlet, or the exchanger's secondary outlet while it runs [°C]
  double TRuecklauf = 0;  // in: loop inlet without exchanger, secondary inlet with one [°C]
  double Massenstrom = 0; // out: loop or secondary capacity flow / 4180 [kg/s]
  uint8_t PumpeEin = 0;   // in: the pump of the step before; out: of this step
  double Einstrahlung = 0;  // out: on the collector field [W]
  double TReferenz = 0;     // in: store temperature at the loop's reference sensor [°C]
  uint8_t Gesperrt = 0;     // in: 1 forbids running
  double Leistung = 0;      // out: heat delivered by the collector loop [W]
  double TMatchflow = 0;    // in: compared with the Matchflow threshold [°C]
  double TFuehler = 0;      // in: sensor-switching temperature; 0 none [°C]
  double TFuehlerGrenze = 0;  // in: upper limit of the sensor-switching temperature [°C]
  double TOben = 0;           // in: store top, for top charging and the station [°C]
};

// One hour of the quick hourly run; owned by the owner.
struct TKollektorkreis06Stunde {
  double Reserve1 = 0;
  double TReferenz = 0;  // in [°C]
  double Reserve2 = 0;
  double TRuecklauf = 0;   // in: from the store; out: the loop inlet [°C]
  double TVorlauf = 0;     // in: handed to the loop; out: the loop outlet [°C]
  double Massenstrom = 0;  // out [kg/s]
  double Reserve3[3] = {};
  uint8_t PumpeEin = 0;   // in
  double Energie = 0;     // in: a correction subtracted in the results; out: the loop's heat [W]
  double Einstrahlung = 0;  // out [W]
};

// What setparams takes.
struct TKollektorkreis06Konfig {
  const TWetterDaten* Wetter = nullptr;  // nullptr keeps the weather record handed before
};

// What initrechne hands back to the owner.
struct TKollektorkreis06Auslegung {
  double Flaeche = 0;        // collector reference area [m²]
  double Volumenstrom = 0;   // total primary flow [l/s]
};

// Exchange ids the loop answers.
constexpr uint8_t DatenIdKreisOhneWT = 3;          // set: remove the exchanger (and the station mode)
constexpr uint8_t DatenIdSolarstation = 4;         // set: solar-station mode
constexpr uint8_t DatenIdKollektorflaeche = 6;     // get: adds the collector area of the run to a double
constexpr uint8_t DatenIdKreisSumme = 10;          // get: adds reference area and annual "E-KK" to doubles 1 and 4
constexpr uint8_t DatenIdHerstellerregelung = 20;  // set: the manufacturer's control variant

// kA of the two solar charging stations [W/K]: 10 and 30 l/min of water.
double StationKapazitaetsstrom(uint8_t station);

class TKollektorkreis06 : public TStdKomp {
 public:
  // What a step changes; the year loop's step-state store puts it back when
  // a minute is computed again. The pump, the collector sensor and the mass
  // flow live in the owner's record.
  struct TSchrittzustand {
    double Faktor = 1.0;      // f: loop flow over the nominal one [-]
    uint8_t Fuehlerzustand = 0;  // sensor switching sets the target
    int32_t Start = 0;        // minute of the year of the last pump start
    int32_t Stopp = 0;        // ... and stop
    int32_t NichtKonvergiert = 0;  // station iterations that did not settle in this run
    TexternerWTSchritt WT{};
    TKollkreisSchnittstelle Kreis{};  // outlet and irradiance of the step before
  };

  void geturkompdata(uint8_t id, void* daten) override;
  void seturkompdata(uint8_t id, void* daten) override;
  // The parameter block and the six results; the full form also the identity
  // (row 12 of collectorlib's class table), the loop and the exchanger.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Modes 0 and 1: the defaults. Mode 4 (daten: Vorgabesatz): the template's
  // flows, glycol, switching differences and pump control.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // daten: a record whose first field points to the weather record; nullptr
  // says so in a message box.
  void setparams(TSatz daten) override;
  // The loop fills its own summary lines through KollkreisMainInfo.
  void getmaininfo(TMainInfo&) override {}
  // Standalone 200 x 260 pixels; inside a solar circuit 100 high and 160
  // (with exchanger) or 120 wide.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // daten: the owner's TKollektorkreis06Auslegung, kept until the next
  // initrechne. A heat exchanger that cannot find its kA raises QuelException.
  void initrechne(bool voll, void* daten) override;
  // Refuses a loop flow, glycol share, switching difference or speed-control
  // value that its dialog refuses, naming the field.
  bool pruefeDaten(int32_t wert) override;
  // Reports what the run collected once (station iterations that did not
  // settle, a failed hour), then the base.
  void nachrechne(int32_t wert) override;
  // schritt: the owner's TKollektorkreis06Daten. A failed step is reported
  // once per run as a calculation error.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // schritt: the owner's TKollektorkreis06Stunde.
  void kurzrechne(const TSimZeit& zeit, void* schritt) override;
  // The dialog "TKollektorkreis06Dlg"; code -99 opens it in variation mode,
  // -10 in the base's second mode.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  void setzekomponenten() override;
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // Place 0: the collector loop (class TKollektorkreis only); place 1: an
  // external heat exchanger, or empty.
  std::span<const TPlatzregel> Platzregeln() const override;

  // For the solar circuit.
  // Detail key "KK" and this loop's detail index to itself, the loop and
  // the exchanger, and their result names from them.
  void setzeDetailnamen();
  void setzeImSolarkreis(bool flag) { m_imSolarkreis = flag; }
  // The loop drawn first (leftmost): its pipes start at its own risers;
  // those of the others start at their left edge, where the loop before
  // them ends.
  void setzeLetzterKreis(bool flag) { m_letzterKreis = flag; }
  // The collector loop's total reference area [m²]; 0 without one.
  double Bezugsflaeche();
  // Annual irradiation on the reference area after shading [Wh].
  double EinstrahlungBezug();
  // Annual pipe losses of the collector loop [Wh].
  double Rohrverluste();
  // Annual "E-KK" [Wh].
  double JahresenergieKK() const;
  double EnergieVorRohrverlusten() { return JahresenergieKK() + Rohrverluste(); }
  // The summary the collector loop alone writes into a fresh record.
  void KollkreisMainInfo(TMainInfo& ziel);
  void setzeKollkreisAnzeigeflag(bool flag);
  bool istVentrixRegelung() const { return m_parameter.Herstellerregelung != 0; }
  bool Stationsmodus() const { return m_station; }

  TKollektorkreis06Parameter& Parameter() { return m_parameter; }
  const TSchrittzustand& Zustand() const { return m_zustand; }
  TAbstractKomp* Kollektorkreis() const { return m_kreis; }
  TAbstractKomp* Waermetauscher() const { return m_wt; }
  bool ImSolarkreis() const { return m_imSolarkreis; }
  // Nominal capacity flow of the last initrechne [W/K].
  double NennKapazitaetsstrom() const { return m_cNenn; }
  // The kA of the exchanger model of the run [W/K]; 0 without one.
  double ModellKA() const { return m_modellKA; }

 private:
  enum TErgebnis : size_t { ErgEnergie, ErgNutzung, ErgReferenz, ErgTAus, ErgVolumenstrom, ErgFaktor, AnzahlErgebnisse };

  void rechneSchritt(const TSimZeit& zeit, TKollektorkreis06Daten& d);
  void rechneDirekt(const TSimZeit& zeit, TKollektorkreis06Daten& d);
  void rechneMitWT(const TSimZeit& zeit, TKollektorkreis06Daten& d);
  void rechneStation(const TSimZeit& zeit, TKollektorkreis06Daten& d);
  void iteriereStation(const TSimZeit& zeit, const TKollektorkreis06Daten& d);
  // The exchanger's second pass on the new loop outlet; a first pass that
  // moved no heat on the primary side counts as no transfer.
  void zweiterDurchgang(const TSimZeit& zeit, TKollektorkreis06Daten& d);
  bool schalteDirekt(const TSimZeit& zeit, const TKollektorkreis06Daten& d);
  bool schalteStation(const TSimZeit& zeit, const TKollektorkreis06Daten& d);
  bool schalteToplade(const TSimZeit& zeit, const TKollektorkreis06Daten& d);
  bool Intervallsperre(int32_t jetzt) const;
  bool Sommer(const TSimZeit& zeit) const;
  bool Topladebetrieb(const TSimZeit& zeit) const;
  double Zieltemperatur(const TSimZeit& zeit, const TKollektorkreis06Daten& d);
  // gVorher: the irradiance of the step before [W].
  void regleFaktor(const TSimZeit& zeit, const TKollektorkreis06Daten& d, double gVorher);
  double begrenzeFaktor(double f) const;
  // The pump starts: f at the smallest factor with speed control, else 1.
  void startFaktor();
  // The loop with its current record.
  void rechneKreis(const TSimZeit& zeit);
  void schreibeErgebnisse(const TSimZeit& zeit, TKollektorkreis06Daten& d, double c);
  void meldeFehler(const TSimZeit& zeit, const std::string& text);
  void merkeFehler(const std::string& text, int32_t minute);

  TKollektorkreis06Parameter m_parameter{};
  TAbstractKomp* m_kreis = nullptr;  // place 0
  TAbstractKomp* m_wt = nullptr;     // place 1; nullptr: no exchanger
  const TWetterDaten* m_wetter = nullptr;
  bool m_station = false;  // solar-station mode, until exchange id 3 or a new init
  bool m_imSolarkreis = false;
  bool m_letzterKreis = false;

  // Run state from initrechne.
  TKollektorkreis06Auslegung* m_auslegung = nullptr;  // the owner's
  TKollkreisDurchfluss m_durchfluss;  // the loop keeps it for the run
  TexternerWTStart m_wtStart;
  double m_cNenn = 0;   // nominal capacity flow of the loop [W/K]
  double m_a = 0;       // collector reference area [m²]
  double m_cFest = 0;   // capacity flow with the exchanger [W/K]
  double m_volumenstrom = 0;      // for the report [l/h]
  double m_spezVolumenstrom = 0;  // [l/(h m²)]
  double m_modellKA = 0;
  std::unique_ptr<::Waermetauscher> m_modell;  // the station's exchanger model
  bool m_fehlerGemeldet = false;   // a failed step was reported in this run
  bool m_stundenfehler = false;    // an hour failed in this run
  TSchrittzustand m_zustand;       // registered with the year loop
};
