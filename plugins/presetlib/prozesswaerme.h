// prozesswaerme.h: TProzesswaerme, an industrial or commercial heat load
// that takes hot water from its system's store.
//
// Before a run the load spreads its mean daily demand with its load profile
// (its one sub-component, a TLastgang) over the operating days and hours of
// the year: the year's total is operating days x daily demand, each
// operating day carries it scaled by its month and weekday weights, and the
// profile's hourly weights only shape the day. Measured hourly demand of the
// system's measured-data import replaces the hours it has. In each step the
// load draws the hour's demand as long as the source offers at least the
// minimum supply temperature, returning at a fixed temperature; demand that
// the source cannot meet is lost, not carried over.
//
// Water counts 4,180 J/(kg K).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "foundation/anlagen/importsaetze.h"
#include "foundation/kern/gepackt.h"
#include "plugins/basis/lastgangprofil.h"
#include "plugins/basis/messdatenimport.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/presetlib/prozesswaermesaetze.h"

class TBerichtSchreiber;

#pragma pack(push, 1)
// The saved parameters. Reserved bytes are kept as loaded.
struct TProzesswaermeParameter {
  double Tagesbedarf;            // mean demand per operating day [J]
  double Vorlauftemperatur;      // nominal supply [°C]
  double Ruecklauftemperatur;    // [°C]
  double MinVorlauftemperatur;   // lowest supply at which heat is taken [°C]
  uint8_t Betriebstage[365];     // 1: operating day (1 January first)
  uint8_t Reserve[3];
};
#pragma pack(pop)

QUEL_GROESSE(TProzesswaermeParameter, 400);
QUEL_OFFSET(TProzesswaermeParameter, MinVorlauftemperatur, 24);
QUEL_OFFSET(TProzesswaermeParameter, Betriebstage, 32);
QUEL_OFFSET(TProzesswaermeParameter, Reserve, 397);

// The operating days of a day table.
int32_t ZaehleBetriebstage(std::span<const uint8_t, 365> tage);
// Shows the load's dialog of that class; after OK the load takes its
// picture again at its place in the scheme.
void ZeigeProzesswaermedialog(const char* dialog, TAbstractKomp& komponente, int32_t& code, void* daten);
// The report rows of the operating days shared by both process-heat loads:
// "Betriebstage" with the number, then "Kein Betrieb" with the periods out
// of operation, one line each.
void SchreibeBetriebstage(TBerichtSchreiber& schreiber, const pugi::xml_node& felder,
                          std::span<const uint8_t, 365> tage);

class TProzesswaerme : public TStdKomp {
public:
  // With measured process-heat data in use the palette shows its
  // measured-data button.
  void getSpeedButtonName(std::string& name) override;
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Modes 0 and 1: the defaults (20 kWh a day, 80/40 °C, heat taken from
  // 60 °C on, every day).
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // `daten`: a Prozesswaermekennwerte to fill.
  void getparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  void done() override;
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Prepares the hourly table; `lage` is the system's
  // TProzesswaermeImportRec (nullptr keeps the one given before). `bereit`
  // is not touched.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // `daten`: a Prozesswaermeauslegung; nothing happens without one.
  void initrechne(bool voll, void* daten) override;
  // `schritt`: the owner's Prozesswaermeschnittstelle.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The dialog "TProzesswaermeDLG" of the dialog library.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  void setzekomponenten() override;
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;

  // One place: the load profile (class group "Lastgang").
  std::span<const TPlatzregel> Platzregeln() const override;

  TProzesswaermeParameter& Parameter() { return m_parameter; }
  // Demand of each hour of the year [J] (index = hour from 0).
  const std::array<double, 8760>& Stundentabelle() const { return m_stunden; }
  double Jahresbedarf() const { return m_jahresbedarf; }  // [J]
  double MaxStundenbedarf() const { return m_maxStunde; }  // [J]
  int32_t Betriebstage() const { return m_betriebstage; }
  // The settings of measured process-heat data in use; nullptr when none.
  const TProzesswaermeImportRec* Messdaten() const;
  TAbstractKomp* Lastgang() const { return m_lastgang; }

private:
  // The table from the profile copy and the operating days.
  void bereiteStundentabelleVor();
  // Measured hours replace the table's; the annual figures are taken again.
  void uebernimmMessreihe();
  void ermittleSummen();

  TProzesswaermeParameter m_parameter{};
  TAbstractKomp* m_lastgang = nullptr;  // the first place; owned there
  TLastgangProfil m_profil;
  std::array<double, 8760> m_stunden{};  // [J]
  double m_jahresbedarf = 0;             // [J]
  double m_maxStunde = 0;                // [J]
  int32_t m_betriebstage = 0;
  const TProzesswaermeImportRec* m_messdaten = nullptr;  // the system's, not owned
  std::unique_ptr<TMessreihe> m_messung;                 // measured demand [W]
};
