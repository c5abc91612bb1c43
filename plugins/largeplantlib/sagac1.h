// sagac1.h: the firm system GAC1 of the firm Farnhold ("Farnhold Typ 1",
// "Farnhold Typ 1 Hzg" with heating).
//
// A collector field charges a general multi-port store; one station, the
// charging system with space heating, draws the store's hot-water outlet
// through its exchanger into its two hot-water stores and leads the
// heating return through the store while the store is warmer, its own
// boiler heating both. At the start of a run the system warns when its
// design flows draw more than the store holds within 3 minutes.
//
// Its seven results: the system efficiency, the solar fractions of all
// the heat and of hot water, the station's solar heat to hot water and to
// heating, its boiler's heat, and the heat the field brings the store (a
// current value only, neither written nor summed).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include <pugixml.hpp>

#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/largeplantlib/sagac1teile.h"
#include "plugins/largeplantlib/saorvatbteile.h"
#include "plugins/plantlib/pufferanlagenbasis.h"
#include "plugins/storagelib/speicher03daten.h"
#include "plugins/storagelib/wwbereitunghzgsaetze.h"

// The firm's dialog in the table of component dialogs.
inline constexpr const char* DialogSAGAC1 = "TSAGAC1Dlg";

class TSAGAC1 : public TPufferanlage {
 public:
  enum TErgebnis : size_t {
    ErgNutzungsgrad,
    ErgDeckungGes,
    ErgDeckungWW,
    ErgSolarWW,
    ErgSolarHzg,
    ErgZusatz,
    ErgKollektorAnPuffer,
  };

  // Everything a step changes, registered with the year loop, so that a
  // repeated minute starts from the same records.
  struct TSchrittsaetze {
    std::array<double, 8> Wetter{};
    Heizbedarfsschritt Heizbedarf{};
    TWWSchnittstelle Verbraucher{};
    TWWBereitungHzgSchritt Station{};
    TKollektorfeldDaten Kollektorfeld{};
    TSpeicher03Schritt Speicher{};
  };

  // Parameter block, the seven results and the firm's identity (also in
  // the short form); the full form also the firm's default components, the
  // identity of row 5 and the seven places (the seventh empty).
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The consumer models its cold water; the store gets its connections,
  // registers its discharges' sensors, draws its heating at its heater's
  // return height and is offered the firm's stores; a Marbeck system takes
  // that firm's tag; every component of the tree is marked.
  void setzekomponenten() override;
  // Every mode appends the firm's default components; mode 0 the block's
  // defaults; mode 3 (`daten` a Vorgabesatz) the template's heating.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The services, the scheme code (firms that keep their own keep it),
  // the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // Refuses the run (a message naming the empty place's group, `bereit`
  // false) when a place but the seventh is empty or the weather has no
  // hourly temperatures; otherwise consumer, heat demand and the field
  // without its exchanger.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // The set-up of a run: weather, consumer, heat demand, the field by the
  // store's charging loop, the station, the store and the station again on
  // the store's switching differences, the field again; then, in full, the
  // warning of a design flow the store cannot take and the step records at
  // rest.
  void initrechne(bool voll, void* daten) override;
  // One step of the minute run; a failure is reported as a calculation
  // error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // As the large system B's check, with the heat of the station's heating
  // circuit out too.
  void bilanzpruefen(void* daten) override;
  void getmaininfo(TMainInfo& info) override;
  // The base's: no energy-flow template shows the system.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // Mode 1: name and features, the weather's part.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // Code -299: the measured-data import; otherwise the system's dialog.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // 650 x 340 pixels: the field at the bottom left, the store above its
  // right end, the station right of the store, the consumer above it.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  TAbstractKomp* getkollektorkreis1_obj() override { return kollfeld; }
  // No hourly model: the hourly quick run is refused.
  bool hatStundenmodell() const override { return false; }
  std::span<const TPlatzregel> Platzregeln() const override { return SAGAC1Plaetze; }

  TSAOrvatBdata& Parameter() { return m_parameter; }
  const TSAOrvatBdata& Parameter() const { return m_parameter; }
  TSchrittsaetze& Schrittsaetze() { return m_schritt; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }
  const Speicheranschlusssatz& Speicherkonfiguration() const { return m_speicherKonfiguration; }
  const TSpeicher03Kopplung& Speicherkopplung() const { return m_speicherKopplung; }
  const TWWBereitungHzgStart& Stationsstart() const { return m_stationStart; }

  // The places besides the base's, bound in setzekomponenten.
  TAbstractKomp* wwverbraucher = nullptr;
  TAbstractKomp* kollfeld = nullptr;
  TAbstractKomp* wwbereiterundHzg = nullptr;

 protected:
  bool vollstaendig() const;
  void setzeSchrittsaetzeZurueck() override;
  // No energy-flow template shows the system: its balance stays empty.
  void fuelleEnergiebilanz(TEnergiebilanz&) override {}

 private:
  void minutenschritt(const TSimZeit& zeit);
  void richteStationEin(bool voll, const TWWAuslegung& ww);

  TSAOrvatBdata m_parameter{};
  TSchrittsaetze m_schritt{};
  Speicheranschlusssatz m_speicherKonfiguration{};
  TWWVerbraucherEinstellung m_verbraucherEinstellung{nullptr, 0, 1};
  TKollektorfeldKonfig m_feldkonfig{};
  TKollektorfeldKonfig m_feldNachSpeicher{};
  TWWAuslegung m_wwAuslegung{};
  TWWBereitungHzgStart m_stationStart{};
  TSpeicher03Kopplung m_speicherKopplung{};
};
