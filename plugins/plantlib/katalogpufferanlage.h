// katalogpufferanlage.h: the base of the catalogue buffer systems: a
// collector field with its own heat exchanger charges a catalogue buffer
// store, and a hot-water heater (a charging system with its standby tank)
// and a heating circuit with up to two branches draw from one supply line;
// a boiler serves them, its place in the scheme the system's own.
//
// The base holds their nine places (the ninth empty), their step records,
// the binding of consumer, store and heater, the preparation and set-up of
// a run, the parts of a step every such system takes alike, the balance
// check, the annual summary and the energy balance's common part. The
// system decides where the supply line takes its heat (the store's top,
// the boiler's outlet), the store's connections and the boiler's control.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/plantlib/pufferanlagenbasis.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/speicheranschlusssatz.h"
#include "plugins/storagelib/wwbereitungsaetze.h"

// The nine places in their fixed order; the ninth stays empty.
enum TKatalogplatz : size_t {
  KatalogPlatzWetter,
  KatalogPlatzVerbraucher,
  KatalogPlatzHeizwaerme,
  KatalogPlatzHeizkreis,
  KatalogPlatzKollektorfeld,
  KatalogPlatzSpeicher,
  KatalogPlatzKessel,
  KatalogPlatzWWBereiter,
  KatalogPlatzLeer,
};

// Where every block of the family holds, besides the room temperature at
// 0, the heating branches that take part (bytes 14 and 15, rewritten at
// every set-up) and the hot-water priority (byte 36, where the systems'
// dialog edits it).
inline constexpr size_t KatalogblockHeizzweig1 = 14, KatalogblockHeizzweig2 = 15, KatalogblockWWVorrang = 36;

// The heater's filter: heaters without a second heat source.
inline constexpr const char* KatalogBereiterfilter = "biv=0";

// The family's dialog in the table of component dialogs.
inline constexpr const char* DialogSAOrvatA1 = "TSAOrvatA1Dlg";

class TKatalogpufferanlage : public TPufferanlage {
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

  // The consumer models its cold water, the catalogue store gets the
  // system's connections, the heater its filter.
  void setzekomponenten() override;
  // Refuses the run (a message naming the empty place's group, `bereit`
  // false) when a place but the ninth is empty or the weather has no hourly
  // temperatures; otherwise heat demand, consumer and collector field with
  // its heat exchanger.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // The set-up of a run: weather, consumer, heating (whose heat load the
  // store's connections and the feature string's mark follow), field,
  // heater, the boiler as the system sizes it, the fuel, the store and the
  // step records at rest. Nothing with an empty place.
  void initrechne(bool voll, void* daten) override;
  // In came the field's heat and the boiler's, less what the stores kept;
  // out went hot water, circulation, heating and the losses of the buffer
  // and of the heater's tank; nothing in gives a relative difference of 0.
  void bilanzpruefen(void* daten) override;
  // The six results, the fuel, every child's part and the family's flags;
  // then the base's part.
  void getmaininfo(TMainInfo& info) override;
  // Code -299: the measured-data import; otherwise the family's dialog.
  void showdialog(int32_t& code, void* daten) override;
  // Blocks before format 1002 carried old system data behind the
  // parameters, read into a scratch block.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  TAbstractKomp* getkollektorkreis1_obj() override { return kollfeld; }
  // No hourly model: the hourly quick run is refused.
  bool hatStundenmodell() const override { return false; }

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

 protected:
  // The heater holds its standby tank in its second place.
  static constexpr size_t BereiterPlatzTank = 1;

  // The common part of init: the base's with the block and the step
  // records; the places cleared.
  void beginneKataloginit(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                          int32_t x, int32_t y, void* block, size_t blockgroesse);
  // The store's connections for a building with or without heating load.
  virtual OrvatKonfiguration speicherkonfiguration(bool heizung) const = 0;
  // What the collector field does with its heat exchanger in the pre-run
  // (the catalogue store has none of its own: the field makes one).
  virtual int32_t feldWTOption() const { return WTOptionMit; }
  // The set-up between the heating's and the field's: nothing more here.
  virtual void richteFeldNachSpeicherEin() {}
  // The store's set-up for the consumer's design `ww`: the catalogue
  // store's record with the collector area, set temperature and daily use.
  virtual void richteSpeicherEin(bool voll, const TWWAuslegung& ww);
  // The boiler's set-up for a heater charging at `ladeleistung` and a
  // heating load `heizlast` [W]; `ww` is the consumer's design. May refuse
  // the run (`voll`) with a QuelException.
  virtual TKesselAuslegung kesselauslegung(double ladeleistung, double heizlast, const TWWAuslegung& ww,
                                           bool voll) const = 0;

  bool vollstaendig() const;
  // The building has a heating load as the last set-up found it (the
  // feature string's mark; a new system has one).
  bool hatHeizlast() const;
  // A branch of the heating takes part (the block's flags of the last
  // set-up).
  bool heizzweig() const;
  // The block's room temperature [°C] and hot-water priority.
  double raumtemperatur() const;
  bool wwVorrang() const;

  // The parts of a step; those that read or write the store's record name
  // the catalogue store. The loads first: weather, heat demand, the
  // consumer on the heater's hot water of its previous step and the heater
  // on the supply line at `zulauf` [°C].
  void rechneWarmwasser(const TSimZeit& zeit, double zulauf);
  // Then the heating circuit on the same supply line; while `gesperrt` (hot
  // water has priority) it gets nothing. Answers the heating's mixed return
  // [°C], 0 without flow.
  double rechneHeizung(const TSimZeit& zeit, double zulauf, bool gesperrt);
  // Hot water has priority over the heating while the catalogue store asks
  // for heat and the heater charges.
  bool katalogVorrang() const;
  // The collector field on the store's sensor `referenz` and the return
  // `ruecklauf` [°C], released unless the store is too hot; false when a
  // component asked for finer steps, which ends the pass.
  bool rechneKollektorfeld(const TSimZeit& zeit, double referenz, double ruecklauf, bool freigabe);
  // The same on the catalogue store's collector connection.
  bool rechneKollektorfeldAmKatalogspeicher(const TSimZeit& zeit);
  // What the supply line draws from the catalogue store: the heating's
  // return into its middle entry (`heizungsruecklauf` [°C]), the heater's
  // into its bottom outlet, both out of its top; the collector loop's flow
  // into it.
  void setzeSpeicherentnahme(double heizungsruecklauf);
  // The close of a step: the six results from the field's heat less what
  // the buffer lost (`verlust` [W]), the boiler's heat and efficiency; the
  // step values. Answers the solar heat [W].
  double schliesseSchrittAb(const TSimZeit& zeit, double verlust);

  // The energy balance's part the family shares: the collector side (0 to
  // 6), the buffer's losses (7), the heating circuits' heat (21, 22), hot
  // water (29), the heater's tank losses (30) and circulation (31). An
  // empty place raises.
  void fuelleKatalogbilanz(TEnergiebilanz& w);

  // A run starts from rest: the store at 20 °C and not reheating, the field
  // not yet released, the boiler off at 50 °C, the heater's hot water at
  // 50 °C.
  void setzeSchrittsaetzeZurueck() override;

  // Step state first: it lies right after the base's.
  TSchrittsaetze m_schritt{};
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
