// raumverbund.h: a group of rooms of the building input document as a
// component: it builds its thermal network from its part of the document at
// the start of a run, writes the boundary conditions of every step, steps the
// network, checks the energy balance of the step and reports per-room and
// group-wide heat flows and temperatures.
//
// The building components own their room groups, hand each its part of the
// document and the shared lists, and exchange the two records below with it.
// A minute computed again with the same minute counter starts from the
// network's committed state, so the group keeps no shadow copies of its own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "foundation/kern/shortstring.h"
#include "foundation/kern/simzeit.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/buildinglib/eingabexml.h"

class ISimulation;
enum TGruppenergebnis : int32_t;  // raumverbundergebnisse.h
class IModelFactory;
class TCalcParams;
class TEinstrahlungsListe;
class TNodeController;
class TPCMList;
class TProfiles;
class TRoomComposite;
struct TConditions;

// From the owner to the group once per run (in memory only).
struct TRaumverbundStart {
  int32_t Anzahl = 1;                       // in: identical groups this one stands for
  double Lueftungskapazitaetsstrom = 0.0;   // out: the builder's air-exchange capacity flow [W/K]
  double Nachtlueftungskapazitaet = 0.0;    // out: Σ volume × mechanical air change with night ventilation [m³/s]
  uint8_t Summenlueftung = 0;               // in: reportVentilationFlow
  uint8_t Flaechenkuehlungsmerker = 0;      // in: panelCoolingLatch
  double TAuslegungSommer = 0.0;            // in: TDesignSummer [°C]
  TCalcParams* Parameter = nullptr;         // in: the owner's calculation parameters
  uint8_t Besitzer = 0;                     // in: not read
};

// One per group and step, owned by the owner (in memory only). Rooms 1 to 3
// of the record are the group's rooms 0 to 2.
struct TRaumverbundSchritt {
  uint8_t Heizperiode = 0;             // in: while set, the split unit is off
  uint8_t HeizungAn = 0;               // in
  uint8_t Kuehlperiode = 0;            // in: switches set-point cooling on with a given set point
  uint8_t FlaechenheizungAn = 0;       // in
  double TAussen = 0.0;                // in [°C]
  double TZuluft = 0.0;                // in: −1000 without mechanical ventilation [°C]
  double THeizungVorlauf = 0.0;        // in: when positive, the radiator and panel supply [°C]
  double TKaltwasserVorlauf = 0.0;     // in: the cooling-panel supply; when positive the cold water supply [°C]
  double FaktorGewinne = 0.0;          // in: the owner's factor of the rooms' gains [-]
  double THeizungSoll = 0.0;           // in [°C]
  double FaktorLueftung = 0.0;         // in: the owner's factor of the rooms' ventilation [-]
  double Programmwert = 0.0;           // in: the measured value of program mode 1
  std::array<double, 3> TOperativ{};   // out [°C]
  std::array<double, 3> TLuft{};       // out [°C]
  double TMin = 0.0;                   // out: lowest air temperature of all rooms [°C]
  double TMax = 0.0;                   // out: highest [°C]
  double TMittel = 0.0;                // out: arithmetic mean [°C]
  std::array<double, 3> PHeizung{};    // out: air and panel heating [W]
  std::array<double, 3> PKuehlung{};   // out: air and panel cooling, not positive [W]
  std::array<double, 3> Lueftung{};    // out: ventilation capacity flow, with night ventilation only [W/K]
  double PFenster = 0.0;               // out: window gains of all rooms [W]
  double PHeizungSumme = 0.0;          // out [W]
  double THeizungRuecklauf = 0.0;      // out [°C]
  double HeizungKapazitaetsstrom = 0.0;     // out [W/K]
  double PKuehlungSumme = 0.0;              // out [W]
  double TKaltwasserRuecklauf = 0.0;        // out [°C]
  double KaltwasserKapazitaetsstrom = 0.0;  // out [W/K]
  double TAbluftMittel = 0.0;               // out: ventilation-weighted mean air temperature [°C]
  double LueftungSumme = 0.0;               // out: ventilation capacity flow of all rooms [W/K]
  double TSummeGelueftet = 0.0;             // out: air temperatures of the ventilated rooms summed [°C]
  int32_t AnzahlGelueftet = 0;              // out
};

// How the group cools, read from the services of the variant once per run.
struct TKuehlvorgaben {
  bool SollwertGegeben = false;  // set-point cooling; off when a split unit is present
  bool Splitgeraet = false;      // cooling by power
  bool Gleitend = false;         // the set point glides with the outside temperature
  double Sollwert = 0.0;         // [°C]
  double SpezLeistung = 0.0;     // the split unit's power per floor area [W/m²]
};

// The services' cooling: `Kaelte` / `Solltemperatur` / `Wert` gives the set
// point, `IsKonstant` false makes it glide; a split unit
// (`Split-Geraet` / `MaxSpezLeistung`) switches the set point off.
TKuehlvorgaben LiesKuehlvorgaben(const TXMLEnergietechnik& technik);

// The panel-heating flow temperature at outside temperature ta [°C]: tMax at
// and below the design temperature tn, tEnd at and above tg, linear between.
double Heizkurventemperatur(double ta, double tn, double tg, double tMax, double tEnd);
// The panel-heating flow temperature of the step, from the record's outside
// temperature and heating set point and the parameters' curve [°C].
double Flaechenheizungsvorlauf(const TCalcParams& p, const TConditions& c);

// The cooling set point of a step: with a gliding set point the outside
// temperature minus dtGleitend where that lies strictly above the set point,
// else the set point [°C].
double Kuehlsollwert(const TKuehlvorgaben& kuehlung, double tAussen, double dtGleitend);

// The step's entries of the boundary record before the rooms are updated:
// the flags and temperatures of the step record, which cooling runs (none at
// minute 360 of the day for set-point cooling), the cooling set point, the
// heating curve, the cooling-panel supply and the two demand sums reset.
void SetzeSchrittwerte(TConditions& c, const TRaumverbundSchritt& s, const TSimZeit& zeit,
                       const TKuehlvorgaben& kuehlung, const TCalcParams& p);

// The step's energy balance B [W] per floor area [m²] passes when it is at
// most 0.001 W/m² either way; a group without floor area always passes.
bool BilanzGeschlossen(double bilanz, double bodenflaeche);

class TRaumverbund final : public TStdKomp {
public:
  TRaumverbund();
  ~TRaumverbund() override;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // daten: the name, a ShortString<255>.
  void setparams(TSatz daten) override;
  void getparams(TSatz daten) override;
  void done() override;
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // Counts the module's per-room counter down before the stored data are
  // read.
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // daten: TRaumverbundStart. With `voll` builds the network; errors of the
  // document and the builder pass on to the owner.
  void initrechne(bool voll, void* daten) override;
  // For a run its owner leaves this group out of (no part of the document
  // is its): no network, its records cleared and left out of the results.
  void ruhtImLauf();
  void nachrechne(int32_t wert) override;
  // schritt: TRaumverbundSchritt. Errors are reported as a calculation error
  // (the first of a run) and the step returns.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  void showdialog(int32_t& code, void* daten) override;
  // A group writes no report section: its owner's section describes the
  // building, and the group's heat flows stand in the results.
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The detail key is the name; the results' names carry it.
  void setzekomponenten() override;
  // The rooms of its part of the document, when it has one
  // (raumverbund_pruefung.cpp).
  bool pruefeDaten(int32_t wert) override;

  void setEinstrahlungsliste(TEinstrahlungsListe* liste) { m_einstrahlung = liste; }
  void setProfile(TProfiles* profile) { m_profile = profile; }
  void setPCMListe(TPCMList* liste) { m_pcm = liste; }
  // The document references, shared with the owner.
  std::optional<TXMLRaumverbund> Raumverbundknoten;
  std::optional<TXMLEnergietechnik> Technikknoten;
  std::optional<TXMLDatensaetze> Datensatzknoten;

  // A new minute counter commits the network's last computed step.
  void pruefeNeuerZeitschritt(const TSimZeit& zeit);
  // The step's boundary record, then the rooms' update for its hour.
  void setzeSchrittbedingungen(const TRaumverbundSchritt& s, const TSimZeit& zeit);
  // Writes the network's nodes and edges into "RVB" + name + identity
  // ".txt" in the working folder; one that cannot be written, or no working
  // folder, is named in the debug log and the run goes on.
  void schreibeNetzwerk();

  std::string Name() const { return m_name.str(); }
  // The listing's file name for the current name.
  std::string Listendatei() const;
  bool HatDetailergebnisse() const { return m_detailergebnisse; }
  // A record of the group-wide family; nullptr while the group has none.
  const Ergrec* Gruppenergebnis(TGruppenergebnis e) const {
    return m_ergGruppe < 0 ? nullptr : m_ergrecs[static_cast<size_t>(m_ergGruppe + e)].get();
  }
  const TConditions* Bedingungen() const { return m_bedingungen.get(); }
  const TRoomComposite* Raeume() const { return m_raeume.get(); }
  double Bodenflaeche() const { return m_bodenflaeche; }
  // The network of the run, for the owner's checks; nullptr outside a run.
  TNodeController* Netz() const { return m_netz.get(); }
  // Starts a run on a network, boundary record and rooms made elsewhere
  // (the tests build them by hand) in place of the document: as initrechne
  // after the build, with the rooms' floor areas and no radiators by power;
  // night ventilation as the record's summerNightVentilation says.
  void uebernimmNetz(std::shared_ptr<TNodeController> netz, std::unique_ptr<TConditions> bedingungen,
                     std::unique_ptr<TRoomComposite> raeume, TRaumverbundStart& start,
                     const TKuehlvorgaben& kuehlung);

private:
  void erzeugeErgebnisse(bool detailliert, bool bilanz);
  // The run's references and counters from the start record.
  void beginneLauf(const TRaumverbundStart& start);
  void leseTechnik(const TXMLEnergietechnik& technik);
  // The boundary record for `raeume` rooms before the network is built:
  // parameters, services and the rooms' start temperatures.
  void richteBedingungenEin(const TXMLEnergietechnik& technik, const TRaumverbundStart& start, size_t raeume);
  // After the build: floor area, heating and cooling limits of the rooms
  // with the area of their first surface [m²] and the radiators' power per
  // area [W/m²] (none without radiators by power), the air nodes' start
  // temperatures and the start record's outputs.
  void bestimmeRaumwerte(TRaumverbundStart& start, std::span<const double> bodenflaechen,
                         std::optional<double> spezHeizleistung);
  void beendeLauf();
  // Raises ECalculation naming the first node an explicit step of `dt` [s]
  // would not keep stable.
  void pruefeStabilitaet(int32_t dt);
  void schritt(const TSimZeit& zeit, TRaumverbundSchritt& s);
  void meldeFehler(const TSimZeit& zeit, const std::string& text);

  ShortString<255> m_name;  // the parameter block
  TCalcParams* m_parameter = nullptr;
  TEinstrahlungsListe* m_einstrahlung = nullptr;
  TProfiles* m_profile = nullptr;
  TPCMList* m_pcm = nullptr;
  std::unique_ptr<TRoomComposite> m_raeume;
  std::unique_ptr<TConditions> m_bedingungen;
  std::shared_ptr<TNodeController> m_netz;
  ISimulation* m_simulation = nullptr;  // interfaces of m_netz
  IModelFactory* m_fabrik = nullptr;
  int32_t m_letzterZaehler = 0;  // set by beginneLauf
  int32_t m_anzahl = 1;  // identical groups this one stands for
  bool m_hatNachtlueftung = false;
  bool m_nachtlueftung = false;
  double m_bodenflaeche = 0.0;  // [m²]
  TKuehlvorgaben m_kuehlung;
  bool m_detailergebnisse = false;
  // Indices of the first record of each family; -1 when it is not there.
  int32_t m_ergRaeume = -1;
  int32_t m_ergGruppe = -1;
  int32_t m_ergFlaechen = -1;
  int32_t m_geprueftSchritt = 0;  // step length of the last stability check [s]; 0: none yet
  bool m_stabil = true;           // that check passed
  bool m_fehlerGemeldet = false;  // a calculation error was reported in this run
};
