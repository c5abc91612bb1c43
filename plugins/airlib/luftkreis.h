// luftkreis.h: the air loop of a solar air-heating system.
//
// One or more parallel rows of air collectors, a fan and up to five
// insulated ducts between the building, the collectors and (with hot water)
// an air-to-water heat exchanger. Each step the circuit decides whether the
// fan runs, derives the flows from its setting, carries the air through the
// inlet ducts, lets its collector row (place 0, luftkollektor.h) heat it,
// carries it through the outlet ducts and reports temperatures, humidities,
// flows, enthalpy gains, duct losses, fan electricity and the drying
// potential of the heated air. Before a run it computes the irradiance on
// its plane for every hour of the year; place 1, the shading, gives the
// shading factors.
//
// The owner (an air system, or a test) hands its records wrapped in a TSatz
// (`TSatz satz(&zustand); kreis->rechne(zeit, &satz);`); a record of another
// size is refused with QuelException (FehlerFalscherSatz). Per run it calls
// vorausrechne with the weather, initrechne with its Luftkreisregelung and
// rechne with its Luftkreiszustand, which it keeps alive for the run.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/kern/gepackt.h"
#include "plugins/airlib/luftkollektor.h"
#include "plugins/airlib/luftkreisphysik.h"
#include "plugins/airlib/luftkreissaetze.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/solarbasis/stundenreihe.h"
#include "plugins/solarbasis/verschattung.h"

#pragma pack(push, 1)
// The circuit as stored in component and variant files. The two run-time
// references of the file layout (the weather block at 0, the collector's
// parameters at 350620) are members of the component: their bytes are
// written as zeros and not read.
struct TLuftkreisParameter {
  uint8_t Wetterverweis[8];
  TStundenreihe GAbsorbiert;        // per hour: absorbed per m² of reference area [W/m²]
  TStundenreihe GEbene;             // per hour: on the plane without shading [W/m²]
  TStundenreihe GEbeneVerschattet;  // per hour: on the plane after shading [W/m²]
  TStundenreihe KDirekt;            // per hour: beam incidence-angle factor, 0 with the sun behind the plane [-]
  TStundenreihe Frei280328;
  double SummeGAbsorbiert;          // of the year [Wh/m²]
  double SummeGEbene;
  double SummeGEbeneVerschattet;
  double Nennvolumenstrom;          // nominal flow of one row [m³/h]
  double Nennleistung;              // the fan's nominal electric power per row [W]
  double MaxVolumenstrom;           // largest flow the served zone accepts, from initrechne [m³/h]
  uint8_t VolumenstromAmEintritt;   // the nominal flow holds at the circuit's inlet, not its outlet
  uint8_t Frei350457[7];
  double Leckage;                   // leakage per collector of the circuit (no dialog sets it) [-]
  uint8_t Frei350472[8];
  double ZielDeltaT;                // "Bezugstemperatur + " of the speed control [K]
  double ZielTemperatur;            // absolute target of the speed control [°C]
  uint8_t Zieltemperaturart;        // absolute or relative target
  uint8_t Drehzahlgeregelt;         // speed-controlled fan
  uint8_t Frei350498[6];
  double MinVolumenstromAnteil;     // of the speed control [-]
  double MaxVolumenstromAnteil;     // [-]
  uint8_t Frei350520[16];
  uint8_t Bezugsfuehler;            // 0 the building's temperature, 1 a return sensor in the loop
  uint8_t Frei350537;
  uint8_t Umluft;                   // 1 recirculation ("Umluft"), 0 fresh air ("Frischluft")
  uint8_t Frei350539[5];
  double dTEinHeizung;              // fan switch-on difference for air heating [K]
  double dTAusHeizung;              // switch-off difference [K]
  double MaxRaumtemperatur;         // [°C]
  double Ueberhitzung;              // allowed excess over the building's set temperature [K]
  uint8_t MaxRaumtempNachProfil;    // the maximum room temperature follows the building's use profile
  uint8_t Frei350577[3];
  int32_t ProfilVonTag;             // first day of that period, 1-based
  int32_t ProfilBisTag;             // last day
  uint8_t Frei350588[4];
  double dTEinWarmwasser;           // fan switch-on difference for hot water [K]
  double dTAusWarmwasser;           // [K]
  double MaxSpeichertemperatur;     // [°C]
  uint8_t mitWarmwasser;            // the system has an air-to-water heat exchanger for hot water
  uint8_t Frei350617[3];
  uint8_t Kollektorverweis[4];
  double KollektorenProReihe;       // the collector's count, from initrechne
  double AnzahlReihen;              // parallel rows
  double BezugsflaecheReihe;        // [m²]
  double BruttoflaecheReihe;        // [m²]
  double Bezugsflaeche;             // of all rows [m²]
  double Bruttoflaeche;             // [m²]
  uint8_t Frei350672[8];
  double Azimut;                    // of the plane, 0 south, west positive [rad]
  double Neigung;                   // tilt [rad]
  double Kollektorhoehe;            // the collector's channel height [m]
  std::array<TLuftkanal, 5> Luftkanaele;
};
#pragma pack(pop)

QUEL_GROESSE(TLuftkreisParameter, 350864);
QUEL_OFFSET(TLuftkreisParameter, GAbsorbiert, 8);
QUEL_OFFSET(TLuftkreisParameter, GEbene, 70088);
QUEL_OFFSET(TLuftkreisParameter, GEbeneVerschattet, 140168);
QUEL_OFFSET(TLuftkreisParameter, KDirekt, 210248);
QUEL_OFFSET(TLuftkreisParameter, Frei280328, 280328);
QUEL_OFFSET(TLuftkreisParameter, SummeGAbsorbiert, 350408);
QUEL_OFFSET(TLuftkreisParameter, SummeGEbeneVerschattet, 350424);
QUEL_OFFSET(TLuftkreisParameter, Nennvolumenstrom, 350432);
QUEL_OFFSET(TLuftkreisParameter, MaxVolumenstrom, 350448);
QUEL_OFFSET(TLuftkreisParameter, VolumenstromAmEintritt, 350456);
QUEL_OFFSET(TLuftkreisParameter, Leckage, 350464);
QUEL_OFFSET(TLuftkreisParameter, ZielDeltaT, 350480);
QUEL_OFFSET(TLuftkreisParameter, Zieltemperaturart, 350496);
QUEL_OFFSET(TLuftkreisParameter, Drehzahlgeregelt, 350497);
QUEL_OFFSET(TLuftkreisParameter, MinVolumenstromAnteil, 350504);
QUEL_OFFSET(TLuftkreisParameter, MaxVolumenstromAnteil, 350512);
QUEL_OFFSET(TLuftkreisParameter, Bezugsfuehler, 350536);
QUEL_OFFSET(TLuftkreisParameter, Umluft, 350538);
QUEL_OFFSET(TLuftkreisParameter, dTEinHeizung, 350544);
QUEL_OFFSET(TLuftkreisParameter, Ueberhitzung, 350568);
QUEL_OFFSET(TLuftkreisParameter, MaxRaumtempNachProfil, 350576);
QUEL_OFFSET(TLuftkreisParameter, ProfilVonTag, 350580);
QUEL_OFFSET(TLuftkreisParameter, ProfilBisTag, 350584);
QUEL_OFFSET(TLuftkreisParameter, dTEinWarmwasser, 350592);
QUEL_OFFSET(TLuftkreisParameter, MaxSpeichertemperatur, 350608);
QUEL_OFFSET(TLuftkreisParameter, mitWarmwasser, 350616);
QUEL_OFFSET(TLuftkreisParameter, Kollektorverweis, 350620);
QUEL_OFFSET(TLuftkreisParameter, KollektorenProReihe, 350624);
QUEL_OFFSET(TLuftkreisParameter, BezugsflaecheReihe, 350640);
QUEL_OFFSET(TLuftkreisParameter, Bruttoflaeche, 350664);
QUEL_OFFSET(TLuftkreisParameter, Azimut, 350680);
QUEL_OFFSET(TLuftkreisParameter, Neigung, 350688);
QUEL_OFFSET(TLuftkreisParameter, Kollektorhoehe, 350696);
QUEL_OFFSET(TLuftkreisParameter, Luftkanaele, 350704);

// The ducts in their stored order.
enum TLuftkanalIndex : size_t {
  KanalGebaeudeKollektor,  // 0 wall to collector, outdoors
  KanalKollektorGebaeude,  // 1 collector to wall, outdoors
  KanalZuluft,             // 2 inlet through the building
  KanalVorWT,              // 3 wall to the air-to-water heat exchanger
  KanalNachWT,             // 4 heat exchanger to wall
};

class QuelarAirCircuit : public TStdKomp {
 public:
  // The result records, in the order init creates them.
  enum Ergebnis : size_t {
    ErgMEin,
    ErgMAus,
    ErgVEin,
    ErgVAus,
    ErgTEin,
    ErgTAus,
    ErgRelFEin,
    ErgRelFAus,
    ErgXEin,
    ErgXAus,
    ErgEEin,
    ErgEAus,
    ErgDHLuft,
    ErgVerlustGK,  // the duct losses in duct order
    ErgVerlustKG,
    ErgVerlustZuluft,
    ErgVerlustVorWT,
    ErgVerlustNachWT,
    ErgGBezug,
    ErgVentStrom,
    ErgNutzKoll,
    ErgVent,
    ErgTrocknung,
  };

  // The result records; in the full form of this very class also the
  // identity of class-table row 11, the collector and the shading.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Modes 0 and 1: the defaults. Mode 4 (daten: Vorgabesatz): the fan's
  // flow and power, one diameter for all ducts, the five duct lengths and
  // the tilt of the template, a cell left empty (negative) keeping the value;
  // the template's air collector (product name and company) loaded into
  // the collector when the product database knows it, with its count per
  // row and product flow taken over as on replacement.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // Place 0: the air collector; place 1: the shading.
  std::span<const TPlatzregel> Platzregeln() const override;
  // Marks the summary as an air-collector system: fans, flows, the field,
  // irradiation, heat and fan hours.
  void getmaininfo(TMainInfo& info) override;
  // The picture "sasolair", without hot water the one without the duct
  // exchanger.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The temperatures of the air leaving and entering during a run.
  void paintsimul(TZeichenflaeche* flaeche) override;
  // The stored block, the reference slots cleared.
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // daten: TSatz of TWetterDaten, the run's weather (nullptr keeps the one
  // before); lage: TSatz of bool, recirculation, or nullptr. The collector's
  // factors, the shading and the irradiance tables of the year.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // daten: TSatz of Luftkreisregelung, or nullptr. Exchanges the control
  // settings, starts the collector's run and sizes the field from it.
  void initrechne(bool voll, void* daten) override;
  // schritt: TSatz of Luftkreiszustand, kept for paintsimul. One step; an
  // error of the computation is reported as a calculation error (the first
  // of a run is kept) and the step goes on.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The dialog "TDlgSolarAirCircuit" (cancelled in a run without windows);
  // on OK the picture is rebuilt where it stands; then the owner is asked
  // to prepare its run again.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The collector and the shading from their places.
  void setzekomponenten() override;
  // The stored name; the flag says the circuit may go into a new system.
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  // A new collector brings its count per row and, when it names one, its
  // product flow as the nominal flow.
  void ersetzeKomponente(TAbstractKomp*& unterkomponente, TAbstractKomp* neu) override;
  // Its collector first, then the fields against their dialog's rules and
  // the circuit's leakage short of all the air.
  bool pruefeDaten(int32_t wert) override;

  TLuftkreisParameter& Parameter() { return m_parameter; }
  const TLuftkreisParameter& Parameter() const { return m_parameter; }
  QuelarAirCollector* Kollektor() const { return m_kollektor; }
  TAbstractKomp* Verschattung() const { return m_verschattung; }
  const TWetterDaten* Wetter() const { return m_wetter; }
  // The fan factor: 0 off, 1 full, between with a photovoltaic fan.
  double Ventilatorfaktor() const { return m_z.F; }
  const Luftkollektorzustand& Kollektorzustand() const { return m_z.K; }

 private:
  // The collector's count per row and, when it names one, its product flow
  // as the nominal flow.
  void uebernimmKollektor();
  // The steps of rechne.
  void regleVentilator(const Luftkreiszustand& s, double g);
  void stroemungen(Luftkreiszustand& s);
  void rechneSchritt(const TSimZeit& zeit, Luftkreiszustand& s);
  void standardwerte();
  void berechneEinstrahlung(const TVerschattungsdaten& verschattung, bool& bereit);

  TLuftkreisParameter m_parameter{};
  QuelarAirCollector* m_kollektor = nullptr;                      // place 0
  TAbstractKomp* m_verschattung = nullptr;                        // place 1
  const TWetterDaten* m_wetter = nullptr;                         // the run's, from vorausrechne
  const TLuftkollektorParameter* m_kollektorparameter = nullptr;  // the collector's block
  Kollektorvorgaben m_vorgaben;
  // What a step changes; registered with the year loop.
  struct TZustand {
    double F = 0;             // fan factor
    Luftkollektorzustand K;   // the row's record; its outlet leads the next step's flows
  } m_z;
  const Luftkreiszustand* m_schritt = nullptr;  // the owner's record of the run, for paintsimul
  bool m_fehlerGemeldet = false;                // this run already reported its calculation error
  bool m_zeichenfehlerGemeldet = false;         // this run already logged a drawing error
  double m_durchlass = 1.0;                     // share of the air that passes the leaks of a row, set at the start
};
