// kollektorfelder1.h: the collector field of the standard solar systems, the
// connection of one collector loop to the store, directly or through an
// external heat exchanger.
//
// The field owns the collector loop (place 0) and, when the system asks for
// one, the external heat exchanger (place 1, else an empty place); it
// computes no physics of its own. Each step it decides whether the loop
// pump runs (switch-on and switch-off differences against the store's
// reference temperature, using the loop outlet of the previous step as the
// collector sensor), sets the loop flow (fixed, or speed-controlled towards
// a target temperature with a feed-forward on irradiance), runs the
// exchanger and the loop, and hands supply temperature, mass flow and
// power to the system, which passes them to its store.
//
// With a heat exchanger the step runs it twice: first on the loop outlet of
// the previous step (which gives the loop its inlet), then on the new loop
// outlet, scaling the first pass's secondary outlet to it (or, with speed
// control, finding the secondary flow that carries the heat to the first
// pass's secondary outlet or the target temperature).
//
// The system calls: setparams (TKollektorfeldKonfig) once, vorausrechne,
// initrechne with a double that receives the collector area, then rechne
// or kurzrechne with its TKollektorfeldDaten each step.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/simzeit.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/collectorlib/kollektorklassen.h"
#include "plugins/collectorlib/kollektorsaetze.h"
#include "plugins/storagelib/externerwtsaetze.h"

inline constexpr TKlassenzeile ZeileKollektorfelder1{"kollektorfelder1", "TKollektorfelder1", 6};

#pragma pack(push, 1)
// The field's stored parameters. Flows are per m² of collector reference
// area when their flag is 1.
struct TKollektorfeldParameter {
  double Volumenstrom;  // collector loop [l/(h m²)] or [l/h]
  uint8_t VolumenstromSpezifisch;
  uint8_t Reserve1[7];
  double Glykolanteil;     // polypropylene glycol in the loop fluid [-]
  double SekVolumenstrom;  // store side of the heat exchanger [l/(h m²)] or [l/h]
  uint8_t SekVolumenstromSpezifisch;
  uint8_t Reserve2[23];
  double TZiel;  // target temperature: above the base [K], or absolute [°C]
  uint8_t ZielAbsolut;
  uint8_t Reserve3[7];
  double DTEin;          // switch-on difference [K]
  double DTAus;          // switch-off difference [K]
  uint8_t AusSpreizung;  // switch off on the loop's spread (1) or on the difference to the reference (0)
  uint8_t Reserve4[3];
  int32_t AnzahlArmaturen;  // uninsulated fittings in the loop
  uint8_t MitWT;            // the dialog's heat-exchanger box; shown only
  uint8_t Reserve5[31];
  uint8_t MatchedFlowAngeboten;  // set by the system through setparams
  uint8_t MatchedFlow;
  uint8_t Reserve6[6];
  double MatchedFlowDT;        // target difference of matched flow and sensor switching [K]
  double MatchedFlowSchwelle;  // matched flow applies below this upper temperature [°C]
  uint8_t Drehzahlgeregelt;    // speed-controlled loop pump
  uint8_t Reserve7[7];
  double MinVolumen;  // smallest and largest flow, shares of the nominal one [-]
  double MaxVolumen;
  uint8_t Fuehlerumschaltung;
  uint8_t Reserve8[7];
  double FuehlerumschaltDT;  // sensor switching while sensor - supply is below this [K]
  uint8_t BezugRuecklauf;    // speed control's base: loop inlet (1) or store reference (0)
  uint8_t Reserve9[7];
};
#pragma pack(pop)

QUEL_GROESSE(TKollektorfeldParameter, 200);
QUEL_OFFSET(TKollektorfeldParameter, Glykolanteil, 16);
QUEL_OFFSET(TKollektorfeldParameter, SekVolumenstromSpezifisch, 32);
QUEL_OFFSET(TKollektorfeldParameter, TZiel, 56);
QUEL_OFFSET(TKollektorfeldParameter, DTEin, 72);
QUEL_OFFSET(TKollektorfeldParameter, AusSpreizung, 88);
QUEL_OFFSET(TKollektorfeldParameter, AnzahlArmaturen, 92);
QUEL_OFFSET(TKollektorfeldParameter, MitWT, 96);
QUEL_OFFSET(TKollektorfeldParameter, MatchedFlowAngeboten, 128);
QUEL_OFFSET(TKollektorfeldParameter, MatchedFlowDT, 136);
QUEL_OFFSET(TKollektorfeldParameter, Drehzahlgeregelt, 152);
QUEL_OFFSET(TKollektorfeldParameter, MinVolumen, 160);
QUEL_OFFSET(TKollektorfeldParameter, Fuehlerumschaltung, 176);
QUEL_OFFSET(TKollektorfeldParameter, FuehlerumschaltDT, 184);
QUEL_OFFSET(TKollektorfeldParameter, BezugRuecklauf, 192);

// Every parameter at its default.
TKollektorfeldParameter StandardKollektorfeldParameter();

// The pump symbol of the scheme picture without a heat exchanger, in the
// folder of the standard pictures.
inline constexpr const char* PumpenBild = "Pumpeoben.bmp";

class TKollektorfelder1 : public TStdKomp {
 public:
  // What a step changes, saved at the first pass of a minute and put back
  // when the same minute is computed again.
  struct TSchrittzustand {
    double TAus = 0;            // loop outlet, the collector sensor of the next step [°C]
    double TRueck = 0;          // loop inlet [°C]
    double Tagesmaximum = -99;  // of the return temperature [°C]
    TTageswechsel Tageswechsel;  // starts the daily maximum anew
    uint8_t PumpeEin = 0;
    uint8_t FuehlerAktiv = 1;   // sensor switching sets the target
    double Drehzahlfaktor = 1;  // f: loop flow over the nominal one [-]
    double GVorher = 0;         // irradiated power of the previous step [W]
    TexternerWTSchritt WT{};    // the heat exchanger's step record
  };

  // The parameter block and the eight results; the full form also the
  // identity (row 6 of collectorlib's class table), the loop and the heat
  // exchanger made through the component factory (an empty place for one
  // it cannot make).
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Modes 0 and 1: the defaults. Mode 4 (daten: Vorgabesatz): the template's
  // flows, glycol, pump control and switching differences.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // daten: TKollektorfeldKonfig; nullptr says so in a message box.
  void setparams(TSatz daten) override;
  // The loop's part, then the field's name and its collector-loop energy.
  void getmaininfo(TMainInfo& info) override;
  // A new picture of 110 x 60 pixels (160 x 60 with a heat exchanger) with
  // the loop, the heat exchanger or pump and the controller symbol; the
  // extent grows by the picture's height and to at least x + 80.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // The weather record of the last setparams to the loop, then the loop's own.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // daten: the system's double that receives the collector area [m²], kept
  // until the next initrechne. Sizes loop and heat exchanger; a heat
  // exchanger that cannot find its kA raises QuelException.
  void initrechne(bool voll, void* daten) override;
  // Refuses a loop flow or glycol share that its dialog refuses.
  bool pruefeDaten(int32_t wert) override;
  // schritt: the system's TKollektorfeldDaten. A failure of the step is
  // reported as a calculation error; the run goes on.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // schritt: the system's TKollektorfeldDaten; the loop's hourly model
  // decides the pump.
  void kurzrechne(const TSimZeit& zeit, void* schritt) override;
  // The dialog "TKollektorfeldDlg" from the table of component dialogs,
  // handed the exchanger option of the last setparams; cancelled while none
  // is registered.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The loop from place 0, the heat exchanger from place 1 (detail key "KK").
  void setzekomponenten() override;
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  // To the loop only.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // Place 0: the collector loop (class TKollektorkreis only); place 1: an
  // external heat exchanger, or empty.
  std::span<const TPlatzregel> Platzregeln() const override;

  // The collector area of the last initrechne, read through the system's
  // double; 0 before a run [m²].
  double Kollektorflaeche() const;
  // The system imposes the secondary flow (asked at the last initrechne).
  bool SekundaerstromVorgegeben() const { return m_sekVorgegeben; }
  // The exchanger option of the last setparams.
  int32_t WTOption() const { return m_wtOption; }

  TKollektorfeldParameter& Parameter() { return m_parameter; }
  const TSchrittzustand& Zustand() const { return m_zustand.Aktuell; }
  // Nominal capacity flow of the loop from the last initrechne [W/K].
  double NennKapazitaetsstrom() const { return m_c0; }
  TAbstractKomp* Kollektorkreis() const { return m_kreis; }
  TAbstractKomp* Waermetauscher() const { return m_wt; }

 protected:
  static constexpr double Wasserkapazitaet = 4180.0;  // [J/(kg K)], 1 kg per litre

  TKollektorfeldParameter m_parameter{};
  TAbstractKomp* m_kreis = nullptr;  // place 0
  TAbstractKomp* m_wt = nullptr;     // place 1; nullptr: no heat exchanger
  const TWetterDaten* m_wetter = nullptr;
  int32_t m_wtOption = WTOptionUnveraendert;  // of the last setparams

  // Run state from initrechne.
  double* m_flaeche = nullptr;        // the system's double
  double m_c0 = 0;                    // nominal loop capacity flow [W/K]
  double m_a = 0;                     // collector reference area [m²]
  double m_cs = 0;                    // secondary capacity flow [W/K]
  double m_cv = 0;                    // volumetric heat capacity of the loop fluid [J/(m³ K)]
  double m_volumenstrom = 0;          // loop flow [l/h], for the report
  double m_spezVolumenstrom = 0;      // [l/(h m²)]
  bool m_sekVorgegeben = false;       // the system imposes the secondary flow
  bool m_fehlerGemeldet = false;      // a failed step was reported in this run
  TKollkreisDurchfluss m_durchfluss;  // the loop keeps it for the run
  TKollkreisSchnittstelle m_kreisSchritt;
  TexternerWTStart m_wtStart;
  const TKollektorfeldDaten* m_daten = nullptr;  // of the current step

  struct TZustand {
    TSchrittzustand Aktuell;
  } m_zustand;  // registered with the year loop

 private:
  void rechneSchritt(const TSimZeit& zeit, TKollektorfeldDaten& d);
  void schaltePumpe(const TSimZeit& zeit, const TKollektorfeldDaten& d);
  void pruefeFeinschrittNachKreis(const TSimZeit& zeit, const TKollektorfeldDaten& d);
  // The loop with capacity flow c [W/K] on the current inlet.
  void rechneKreis(const TSimZeit& zeit, double c);
  double wtZiel(const TKollektorfeldDaten& d) const;
  // The target temperature of the speed control from the sensor, upper and
  // base temperature [°C]; may switch sensor switching on or off.
  double Zieltemperatur(double sensor, double oben, double basis);
  // Within the smallest and largest flow share.
  double begrenzeFaktor(double f) const;
  void drehzahlregelung(const TSimZeit& zeit, TKollektorfeldDaten& d, double& c);
  // c: the loop's capacity flow of the step [W/K].
  void zweiterDurchgang(const TSimZeit& zeit, TKollektorfeldDaten& d, double c);
  void meldeFehler(const TSimZeit& zeit, const std::string& text, bool rechenfehler);
};
