// kollschwerkraft.h: the gravity loop of the thermosiphon systems, one
// collector loop without pump whose flow the buoyancy of the warm water
// drives.
//
// The component owns the collector loop (place 0) and offers the step
// interface of the collector field with one heat exchanger: the system
// exchanges a TKollektorfeldDaten record with it every step. Circulation
// starts when the loop outlet of the previous step exceeds the store's
// reference temperature by the switch-on difference and stops at the
// switch-off difference; while it runs the flow is a share of the nominal
// loop flow that grows with the temperature difference across the loop
// (SchwerkraftFaktor). There is no heat exchanger, no speed control and no
// target temperature.
//
// The system calls: setparams (TKollektorfeldKonfig) once, vorausrechne,
// initrechne with a double that receives the collector area, then rechne
// or kurzrechne with its TKollektorfeldDaten each step.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/simzeit.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/collectorlib/kollektorklassen.h"
#include "plugins/collectorlib/kollektorsaetze.h"

inline constexpr TKlassenzeile ZeileKollSchwerkraft{"kollektorfelder1", "TKollSchwerkraft", 9};

#pragma pack(push, 1)
// The gravity loop's stored parameters.
struct TKollSchwerkraftParameter {
  double Volumenstrom;  // loop flow at full circulation per m² of collector area [l/(h m²)]
  double Glykolanteil;  // polypropylene glycol in the loop fluid [-]
  double DTEin;         // switch-on difference [K]
  double DTAus;         // switch-off difference [K]
};
#pragma pack(pop)

QUEL_GROESSE(TKollSchwerkraftParameter, 32);
QUEL_OFFSET(TKollSchwerkraftParameter, Glykolanteil, 8);
QUEL_OFFSET(TKollSchwerkraftParameter, DTEin, 16);
QUEL_OFFSET(TKollSchwerkraftParameter, DTAus, 24);

// Every parameter at its default.
TKollSchwerkraftParameter StandardKollSchwerkraftParameter();

// The share of the nominal flow that circulates with the loop outlet tAus
// and inlet tEin [°C]: 0 below a difference of 0 K, at least 0.1, 1 at 30 K,
// and above it growing five times more slowly [-].
double SchwerkraftFaktor(double tAus, double tEin);

class TKollSchwerkraft : public TStdKomp {
 public:
  // What a step changes; registered with the year loop, so a repeated
  // minute starts from its first pass's state.
  struct TSchrittzustand {
    double TAus = 0;            // loop outlet, the collector sensor of the next step [°C]
    double TRueck = 0;          // loop inlet [°C]
    double Tagesmaximum = -99;  // of the return temperature [°C]
    TTageswechsel Tageswechsel;  // starts the daily maximum anew
    uint8_t Umlauf = 0;         // the loop circulates
  };

  // The parameter block and the eight results; the full form also the
  // identity (row 9 of collectorlib's class table) and the loop made through
  // the component factory (an empty place when it makes none).
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Modes 0 and 1: the defaults. Mode 4 (daten: Vorgabesatz): the template's
  // glycol share, loop flow and switching differences.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // daten: TKollektorfeldKonfig (its exchanger fields unused); nullptr says
  // so in a message box.
  void setparams(TSatz daten) override;
  // The loop's part, then the name and the energy the loop handed on.
  void getmaininfo(TMainInfo& info) override;
  // A new picture 110 pixels wide with the loop 160 pixels above it.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // The weather record of the last setparams to the loop, then the loop's own.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // daten: the system's double that receives the collector area [m²], kept
  // until the next initrechne. Sizes the loop for the whole field.
  void initrechne(bool voll, void* daten) override;
  // schritt: the system's TKollektorfeldDaten. A failure of the step is
  // reported as a calculation error; the run goes on.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // schritt: the system's TKollektorfeldDaten; its power field holds what
  // the system rejects in this hour.
  void kurzrechne(const TSimZeit& zeit, void* schritt) override;
  // The dialog "TKollSchwerkraftDlg" from the table of component dialogs;
  // cancelled while none is registered.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The loop from place 0.
  void setzekomponenten() override;
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  // To the loop only.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // Place 0: the collector loop (class TKollektorkreis only).
  std::span<const TPlatzregel> Platzregeln() const override;

  TKollSchwerkraftParameter& Parameter() { return m_parameter; }
  const TSchrittzustand& Zustand() const { return m_zustand; }
  // Nominal capacity flow of the whole field from the last initrechne [W/K].
  double NennKapazitaetsstrom() const { return m_c0; }
  // Collector area of the last initrechne [m²].
  double Kollektorflaeche() const { return m_a; }
  TAbstractKomp* Kollektorkreis() const { return m_kreis; }

 private:
  void rechneSchritt(const TSimZeit& zeit, TKollektorfeldDaten& d);
  // Whether the switching rule would change the circulation with the loop
  // outlet tAus.
  bool schaltetUm(double tAus, const TKollektorfeldDaten& d) const;

  TKollSchwerkraftParameter m_parameter{};
  TAbstractKomp* m_kreis = nullptr;  // place 0
  const TWetterDaten* m_wetter = nullptr;

  // Run state from initrechne.
  double* m_flaeche = nullptr;  // the system's double
  double m_c0 = 0;              // nominal capacity flow of the field [W/K]
  double m_a = 0;               // collector area [m²]
  double m_cv = 0;              // volumetric heat capacity of the loop fluid [J/(m³ K)]
  bool m_fehlerGemeldet = false;
  TKollkreisDurchfluss m_durchfluss;  // the loop keeps it for the run
  TKollkreisSchnittstelle m_kreisSchritt;

  TSchrittzustand m_zustand;  // registered with the year loop
};
