// sapw_1.h: the process-heat system with buffer store ("A13").
//
// A collector field with its own heat exchanger charges a catalogue buffer
// store; an industrial process-heat load draws its supply from the store's
// top and returns into its bottom, and a boiler keeps the store's upper
// part at the temperature the process asks for. No hot water, no space
// heating.
//
// The variant with the boiler in series behind the store (TSAPW_2, "A14")
// changes the store's connections, the boiler's part of the step and the
// process heat's split in the energy balance through the hooks below.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/kern/gepackt.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/plantlib/kollektorfeldschema.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/pufferanlagenbasis.h"
#include "plugins/presetlib/prozesswaermesaetze.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

#pragma pack(push, 1)
// The saved parameters, the system's parameter block in component files.
struct TSAPWdata {
  double Umgebungstemperatur;  // room holding the store and the indoor pipes [°C]
  uint8_t Reserve8[2];
  uint8_t Merker10;  // set by the defaults, read by nobody
  uint8_t Reserve11[17];
  uint8_t Merker28;          // cleared by the defaults, read by nobody
  uint8_t Basisoptionen[4];  // kept for the files
  uint8_t Reserve33[7];
};
#pragma pack(pop)

QUEL_GROESSE(TSAPWdata, 40);
QUEL_OFFSET(TSAPWdata, Merker10, 10);
QUEL_OFFSET(TSAPWdata, Merker28, 28);
QUEL_OFFSET(TSAPWdata, Basisoptionen, 29);

// The five places in their fixed order.
enum TSAPWPlatzIndex : size_t { PWPlatzWetter, PWPlatzKollektorfeld, PWPlatzSpeicher, PWPlatzKessel, PWPlatzLast };
inline constexpr std::array<TPlatzregel, 5> SAPWPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"kollektorfelder1", "TKollektorfelder1", "Anbindung Kollektorkreis", true},
    {"Pufferspeicher", "Tpufferspeicherorvat", "Pufferspeicher", true},
    {"Kessel", "Tbrenner_mod", "Kessel", true},
    {"ProzesswaErme", "TProzesswaerme", "ProzesswaErme", true},
}};

// The feature string of every process-heat system with a store.
inline constexpr const char* ProzesswaermeMerkmale = "WW=0;Hzg=0;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1;ProzW=1";
// Their dialog in the table of component dialogs.
inline constexpr const char* DialogSAPW = "TSAPW_1DLG";

class TSAPW_1 : public TPufferanlage {
 public:
  // Everything a step changes, registered with the year loop, so that a
  // repeated minute starts from the same records.
  struct TSchrittsaetze {
    std::array<double, 8> Wetter{};
    Prozesswaermeschnittstelle Last{};
    TKollektorfeldDaten Kollektorfeld{};
    OrvatSpeicherdaten Speicher{};
    TKesselSchritt Kessel{};
  };

  // Parameter block and the six results; the full form also the identity
  // and the five places made through the component factory.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the block's defaults.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  void getmaininfo(TMainInfo& info) override;
  // The scheme code (the preview picture named after it), then the base's
  // lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // Refuses the run (a message, `bereit` false) when a place is empty or the
  // weather has no hourly temperatures; otherwise the load with the
  // system's measured process heat and the field with its exchanger.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  void initrechne(bool voll, void* daten) override;
  // One step of the minute run; a failure is reported as a calculation
  // error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  void setzekomponenten() override;
  void bilanzpruefen(void* daten) override;
  // The energy balance's arrows, sized only.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  void showdialog(int32_t& code, void* daten) override;
  TAbstractKomp* getkollektorkreis1_obj() override { return kollektorfeld; }
  // No hourly model: the hourly quick run is refused.
  bool hatStundenmodell() const override { return false; }
  std::span<const TPlatzregel> Platzregeln() const override { return SAPWPlaetze; }

  TSAPWdata& Parameter() { return m_parameter; }
  const TSAPWdata& Parameter() const { return m_parameter; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }
  TSchrittsaetze& Schrittsaetze() { return m_schritt; }
  // The store's configuration record of the last binding.
  const OrvatKonfiguration& Speicherkonfiguration() const { return m_speicherKonfiguration; }
  const OrvatAuslegung& Speicherauslegung() const { return m_speicherAuslegung; }
  const TKesselAuslegung& Kesselauslegung() const { return m_kesselAuslegung; }

  // The places' components besides the base's, bound in setzekomponenten.
  TAbstractKomp* kollektorfeld = nullptr;
  TAbstractKomp* pwaerme = nullptr;

 protected:
  virtual const char* Klassenname() const { return "TSAPW_1"; }
  virtual int32_t Klassenzeile() const { return 22; }
  virtual const char* Schemacode() const { return "A13"; }
  // The store's connections: the collector loop into its lower part, the
  // through-flow for the process (its supply from the top, its return into
  // the bottom) and the boiler's loop on the upper part, the layers
  // without heat conduction.
  virtual OrvatKonfiguration speicherkonfiguration() const;
  // The store's options offered through its display name: only stores
  // without immersed exchangers fit, the field has its own.
  virtual const char* Speicheroption() const { return "WTO=0;WTU=0"; }
  // The binding's close for the store, after its configuration record.
  virtual void ergaenzeSpeicherbindung(TAbstractKomp&) {}
  // The store's set-up for the run from the field's area and the load's
  // design.
  virtual void richteSpeicherEin(bool voll);
  // The boiler's set-up: it sets its loop's flow itself.
  virtual void ergaenzeKesselauslegung(TKesselAuslegung& k) const;
  // The supply the load is offered: the store's top outlet of the previous
  // step.
  virtual double Lastvorlauf() const { return Speicheroben(); }
  // The store's top outlet of its last step.
  virtual double Speicheroben() const { return m_schritt.Speicher.TEntAustritt; }
  // The field's inputs from the store's previous step.
  virtual void setzeFeld(TKollektorfeldDaten& f) const;
  // The store's step on the field's and the load's step.
  virtual void rechneSpeicher(const TSimZeit& zeit);
  // The store's inputs from the boiler's previous step, before the store's
  // step; the boiler's inputs from the store's and the load's step.
  virtual void setzeNachheizung(OrvatSpeicherdaten& s) const;
  virtual void setzeKessel(TKesselSchritt& k) const;
  // Elements 10, 11 and 56 of the energy balance (0-based 9, 10, 55).
  virtual void fuelleKesselUndLast(TEnergiebilanz& w);
  // Where the boiler's flow and return leave its picture's left edge, its
  // width, and the load right of it, as the picture tool draws them [px].
  static constexpr int32_t KesselVorlauf = KatalogkesselVorlauf, KesselRuecklauf = KatalogkesselRuecklauf,
                           KesselBreite = KatalogkesselBreite;
  static constexpr int32_t LastAbstand = 30;
  // The scheme's width (the field with its exchanger, the store, the boiler
  // and the load side by side); its boiler and load right of the store,
  // whose right edge is at `rechts` [px].
  virtual int32_t Schemabreite() const { return 520; }
  virtual void zeichneKesselUndLast(const TSchemarohre& rohr, const TKatalogAnschluesse& s, int32_t rechts);
  // The load standing on the supply line at `leitung` (its supply pipe's x
  // and the line's row), the line from `von`, its return down to the
  // store's bottom outlet.
  void zeichneLast(const TSchemarohre& rohr, const TKatalogAnschluesse& s, TPunkt leitung, TPunkt von);

  bool vollstaendig() const;
  void setzeSchrittsaetzeZurueck() override;
  // The load's design of the run.
  const Prozesswaermeauslegung& Lastauslegung() const { return m_last; }

 private:
  void minutenschritt(const TSimZeit& zeit);
  void fuelleEnergiebilanz(TEnergiebilanz& werte) override;

  // Step state first: it lies right after the base's.
  TSchrittsaetze m_schritt{};
  TSAPWdata m_parameter{};
  OrvatKonfiguration m_speicherKonfiguration{};

  // Run state besides the base's, from vorausrechne through the run.
  TKollektorfeldKonfig m_feldkonfig{};   // the field keeps its weather reference
  Prozesswaermeauslegung m_last{};       // the load's design
  OrvatAuslegung m_speicherAuslegung{};  // the store keeps it for the run
};
