// saorvatb.h: the large system B of the Orvat system catalogue ("C2", "C3",
// "C1" by its preparer).
//
// A collector field with its own heat exchanger charges a catalogue buffer
// store; a bivalent hot-water preparer (a charging system with its own
// boiler: one hot-water store, solar preheating of the fresh water, or two
// hot-water stores) takes its heat from the store's controlled draw-off and
// serves the consumer. No space heating, no boiler of the system's own.
//
// Its four results: the system efficiency and the solar fraction of hot
// water, the preparer's solar and auxiliary heat.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include <pugixml.hpp>

#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/largeplantlib/saorvatbteile.h"
#include "plugins/plantlib/katalogschema.h"
#include "plugins/plantlib/pufferanlagenbasis.h"
#include "plugins/storagelib/speicheranschlusssatz.h"
#include "plugins/storagelib/wwbereitungsaetze.h"

// The dialog of B and A3 in the table of component dialogs.
inline constexpr const char* DialogSAOrvatB = "TSAOrvatBDlg";

// The balance check of a system with a bivalent preparer or a station:
// in came the field's heat and the boilers', less what the stores kept;
// out went hot water, circulation, every store's losses and, with
// `mitHeizkreis`, the heating circuit's heat. Nothing in gives a relative
// difference of 9999.
void PruefeBereiteranlagenbilanz(TAbstractKomp& anlage, void* daten, bool mitHeizkreis);

// Where the store's draw-off and the preparer's exchanger meet in such a
// scheme (none without a store or its draw-off).
struct TBereiterverbindung {
  bool Vorhanden = false;
  TPunkt Oben, Unten;  // the store's draw-off: supply and return
  TBereiteranschluss Bereiter;
};
// The scheme of a system whose preparer or station draws from a buffer, at
// least `mindesthoehe` pixels high and 650 wide: the collector field at the
// bottom left with its loop's pipes to the store, the preparer right of
// the store with its exchanger's primary side on the store's draw-off, and
// the consumer on the preparer's picture above its hot-water store.
TBereiterverbindung ZeichneBereiteranlage(TStdSA& anlage, TPunkt ursprung, TPunkt& untenRechts, bool flag,
                                          int32_t mindesthoehe, TAbstractKomp* feld, TAbstractKomp* speicher,
                                          TAbstractKomp* bereiter, TAbstractKomp* verbraucher);
// The pipes between store and preparer on the picture of `rohr` (the
// scheme draws them on the system's and the preparer's; a picture drawn
// over them later takes them again).
void VerbindeBereiteranlage(const TSchemarohre& rohr, const TBereiterverbindung& v);

class TSAOrvatB : public TPufferanlage {
 public:
  enum TErgebnis : size_t { ErgNutzungsgrad, ErgDeckungWW, ErgSolarWW, ErgZusatz };

  // Everything a step changes, registered with the year loop, so that a
  // repeated minute starts from the same records.
  struct TSchrittsaetze {
    std::array<double, 8> Wetter{};
    TWWSchnittstelle Verbraucher{};
    TWWBereitungSchritt Bereiter{};
    TKollektorfeldDaten Kollektorfeld{};
    OrvatSpeicherdaten Speicher{};
  };

  // Parameter block and the four results, the manufacturer "Standard"; the
  // full form also the identity of row 2 of the class table and the six
  // places (the sixth empty) made through the component factory.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The consumer models its cold water; the store gets its connections and
  // is offered stores without immersed exchangers, the preparer charging
  // systems with a second heat source; the preparer's variant is read.
  void setzekomponenten() override;
  // Mode 0: the block's defaults; mode 3: the preparer's variant read.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // For a class named with "OrvatB" the scheme code by the preparer's
  // variant; then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // Refuses the run (a message naming the empty place's group, `bereit`
  // false) when a place but the sixth is empty or the weather has no hourly
  // temperatures; otherwise consumer and collector field.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // The set-up of a run: weather, consumer, field, the preparer with the
  // system's reference fuel, the store, the step records at rest and the
  // preparer's variant.
  void initrechne(bool voll, void* daten) override;
  // One step of the minute run; a failure is reported as a calculation
  // error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // In came the field's heat and the preparer's boiler's, less what the
  // stores kept; out went hot water, circulation and every store's losses.
  // Nothing in gives a relative difference of 9999.
  void bilanzpruefen(void* daten) override;
  // From the balance check: the field's heat over the irradiation as the
  // efficiency, the field's share of the heat that came in as both
  // fractions (0 without irradiation or heat).
  void getKennzahlen(TKennzahlen& kennzahlen) override;
  void getmaininfo(TMainInfo& info) override;
  // The arrows sized by the energy balance; the circulation's arrow 32
  // shows only when it lost heat, without it the hot water's arrow 30 is
  // centred.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // Mode 1: name and features, the weather's part; mode 2: features, the
  // weather's, consumer's, preparer's, the store's when asked and the
  // field's part; mode 3: the areas of the base's daily balance on hot
  // water alone (no heating demand) and from each reached target's storage
  // days the two stores' values.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // Code -299: the measured-data import; otherwise the system's dialog.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // 650 x 280 pixels: the field at the bottom left, the store above its
  // right end, the preparer right of the store at the height it keeps,
  // the consumer above the preparer.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  TAbstractKomp* getkollektorkreis1_obj() override { return kollfeld; }
  // No hourly model: the hourly quick run is refused.
  bool hatStundenmodell() const override { return false; }
  std::span<const TPlatzregel> Platzregeln() const override { return SAOrvatBPlaetze; }

  // The preparer's variant (byte 8 of what its getparams answers) into the
  // block; nothing without a preparer.
  void leseWWBereitungsart();

  TSAOrvatBdata& Parameter() { return m_parameter; }
  const TSAOrvatBdata& Parameter() const { return m_parameter; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }
  TSchrittsaetze& Schrittsaetze() { return m_schritt; }
  const OrvatKonfiguration& Speicherkonfiguration() const { return m_speicherKonfiguration; }
  const OrvatAuslegung& Speicherauslegung() const { return m_speicherAuslegung; }
  const TWWAuslegung& Verbraucherauslegung() const { return m_wwAuslegung; }
  const TWWBereitungStart& Bereiterstart() const { return m_bereiterStart; }

  // The places besides the base's, bound in setzekomponenten.
  TAbstractKomp* wwverbraucher = nullptr;
  TAbstractKomp* kollfeld = nullptr;
  TAbstractKomp* wwbereiter = nullptr;

 protected:
  bool vollstaendig() const;
  void setzeSchrittsaetzeZurueck() override;
  void fuelleEnergiebilanz(TEnergiebilanz& werte) override;

 private:
  void minutenschritt(const TSimZeit& zeit);

  TSAOrvatBdata m_parameter{};
  TSchrittsaetze m_schritt{};
  OrvatKonfiguration m_speicherKonfiguration{};
  TWWVerbraucherEinstellung m_verbraucherEinstellung{nullptr, 0, 1};
  TKollektorfeldKonfig m_feldkonfig{};
  TWWAuslegung m_wwAuslegung{};
  TWWBereitungStart m_bereiterStart{};
  OrvatAuslegung m_speicherAuslegung{};
};
