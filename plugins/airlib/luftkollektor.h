// luftkollektor.h: one row of solar air collectors connected in series.
//
// Air enters the first collector, leaves it into the next and leaves the
// last one towards the circuit's outlet ducts. For every collector of the
// row, in flow order, a step finds the outlet air temperature at which the
// heat given to the air and the heat stored in the collector mass together
// equal the net absorbed power
//
//   QNetto = A G − A G (1 − f η0) − A f (k1 + k2 ΔT) ΔT      [W]
//
// (A the reference area, G the shaded irradiance on the plane, f the flow
// factor of the coefficients, ΔT the chosen temperature above the outdoor
// air), by bisection on the outlet temperature to within 0.5 W. While the
// air flows the collector mass follows the air's outlet temperature; while
// it stands the enclosed air approaches the mass temperature and the mass
// takes up what the air does not. Leakage lets outdoor air into a row that
// the fan pulls (nominal flow at the outlet) and air out of a row that it
// pushes (nominal flow at the inlet); a step through the air-to-water heat
// exchanger has no leakage.
//
// The owner, the air-collector circuit, hands its step and pre-run records
// wrapped in a TSatz (`TSatz satz(&zustand); kollektor->rechne(zeit,
// &satz);`); a record of another size is refused with QuelException
// (FehlerFalscherSatz).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/kern/gepackt.h"
#include "plugins/airlib/luftkreissaetze.h"
#include "plugins/basis/stdkomp.h"

class TProdukt;

#pragma pack(push, 1)
// The collector type and the row, as stored in component and variant files.
struct TLuftkollektorParameter {
  int32_t Reihen;                  // parallel rows; the row results count each [-]
  int32_t Kollektoranzahl;         // collectors in series in one row, 1..25 [-]
  uint8_t VolumenstromAmEintritt;  // the circuit's: its nominal flow holds at the inlet, not the outlet
  uint8_t Frei9[7];
  double k1;             // linear heat-loss coefficient [W/(m² K)]
  double k2;             // quadratic heat-loss coefficient [W/(m² K²)]
  double eta0;           // conversion factor [-]
  double KEta;           // correction of the efficiency at the minimum flow, 0..2 [-]
  double VMax;           // maximum volume flow; the coefficients hold here [m³/h]
  double VMin;           // minimum volume flow [m³/h]
  uint8_t PVVentilator;  // the row's fan is driven by photovoltaics
  uint8_t Frei65[7];
  double VProdukt;                // the product's volume flow; 0: none [m³/h]
  double BruttoLaenge;            // [m]
  double BruttoBreite;            // [m]
  double Hoehe;                   // height of the air channel [m]
  double Luftvolumen;             // Hoehe × BezugsflaecheKollektor [m³]
  double BezugsflaecheKollektor;  // reference area of one collector [m²]
  double BruttoflaecheKollektor;  // BruttoLaenge × BruttoBreite [m²]
  double Masse;                   // of one collector [kg]
  double SpezWaermekapazitaet;    // of the collector mass [J/(kg K)]
  double Waermekapazitaet;        // Masse × SpezWaermekapazitaet [J/K]
  double Einlassflaeche;          // inlet cross-section [m²]
  double Austrittsflaeche;        // outlet cross-section [m²]
  double LeckageKollektor;        // leakage per collector, 0..0.5 [-]
  double Frei176;                 // written as 5, never read
  double IAMDiffus;               // incidence-angle factor of diffuse irradiance [-]
  double IAM50;                   // incidence-angle factor of beam irradiance at 50° [-]
  uint8_t FesteAnzahl;            // the product fixes the number of collectors
  uint8_t Temperaturbasis;        // losses from: 0 the outlet, 1 the mean of inlet and outlet, 2 the inlet
  uint8_t Frei202[6];
};
#pragma pack(pop)

QUEL_GROESSE(TLuftkollektorParameter, 208);
QUEL_OFFSET(TLuftkollektorParameter, Kollektoranzahl, 4);
QUEL_OFFSET(TLuftkollektorParameter, VolumenstromAmEintritt, 8);
QUEL_OFFSET(TLuftkollektorParameter, k1, 16);
QUEL_OFFSET(TLuftkollektorParameter, eta0, 32);
QUEL_OFFSET(TLuftkollektorParameter, VMin, 56);
QUEL_OFFSET(TLuftkollektorParameter, PVVentilator, 64);
QUEL_OFFSET(TLuftkollektorParameter, VProdukt, 72);
QUEL_OFFSET(TLuftkollektorParameter, Luftvolumen, 104);
QUEL_OFFSET(TLuftkollektorParameter, BezugsflaecheKollektor, 112);
QUEL_OFFSET(TLuftkollektorParameter, Waermekapazitaet, 144);
QUEL_OFFSET(TLuftkollektorParameter, LeckageKollektor, 168);
QUEL_OFFSET(TLuftkollektorParameter, Frei176, 176);
QUEL_OFFSET(TLuftkollektorParameter, IAMDiffus, 184);
QUEL_OFFSET(TLuftkollektorParameter, IAM50, 192);
QUEL_OFFSET(TLuftkollektorParameter, FesteAnzahl, 200);
QUEL_OFFSET(TLuftkollektorParameter, Temperaturbasis, 201);
QUEL_OFFSET(TLuftkollektorParameter, Frei202, 202);

// The most collectors one row holds.
inline constexpr int32_t MaxLuftkollektoren = 25;

// Luftvolumen, BruttoflaecheKollektor and Waermekapazitaet from the fields
// they follow.
void BerechneAbgeleitete(TLuftkollektorParameter& p);

class QuelarAirCollector : public TStdKomp {
 public:
  // The result records, in the order init creates them.
  enum Ergebnis : size_t {
    ErgTEin,
    ErgTAus,
    ErgTFlaeche,
    ErgVEin,
    ErgVAus,
    ErgMEin,
    ErgMAus,
    ErgG,
    ErgOptVerlust,
    ErgThermVerlust,
    ErgQabs,
    ErgSpeicher,
    ErgEEin,
    ErgEAus,
    ErgDHLuft,
    ErgGBrutto,
    ErgGBezug,
  };

  // The most collectors one row holds; the circuit dialog's upper limit.
  static constexpr int32_t maxKollektoren() { return MaxLuftkollektoren; }

  // The result records; in the full form of this very class also the
  // identity of class-table row 10.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Modes 0 and 1: the standard collector with its derived fields.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The collector field of the summary: manufacturer, type and library
  // status; the annual heat to the air in total and per m² of reference area.
  void getmaininfo(TMainInfo& info) override;
  // The class picture, for this very class only.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The stored block; a collector count beyond 1..25 is brought into it.
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  // daten: TSatz of Kollektorvorgaben. Takes the circuit's flag, answers the
  // incidence-angle factors and the conversion factor.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // Derived fields anew and the row's state back to 0; with a record (any)
  // also the base's start of run, which clears the sums.
  void initrechne(bool voll, void* daten) override;
  // schritt: TSatz of Luftkollektorzustand. One step of the row; a step of
  // the same minute counter as the last one starts again from the record
  // as the first pass found it. An error of the computation is reported as
  // a calculation error (the first of a run is kept); the step goes on.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The dialog "TDlgSolarAirCollector" (cancelled in a run without
  // windows); on OK the picture is rebuilt where it stands.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The stored name; the flag says the collector may go into a new system.
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  // The fields against their dialog's rules and what a run adds: a count
  // the file held outside 1..25 (brought into range on loading) is refused
  // as it was given, until the count is set anew.
  bool pruefeDaten(int32_t wert) override;
  bool istDatenbankKomponente() override;
  bool hatProduktsuche() override;
  // The product selection over "AirCollectorRepository", filtered by the
  // system `wurzel` (when given); the chosen product as a new collector of
  // this one's owner, or nullptr (also without the product database, which
  // the user is told). An error of the database is shown, nothing chosen.
  TAbstractKomp* waehleAusDatenbank(TAbstractKomp* wurzel, int32_t modus) override;
  // This collector filled from the database's product of that name and
  // company: 1, or 0 when there is none (or a name is empty, or the database
  // fails, which the debug log says).
  int32_t ladeAusDatenbank(const std::string& produkt, const std::string& firma) override;
  // A new, fully initialised collector owned by `owner` and filled from the
  // product; nullptr for none. A product of more than 25 modules (or none)
  // is taken with the nearest bound, which the user is told.
  static QuelarAirCollector* erzeugeAusDatensatz(const TProdukt* produkt, TAbstractKomp* owner);

  TLuftkollektorParameter& Parameter() { return m_parameter; }
  const TLuftkollektorParameter& Parameter() const { return m_parameter; }

  // Per collector of the row, in flow order from index 0; room for
  // maxKollektoren().
  using TReihe = std::array<double, MaxLuftkollektoren>;
  // What a step changes; registered with the year loop.
  struct TZustand {
    TReihe TEinKoll{};              // air inlet in this step [°C]
    TReihe TStartKoll{};            // outlet at the start of the step [°C]
    TReihe TKoll{};                 // outlet, solved for in the step [°C]
    TReihe TMasseAlt{};             // mass at the start of the step [°C]
    TReihe TMasseNeu{};             // mass at the end of the step [°C]
    TReihe TKollVorher{};           // outlet at the end of the previous step [°C]
    TReihe QNetto{};                // net absorbed power [W]
    TReihe QOptVerlust{};           // optical losses [W]
    TReihe QThermVerlust{};         // thermal losses [W]
    TReihe QSpeicher{};             // change of the stored heat [W]
    TReihe QLuft{};                 // heat given to the air [W]
    double mEinKoll = 0;            // inlet mass flow of the current collector [kg/s]
    double mAusKoll = 0;            // outlet mass flow of the current collector [kg/s]
    double TLuftMittel = 0;         // mean air temperature of the current collector [°C]
    Luftkollektorzustand Kopie{};   // the record as the first pass of the minute found it
    int32_t Minutenzaehler = -100;  // of the last step; -100: none yet
  };
  const TZustand& Zustand() const { return m_z; }

 private:
  // The four stages of collector i of a step (rechne's helpers).
  void richteEin(size_t i, size_t n, Luftkollektorzustand& k);
  void stroemungen(size_t i, Luftkollektorzustand& k);
  void stroemend(size_t i, double dt, Luftkollektorzustand& k);
  void stehend(size_t i, double dt, const Luftkollektorzustand& k);
  // QNetto, QOptVerlust and QThermVerlust of collector i.
  void gewinn(size_t i, bool mitStroemung, const Luftkollektorzustand& k);
  // QLuft of collector i.
  void luftwaerme(size_t i, double dt, bool mitStroemung, const Luftkollektorzustand& k);
  void rechneReihe(const TSimZeit& zeit, Luftkollektorzustand& k);
  // The collectors in the row. The count is kept in range on loading; the
  // step holds to the room of its arrays whatever the block says.
  size_t reihenlaenge() const {
    return static_cast<size_t>(std::clamp(int32_t{m_parameter.Kollektoranzahl}, 0, maxKollektoren()));
  }
  void setzeErgebnisse(size_t n, const Luftkollektorzustand& k);
  // Kollektoranzahl into 1..25, said once in the debug log and kept for the
  // check before a run.
  void begrenzeAnzahl();
  // The mapping, then the product fixes the count unless it is a single
  // collector or a standard one. The module count the product gives.
  double uebernimmProdukt(const TProdukt& produkt);

  TLuftkollektorParameter m_parameter{};
  TZustand m_z;
  // The count as loaded when it lay outside 1..25, and the count it became.
  struct TBegrenzteAnzahl {
    int32_t Gespeichert, Gerechnet;
  };
  std::optional<TBegrenzteAnzahl> m_begrenzteAnzahl;
  bool m_fehlerGemeldet = false;  // this run already reported its calculation error
  double m_durchlass = 1.0;       // share of the air that passes the leaks of the whole row, set at the start
};
