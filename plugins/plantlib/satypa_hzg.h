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
#include "plugins/plantlib/heizungsteil.h"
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
QUEL_OFFSET(TSAtypA_Hzgdata, WWVorrang, 24);
QUEL_OFFSET(TSAtypA_Hzgdata, Heizkreisflag2, 25);
QUEL_OFFSET(TSAtypA_Hzgdata, Heizkreisflag1, 26);
QUEL_OFFSET(TSAtypA_Hzgdata, Lanze, 44);

// The eight places in their fixed order, in which they are saved, loaded and
// listed: the role (class group), the class made for a new system and its
// parameter-set name (a msgid). Only the field with two heat exchangers
// takes the records this system hands its field.
enum TSATypAHzgPlatzIndex : size_t {
  HzgPlatzWetter,
  HzgPlatzVerbraucher,
  HzgPlatzHeizwaerme,
  HzgPlatzKollektorfeld,
  HzgPlatzSpeicher,
  HzgPlatzKessel,
  HzgPlatzHeizkreis,
  HzgPlatzPuffer,
};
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

class TSAtypA_Hzg : public TStdSA {
 public:
  // The records the system hands its components, one per role, kept for
  // the whole run. Everything a step changes lives here, also the flags
  // that decide in the next step who gets boiler heat, and is registered
  // with the year loop, so a repeated minute starts from the same records.
  struct TSchrittsaetze {
    std::array<double, 8> Wetter{};  // the weather component's values of the step
    TWWSchnittstelle Verbraucher{};
    Heizbedarfsschritt Heizbedarf{};
    Heizkreisschnittstelle Heizkreis{};
    TKollektorfeld2WTDaten Kollektorfeld{};
    TWWSpeicherRechendaten Speicher{};
    TWWSpeicherRechendaten Puffer{};  // the heating return passes through it as its draw
    TKesselSchritt Kessel{};
  };

  // Id 7: the 69 doubles of the energy balance (a failing lookup raises
  // QuelException and leaves the caller's record as it was); other ids go
  // to the base.
  void geturkompdata(uint8_t id, void* daten) override;
  // The base's forwarding, then id 26 (a double): the room temperature.
  void seturkompdata(uint8_t id, void* daten) override;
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
  // Refuses the run (a message, `bereit` false) when a place is empty or the
  // weather has no hourly temperatures; otherwise prepares heat demand,
  // consumer and collector field, which both keep the weather summary.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // Sets the components up in a fixed order, sizes the auxiliary loop for
  // hot water, chooses the fuel and keeps the heating circuit's two flags;
  // with `voll` the exchange records start from rest. Nothing happens while
  // a place is empty.
  void initrechne(bool voll, void* daten) override;
  // One step of the minute run. A failure inside the step is reported as a
  // calculation error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // One hour of the hourly run; `kurzbilanz` is the run's Kurzbilanz.
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  // The base's 24-byte run record, its byte 20 the consumer's circulation
  // flag of the last initrechne.
  void getparams(TSatz daten) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  void setzekomponenten() override;
  // The 728-byte Bilanzpruefsatz from the tree's annual results: what
  // crossed the system's border against what the stores kept.
  void bilanzpruefen(void* daten) override;
  // The arrows of the energy-flow schema sized by the energy balance, with
  // the hot-water systems' rules and those of the two heating circuits.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // Code -299: the measured-data import; any other code: the system's
  // dialog "TSATypHzgADlg" from the table of component dialogs (cancelled
  // in a run without windows).
  void showdialog(int32_t& code, void* daten) override;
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
  // The collector field at place 3 (place 2 holds the heating demand).
  TAbstractKomp* getkollektorkreis1_obj() override;
  // SATypAHzgPlaetze.
  std::span<const TPlatzregel> Platzregeln() const override;

  TSAtypA_Hzgdata& Parameter() { return m_parameter; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }
  // The hot-water design flow of the auxiliary loop of the last initrechne [kg/s].
  double Zusatzmassenstrom() const { return m_zusatzkreis.Massenstrom; }

 private:


  // The place's component, nullptr for an empty or missing place.
  TAbstractKomp* platz(size_t index) const;
  // All eight places are bound; a run needs every one of them.
  bool vollstaendig() const;
  void minutenschritt(const TSimZeit& zeit);
  // The first ten results of a step; `heizwert` divides the fuel power [J
  // per amount unit].
  void setzeErgebnisse(const THeizungswaermen& w, double heizwert);
  // The step's times for the base, then the base's step.
  void meldeSchrittzeiten(const TSimZeit& zeit, bool solar);
  void setzeSchrittsaetzeZurueck();
  // The 69 values of the energy balance into `werte`, only when all could be read.
  void fuelleEnergiebilanz(double* werte);

  // Step state, first: it lies right after the base's.
  TSchrittsaetze m_schritt{};
  TSAtypA_Hzgdata m_parameter{};

  // Places, bound in setzekomponenten; owned by the places.
  TAbstractKomp* m_verbraucher = nullptr;
  TAbstractKomp* m_heizwaerme = nullptr;
  TAbstractKomp* m_kollektorfeld = nullptr;
  TAbstractKomp* m_speicher = nullptr;
  TAbstractKomp* m_kessel = nullptr;
  TAbstractKomp* m_heizkreis = nullptr;
  TAbstractKomp* m_puffer = nullptr;

  TWWVerbraucherEinstellung m_verbraucherEinstellung{};  // handed to the consumer, kept for it

  // Run state, kept from vorausrechne through the run.
  TWetterDaten m_wetter{};                 // the weather component's summary
  TKollektorfeld2WTKonfig m_feldkonfig{};  // handed to the collector field, which keeps its weather reference
  TWWAuslegung m_verbraucherAuslegung{};
  Heizdaten m_heizdaten{};
  Heizkreisauslegung m_heizkreisAuslegung{};
  double m_kollektorflaeche = 0;  // the collector field's set-up value [m²]
  TKesselAuslegung m_kesselAuslegung{};
  TZusatzkreisAuslegung m_zusatzkreis{};
  TWWSpeicherAnlagendaten m_speicherAuslegung{};
  TWWSpeicherAnlagendaten m_pufferAuslegung{};
  TBrennstoffRecord m_brennstoff{};
  uint8_t m_zirkulation = 0;  // the consumer's circulation, as of the last initrechne
};
