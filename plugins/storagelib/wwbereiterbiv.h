// wwbereiterbiv.h: the hot-water charging systems. Each makes domestic hot
// water from a buffer store that its owner heats with solar energy, with a
// boiler as the second heat source; the buffer belongs to the owner, which
// hands the charging system the buffer's temperatures each step and gets
// back the flow drawn from it and the return temperature.
//
//   TWWbereiterBiv1 (row 21): one bivalent tank, charged from the buffer
//     through the external exchanger and reheated by the boiler.
//   TWWbereiterBiv2 (row 22): the exchanger heats the cold water on its way
//     into a boiler-heated standby tank while the draw is large enough.
//   TWWbereiterBiv3 (row 23): two tanks in series, a solar stage charged
//     through the exchanger and a boiler-heated stage the water is drawn
//     from; the legionella loop runs from the boiler through both.
//
// The three share their parameter block, their records with the owner
// (wwbereitungsaetze.h), the boiler's step, the legionella handling, the
// savings and the report section; TWWbereiterBiv holds what they share.
// The hot-water heater TWWbereiter (wwbereiter.h) builds on the same base
// without boiler and savings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "plugins/basis/legionellen.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/storagelib/externerwtsaetze.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/orvatdaten.h"
#include "plugins/storagelib/speicheranschlusssatz.h"
#include "plugins/storagelib/wwbereitungsaetze.h"

class TBerichtSchreiber;

class TWWbereiterBiv : public TStdKomp {
 public:
  // The exchanger is place 0 in every class.
  static constexpr size_t PlatzWT = 0;

  // The base's, then the parameter block (200 bytes), the result records,
  // the picture size and the step state; a full init writes the identity
  // and creates the places of the class's table.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // The base's, then in mode 0 the class's defaults.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The base's (to every place); id 6 also sets the heating value the fuel
  // saving counts by (first byte 1: lower, 0: upper).
  void seturkompdata(uint8_t id, void* daten) override;
  // Manufacturer, type and designation.
  bool getladeinfoKopf(TKomponentenpuffer& puffer) override;
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The class's dialog from the table of component dialogs.
  void showdialog(int32_t& code, void* daten) override;
  // `schritt`: the owner's TWWBereitungSchritt. An exception inside the
  // step is reported to the owner (who ends the run), not passed on.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // Title, picture, filler and the parameter rows.
  void SchreibeBericht(pugi::xml_node& bericht) override;
  std::span<const TPlatzregel> Platzregeln() const override;

  TWWbereiterBivdata& Parameter() { return m_parameter; }
  const TWWbereiterBivdata& Parameter() const { return m_parameter; }
  // The mean hot-water flow of the last run [l/h]; 0 before a run.
  double VMittel() const { return m_parameter.VMittel; }
  // The flow the specific primary and secondary flows are shares of [l/h]:
  // here the mean hot-water flow.
  virtual double Bezugsstrom() const { return m_parameter.VMittel; }
  // The place's component, nullptr for an empty or missing place.
  TAbstractKomp* Platz(size_t index) const;
  TAbstractKomp* Waermetauscher() const { return Platz(PlatzWT); }
  // The tank the boiler heats and the water is drawn from.
  TAbstractKomp* Speicher() const { return Platz(platzSpeicher()); }
  TAbstractKomp* Kessel() const { return Platz(platzKessel()); }
  // The start record of the last run, nullptr before one.
  const TWWBereitungStart* Start() const { return m_start; }
  // Records of the run, for tests and the live display.
  const TexternerWTSchritt& WTSchritt() const { return m_wt; }
  const TexternerWTStart& WTStart() const { return m_wtStart; }
  const TKesselSchritt& KesselSchritt() const { return m_kessel; }
  const TKesselAuslegung& KesselAuslegung() const { return m_kesselStart; }
  const TLegionellenzustand& Legionellenzustand() const { return m_leg; }
  const std::string& EinsparungKurzname() const { return m_einsparungKurz; }
  bool HeizwertUnten() const { return m_heizwertUnten; }

 protected:
  // What differs by class.
  struct TKlasse {
    int32_t Klassenindex;
    const char* Klassenname;
    const char* Name;           // default parameter-set name
    const char* Dialogname;
    int32_t Breite, Hoehe;      // picture
    int32_t Berichtsvariante;   // 1 to 3
    const char* Fuellzeichen;   // filler of the report's title row
    std::span<const TPlatzregel> Plaetze;
    bool Kesselvolumenstrom;    // registers the result "Kesselvolumenstrom"
    bool NameImmer;             // the parameter-set name also on a partial init
    bool Ergebnisse = true;     // registers the fuel saving and the avoided CO2
    const char* Optionen = "biv=1";  // feature string of a new component
    int32_t Parametergroesse = sizeof(TWWbereiterBivdata);  // bytes of the block that are stored
    const char* Klassengruppe = "WWbereiter";
    bool BildInTitelzeile = false;  // the report's picture in the title row, else a row of its own
  };
  virtual const TKlasse& Klasse() const = 0;
  virtual size_t platzSpeicher() const = 0;
  virtual size_t platzKessel() const = 0;

  // The tank's start record: circulation, loads and daily volume from the
  // owner's record, the legionella switch and pass-on flag as given.
  void fuelleSpeicherStart(OrvatAuslegung& a, uint8_t legionellen, uint8_t weitergabe, uint8_t zirkulation) const;
  // The exchanger's set-up record from the settings (mixing valve, pump and
  // its limits; no power yet); returns the charging temperature: the
  // hot-water set temperature + 15 K, with legionella protection at least
  // the protection temperature + 10 K [°C].
  double bereiteWTStartVor();
  // VMittel, the exchanger's set-up with the nominal power of the primary
  // (or, `nachSekundaer`, the secondary) flow at the charging temperature,
  // into the owner's record too; a specific flow is stored as the share of
  // VMittel first.
  void legeWTAus(bool voll, bool nachSekundaer);
  // The exchanger's set-up with the nominal power of `volumenstrom` [l/h] at
  // the charging temperature, into the owner's record too.
  void starteWTMit(bool voll, double volumenstrom, uint8_t imWWBereiter);
  // The run's start of a system with one tank: the tank, the exchanger, the
  // boiler by the tank's volume and the start values.
  void starteEinenSpeicher(bool voll, void* daten, bool nachSekundaer);
  // The boiler's design for a tank volume [m³], its set-up, the fuel and
  // the name of the saving.
  void legeKesselAus(bool voll, double volumen);
  // The fuel of the run (the owner's, else the one the boiler's set-up
  // wrote) and the name of the saving after it.
  void uebernimmBrennstoff();
  // The start values of a tank's step record (20 °C, no requests, the
  // legionella target as given).
  static void setzeStartwerte(OrvatSpeicherdaten& s, double legionellenziel);
  // What every run's start shares at its beginning and end.
  void beginneLauf(void* daten);
  void beendeStart(bool voll, void* daten);

  // The exchanger's capacity flows from the settings [W/K].
  double primaerstrom() const;
  double sekundaerstrom() const;
  // The exchanger's inputs for the step while charging: the capacity flows
  // [W/K], the buffer's outlet on the primary side and `tSekEin` on the
  // secondary side. While not charging it runs all the same and transfers
  // nothing: flows and inlets 0.
  void setzeWTLadung(bool laden, double wpPrimaer, double wpSekundaer, const TWWBereitungSchritt& s, double tSekEin);
  // The legionella start check on the tank's sensor temperature.
  void pruefeLegionellen(const TSimZeit& zeit, double temperatur);
  // The draw connection of the tank the water is drawn from, its reheating
  // or legionella connection, and the buffer temperatures its charging
  // control compares.
  void setzeZapfung(OrvatSpeicherdaten& t, const TWWBereitungSchritt& s, double kaltwasser) const;
  // The exchanger's set temperature: the fixed or the owner's when
  // `uebernehmen`, in any case the mixing valve's limit when there is one.
  void setzeWTSollwert(const TWWBereitungSchritt& s, bool uebernehmen);
  // The exchanger's step on the inputs the caller set; the primary flow and
  // return go to the owner when `ein`, else 0.
  void rechneWT(const TSimZeit& zeit, TWWBereitungSchritt& s, bool ein);
  // The reheating or (while a phase runs) the legionella connection of the
  // tank the boiler heats, fed from the boiler's last step.
  void setzeKesselkreis(OrvatSpeicherdaten& t, const TWWBereitungSchritt& s) const;
  // The boiler's step: reheating of `speicher`, or while a phase runs the
  // end check with `endtemperatur` and the legionella connection of `leg`.
  void rechneKessel(const TSimZeit& zeit, TWWBereitungSchritt& s, const OrvatSpeicherdaten& speicher,
                    OrvatSpeicherdaten& leg, double endtemperatur);
  // Fuel saving, avoided CO2 and (where registered) the boiler's flow.
  void rechneEinsparung(double qSolar);
  virtual void rechneSchritt(const TSimZeit& zeit, TWWBereitungSchritt& s) = 0;

  // The annual fuel saving and avoided CO2 into the summary, with the fuel
  // the saving counts in.
  void uebernimmEinsparung(TMainInfo& info);
  // A new white picture of the class's size as the component's, the base's
  // drawing origin; `ecke` the picture's bottom right.
  void bildAnlegen(TPunkt ursprung, TPunkt& ecke);
  // The place's drawing at `ursprung`; its corner, or `sonst` for an empty place.
  TPunkt zeichnePlatz(size_t index, TPunkt ursprung, TPunkt sonst, bool flag);
  // The exchanger drawn at `wt` moved up or down so that its secondary
  // pipes meet the charging pair of the tank of the place `platzTank`
  // (where the catalogue tank reports it, on its left edge), which stands
  // right of it; as drawn without a tank or pair.
  void setzeWTAnTank(size_t platzTank, TPunkt wt, bool flag);
  // The reheating pipes of the tank of the place `platzTank` (where the
  // catalogue tank reports them, on its right edge) turned down or up at
  // that edge to the flow and return of the boiler drawn beside it.
  void setzeKesselAnTank(size_t platzTank);
  // The report's picture: the component's picture saved as a file of its
  // own, its path, or "-" without a picture.
  std::string berichtBild();

  // A tank's connection record: the tank model (1 hot-water, 2 preheating
  // tank), sized by the daily consumption, the detail key; the caller
  // switches the circuits (Kreis) and their outlet corrections.
  static OrvatKonfiguration Anschluss(uint8_t modell, const char* detail);
  enum TKreis : size_t {
    KreisEnt = offsetof(OrvatKreise, mitEnt),            // through-flow
    KreisBelganz = offsetof(OrvatKreise, mitBelganz),    // charging, first set of heights
    KreisBelu = offsetof(OrvatKreise, mitBelu),          // charging, second set
    KreisNHganz = offsetof(OrvatKreise, mitNHganz),      // reheating, first set
    KreisNHo = offsetof(OrvatKreise, mitNHo),            // reheating, second set
    KreisWW = offsetof(OrvatKreise, mitWW),              // drinking water
    KreisLeg = offsetof(OrvatKreise, mitLeg),            // legionella
  };
  static uint8_t& Kreis(OrvatKonfiguration& satz, TKreis kreis) { return satz.Kreisflags[kreis]; }
  // The exchanger's settings: the pumps and the detail key "WW".
  void sendeWTParameter(uint8_t pumpeRechts);

  TWWbereiterBivdata m_parameter{};
  TWWBereitungStart* m_start = nullptr;  // the owner's, kept for the run
  OrvatAuslegung m_speicherStart{};
  TexternerWTStart m_wtStart{};
  TKesselAuslegung m_kesselStart{};
  TBrennstoffRecord m_brennstoff{};
  std::string m_einsparungKurz;
  bool m_heizwertUnten = true;
  // Step state, restored by the year loop when it repeats a minute.
  OrvatSpeicherdaten m_speicher{};  // the tank the boiler heats
  TexternerWTSchritt m_wt{};
  TKesselSchritt m_kessel{};
  TLegionellenzustand m_leg{};
};

class TWWbereiterBiv1 : public TWWbereiterBiv {
 public:
  static constexpr const char* Dialogname = "TWWBereiterBiv1Dlg";
  enum : size_t { PlatzTank = 1, PlatzBrenner = 2 };
  void setzedefaultwerte(int32_t modus, void* daten) override;
  void setzekomponenten() override;
  // The tank's value, then variant 0.
  void getparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  void initrechne(bool voll, void* daten) override;
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // Mode 2 only (`daten` a TQUEL_assiData): the tank from the design's
  // store file unless kept, then the boiler's and (when sizing) the tank's.
  void TSSchnellauslegung(int32_t modus, void* daten) override;

 protected:
  const TKlasse& Klasse() const override;
  size_t platzSpeicher() const override { return PlatzTank; }
  size_t platzKessel() const override { return PlatzBrenner; }
  void rechneSchritt(const TSimZeit& zeit, TWWBereitungSchritt& s) override;
};

class TWWbereiterBiv2 : public TWWbereiterBiv {
 public:
  static constexpr const char* Dialogname = "TWWBereiterBiv2Dlg";
  enum : size_t { PlatzTank = 1, PlatzBrenner = 2 };
  void setzedefaultwerte(int32_t modus, void* daten) override;
  void setzekomponenten() override;
  // Value 0, variant 1.
  void getparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  void initrechne(bool voll, void* daten) override;
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The picture of the cold-water inlet.
  static constexpr const char* Kaltwasserbild = "kaltwasser.bmp";

 protected:
  const TKlasse& Klasse() const override;
  size_t platzSpeicher() const override { return PlatzTank; }
  size_t platzKessel() const override { return PlatzBrenner; }
  void rechneSchritt(const TSimZeit& zeit, TWWBereitungSchritt& s) override;

 private:
  // The exchanger's secondary ports (its right edge `wtRechts` and its top)
  // joined to the tank drawn last: the preheated water into the tank's
  // cold-water inlet, the cold water's arrow into the exchanger.
  void verbindeWTMitKaltwasser(TPunkt wtRechts);
};

class TWWbereiterBiv3 : public TWWbereiterBiv {
 public:
  static constexpr const char* Dialogname = "TWWBereiterBiv3Dlg";
  // Place 1 is the solar stage, place 2 the boiler stage (the default
  // parameter-set names read the other way round: they are stored names).
  enum : size_t { PlatzSolarstufe = 1, PlatzKesselstufe = 2, PlatzBrenner = 3 };
  // The base's, and the solar stage's step record as step state.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  void setzekomponenten() override;
  // Value 0, variant 2, the legionella switch and, after a run's start,
  // the circulation flag.
  void getparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  void initrechne(bool voll, void* daten) override;
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;

  TAbstractKomp* Solarstufe() const { return Platz(PlatzSolarstufe); }
  const OrvatSpeicherdaten& SolarstufeSchritt() const { return m_solar; }
  const OrvatSpeicherdaten& KesselstufeSchritt() const { return m_speicher; }

 protected:
  const TKlasse& Klasse() const override;
  size_t platzSpeicher() const override { return PlatzKesselstufe; }
  size_t platzKessel() const override { return PlatzBrenner; }
  void rechneSchritt(const TSimZeit& zeit, TWWBereitungSchritt& s) override;
  // Both stages' connections; the boiler stage's legionella piping is
  // drawn when `legionellenBild`, and its legionella connection's outlet is
  // corrected when `legionellenOption`.
  void sendeAnschluesse(uint8_t legionellenBild, uint8_t legionellenOption);
  // The solar stage's step: charged by the exchanger as it left its step,
  // the cold water flowing through, during a legionella phase its
  // legionella connection fed from the boiler stage's with this flow [kg/s].
  void rechneSolarstufe(const TSimZeit& zeit, const TWWBereitungSchritt& s, double legionellenstrom);
  // The two stages' settings: connections, product filter, the exchanger's pumps.
  void bindeStufen(uint8_t legionellenBild, uint8_t legionellenOption);
  // The boiler stage at `kesselstufe`, and the solar stage 55 pixels above
  // the exchanger's corner `wtEcke` or, where the boiler stage's picture
  // reaches further down, right below it, so the water flowing through
  // leaves the solar stage's top into the boiler stage's bottom. The
  // boiler stage's corner, or `kesselstufe` without one.
  TPunkt zeichneStufen(TPunkt wtEcke, TPunkt kesselstufe, bool flag);

  OrvatSpeicherdaten m_solar{};  // step state
};

// The preheating pump for the next step, from the draw [kg/s] against the
// mean fresh-water flow of the daily volume [m³], both taken in litres per
// minute: on above the switch-on share, off below the switch-off share, as
// it was in between.
bool Vorwaermpumpe(bool bisher, double zapfstrom, double tagesvolumen, double ein, double aus);

// The enabled legionella weekdays' short names, each followed by a blank,
// or the translated "TaEglich" when all seven are enabled.
std::string LegionellenTage(const Tlegionellendata& l);

// The rows of the exchanger's speed-controlled pump: "nein", or "ja" with
// its flow limits and its set temperature.
void SchreibeDrehzahlregelung(TBerichtSchreiber& s, pugi::xml_node felder, const TWWbereiterBivdata& p);

// The parameter rows of a charging system's report section into the group
// just made under `bericht`: primary circuit, secondary circuit (variants 1
// and 3) and legionella protection. Specific flows are shown as shares of
// `bezugsstrom` [l/h].
void SchreibeWWBereiter(pugi::xml_node bericht, const TWWbereiterBivdata& daten, int32_t variante,
                        double bezugsstrom);
