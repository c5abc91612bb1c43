// kollektorfelder2wt.h: the collector field of the systems that serve hot
// water and space heating from one collector loop.
//
// The loop charges either the hot-water store (directly) or the heating
// side (directly, or through the heating heat exchanger of place 2), never
// both at once. Hot water has priority: the heating pump is decided only
// while the hot-water pump is off. A heating charge lasts at most about an
// hour (a timer counts the minutes since the heating pump last switched)
// and is followed by a pause of 10 minutes in which the heating request is
// ignored, so that the hot-water side can take over.
//
// Place 1 may hold a hot-water heat exchanger (the systems remove it, an
// old file may still have one): it is sized with the run and never run; the
// hot-water side is charged directly all the same.
//
// The system calls: setparams (TKollektorfeld2WTKonfig) once, vorausrechne,
// initrechne with a double that receives the collector area, then rechne
// or kurzrechne with its TKollektorfeld2WTDaten each step.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/simzeit.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/collectorlib/kollektorfeld2wtsaetze.h"
#include "plugins/collectorlib/kollektorklassen.h"
#include "plugins/collectorlib/kollektorsaetze.h"
#include "plugins/storagelib/externerwtsaetze.h"

inline constexpr TKlassenzeile ZeileKollektorfelder2WT{"kollektorfelder2WT", "TKollektorfelder2WT", 5};
// With a heating exchanger the field's second pair leaves the bottom of its
// picture in these columns (a pipe's left edge), for the scheme to lead it
// on into the exchanger [px].
inline constexpr int32_t Feld2WTHzgVorlaufX = 76, Feld2WTHzgRuecklaufX = 70;

#pragma pack(push, 1)
// The field's stored parameters. Flows are per m² of collector reference
// area when their flag is 1.
struct TKollektorfeld2WTParameter {
  double Volumenstrom;  // collector loop [l/(h m²)] or [l/h]
  uint8_t VolumenstromSpezifisch;
  uint8_t Reserve1[7];
  double Glykolanteil;     // polypropylene glycol in the loop fluid [-]
  double SekVolumenstrom;  // secondary side of the heat exchangers [l/(h m²)] or [l/h]
  uint8_t SekVolumenstromSpezifisch;
  uint8_t SekDrehzahlgeregelt;  // the exchangers' secondary pumps are speed-controlled
  uint8_t Reserve2[6];
  double SekMinVolumen;  // smallest and largest secondary flow, shares of the given one [-]
  double SekMaxVolumen;
  double TZiel;  // exchanger target: above the reference [K], or absolute [°C]; kept for the dialog
  uint8_t ZielAbsolut;
  uint8_t Reserve3[7];
  double DTEin;          // switch-on difference [K]
  double DTAus;          // switch-off difference [K]
  uint8_t AusSpreizung;  // switch off on the loop's spread (1) or on the difference to the reference (0)
  uint8_t Reserve4[3];
  int32_t AnzahlArmaturen;  // uninsulated fittings in the loop
  uint8_t MitWTWW;          // a hot-water exchanger was there at the last run
  uint8_t MitWTHzg;         // a heating exchanger was there at the last run
  uint8_t Drehzahlgeregelt;  // speed-controlled loop pump
  uint8_t Reserve5[5];
  double MinVolumen;  // smallest and largest loop flow, shares of the nominal one [-]
  double MaxVolumen;
  double TSollPlus;  // loop target above the hot-water reference [K]
};
#pragma pack(pop)

QUEL_GROESSE(TKollektorfeld2WTParameter, 128);
QUEL_OFFSET(TKollektorfeld2WTParameter, Glykolanteil, 16);
QUEL_OFFSET(TKollektorfeld2WTParameter, SekVolumenstromSpezifisch, 32);
QUEL_OFFSET(TKollektorfeld2WTParameter, SekDrehzahlgeregelt, 33);
QUEL_OFFSET(TKollektorfeld2WTParameter, SekMinVolumen, 40);
QUEL_OFFSET(TKollektorfeld2WTParameter, TZiel, 56);
QUEL_OFFSET(TKollektorfeld2WTParameter, DTEin, 72);
QUEL_OFFSET(TKollektorfeld2WTParameter, AusSpreizung, 88);
QUEL_OFFSET(TKollektorfeld2WTParameter, AnzahlArmaturen, 92);
QUEL_OFFSET(TKollektorfeld2WTParameter, MitWTWW, 96);
QUEL_OFFSET(TKollektorfeld2WTParameter, Drehzahlgeregelt, 98);
QUEL_OFFSET(TKollektorfeld2WTParameter, MinVolumen, 104);
QUEL_OFFSET(TKollektorfeld2WTParameter, TSollPlus, 120);

// Every parameter at its default.
TKollektorfeld2WTParameter StandardKollektorfeld2WTParameter();

// The pump symbol of the scheme picture where a heat exchanger is missing.
inline constexpr const char* PumpenBildLinks = "Pumpelinks.bmp";

class TKollektorfelder2WT : public TStdKomp {
 public:
  // The collector loop, the hot-water exchanger and the heating exchanger;
  // both exchanger places may stay empty.
  enum TPlatz : size_t { PlatzKreis, PlatzWTWW, PlatzWTHzg };
  // What a step changes, saved at the first pass of a minute and put back
  // when the same minute is computed again.
  struct TSchrittzustand {
    double TAus = 0;              // loop outlet, the collector sensor of the next step [°C]
    double TRueck = 0;            // loop inlet [°C]
    double MaxRuecklauf = -99;    // largest return temperature of the run [°C]
    uint8_t PumpeWW = 0;
    uint8_t PumpeHzg = 0;
    int32_t Heiztimer = 0;        // minutes since the heating pump last switched
    double Drehzahlfaktor = 1;    // f: loop flow over the nominal one [-]
    double GVorher = 0;           // irradiated power of the previous step [W]
    TexternerWTSchritt WT{};      // the heating exchanger's step record
  };

  // The parameter block and the twelve results; the full form also the
  // identity (row 5 of collectorlib's class table), the loop and both heat
  // exchangers made through the component factory.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the defaults. Mode 4 (daten: Vorgabesatz): the template's loop
  // flow and glycol share.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // daten: TKollektorfeld2WTKonfig; nullptr says so in a message box.
  void setparams(TSatz daten) override;
  // The loop's part, then the field's name and its collector-loop energy.
  void getmaininfo(TMainInfo& info) override;
  // The class picture (80 x 120 pixels) with four pipes, the controller
  // symbol, the loop above and the exchangers or pump symbols.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // The weather record of the last setparams to the loop, then the loop's own.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // daten: the system's double that receives the collector area [m²], kept
  // until the next initrechne. Sizes the loop and the heat exchangers there are.
  void initrechne(bool voll, void* daten) override;
  // Refuses a loop flow or glycol share that its dialog refuses.
  bool pruefeDaten(int32_t wert) override;
  // schritt: the system's TKollektorfeld2WTDaten. A failure of the step is
  // reported as a calculation error; the run goes on.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // schritt: the system's TKollektorfeld2WTDaten; the loop's hourly model
  // decides the pump.
  void kurzrechne(const TSimZeit& zeit, void* schritt) override;
  // The dialog "TKollektorfeld2WTDlg", handed the heating exchanger's option.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The loop from place 0, the exchangers from places 1 and 2 (detail key
  // "KK", detail index 1 and 2).
  void setzekomponenten() override;
  // To the loop only.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  std::span<const TPlatzregel> Platzregeln() const override;

  // The collector area of the last initrechne, read through the system's
  // double; 0 before a run [m²].
  double Kollektorflaeche() const { return m_flaeche ? *m_flaeche : 0.0; }
  // The exchanger options of the last setparams.
  int32_t WTOptionWW() const { return m_wtOptionWW; }
  int32_t WTOptionHzg() const { return m_wtOptionHzg; }

  TKollektorfeld2WTParameter& Parameter() { return m_parameter; }
  const TSchrittzustand& Zustand() const { return m_zustand; }
  // Nominal loop and secondary capacity flows of the last initrechne [W/K].
  double NennKapazitaetsstrom() const { return m_c0; }
  double SekKapazitaetsstrom() const { return m_cs; }
  TAbstractKomp* Kollektorkreis() const { return m_kreis; }
  TAbstractKomp* WaermetauscherWW() const { return m_wtWW; }
  TAbstractKomp* WaermetauscherHzg() const { return m_wtHzg; }

 private:
  enum TErgebnis : size_t {
    ErgReferenzWW,
    ErgReferenzHzg,
    ErgRuecklauf,
    ErgRuecklaufMax,
    ErgVorlauf,
    ErgSpreizung,
    ErgSpreizung2,
    ErgVolumenstrom,
    ErgEnergie,
    ErgEnergieWW,
    ErgEnergieHzg,
    ErgNutzung,
    AnzahlErgebnisse
  };

  void rechneSchritt(const TSimZeit& zeit, TKollektorfeld2WTDaten& d);
  void schaltePumpen(const TKollektorfeld2WTDaten& d);
  // Whether a pump of one side runs after this step's decision, from the
  // loop outlet of the previous step and that side's reference.
  bool pumpeLaeuft(bool an, uint8_t anforderung, double referenz) const;
  void pruefeFeinschrittNachKreis(const TSimZeit& zeit, const TKollektorfeld2WTDaten& d);
  void rechneKreis(const TSimZeit& zeit, double c);
  double begrenzeFaktor(double f) const;
  void drehzahlregelung(const TSimZeit& zeit, TKollektorfeld2WTDaten& d, double& c);
  // The heating exchanger's second pass on the new loop outlet; c is the
  // loop's capacity flow as it ran [W/K].
  void zweiterDurchgang(const TSimZeit& zeit, TKollektorfeld2WTDaten& d, double c);
  void schreibeErgebnisse(const TKollektorfeld2WTDaten& d, double c, double g);
  // The loop's hourly model for one side.
  void kurzrechneSeite(const TSimZeit& zeit, double referenz, double ruecklauf, double zuschlag, double vorlauf,
                       double abgewiesen, double c);
  void meldeFehler(const TSimZeit& zeit, const std::string& text);

  TKollektorfeld2WTParameter m_parameter{};
  TAbstractKomp* m_kreis = nullptr;   // place 0
  TAbstractKomp* m_wtWW = nullptr;    // place 1; prepared, never run
  TAbstractKomp* m_wtHzg = nullptr;   // place 2; nullptr: direct heating charge
  const TWetterDaten* m_wetter = nullptr;
  int32_t m_wtOptionWW = WTOptionUnveraendert;  // of the last setparams
  int32_t m_wtOptionHzg = WTOptionUnveraendert;

  // Run state from initrechne.
  double* m_flaeche = nullptr;     // the system's double
  double m_c0 = 0;                 // nominal loop capacity flow [W/K]
  double m_a = 0;                  // collector reference area [m²]
  double m_cs = 0;                 // secondary capacity flow [W/K]
  double m_cv = 0;                 // volumetric heat capacity of the loop fluid [J/(m³ K)]
  double m_volumenstrom = 0;       // loop flow [l/h], for the report
  double m_spezVolumenstrom = 0;   // [l/(h m²)]
  double m_pWW = 0, m_pHzg = 0;    // powers of the step [W]
  bool m_fehlerGemeldet = false;   // a failed step was reported in this run
  TKollkreisDurchfluss m_durchfluss;  // the loop keeps it for the run
  TKollkreisSchnittstelle m_kreisSchritt;
  TexternerWTStart m_wtStartWW, m_wtStartHzg;

  TSchrittzustand m_zustand;  // registered with the year loop
};
