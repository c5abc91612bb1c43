// satypa_wthzg.h: the type-A system with space heating through a heat
// exchanger.
//
// One collector field with two heat exchangers serves two stores: its first
// side charges the bivalent hot-water store, its second charges a catalogue
// heating buffer through the heating exchanger. The boiler heats the store's
// upper part and feeds the heating circuits directly, with an optional
// hot-water priority; the heating return passes the buffer whenever both of
// the buffer's return sensors are at least as warm as it, so that solar heat
// reaches the heating as a raised return.
//
// Its eleven results are those of the type-A system with space heating.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorfeld2wtsaetze.h"
#include "plugins/plantlib/heizungsanlage.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/satypa_hzgplaetze.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/speicheranschlusssatz.h"
#include "plugins/storagelib/wwspeicherdaten.h"

#pragma pack(push, 1)
// The saved parameters, the system's parameter block in component files.
struct TSAtypA_WTHzgdata {
  double TUmgebung;  // room holding stores and boiler [°C]
  uint8_t Reserve0[16];
  uint8_t WWVorrang;       // hot-water priority
  uint8_t Heizkreisflag2;  // the heating circuit's second set-up flag, for the scheme's pipes
  uint8_t Heizkreisflag1;  // its first set-up flag
  uint8_t Reserve1[21];
};
#pragma pack(pop)

QUEL_GROESSE(TSAtypA_WTHzgdata, 48);
QUEL_OFFSET(TSAtypA_WTHzgdata, TUmgebung, 0);
QUEL_OFFSET(TSAtypA_WTHzgdata, Reserve0, 8);
QUEL_OFFSET(TSAtypA_WTHzgdata, WWVorrang, 24);
QUEL_OFFSET(TSAtypA_WTHzgdata, Heizkreisflag2, 25);
QUEL_OFFSET(TSAtypA_WTHzgdata, Heizkreisflag1, 26);
QUEL_OFFSET(TSAtypA_WTHzgdata, Reserve1, 27);

// The eight places in their fixed order (satypa_hzgplaetze.h): the role
// (class group), the class made for a new system and its parameter-set name
// (a msgid). The field and the buffer take records only their own class
// reads.
inline constexpr std::array<TPlatzregel, 8> SATypAWTHzgPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
    {"HeizwaErme", "THeizwaerme", "HeizwaErme"},
    {"kollektorfelder2WT", "TKollektorfelder2WT", "Anbindung Kollektorkreis", true},
    {"WWspbiv", "TWWspbiv", "Bivalenter WW-Speicher"},
    {"Kessel", "Tbrenner_mod", "Kessel"},
    {"Heizkreis", "THeizkreis", "Heizkreis"},
    {"Pufferspeicher", "Tpufferspeicherorvat", "Heizungspufferspeicher", true},
}};

// The buffer's connections: the collector loop with its upper entry and the
// controlled draw-off that the heating return passes, the outlets of both
// corrected, sized from the collector area, drawn as a buffer; its results
// carry the detail key "P".
OrvatKonfiguration WTHzgPufferkonfiguration();

// The records the system hands its components, one per role, kept for the
// whole run. Everything a step changes lives here, also the flags that
// decide in the next step who gets boiler heat, and is registered with the
// year loop, so a repeated minute starts from the same records.
struct TSAtypAWTHzgSchrittsaetze {
  std::array<double, 8> Wetter{};  // the weather component's values of the step
  TWWSchnittstelle Verbraucher{};
  Heizbedarfsschritt Heizbedarf{};
  Heizkreisschnittstelle Heizkreis{};
  TKollektorfeld2WTDaten Kollektorfeld{};
  TWWSpeicherRechendaten Speicher{};
  OrvatSpeicherdaten Puffer{};  // the heating return passes it as its controlled draw-off
  TKesselSchritt Kessel{};
};

class TSAtypA_WTHzg : public THeizungsanlage<TSAtypAWTHzgSchrittsaetze> {
 public:
  // The dialog "TSATypWTHzgADlg"; the field keeps its heating exchanger,
  // or gets one: the buffer has none.
  TSAtypA_WTHzg() : THeizungsanlage("TSATypWTHzgADlg", WTOptionMit) {}

  // Parameter block and the eleven results; the full form of this class
  // itself also the identity and the eight components made through the
  // component factory (a place that cannot be made stays empty).
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The solar fractions and the system efficiency from their annual series,
  // the solar heats, savings, the system's flags, then the components'
  // summaries in a fixed order and the two tanks' losses together.
  void getmaininfo(TMainInfo& info) override;
  // Sets the components up in a fixed order, sizes the auxiliary loop for
  // hot water, chooses the fuel and keeps the heating circuit's two flags;
  // with `voll` the exchange records start from rest. Nothing happens while
  // a place is empty.
  void initrechne(bool voll, void* daten) override;
  // One hour of the hourly run with both services; `kurzbilanz` is the
  // run's Kurzbilanz.
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  void setzekomponenten() override;
  // Sets the scheme code ("A3.2", or "DRE A3.2" for its firm), then the
  // base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The base's white scheme of 460 x 350 pixels; for this class itself (not
  // for classes built on it) the components' pictures and the pipes between
  // them. An empty place is left out.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // Modes 1 and 2 with the design assistant's TQUEL_assiData.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // Blocks stored before format 1002 carried old system data behind the
  // parameters; they are read through a scratch block and dropped.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  // SATypAWTHzgPlaetze.
  std::span<const TPlatzregel> Platzregeln() const override;

  TSAtypA_WTHzgdata& Parameter() { return m_parameter; }
  // The hot-water design flow of the auxiliary loop of the last initrechne [kg/s].
  double Zusatzmassenstrom() const { return m_zusatzkreis.Massenstrom; }
  // The buffer's connection record of the last binding.
  const OrvatKonfiguration& Pufferkonfiguration() const { return m_pufferKonfiguration; }

 private:
  bool vollstaendig() const override;
  void minutenschritt(const TSimZeit& zeit) override;
  // The buffer's step with the heating exchanger's secondary side and the
  // heating return [kg/s, °C].
  void pufferschritt(const TSimZeit& zeit, double vorlauf, double massenstrom, double heizstrom, double ruecklauf);
  // The buffer's hour: its heat to the heating and from the collector side,
  // means over the hour [W].
  struct TPufferstunde {
    double Heizung, Solar;
  };
  TPufferstunde pufferStunde(const TSimZeit& stunde, double vorlauf, double massenstrom);
  void setzeSchrittsaetzeZurueck() override;
  void fuelleEnergiebilanz(double* werte) override;

  TSAtypA_WTHzgdata m_parameter{};
  TAbstractKomp* m_speicher = nullptr;  // bound in setzekomponenten; owned by its place

  OrvatKonfiguration m_pufferKonfiguration{};  // handed to the buffer, kept for it

  // Run state, kept from initrechne through the run.
  TZusatzkreisAuslegung m_zusatzkreis{};
  TWWSpeicherAnlagendaten m_speicherAuslegung{};
  OrvatAuslegung m_pufferAuslegung{};
};
