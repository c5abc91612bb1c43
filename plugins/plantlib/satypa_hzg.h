// satypa_hzg.h: the type-A system with space heating.
//
// One collector loop with two heat exchangers charges the bivalent hot-water
// store and, by turns, a heating buffer; the buffer preheats the return of
// the heating circuits before it reaches the boiler. The boiler heats the
// store's upper part and feeds the heating circuits directly, with an
// optional hot-water priority. The heat demand of the building drives the
// heating circuits.
//
// Its eleven results: fuel saved and CO2 avoided, the solar fractions of hot
// water, of heating and of both, the system efficiency, the solar heat to
// hot water and to heating, the boiler heat to hot water and to heating and
// the whole auxiliary heat.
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
#include "plugins/storagelib/wwspeicherdaten.h"

#pragma pack(push, 1)
// The saved parameters, the system's parameter block in component files.
struct TSAtypA_Hzgdata {
  double TUmgebung;  // room holding stores and boiler [°C]
  uint8_t Reserve0[16];
  uint8_t WWVorrang;       // hot-water priority
  uint8_t Heizkreisflag2;  // the heating circuit's second set-up flag (the buffer's second optional connection)
  uint8_t Heizkreisflag1;  // its first set-up flag (the buffer's first optional connection)
  uint8_t Reserve1[17];
  uint8_t Lanze;  // the store has a stratifying lance; rewritten at every initrechne
  uint8_t Reserve2[3];
};
#pragma pack(pop)

QUEL_GROESSE(TSAtypA_Hzgdata, 48);
QUEL_OFFSET(TSAtypA_Hzgdata, TUmgebung, 0);
QUEL_OFFSET(TSAtypA_Hzgdata, WWVorrang, 24);
QUEL_OFFSET(TSAtypA_Hzgdata, Heizkreisflag2, 25);
QUEL_OFFSET(TSAtypA_Hzgdata, Heizkreisflag1, 26);
QUEL_OFFSET(TSAtypA_Hzgdata, Lanze, 44);

// The eight places in their fixed order (satypa_hzgplaetze.h): the role
// (class group), the class made for a new system and its parameter-set name
// (a msgid). Only the field with two heat exchangers takes the records this
// system hands its field.
inline constexpr std::array<TPlatzregel, 8> SATypAHzgPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
    {"HeizwaErme", "THeizwaerme", "HeizwaErme"},
    {"kollektorfelder2WT", "TKollektorfelder2WT", "Anbindung Kollektorkreis", true},
    {"WWspbiv", "TWWspbiv", "Bivalenter WW-Bereitschaftsspeicher"},
    {"Kessel", "Tbrenner_mod", "Kessel"},
    {"Heizkreis", "THeizkreis", "Heizkreis"},
    {"hzgPufferspeicher", "Thzgpuffersp", "Heizungspufferspeicher"},
}};

// The records the system hands its components, one per role, kept for the
// whole run. Everything a step changes lives here, also the flags that
// decide in the next step who gets boiler heat, and is registered with the
// year loop, so a repeated minute starts from the same records.
struct TSAtypAHzgSchrittsaetze {
  std::array<double, 8> Wetter{};  // the weather component's values of the step
  TWWSchnittstelle Verbraucher{};
  Heizbedarfsschritt Heizbedarf{};
  Heizkreisschnittstelle Heizkreis{};
  TKollektorfeld2WTDaten Kollektorfeld{};
  TWWSpeicherRechendaten Speicher{};
  TWWSpeicherRechendaten Puffer{};  // the heating return passes through it as its draw
  TKesselSchritt Kessel{};
};

class TSAtypA_Hzg : public THeizungsanlage<TSAtypAHzgSchrittsaetze> {
 public:
  // The dialog "TSATypHzgADlg" (cancelled in a run without windows); the
  // field's heating exchanger is removed.
  TSAtypA_Hzg() : THeizungsanlage("TSATypHzgADlg") {}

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
  // One hour of the hourly run; `kurzbilanz` is the run's Kurzbilanz.
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  void setzekomponenten() override;
  // Sets the scheme code, then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The base's white scheme of 500 x 350 pixels; for this class itself (not
  // for classes built on it) the components' pictures and the pipes between
  // them. An empty place is left out.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // Modes 1 to 3 with the design assistant's TQUEL_assiData.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // Blocks stored before format 1002 carried old system data behind the
  // parameters; they are read through a scratch block and dropped.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  // SATypAHzgPlaetze.
  std::span<const TPlatzregel> Platzregeln() const override;

  TSAtypA_Hzgdata& Parameter() { return m_parameter; }
  // The hot-water design flow of the auxiliary loop of the last initrechne [kg/s].
  double Zusatzmassenstrom() const { return m_zusatzkreis.Massenstrom; }

 private:
  bool vollstaendig() const override;
  void minutenschritt(const TSimZeit& zeit) override;
  void setzeSchrittsaetzeZurueck() override;
  void fuelleEnergiebilanz(double* werte) override;

  TSAtypA_Hzgdata m_parameter{};
  TAbstractKomp* m_speicher = nullptr;  // bound in setzekomponenten; owned by its place

  // Run state, kept from initrechne through the run.
  TZusatzkreisAuslegung m_zusatzkreis{};
  TWWSpeicherAnlagendaten m_speicherAuslegung{};
  TWWSpeicherAnlagendaten m_pufferAuslegung{};
};
