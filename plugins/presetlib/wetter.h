// wetter.h: the weather component of every system.
//
// TWetter loads one weather file (".wbv", ".wbs", ".wet", ".dat", ".try")
// for the hours 1 to 8760 of the 365-day year, places the sun for every hour
// and splits the horizontal global irradiance into beam and diffuse
// (strahlungsaufteilung.h), and keeps nine hourly series in one block (the
// relative humidity only from a file that has it). In a run it is the first
// component a system steps: it serves the values of the current hour, the
// same for every minute step of that hour. Before a run the system hands
// the site data, summaries and the address of the hourly block to all
// components in TWetterDaten (exchange id 27).
//
// Measured outside temperature, global irradiance and wind speed of the
// system's measured-data import can replace the file's series hour by hour;
// an hour without a measurement keeps the file's value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/anlagen/importsaetze.h"
#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"
#include "plugins/basis/messdatenimport.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wetterdateizugriff.h"

#pragma pack(push, 1)
// The saved parameters. The site values are results of the last load, kept
// so that a loaded component shows them before it loads again.
struct TWetterParameter {
  ShortString<255> Wetterdatei;   // full path, or a bare name that is looked up
  ShortString<255> Hersteller;    // maker text; written, never read
  double Breitengrad;             // of the loaded file [rad]
  double Laengengrad;             // [rad], west positive as in the weather files
  double Zeitverschiebung;        // clock to solar time [h]; 25 for a file in solar time
  double JahressummeGlobal;       // sum of the hourly horizontal global irradiance [Wh/m²]
  double JahressummeDiffus;       // sum of the hourly diffuse irradiance [Wh/m²]
  double MittlereTemperatur;      // [°C]
  ShortString<255> Standort;      // site name chosen with the file
  double WindMonat[12];           // wind speed January .. December for files without one [m/s]
  double Normaussentemperatur;    // design outside temperature when NormTempAusMinimum is 0 [°C]
  uint8_t NormTempAusMinimum;     // 1: the design temperature is the file's lowest hourly temperature
  uint8_t Reserve[3];
  int32_t Zeitbezug;              // of the file's header: 0 an hour's value stands for its middle, else its start
};
#pragma pack(pop)

QUEL_GROESSE(TWetterParameter, 928);
QUEL_OFFSET(TWetterParameter, Hersteller, 256);
QUEL_OFFSET(TWetterParameter, Breitengrad, 512);
QUEL_OFFSET(TWetterParameter, MittlereTemperatur, 552);
QUEL_OFFSET(TWetterParameter, Standort, 560);
QUEL_OFFSET(TWetterParameter, WindMonat, 816);
QUEL_OFFSET(TWetterParameter, Normaussentemperatur, 912);
QUEL_OFFSET(TWetterParameter, NormTempAusMinimum, 920);
QUEL_OFFSET(TWetterParameter, Zeitbezug, 924);

// The weather file of new systems: the one the program ships.
constexpr const char* StandardWetterdatei = "PVGIS_TMY_45N_8E.wbv";

class TWetter : public TStdKompNonUI, public TWetterdateiZugriff {
public:
  // Opens the weather dialog "TWetterDlg".
  void showdialog(int32_t& code, void* daten) override;
  // Id 23: a ShortString<255> that becomes the weather file, which is then
  // loaded at once.
  void seturkompdata(uint8_t id, void* daten) override;
  void getSpeedButtonName(std::string& name) override;
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // `daten`: a TWetterAuswahl. A file name takes over file, site and the
  // design temperature of its header; an empty one changes nothing.
  void setparams(TSatz daten) override;
  // `daten`: a TWetterDaten to fill. Error box without one.
  void getparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  void done() override;
  // `daten`: a TWetterAuswahl that receives file and site.
  bool getWetterort(void* daten) override;
  // Loads the weather file. `daten` nullptr frees the hourly block first;
  // `lage` is the system's TDatenimportRec (nullptr keeps the one given
  // before). `bereit` tells whether a block was loaded.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  void initrechne(bool voll, void* daten) override;
  // `schritt`: the system's current-weather values, a double array whose
  // first element receives the global irradiance [W/m²] and whose sixth
  // receives the outside temperature [°C]; nullptr when the caller has none.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  void kurzrechne(const TSimZeit& zeit, void* schritt) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  // Modes 0 to 2 with the design assistant's TQUEL_assiData.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  void getVerwaltungsrec(TVerwaltungsrec& rec) override;
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  // The site of the loaded file and of measured data that replace the
  // global irradiance: latitude within ±90°, longitude within ±180°, a time
  // zone the world's clocks know (wetter_pruefung.cpp).
  bool pruefeDaten(int32_t wert) override;

  // The file found in the weather folders (wetterdateisuche.h).
  bool SucheWetterdatei(std::string& datei);
  // The design outside temperature in use [°C].
  double GibNormaussentemperatur();
  // TWetterdateiZugriff.
  double MinimaleTemperatur() override;
  bool DateiHatAuslegungstemperatur() override;
  double AuslegungstemperaturDerDatei() override;
  void SpeichereAuslegungstemperatur(double temperatur) override { SchreibeAuslegungstemperatur(*this, temperatur); }
  void MeldeWetterdatei() override;
  // Writes the design outdoor temperature [°C] into the header of the
  // component's binary weather file. Errors of the file raise.
  static void SchreibeAuslegungstemperatur(TWetter& komponente, double temperatur);

  TWetterParameter& Parameter() { return m_parameter; }
  // The hourly block; nullptr while none is loaded.
  const TStundenwerte* Stundenwerte() const { return m_block; }

private:
  void registriereErgebnisse();
  void setzeBlock(std::unique_ptr<TStundenwerte> block);
  // The file with its folder: as stored when it exists, else as found by
  // the finder; empty when neither.
  std::string gefundeneDatei();
  // Resolves the stored file as a load does: when it cannot be found the
  // user is told and, with a window, may choose another. False when there is
  // still no file.
  bool loeseDateiAuf();
  bool ladeDatei(const std::string& datei);
  void uebernimmMessdaten();
  // Whether the kept settings use the global irradiance, or any of the
  // weather's columns.
  bool messdatenMitGlobal() const;
  bool messdatenMitWetter() const;
  // Design temperature of the file's header; false when it has none.
  bool leseAuslegungstemperatur(double& temperatur);
  void serviere(const TSimZeit& zeit, double* werte);

  TWetterParameter m_parameter{};
  std::unique_ptr<TStundenwerte> m_stundenwerte;
  const TStundenwerte* m_block = nullptr;  // the block; its address goes out in TWetterDaten
  std::unique_ptr<TMessreihe> m_messTemperatur, m_messGlobal, m_messWind;
  const TDatenimportRec* m_messdaten = nullptr;  // the system's settings, not owned
  double m_zeitzone = 0;                 // time zone of the file [h]
  bool m_mitWind = false;                // the file has a wind column
  bool m_mitFeuchte = false;             // the file has a humidity column
  bool m_windBedienen = false;           // serve the wind speed
  // Annual mean temperature [°C] and sums of global and diffuse irradiance
  // [Wh/m²] after measured data were merged.
  double m_gemischtMittel = 0, m_gemischtGlobal = 0, m_gemischtDiffus = 0;

  // Result records: the eight of the block, then the six of measured data
  // (-1 when the host shows no measured-data import).
  int32_t m_ergMess[6] = {-1, -1, -1, -1, -1, -1};
  // The hour whose results the step wrote last; none after loading and
  // after initrechne.
  static constexpr int32_t KeineStunde = -1;
  int32_t m_stundeGeschrieben = KeineStunde;
};
