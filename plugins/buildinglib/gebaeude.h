// gebaeude.h: the dynamic building, described by a few planning values (a
// box of floors with windows, construction, use, ventilation, heating and
// cooling), that simulates itself room by room.
//
// At the start of a run it fills the shipped template into a full building
// input document and hands the top floor, the ground floor and the middle
// floors to up to three room groups of four rooms each. In every step it
// works out the forced air change, the supply air of its air-handling unit
// and the heating curve from what its owner (an air system) offers, steps
// its rooms and returns the heating-water and cold-water returns and flows,
// the set temperature and the extract air. The records it exchanges with its
// owner are in plugins/basis/gebaeudesaetze.h; its stored block in
// gebaeudeparameter.h.
//
// The component's work is split over three files: gebaeude.cpp (slots,
// use, supplied share), gebaeude_erzeugung.cpp (the building document from
// the template) and gebaeude_schritt.cpp (the step).
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/kern/simzeit.h"
#include "plugins/basis/gebaeudesaetze.h"
#include "plugins/basis/messdatenimport.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/buildinglib/eingabexml.h"
#include "plugins/buildinglib/gebaeudeparameter.h"
#include "plugins/buildinglib/raumverbund.h"
#include "plugins/buildinglib/rltanlage.h"

class TCalcParams;
class TEinstrahlungsListe;
class TPCMList;
class TProfiles;

// What the heating curve and the comfort counters of a run work with,
// filled at the start of a run.
struct THeizungssteuerung {
  uint8_t Merker1 = 0;
  uint8_t Merker2 = 0;
  double hNightSetBackStart = 0.0;
  double hNightSetBackStop = 0.0;
  double hNightSetBackPanelHeatingStart = 0.0;
  double hNightSetBackPanelHeatingStop = 0.0;
  double fHeatingCurvemin = 0.0;
  double TAuslegung = 0.0;             // outside design temperature [°C]
  double TheatingCurvemax = 0.0;       // [°C]
  double TRadiatorVorlauf = 0.0;       // design flow of the radiators [°C]
  double TRadiatorRuecklauf = 0.0;     // design return [°C]
  double TFussbodenVorlauf = 0.0;      // supply of the floor heating [°C]
  double TFussbodenRuecklauf = 25.0;   // the floor heating's curve at the warm end [°C]
  double ToleranzZuHeiss = 1.0;        // too hot: above the set temperature plus this [K]
  double ToleranzZuKalt = 1.0;         // too cold: below the set temperature minus this [K]
  double StundenanteilZuHeiss = 0.5;   // more than this share of an hour too hot counts the hour
  double StundenanteilZuKalt = 0.5;
};

// The air changes of a step [1/s] and the collector air into the building
// and past it [m³/s].
struct TLuftwechsel {
  double mechanisch = 0.0;   // n_m
  double Raeume = 0.0;       // n_r, handed to the rooms as their ventilation factor
  double gesamt = 0.0;       // n_f, all forced air
  double Kollektor = 0.0;    // n_c
  double qEin = 0.0;         // q_in
  double qBypass = 0.0;      // q_by
};

// The building's result records, in the order init creates them.
enum TGebaeudeergebnis : size_t {
  ErgEWRG, ErgTAb, ErgTZu, ErgTVLLftg, ErgTWRGEin, ErgTWRGFort, ErgEHzg, ErgTVLHzg, ErgTRLHzg, ErgVpHzg,
  ErgEKaelte, ErgELftg, ErgEAbZu, ErgVpAbZu, ErgVpLftg, ErgTVLKaelte, ErgTRLKaelte, ErgVpKaelte, ErgEFenster,
  ErgHeizenZuKalt, ErgKuehlenZuHeiss, ErgEHzgMess, ErgEKaelteMess, ErgTMax, ErgTMin, ErgTMittel, ErgTVLLuko,
  ErgVpLuko, ErgVpLukoBypass, ErgELuko, ErgELukoBypass, ErgLWLftg, ErgLWLuko, Gebaeudeergebnisanzahl
};

class TBuilding final : public TStdKomp {
public:
  static constexpr int MaxZonen = 3;

  TBuilding();
  ~TBuilding() override;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  void setzedefaultwerte(int32_t modus, void* daten) override;
  void done() override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // daten: the weather block; lage: the system block's building import
  // record (TGebaeudeImportRec, TSystemdaten::Gebaeudeimport) or nullptr,
  // never the weather import record other components take there.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // daten: Gebaeudestart or nullptr.
  void initrechne(bool voll, void* daten) override;
  void nachrechne(int32_t wert) override;
  // schritt: Gebaeudeschritt. Errors are reported as a calculation error
  // with the step's time and the step returns.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  void showdialog(int32_t& code, void* daten) override;
  void setzekomponenten() override;
  // The fields against their dialog's rules, the heating period within the
  // year and the data sets of the template a run fills (gebaeude_pruefung.cpp).
  bool pruefeDaten(int32_t wert) override;

  // Picture, report and summary (gebaeudebericht.cpp). The picture is
  // Bildbreite wide, one slice of the first picture height for each of
  // ventilation, heating and cooling the building has, white transparent.
  static constexpr int32_t Bildbreite = 61;
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  void getmaininfo(TMainInfo& info) override;
  // The sector and floors the air collectors supply ("SuEdlich, Erdgeschoss",
  // "alle Etagen").
  std::string Versorgungsbereichstext() const;
  // The orientation name of wall 1 to 4; empty for another wall.
  std::string Wandausrichtungstext(int wand) const;
  // The year strip of the heat-source profile's calendar saved for the
  // report; the file, or "-" when it cannot be made or saved.
  std::string speichereJahresnutzungsbild() const;
  // The two caption lines under the picture: size and floors; insulation
  // and construction weight.
  void setzeBildbeschriftung();
  // The caption lines, for the tests.
  const std::array<std::string, 2>& Bildbeschriftung() const { return m_texte; }
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  std::span<const TPlatzregel> Platzregeln() const override;

  Gebaeudeparameter& Parameter();
  const Gebaeudeparameter& Parameter() const;

  // Use and profiles.
  void setzeGebaeudenutzung(int nutzung);
  void ladeNutzungsprofile();

  // Volume and the part the air collectors supply.
  double Gebaeudevolumen() const;    // V_B [m³]
  double Versorgungsanteil() const;  // [-]
  bool istLuftkollektorversorgt(int raum, int zone) const;
  // Warns when the collector flow q [m³/s] exceeds four air changes per hour
  // of the supplied volume v [m³].
  void pruefeLuftkollektorstrom(double v, double q) const;

  // The building document of a run.
  void erzeugeSimulationsdaten();
  static int Zonenzahl(int geschosse);
  static bool istInnenflaeche(const TXMLBegrenzungsflaechen& flaeche);

  // The step's parts.
  bool istHeizperiode(int32_t tag) const;
  bool mitZuluftvorwaermung() const;
  static double Temperaturkorrektur(double t);
  static double Luftwaermestrom(double tEin, double tAus, double q);
  static double Mischtemperatur(double ta, double wa, double tb, double wb);
  double Heizkurve(double a, double b, double t) const;
  // The collector air as the flow of air at 20 °C that carries its heat
  // capacity, and as the flow of air at 20 °C of its volume [m³/s].
  double Luftkollektorstrom(const Gebaeudeschritt& s) const;
  double Luftkollektorvolumen(const Gebaeudeschritt& s) const;
  TLuftwechsel Luftwechselraten(const TNutzungsprofil& lueftung, const TSimZeit& zeit, bool umluft,
                                double x) const;

  // For the owner's checks and the tests.
  int Zonen() const { return m_zonen; }
  TRaumverbund* Raumverbund(int zone) const { return m_gruppen[static_cast<size_t>(zone)]; }
  const std::optional<TXMLProjekt>& Dokument() const { return m_dokument; }
  const THeizungssteuerung& Heizungssteuerung() const { return m_heizung; }
  // The cold water temperature the reference system is designed for [°C];
  // KeinKaltwasser without cooling.
  static constexpr double KeinKaltwasser = 1e6;
  double Kaltwasserauslegung() const { return m_tKaltwasserAuslegung; }
  TCalcParams& Rechenparameter() const { return *m_parameter; }
  double SommerAuslegung() const { return m_tAuslegungSommer; }  // [°C]

private:
  // The picture files of the slices from the top; empty after the last.
  std::array<std::string, 3> Bildscheiben() const;

  // Generation (gebaeude_erzeugung.cpp).
  std::string Vorlagenpfad(const std::string& datei) const;
  TXMLProjekt ladeVorlage(const std::string& pfad) const;
  // The template a run fills, as it lies in the program folder.
  TXMLProjekt ladeSimulationsvorlage() const;
  void setzeRaeume(TXMLProjekt& dokument);
  void setzeDachkonstruktionen(TXMLRaeumeList& raeume) const;
  void setzeBodenkonstruktionen(TXMLRaeumeList& raeume) const;
  void setzeEnergietechnik(TXMLProjekt& dokument) const;
  void verteileRaumverbundDaten();
  // "SimuData" + the component's identity + ".xml" in the working folder.
  std::string Simulationsdatei() const;

  void erzeugeErgebnisse();
  void setzeAusgabeflags();
  // The module's per-room counter and balance flag for this building's groups.
  void stelleModulEin() const;
  void uebernimmVorgaben(const Vorgabesatz& v);
  void leseMessreihen(const TGebaeudeImportRec& messung);
  void initrechneMitBesitzer(Gebaeudestart& s);
  void starteZonen(uint8_t besitzer);

  Gebaeudeparameter m_daten{};
  std::array<int32_t, 2> m_bildhoehen{};   // of the picture's rows and of its second part [px]

  // Step (gebaeude_schritt.cpp). What carries from one minute to the next
  // besides the networks: saved at a new minute counter and restored when
  // the counter repeats, so that a minute computed again starts from the
  // same state and counts its comfort once.
  struct TSchrittzustand {
    double tAbluft = 20.0;
    double lueftungskapazitaet = 0.0;
    double cMechanisch = 0.0;
    double cGesamt = 0.0;
    double tZwangsbelueftet = 0.0;  // the owner's record's byte 120 from the last minute [°C]
    int32_t stundenZuHeiss = 0;
    int32_t stundenZuKalt = 0;
    double anteilZuHeiss = 0.0;
    double anteilZuKalt = 0.0;
    int32_t letzteStunde = 0;
  };
  TSchrittzustand Schrittzustand(double tZwangsbelueftet) const;
  void setzeSchrittzustand(const TSchrittzustand& z);
  void berechneSchritt(const TSimZeit& zeit, Gebaeudeschritt& s);
  // A step of a new hour of the year counts the hour before it.
  void zaehleStunde(int32_t minuteDesJahres);
  // Counts the open hour too cold or too hot when more than its share of
  // it was, and opens the next.
  void schliesseStunde();
  // The unit's supply temperature after mixing with the collector air
  // (T_s), from the outside air t0 [°C]; writes t0 and the unit's record.
  double Zuluft(const Gebaeudeschritt& s, const TLuftwechsel& l, bool heizungVerfuegbar, bool heizperiode,
                int32_t tag, double& t0);

  std::unique_ptr<TEinstrahlungsListe> m_einstrahlung;
  std::unique_ptr<TPCMList> m_pcm;
  std::unique_ptr<TProfiles> m_profile;
  std::unique_ptr<TRLT> m_rlt;
  std::unique_ptr<TCalcParams> m_parameter;

  // The run.
  std::optional<TXMLProjekt> m_dokument;
  std::array<TRaumverbund*, MaxZonen> m_gruppen{};
  std::array<int32_t, MaxZonen> m_anzahl{};             // multiplicity m_z
  double m_tKaltwasserAuslegung = KeinKaltwasser;       // read back by the generation [°C]
  std::array<TRaumverbundSchritt, MaxZonen> m_schritte{};
  int m_zonen = 0;
  THeizungssteuerung m_heizung;
  TRLTStep m_rltSchritt;
  double m_tAbluft = 20.0;                // the last step's extract air [°C]
  double m_lueftungskapazitaet = 0.0;     // the last step's ventilation capacity flow [W/K]
  double m_cMechanisch = 0.0;             // C_mech [W/K]
  double m_cGesamt = 0.0;                 // C_tot [W/K]
  double m_gebaeudevolumen = 0.0;         // V_B [m³]
  double m_versorgtesVolumen = 0.0;       // V [m³]
  double m_tAuslegungSommer = 0.0;        // fourth-highest daily maximum outside [°C]
  double m_lukoVolumenstrom = 0.0;        // the owner's collector flow, for the flow check [m³/s]
  bool m_umluft = false;                  // the collectors run in recirculation
  bool m_fehlerGemeldet = false;          // a calculation error was reported in this run
  uint8_t m_besitzerKaltwasser = 0;       // stored, otherwise treated as clear
  int32_t m_stundenZuHeiss = 0;
  int32_t m_stundenZuKalt = 0;
  double m_anteilZuHeiss = 0.0;
  double m_anteilZuKalt = 0.0;
  int32_t m_letzteStunde = 0;
  int32_t m_letzterMinutenzaehler = std::numeric_limits<int32_t>::min();
  std::array<double, 3> m_besitzerKaelte{};         // the owner-cold state of the last new minute
  std::array<double, 3> m_besitzerKaelteGesichert{};
  TSchrittzustand m_gesichert;            // the state at the start of the current minute
  std::unique_ptr<TMessreihe> m_messHeizung;   // measured series, read and not used
  std::unique_ptr<TMessreihe> m_messKuehlung;
  std::array<int32_t, Gebaeudeergebnisanzahl> m_ergebnis{};   // indices of the result records, by TGebaeudeergebnis
};
