// sasb_kombi.h: the combination-store system with a swimming pool.
//
// The combination-store system for hot water and space heating whose
// collector field serves two connections: the combination store first and,
// through the field's own exchanger, the pool with what the store leaves.
// Besides the store's standby part and the heating the boiler heats the
// pool through an external heat exchanger while the pool has auxiliary
// heating; with hot-water priority neither heating nor pool is served
// while the store asks. Store, heating side, boiler and split are the
// combination-store system's; the step hands values in the fixed order
// weather, heat demand, heating circuit, consumer, collector field, store,
// heat exchanger, pool, boiler.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/kern/gepackt.h"
#include "foundation/komponenten/platzregel.h"
#include "plugins/basis/schwimmbadsaetze.h"
#include "plugins/collectorlib/kollektorfeldsbsaetze.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/storagelib/externerwtsaetze.h"

#pragma pack(push, 1)
// The saved parameters. The bytes between the fields are kept as loaded.
struct TSASB_kombidata {
  double Raumtemperatur;  // room holding store and consumer pipes [°C]
  uint8_t Reserve8;
  uint8_t WWVorrang;  // hot-water priority: while the store asks, the boiler serves neither heating nor pool
  uint8_t Reserve10[14];
  uint8_t HTKreis;      // the high-temperature circuit takes part; rewritten at every initrechne
  uint8_t NTKreis;      // the low-temperature one
  uint8_t Nachheizung;  // the pool's auxiliary heating in use; rewritten at every initrechne
  uint8_t Reserve27[17];
  uint8_t Tank;  // the store is a tank-in-tank store; rewritten at every initrechne
  uint8_t Reserve45[107];
};
#pragma pack(pop)

QUEL_GROESSE(TSASB_kombidata, 152);
QUEL_OFFSET(TSASB_kombidata, WWVorrang, 9);
QUEL_OFFSET(TSASB_kombidata, HTKreis, 24);
QUEL_OFFSET(TSASB_kombidata, NTKreis, 25);
QUEL_OFFSET(TSASB_kombidata, Nachheizung, 26);
QUEL_OFFSET(TSASB_kombidata, Tank, 44);

// The places after the combination-store system's seven, whose third
// holds the collector field for several consumers here.
enum TSASBKombiPlatz : size_t {
  SBKPlatzSchwimmbad = KombiPlatzHeizkreis + 1,
  SBKPlatzWaermetauscher,
};
inline constexpr std::array<TPlatzregel, 9> SASBKombiPlaetze = {{
    SAKombiPlaetze[KombiPlatzWetter],
    SAKombiPlaetze[KombiPlatzVerbraucher],
    SAKombiPlaetze[KombiPlatzHeizwaerme],
    {"kollektorfelderSB1", "TKollektorfelderSB1", "", true},
    SAKombiPlaetze[KombiPlatzSpeicher],
    SAKombiPlaetze[KombiPlatzKessel],
    SAKombiPlaetze[KombiPlatzHeizkreis],
    {"Schwimmbad", "TSchwimmbad", "Schwimmbad"},
    {"externerWT", "TexternerWt", "Schwimmbadladekreis WaErmetauscher", true},
}};

// The dialog of the system in the table of component dialogs.
inline constexpr const char* DialogSASBKombi = "TSASB_KombiDlg";

// The scheme code: "B5", with a tank-in-tank store "B5.2" ("B5.3" without
// heating circuit), with the store's internal exchanger and no heating
// circuit "B5.1"; the manufacturers' forms where they have one, the
// Corvell systems keeping `bisher`, a set Brisset code too.
std::string SASBKombiKennung(bool tank, bool heizkreis, const std::string& hersteller, const std::string& bisher);

class TSASB_kombi : public TSAKombi {
 public:
  // The results in their order.
  enum TPoolergebnis : size_t {
    SBKEinsparung,
    SBKCO2,
    SBKDeckungGes,
    SBKDeckungWW,
    SBKDeckungHzg,
    SBKNutzungsgrad,
    SBKSolarWW,
    SBKSolarHzg,
    SBKSolarSB,
    SBKKesselWW,
    SBKKesselHzg,
    SBKDeckungSB,
    SBKZusatz,
    SBKSolarKombi,
    SBKKesselSpeicher,
    SBKKesselHeizung,
    SBKAnzahl,
  };

  // The records of the pool side a step changes, registered with the year
  // loop's step-state store beside the combination-store system's.
  struct TPoolsaetze {
    TKollektorfeldSBDaten Feld{};
    SchwimmbadKopplung Pool{};
    TexternerWTSchritt WT{};
  };

  // Parameter block and the sixteen results; the full form also the
  // identity and the nine places made through the component factory.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  std::span<const TPlatzregel> Platzregeln() const override;
  // The combination-store system's binding, then the field's connections
  // "Kombispeicher" and "Schwimmbad" (on its own exchanger) and the
  // exchanger as the pool's auxiliary heating ("NH-SB").
  void setzekomponenten() override;
  // The base's 24-byte run record, byte 20 the consumer's circulation and
  // byte 21 the pool's auxiliary heating, both of the last initrechne.
  void getparams(TSatz daten) override;
  // Nothing happens while a place is empty; otherwise the combination-store
  // system's set-up with the pool's loop.
  void initrechne(bool voll, void* daten) override;
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The pool and the field for several consumers have no hourly model: the
  // hourly quick run is refused, and an hour computes the weather only.
  bool hatStundenmodell() const override { return false; }
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  void showdialog(int32_t& code, void* daten) override;
  // The fractions (the pool's only with its auxiliary heating), the solar
  // heats with the split, the savings over store and pool, the flags; then
  // each child's part, the pool's among them.
  void getmaininfo(TMainInfo& info) override;
  // The combination-store system's arrows with the codes without heating
  // circuit "B5.1" and "B5.3"; the pool's passive gain (41) and the
  // boiler's heat to it (42) only when there was any.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // 500 x 330 pixels: the field with its two pipe pairs, the store with
  // what stands around it, the pool on the field's second band below the
  // store and the exchanger above the pool's corner.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The 728-byte Bilanzpruefsatz: the field's two connection heats, the
  // boiler's and the store's element against hot water, circulation, the
  // heating circuits' heat, the store's losses and the heat the two
  // streams brought into the pool.
  void bilanzpruefen(void* daten) override;
  // Modes 1 and 2 as the combination-store system's, without sizing the
  // store; mode 3 does nothing.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // The scheme code, only for the class itself.
  bool getladeinfoZeile(Ladeinfo& info) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;

  TSASB_kombidata& Block() { return m_block; }
  const TSASB_kombidata& Block() const { return m_block; }
  const TPoolsaetze& Poolsaetze() const { return m_pool; }
  // The pool loop's flow of the last initrechne [kg/s].
  double Poolkreisstrom() const { return m_poolStrom; }

 protected:
  TKombiblock leseBlock() const override { return LeseKombiblock(m_block); }
  void schreibeBlock(const TKombiblock& b) override { SchreibeKombiblock(b, m_block); }
  // Marbeck's code only and the combination stores without buffer.
  TKomponentenbindung komponentenbindung() const override;
  // The field's weather record and its preparation, then the pool's.
  void bereiteKollektorseiteVor(void* daten, bool& bereit) override;
  // The field's set-up, then the pool's loop: the pool with auxiliary
  // heating possible, the exchanger sized for it, its flags and the system
  // block's pool service.
  void richteKollektorseiteEin(bool voll) override;
  // The field's connection heats and the pool's elements.
  void fuelleKollektorbilanz(TEnergiebilanz& w) override;
  // The split of the run's store, circulation and circuits, for every
  // manufacturer.
  void richteTrennungEin(bool tank, bool heizkreis) override;
  size_t ergebnisplatz(TErgebnis e) const override;
  double weitererKesselstrom() const override { return m_poolStrom; }
  std::string merkmaleNachEinrichtung(bool tank) const override;
  bool speicherAuslegbar() const override { return false; }
  // The combination-store system's, the field's connections, the boiler at
  // 40 °C and the pool at its start temperature.
  void setzeSchrittsaetzeZurueck() override;
  void minutenschritt(const TSimZeit& zeit) override;
  const char* ventilbild() const override { return "3wegeventil.bmp"; }

 private:
  // The heats of a step [W].
  struct TPoolwaermen {
    double Speicher;    // solar heat into the store
    double SolarHzg;    // of it to the heating side
    double Pool;        // solar heat the pool counted
    double KesselWW;    // boiler into the standby part
    double KesselHzg;   // boiler to the heating
    double KesselPool;  // boiler through the exchanger into the pool
    double Einstrahlung;
  };
  void setzePoolergebnisse(const TPoolwaermen& w);
  bool mitNachheizung() const { return m_block.Nachheizung != 0; }
  bool poolVollstaendig() const { return m_poolplatz != nullptr && m_wt != nullptr; }

  TSASB_kombidata m_block{};
  TPoolsaetze m_pool{};
  TAbstractKomp* m_poolplatz = nullptr;
  TAbstractKomp* m_wt = nullptr;
  TKollektorfeldSBKonfig m_feldSBKonfig{};
  std::array<TAnbindungsKonfig, AnzahlAnbindungen> m_anbindungen{};
  TWTParameter m_wtParameter{};
  SchwimmbadStartwerte m_start{};
  TexternerWTStart m_wtStart{};
  double m_poolStrom = 0;  // [kg/s]
};
