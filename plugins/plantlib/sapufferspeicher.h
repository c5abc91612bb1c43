// sapufferspeicher.h: the buffer-store system with system controller.
//
// A solar circuit charges a general multi-port buffer store; a fresh-water
// station draws hot water from its top, a heating circuit with up to two
// branches draws space heat from it, and the boiler (or pellet boiler, heat
// pump, combined heat and power unit) reheats it. The system controller
// (Tanlagenregelung) decides each step whether the heat generator runs, at
// which temperature and into which zone of the store.
//
// Its six results: fuel saved, CO2 avoided, the system efficiency, the
// overall solar fraction, the solar heat handed to the store and the
// auxiliary heat.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/anlagenregelung.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/pufferanlagenbasis.h"
#include "plugins/plantlib/solarkreisanlage.h"
#include "plugins/presetlib/wwstationsaetze.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/speicher03daten.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

#pragma pack(push, 1)
// The saved parameters, the system's parameter block in component files.
struct TSAPufferspeicherdata {
  double Umgebungstemperatur;  // room holding store and boiler [°C]
  // Store connections of the high- and low-temperature heating branch and
  // of the hot-water draw: 0 "Mitte", 1 "geschichtet", 2 "unten".
  uint16_t HTAnbindung;
  uint16_t NTAnbindung;
  uint16_t WWAnbindung;
  uint8_t Heizzweig1;  // the first heating branch takes part; rewritten at every initrechne
  uint8_t Heizzweig2;  // the second one
  uint8_t Merker16;    // set by the defaults, read by nobody
  uint8_t Reserve17[19];
  uint8_t WWVorrang;              // hot-water priority: no heating while the station draws
  uint8_t Basisoptionen[4];       // kept for the buffer systems' files
  TSystemregelungRec Steuersatz;  // the system controller's settings
  uint8_t ZirkWT;                 // the station serves the circulation by its own exchanger (three connections only)
  uint8_t Reserve302[2];
};
#pragma pack(pop)

QUEL_GROESSE(TSAPufferspeicherdata, 304);
QUEL_OFFSET(TSAPufferspeicherdata, HTAnbindung, 8);
QUEL_OFFSET(TSAPufferspeicherdata, NTAnbindung, 10);
QUEL_OFFSET(TSAPufferspeicherdata, WWAnbindung, 12);
QUEL_OFFSET(TSAPufferspeicherdata, Heizzweig1, 14);
QUEL_OFFSET(TSAPufferspeicherdata, Merker16, 16);
QUEL_OFFSET(TSAPufferspeicherdata, WWVorrang, 36);
QUEL_OFFSET(TSAPufferspeicherdata, Basisoptionen, 37);
QUEL_OFFSET(TSAPufferspeicherdata, Steuersatz, 41);
QUEL_OFFSET(TSAPufferspeicherdata, ZirkWT, 301);

// The seven places in their fixed order.
enum TSAPufferspeicherPlatzIndex : size_t {
  PufferPlatzWetter,
  PufferPlatzHeizwaerme,
  PufferPlatzHeizkreis,
  PufferPlatzSolarkreis,
  PufferPlatzSpeicher,
  PufferPlatzKessel,
  PufferPlatzStation,
};
inline constexpr const std::array<TPlatzregel, 7>& SAPufferspeicherPlaetze = PufferanlagePlaetze;

// The dialog of the system and that of its controller in the table of
// component dialogs. The controller's opener gets a TSystemregelungRec as
// `daten`, edits it and answers the dialog's result in `code`.
inline constexpr const char* DialogSAPufferspeicher = "TDLG_SAPufferspeicher";
inline constexpr const char* DialogSystemregelung = "TCorvellSystemregelungDLG";

// The controller's dialog on a copy of the controller record at `satz` (its
// bytes in a parameter block, where it is not aligned); OK takes the record
// back and, with `einrichten`, sets the system's run up again in full.
// Through the component interface only, so that the system dialog's library
// calls it too. Answers the dialog's result (2 without a dialog).
inline int32_t ZeigeSystemregelung(TAbstractKomp& anlage, uint8_t* satz, bool einrichten = true) {
  TSystemregelungRec kopie;
  std::memcpy(&kopie, satz, sizeof kopie);
  int32_t code = -10;
  if (!OeffneKomponentendialog(DialogSystemregelung, anlage, code, &kopie)) return code;
  if (code == 1) {
    std::memcpy(satz, &kopie, sizeof kopie);
    if (einrichten) anlage.initrechne(true, nullptr);
  }
  return code;
}

class TSAPufferspeicher : public TSolarkreisanlage<TPufferanlage> {
 public:
  // Everything a step changes, registered with the year loop, so that a
  // repeated minute starts from the same records.
  struct TSchrittsaetze : TPufferschrittsaetze {
    uint8_t Kesselanforderung = 0;  // the controller's boiler demand of the previous step
  };

  // Parameter block and the six results; the full form also the identity
  // and the seven places made through the component factory.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the block's defaults; mode 4 (`daten` a Vorgabesatz): the heat
  // generator's kind from the template's text. Then the solar circuit's
  // defaults in every mode.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  void getmaininfo(TMainInfo& info) override;
  void done() override;
  bool getladeinfoZeile(Ladeinfo& info) override;
  // 650 x 280 pixels: the solar circuit, the store with the controller's
  // picture above it, the boiler, the heating circuit's two branches and
  // the station, with the pipes between them. An empty place is left out.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void resize(TPunkt ursprung, double zoom) override;
  // The base's drawing, and a focus rectangle around the selected
  // controller picture.
  void paint(TZeichenflaeche* flaeche) override;
  // Refuses the run (a message, `bereit` false) when a place is empty or the
  // weather has no hourly temperatures; otherwise the two-hour mean of the
  // outdoor temperature, heat demand, station and solar circuit.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  void initrechne(bool voll, void* daten) override;
  // One step of the minute run; a failure is reported as a calculation
  // error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The system, a child, and then the controller picture when the point
  // lies in it.
  bool isSelected(TPunkt punkt, TAbstractKomp*& gefunden) override;
  // The controller picture selected: the controller's dialog, the code
  // left. Otherwise the base's with the system's dialog
  // TDLG_SAPufferspeicher.
  void showdialog(int32_t& code, void* daten) override;
  void setzekomponenten() override;
  void bilanzpruefen(void* daten) override;
  void setDatabaseFilterForBoilers(TAbstractDatabaseDialogConfig& konfiguration) override;
  // Only one collector loop is offered.
  bool zweiKollektorkreisemoeglich() override { return false; }
  // No hourly model: the hourly quick run is refused.
  bool hatStundenmodell() const override { return false; }
  std::span<const TPlatzregel> Platzregeln() const override;

  // The controller's dialog on a copy of the settings; OK takes them back
  // and sets the run up again. Answers the dialog's result (2 without a
  // dialog).
  int32_t showregeldialog() {
    return ZeigeSystemregelung(*this,
                               reinterpret_cast<uint8_t*>(&m_parameter) + offsetof(TSAPufferspeicherdata, Steuersatz));
  }

  TSAPufferspeicherdata& Parameter() { return m_parameter; }
  const TSAPufferspeicherdata& Parameter() const { return m_parameter; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }
  TSchrittsaetze& Schrittsaetze() { return m_schritt; }
  // The controller of the last binding; nullptr before it.
  const Tanlagenregelung* Regelung() const { return anlagenregelung ? &*anlagenregelung : nullptr; }
  // The store's connection record of the last binding.
  const Speicheranschlusssatz& Speicherkonfiguration() const { return m_speicherKonfiguration; }
  // The boiler loop's design flow of the last initrechne [kg/s].
  double Kesselmassenstrom() const { return m_kesselmassenstrom; }
  // The two-hour mean of the outdoor temperature, hour of the year 0..8759.
  double MittlereAussentemperatur(size_t stunde) const { return m_mittel[stunde]; }
  bool ReglerbildGewaehlt() const { return m_reglerGewaehlt; }

  // The boiler loop's design flow: the heating load over a 10 K spread plus
  // the larger of the store volume [m³] turned over in 10 hours and the
  // station's load over 10 K [kg/s].
  static double berechneKesselmassenstrom(double volumen, double heizlast, double stationslast);
  // The store picture of a boiler type text (0 to 3).
  static uint8_t Speicherbildart(const std::string& kesseltyp);
  // The heat generator's kind of a template text (mode 4) into the record.
  static void WaermeerzeugerAusText(TSystemregelungRec& regelung, const std::string& text);
  // The two-hour moving mean: hour h is the mean of hours h - 1 and h,
  // counted round the year.
  static void bildeGleitendesMittel(const double* stunden, double* mittel);

  // The collector side's place, bound in setzekomponenten; owned by it.
  TAbstractKomp* Solarkreis = nullptr;

 protected:
  TAbstractKomp* kreiskomponente() const override { return Solarkreis; }

  // What the buffer-store system with three connections shares.
  bool vollstaendig() const { return AllePlaetzeBesetzt(kinder()); }
  TPufferkinder kinder() const { return pufferkinder(Solarkreis); }
  void minutenschritt(const TSimZeit& zeit);
  // The solar circuit's step with the store's values; false when the pass
  // is to be refined. The circuit's return is handed back for the solar heat.
  bool rechneSolarkreis(const TSimZeit& zeit, double& kollektorruecklauf);
  void rechneHeizkreis(const TSimZeit& zeit, double& ruecklauf);
  void setzeSchrittsaetzeZurueck() override;
  // The set-up's parts: weather, binding, heat demand and heating circuit
  // (the feature string's heating mark and the branches) and the solar
  // circuit, answering the design heating load [W]; the boiler loop by the
  // store volume [m³] and the boiler with the fuel.
  double richteHeizungUndKreisEin(bool voll);
  void richteKesselEin(double volumen, double heizlast, bool voll);
  void fuelleEnergiebilanz(TEnergiebilanz& werte) override;
  // The store's picture by the boiler's type (data id 31).
  void waehleSpeicherbild();

  TSAPufferspeicherdata m_parameter{};
  // Made from the settings at every binding; its state (the reheating
  // timer) is registered with the year loop.
  std::optional<Tanlagenregelung> anlagenregelung;
  Speicheranschlusssatz m_speicherKonfiguration{};

  // Its own run state besides the base's, from vorausrechne through the run.
  TKollektorkreis06Konfig m_kreiskonfig{};  // the circuit's run record: the weather summary
  std::array<double, StundenImJahr> m_mittel{};
  TSpeicher03Kopplung m_speicherKopplung{};
  double m_kesselmassenstrom = 0;  // [kg/s]
  bool m_heizung = false;          // the building has a heating load
  TSchrittsaetze m_schritt{};

  // The controller picture in the scheme: unscaled, scaled, the scale.
  TRechteck m_reglerRechteck{};
  TRechteck m_reglerSkaliert{};
  double m_zoom = 1.0;
  bool m_reglerGewaehlt = false;
};
