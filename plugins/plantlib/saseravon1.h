// saseravon1.h: the manufacturer's buffer-store system "Seravon 1".
//
// A low-flow collector field charges the manufacturer's buffer tank, whose
// collector diverter steers the collector flow to the height where it fits
// best; a hot-water heater with its own stratified store draws from the
// tank's top, a heating circuit with a high- and a low-temperature branch
// draws from it, and a boiler reheats its upper part. The heating and
// hot-water returns enter the tank where their temperatures fit.
//
// Its seven results are those of the storage-centred systems and the
// solar fraction of hot water with circulation.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/kern/gepackt.h"
#include "foundation/komponenten/platzregel.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/plantlib/pufferanlagenbasis.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/pufferdaten.h"
#include "plugins/storagelib/wwbereitungsaetze.h"

#pragma pack(push, 1)
// The saved parameters, the system's parameter block in component files:
// the first 40 bytes of the other buffer systems' block.
struct TSASeravon1data {
  double Umgebungstemperatur;  // room holding tank and heater [°C]
  // Tank connections of the high- and low-temperature heating return and of
  // the heater's return: 1 "geschichtet", 2 "unten". Fixed; the dialog
  // shows them.
  int16_t HTAnbindung;
  int16_t NTAnbindung;
  int16_t WWAnbindung;
  uint8_t Heizzweig1;  // the high-temperature branch takes part; rewritten at every initrechne
  uint8_t Heizzweig2;  // the low-temperature one
  uint8_t Merker16;    // set by the defaults, read by nobody
  uint8_t Reserve17[19];
  uint8_t WWVorrang;         // hot-water priority
  uint8_t Basisoptionen[3];  // kept for the files
};
#pragma pack(pop)

QUEL_GROESSE(TSASeravon1data, 40);
QUEL_OFFSET(TSASeravon1data, HTAnbindung, 8);
QUEL_OFFSET(TSASeravon1data, NTAnbindung, 10);
QUEL_OFFSET(TSASeravon1data, WWAnbindung, 12);
QUEL_OFFSET(TSASeravon1data, Heizzweig1, 14);
QUEL_OFFSET(TSASeravon1data, Heizzweig2, 15);
QUEL_OFFSET(TSASeravon1data, Merker16, 16);
QUEL_OFFSET(TSASeravon1data, WWVorrang, 36);
QUEL_OFFSET(TSASeravon1data, Basisoptionen, 37);

// The eight places in their fixed order.
enum TSASeravon1PlatzIndex : size_t {
  SeravonPlatzWetter,
  SeravonPlatzVerbraucher,
  SeravonPlatzHeizwaerme,
  SeravonPlatzHeizkreis,
  SeravonPlatzKollektorfeld,
  SeravonPlatzSpeicher,
  SeravonPlatzKessel,
  SeravonPlatzWWBereiter,
};
inline constexpr std::array<TPlatzregel, 8> SASeravon1Plaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch", true},
    {"HeizwaErme", "THeizwaerme", "HeizwaErme", true},
    {"Heizkreis", "THeizkreis", "Heizkreis", true},
    {"kollektorfelder1", "TKollektorfelder1", "Anbindung Kollektorkreis", true},
    {"Seravonpufferspeicher", "TPufferspeicher", "Pufferspeicher", true},
    {"Kessel", "Tbrenner_mod", "Kessel", true},
    {"WWbereiter", "TWWbereiter", "Warmwasserbereitung", true},
}};

// The system's dialog in the table of component dialogs.
inline constexpr const char* DialogSolaranlage = "TSolaranlageDlg";

// The seventh result after the family's six.
inline constexpr size_t SeravonErgDeckungWW = 6;

// The tank's configuration: the collector diverter steered by the reference
// temperature the system hands over each step (code 1), the tank's stored
// boiler and return diverters kept (2 and 1), its results named with the
// detail "P" and its boiler connections in use (the system reheats the
// tank with its boiler).
TPufferKonfiguration SeravonSpeicherkonfiguration();

// The reference temperature of the tank's collector diverter [°C]: the
// largest of the high-temperature circuit's required supply, the requested
// hot-water temperature + 10 K and the tank's collector sensor + 8 K.
double SeravonKollektorreferenz(double hochtemperatursoll, double warmwassersoll, double kollektorfuehler);

// A return into the tank: temperature [°C] and flow [kg/s].
struct TSeravonRuecklauf {
  double T = 0, m = 0;
};
// The returns into the tank's three inlets: with its return diverter the
// low-temperature return enters below and the high-temperature return with
// the heater's through the diverter, with only the low-temperature circuit
// the low-temperature return with the heater's through the diverter;
// without the diverter the low-temperature return enters below and the
// high-temperature return with the heater's at the top. A mix without flow
// has 0 °C.
void VerteileSeravonRuecklaeufe(TPufferdaten& s, bool mitRLUV, bool hochtemperatur, bool niedertemperatur,
                                TSeravonRuecklauf ht, TSeravonRuecklauf nt, TSeravonRuecklauf bereiter);

// The boiler's heat in the tank, which the draws take before the sun's: a
// tank that both the collectors and the boiler charge holds no mark of
// whose heat a draw carries, so the solar heat that reaches a load is the
// share of its draw beyond what the boiler put in and no draw took yet.
// The tank's losses are all charged to the sun, as the system's solar heat
// is the collectors' less all of them.
struct TSeravonKesselwaerme {
  double Waerme = 0.0;  // the boiler's heat not drawn yet [J]
  // One step of `sekunden` [s]: the boiler's loop brings the tank `kessel`,
  // the loads draw `entnahme` [W]. Returns the solar share of the step's
  // draw [-], 1 without a draw.
  double Solaranteil(double kessel, double entnahme, double sekunden);
};

// The selection filter of the manufacturer's tanks: the firm's, without
// immersed exchangers.
inline constexpr const char* SeravonSpeicherfilter = "FA=Seravon;WTU=0;WTO=0";
// Gives `filter` to the first component of class group `gruppe` (letter
// case ignored) among the sub-components of `wurzel`, of its first
// sub-component and so on down the first branch. False when none was found.
bool SetzeFilterImErstenZweig(TAbstractKomp* wurzel, const std::string& gruppe, const std::string& filter);

class TSASeravon1 : public TPufferanlage {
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
    TPufferdaten Speicher{};
    TKesselSchritt Kessel{};
    TSeravonKesselwaerme Kesselwaerme{};
  };

  // Parameter block and the seven results; the full form also the identity
  // (the buffer systems' feature string: the system writes none of its
  // own) and the eight places made through the component factory.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the block's defaults.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The annual summary: the results, every child's part and the flags of a
  // system whose solar fraction refers to the hot water.
  void getmaininfo(TMainInfo& info) override;
  // The type id by the branches that take part, then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The family's loading; the type id by the branches of the loaded block.
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // 710 x 280 pixels: the collector field at the bottom left, the tank right
  // of it with the boiler beside it, the heating circuit and the heater
  // above with the consumer, the pipes to the tank's connections, the
  // manufacturer's logo at the top.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // Refuses the run (a message, `bereit` false) when a place is empty or the
  // weather has no hourly temperatures; otherwise heat demand, consumer and
  // collector field with its heat exchanger.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  void initrechne(bool voll, void* daten) override;
  // One step of the minute run; a failure is reported as a calculation
  // error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The balance check of the buffer systems on the field's irradiation and
  // heat.
  void bilanzpruefen(void* daten) override;
  // Mode 1: the system's values for the design assistant, then the
  // weather's and the consumer's. Other modes: nothing.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // The report section with the system's one-line description.
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // A block stored before format 1002 carried old system data behind it:
  // read into a scratch block and dropped.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  // No energy-balance record: id 7 leaves the caller's record as it is;
  // other ids as the family's.
  void geturkompdata(uint8_t id, void* daten) override;
  // No energy-flow picture.
  void FillEnergieSchema(pugi::xml_node&, const TMainInfo&) override {}
  // Binds the eight places; the consumer models its cold water itself, the
  // tank gets its configuration.
  void setzekomponenten() override;
  TAbstractKomp* getkollektorkreis1_obj() override { return kollfeld; }
  // Code -299: the measured-data import; otherwise the system's dialog.
  void showdialog(int32_t& code, void* daten) override { oeffneSystemdialog(code, daten, DialogSolaranlage); }
  // No hourly model: the hourly quick run is refused.
  bool hatStundenmodell() const override { return false; }
  std::span<const TPlatzregel> Platzregeln() const override;

  TSASeravon1data& Parameter() { return m_parameter; }
  const TSASeravon1data& Parameter() const { return m_parameter; }
  // The tank's configuration of the last binding.
  const TPufferKonfiguration& Speicherkonfiguration() const { return m_speicherKonfiguration; }
  const TPufferauslegung& Speicherauslegung() const { return m_speicherAuslegung; }
  const TWWBereitungStart& Bereiterstart() const { return m_bereiterStart; }
  const TKesselAuslegung& Kesselauslegung() const { return m_kesselAuslegung; }
  const TWWAuslegung& Verbraucherauslegung() const { return m_verbraucherAuslegung; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }
  TSchrittsaetze& Schrittsaetze() { return m_schritt; }

  // The type id by the high- and the low-temperature branch taking part.
  static std::string Typkennung(bool hochtemperatur, bool niedertemperatur);

  // The places besides the family's, bound in setzekomponenten; owned by
  // them.
  TAbstractKomp* verbraucher = nullptr;
  TAbstractKomp* kollfeld = nullptr;
  TAbstractKomp* wwbereiter = nullptr;

 private:
  bool vollstaendig() const;
  void minutenschritt(const TSimZeit& zeit);
  void setzeFilter();
  void richteVerbraucherEin(bool voll);
  // The heater's place of that index, drawn with it; nullptr when empty.
  TAbstractKomp* bereiterplatz(size_t index) const;
  void setzeSchrittsaetzeZurueck() override;
  // Never asked for: id 7 does not reach it.
  void fuelleEnergiebilanz(TEnergiebilanz&) override {}

  // Step state first: it lies right after the base's.
  TSchrittsaetze m_schritt{};
  TSASeravon1data m_parameter{};
  TPufferKonfiguration m_speicherKonfiguration{};
  TWWVerbraucherEinstellung m_verbraucherEinstellung{};

  // Run state besides the base's, from vorausrechne through the run; the
  // children keep pointers to them.
  TKollektorfeldKonfig m_feldkonfig{};
  TWWAuslegung m_verbraucherAuslegung{};
  TWWBereitungStart m_bereiterStart{};
  TPufferauslegung m_speicherAuslegung{};
};
