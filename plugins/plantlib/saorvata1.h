// saorvata1.h: the catalogue buffer system A1 ("A6").
//
// A collector field with its own heat exchanger charges a catalogue buffer
// store; a hot-water heater (a charging system with its standby tank)
// draws its primary supply from the store's top, a heating circuit with up
// to two branches draws space heat from it, and a boiler reheats its upper
// part whenever the store asks for heat. With hot-water priority the
// heating gets nothing while the store asks for the boiler and the heater
// charges.
//
// Its six results are those of the storage-centred systems; its solar heat
// is the field's less what the buffer loses.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include <pugixml.hpp>

#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/plantlib/pufferanlagenbasis.h"
#include "plugins/plantlib/saorvata1teile.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/speicheranschlusssatz.h"
#include "plugins/storagelib/wwbereitungsaetze.h"

// Its dialog in the table of component dialogs.
inline constexpr const char* DialogSAOrvatA1 = "TSAOrvatA1Dlg";

class TSAOrvatA1 : public TPufferanlage {
 public:
  // Everything a step changes, registered with the year loop, so that a
  // repeated minute starts from the same records.
  struct TSchrittsaetze {
    std::array<double, 8> Wetter{};
    Heizbedarfsschritt Heizbedarf{};
    TWWSchnittstelle Verbraucher{};
    TWWBereitungSchritt Bereiter{};
    Heizkreisschnittstelle Heizkreis{};
    TKollektorfeldDaten Kollektorfeld{};
    OrvatSpeicherdaten Speicher{};
    TKesselSchritt Kessel{};
  };

  // Parameter block and the six results; the full form also the identity
  // and the nine places (the ninth empty) made through the component factory.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the block's defaults.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The consumer models its cold water, the catalogue store gets its
  // connections and filter, the heater its filter.
  void setzekomponenten() override;
  // Code -299: the measured-data import; otherwise the system's dialog.
  void showdialog(int32_t& code, void* daten) override;
  // The type id ("A6", the manufacturers' own, "A6.1" without heating),
  // then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // 740 x 320 pixels: the collector field, the store above its right end,
  // the boiler on the store's right side, the heating circuit, the heater
  // and its consumer right of the boiler, with the pipes between them. An
  // empty place is left out.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // Blocks before format 1002 carried old system data behind the
  // parameters, read into a scratch block.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  // Refuses the run (a message, `bereit` false) when a place but the ninth
  // is empty or the weather has no hourly temperatures; otherwise heat
  // demand, consumer and collector field with its heat exchanger.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  void initrechne(bool voll, void* daten) override;
  // One step of the minute run; a failure is reported as a calculation
  // error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  void getmaininfo(TMainInfo& info) override;
  void bilanzpruefen(void* daten) override;
  // The energy balance's arrows by the buffer systems' rule, the
  // circulation's being arrow 32 and the hot water's arrow 30.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // Mode 1: name, features, the boiler and the weather's and consumer's
  // part; mode 2: the components' part, the store and the boiler from the
  // design's files, the store's catalogue heights on request; mode 3: the
  // buffer's volume of each reachable target fraction [l].
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  TAbstractKomp* getkollektorkreis1_obj() override { return kollfeld; }
  // No hourly model: the hourly quick run is refused.
  bool hatStundenmodell() const override { return false; }
  std::span<const TPlatzregel> Platzregeln() const override { return SAOrvatA1Plaetze; }

  TSAOrvatA1data& Parameter() { return m_parameter; }
  const TSAOrvatA1data& Parameter() const { return m_parameter; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }
  TSchrittsaetze& Schrittsaetze() { return m_schritt; }
  // The store's configuration record of the last binding and the set-up
  // records of the last run.
  const OrvatKonfiguration& Speicherkonfiguration() const { return m_speicherKonfiguration; }
  const OrvatAuslegung& Speicherauslegung() const { return m_speicherAuslegung; }
  const TKesselAuslegung& Kesselauslegung() const { return m_kesselAuslegung; }
  const TWWAuslegung& Verbraucherauslegung() const { return m_wwAuslegung; }
  const TWWBereitungStart& Bereiterstart() const { return m_bereiterStart; }

  // The places besides the base's, bound in setzekomponenten; owned by them.
  TAbstractKomp* wwverbraucher = nullptr;
  TAbstractKomp* kollfeld = nullptr;
  TAbstractKomp* wwbereiter = nullptr;

 private:
  // The heater holds its standby tank in its second place.
  static constexpr size_t BereiterPlatzTank = 1;

  bool vollstaendig() const;
  // The building has a heating load as the last set-up found it (the
  // feature string's mark; a new system has one).
  bool hatHeizlast() const;
  void minutenschritt(const TSimZeit& zeit);
  void setzeSchrittsaetzeZurueck() override;
  void fuelleEnergiebilanz(TEnergiebilanz& werte) override;

  // Step state first: it lies right after the base's.
  TSchrittsaetze m_schritt{};
  TSAOrvatA1data m_parameter{};
  OrvatKonfiguration m_speicherKonfiguration{};
  // The consumer models the cold-water temperature itself.
  TWWVerbraucherEinstellung m_verbraucherEinstellung{nullptr, 0, 1};

  // Run state besides the base's, from vorausrechne through the run; the
  // children keep the set-up records.
  TKollektorfeldKonfig m_feldkonfig{};
  TWWAuslegung m_wwAuslegung{};
  TWWBereitungStart m_bereiterStart{};
  OrvatAuslegung m_speicherAuslegung{};

};
