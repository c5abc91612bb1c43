// satypb_hzg.h: the two-store hot-water system of type B with space heating.
//
// One collector loop with two heat exchangers charges the monovalent solar
// preheat store through the first and a heating buffer through the second;
// the heating circuits' return passes through the buffer on its way to the
// boiler. The boiler keeps the monovalent standby store hot and feeds the
// heating circuits, with an optional hot-water priority. Cold water enters
// the solar store, its top water the standby store, the consumer draws from
// the standby store's top. Store exchange and legionella protection work as
// in the type-B system.
//
// Who gets boiler heat in a step is decided by the boiler's request of the
// previous step; the step sets it again from the stores' and the circuits'
// new state. Its eleven results are those of the type-A system with space
// heating, the solar heat to hot water being the heat the draw takes from
// the solar store and the solar heat to heating the heat the heating takes
// from the buffer.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/legionellen.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorfeld2wtsaetze.h"
#include "plugins/plantlib/heizungsanlage.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/wwspeicherdaten.h"

#pragma pack(push, 1)
// The saved parameters, the system's parameter block in component files.
struct TSAtypB_Hzgdata {
  double Umgebungstemperatur;  // room holding stores and boiler [°C]
  uint8_t Reserve8[16];
  uint8_t Speicherumschichtung;  // store exchange on
  uint8_t Reserve25[7];
  double SpeicherumschichtungEin;   // switch-on difference [K]
  double SpeicherumschichtungAus;   // switch-off difference [K]
  double SpeicherumschichtungZeit;  // one complete exchange of the solar store's content [s]
  uint8_t Warmwasservorrang;        // hot-water priority
  // Which of the heating circuits take part: the high-temperature and the
  // low-temperature circuit; rewritten at every initrechne, read by the scheme.
  uint8_t Heizkreis1vorhanden;
  uint8_t Heizkreis2vorhanden;
  uint8_t Reserve59[17];
  uint8_t Legionellenschaltung;  // legionella protection on
  uint8_t Reserve77[3];
  Tlegionellendata Legionellen;
  uint8_t SolarspLanze;  // the solar store has a stratifying lance; rewritten at every initrechne
  uint8_t Reserve129[7];
};
#pragma pack(pop)

QUEL_GROESSE(TSAtypB_Hzgdata, 136);
QUEL_OFFSET(TSAtypB_Hzgdata, Umgebungstemperatur, 0);
QUEL_OFFSET(TSAtypB_Hzgdata, Speicherumschichtung, 24);
QUEL_OFFSET(TSAtypB_Hzgdata, SpeicherumschichtungEin, 32);
QUEL_OFFSET(TSAtypB_Hzgdata, SpeicherumschichtungAus, 40);
QUEL_OFFSET(TSAtypB_Hzgdata, SpeicherumschichtungZeit, 48);
QUEL_OFFSET(TSAtypB_Hzgdata, Warmwasservorrang, 56);
QUEL_OFFSET(TSAtypB_Hzgdata, Heizkreis1vorhanden, 57);
QUEL_OFFSET(TSAtypB_Hzgdata, Heizkreis2vorhanden, 58);
QUEL_OFFSET(TSAtypB_Hzgdata, Legionellenschaltung, 76);
QUEL_OFFSET(TSAtypB_Hzgdata, Legionellen, 80);
QUEL_OFFSET(TSAtypB_Hzgdata, SolarspLanze, 128);

// The defaults of a new system: 20 °C room, exchange off at 8 K / 4 K
// within an hour, hot-water priority on, legionella protection off with the
// common settings.
TSAtypB_Hzgdata StandardTypBHzgdata();

// The nine places in their fixed order, in which they are saved, loaded and
// listed: the role (class group), the class made for a new system and its
// parameter-set name (a msgid). Only the field with two heat exchangers
// takes the records this system hands its field.
enum TSATypBHzgPlatzIndex : size_t {
  BHzgPlatzWetter,
  BHzgPlatzVerbraucher,
  BHzgPlatzHeizwaerme,
  BHzgPlatzKollektorfeld,
  BHzgPlatzBereitschaftsspeicher,
  BHzgPlatzSolarspeicher,
  BHzgPlatzKessel,
  BHzgPlatzHeizkreis,
  BHzgPlatzPuffer,
};
inline constexpr std::array<TPlatzregel, 9> SATypBHzgPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
    {"HeizwaErme", "THeizwaerme", "HeizwaErme"},
    {"kollektorfelder2WT", "TKollektorfelder2WT", "Anbindung Kollektorkreis", true},
    {"WWspmon", "TWWspmon", "WW-Bereitschaftsspeicher"},
    {"WWspmon", "TWWspmon", "Solar beheizter VorwaErmspeicher"},
    {"Kessel", "Tbrenner_mod", "Kessel"},
    {"Heizkreis", "THeizkreis", "Heizkreis"},
    {"hzgPufferspeicher", "Thzgpuffersp", "Heizungspufferspeicher"},
}};

// The records the system hands its components, one per role, kept for the
// whole run, with the decision who gets boiler heat, the flows the boiler
// serves, the store exchange and the legionella protection. All of it is
// registered with the year loop, so a repeated minute starts from the same
// state.
struct TSAtypBHzgSchrittsaetze {
  std::array<double, 8> Wetter{};  // the weather component's values of the step
  TWWSchnittstelle Verbraucher{};
  Heizbedarfsschritt Heizbedarf{};
  Heizkreisschnittstelle Heizkreis{};
  TKollektorfeld2WTDaten Kollektorfeld{};  // exchanger 1 the solar store, 2 the buffer
  TWWSpeicherRechendaten Solarspeicher{};
  TWWSpeicherRechendaten Bereitschaftsspeicher{};
  TWWSpeicherRechendaten Puffer{};  // the heating return passes through it as its draw
  TKesselSchritt Kessel{};
  uint8_t WarmwasserFordert = 0;  // the boiler serves the standby store in this step
  uint8_t HeizungFordert = 0;     // the boiler serves the heating circuits in this step
  uint8_t UmschichtungAktiv = 0;
  double Warmwasserstrom = 0;  // the boiler's flow to the standby store [kg/s]
  double Heizungsstrom = 0;    // its flow to the heating circuits [kg/s]
  double Umschichtstrom = 0;   // the exchange's flow of the step [kg/s]
  TLegionellenzustand Legionellen{};
};

class TSAtypB_Hzg : public THeizungsanlage<TSAtypBHzgSchrittsaetze> {
 public:
  // The dialog "TSATypBHzgDlg"; the field's heating exchanger is removed.
  TSAtypB_Hzg() : THeizungsanlage("TSATypBHzgDlg") {}

  // Parameter block and the eleven results; the full form of this class
  // itself also the identity and the nine components made through the
  // component factory (a place that cannot be made stays empty).
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0 the defaults of the parameter block; other modes only the base's.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The solar fractions and the system efficiency from their annual series,
  // the solar heats, the fuel and its savings, the system's flags and store
  // exchange, then the components' summaries in a fixed order.
  void getmaininfo(TMainInfo& info) override;
  // Sets the components up in a fixed order, sizes the boiler loop and the
  // exchange, chooses the fuel and keeps the heating circuits' flags; with
  // `voll` the step records start from rest. Nothing happens while a place
  // is empty.
  void initrechne(bool voll, void* daten) override;
  // One hour of the hourly run; `kurzbilanz` is the run's Kurzbilanz.
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  // The base's run record; byte 21 the store exchange, byte 22 the
  // legionella protection.
  void getparams(TSatz daten) override;
  void setzekomponenten() override;
  // Sets the scheme code, then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The base's scheme with the components' pictures and their pipes.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // Modes 1 to 3 with the design assistant's TQUEL_assiData.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // Blocks stored before format 1002 held the record from the legionella
  // flag on; it lands from byte 76, the old system data behind it are read
  // into a scratch copy of the system block and dropped.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  // SATypBHzgPlaetze.
  std::span<const TPlatzregel> Platzregeln() const override;

  TSAtypB_Hzgdata& Parameter() { return m_parameter; }
  // The boiler loop's flow to the standby store [kg/s] and the exchange
  // flow [kg/s] of the last initrechne.
  double Kesselmassenstrom() const { return m_kesselAuslegung.Volumenstrom; }
  double Umschichtmassenstrom() const { return m_umschichtstrom; }
  const TKesselAuslegung& Kesselauslegung() const { return m_kesselAuslegung; }

 private:
  bool vollstaendig() const override;
  void minutenschritt(const TSimZeit& zeit) override;
  // The eleven results of a step, the last the boiler's and the electric
  // element's heat; `heizwert` divides the fuel power [J per amount unit].
  void setzeErgebnisse(const THeizungswaermen& w, double heizwert);
  void setzeSchrittsaetzeZurueck() override;
  void fuelleEnergiebilanz(double* werte) override;

  TSAtypB_Hzgdata m_parameter{};

  // The two stores' places, bound in setzekomponenten; owned by the places.
  TAbstractKomp* m_bereitschaftsspeicher = nullptr;
  TAbstractKomp* m_solarspeicher = nullptr;

  // Handed to the stores at binding, kept for them.
  TWWSpeicherOptionen m_bereitschaftOptionen{};
  TWWSpeicherOptionen m_solarOptionen{};

  // Run state, kept from initrechne through the run.
  TWWSpeicherAnlagendaten m_solarAuslegung{};
  TWWSpeicherAnlagendaten m_bereitschaftAuslegung{};
  TWWSpeicherAnlagendaten m_pufferAuslegung{};
  double m_umschichtstrom = 0;            // the exchange's full flow [kg/s]
  const Ergrec* m_wwVorgabe = nullptr;    // the consumer's "E-WW Vorg." for the hourly totals
  const Ergrec* m_wwLieferung = nullptr;  // the consumer's "E-TWW"
};
