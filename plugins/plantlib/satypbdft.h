// satypbdft.h: the two-store hot-water systems whose standby store carries
// its own burner (a directly fired store).
//
// A solar circuit of one or two collector loops charges a solar preheat
// store; the cold water of every draw passes the preheat store and then the
// standby store, from which the consumer draws. No boiler: the burner inside
// the standby store is the only auxiliary heater, and the fuel record of
// the run is the system block's reference fuel or the burner's.
//
// `TSAtypB_DFT` heats the preheat store through its lower exchanger and
// runs the store exchange and legionella protection of the type-B system;
// `TSAtypB_DFT_extWT` charges a catalogue preheat tank through the
// circuit's external heat exchanger and keeps both controls' settings
// without using them. Both answer only the minute run: they have no hourly
// model.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/legionellen.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/plantlib/satypb.h"
#include "plugins/plantlib/solarkreisanlage.h"
#include "plugins/storagelib/speicheranschlusssatz.h"
#include "plugins/storagelib/wwspeicherdaten.h"

// The directly fired system stores the type-B system's record: the same
// 120 bytes, fields and defaults.
using TSAtypB_DFTdata = TSAtypBdata;

#pragma pack(push, 1)
// The saved parameters of the variant with the external heat exchanger.
// The unnamed fields are kept as stored; exchange and legionella are kept
// for the dialog and not used in a run.
struct TSAtypB_DFT_extWTData {
  double Umgebungstemperatur;  // room holding the stores [°C]
  int16_t Wert8;
  int16_t Wert10;
  int16_t Wert12;
  uint8_t Wert14[3];
  uint8_t Reserve17[19];
  uint8_t Wert36[5];
  uint8_t Speicherumschichtung;
  uint8_t Reserve42[6];
  double SpeicherumschichtungEin;   // [K]
  double SpeicherumschichtungAus;   // [K]
  double SpeicherumschichtungZeit;  // [s]
  uint8_t Legionellenschaltung;
  uint8_t Reserve73[7];
  Tlegionellendata Legionellen;
};
#pragma pack(pop)

QUEL_GROESSE(TSAtypB_DFT_extWTData, 128);
QUEL_OFFSET(TSAtypB_DFT_extWTData, Wert14, 14);
QUEL_OFFSET(TSAtypB_DFT_extWTData, Wert36, 36);
QUEL_OFFSET(TSAtypB_DFT_extWTData, Speicherumschichtung, 41);
QUEL_OFFSET(TSAtypB_DFT_extWTData, SpeicherumschichtungEin, 48);
QUEL_OFFSET(TSAtypB_DFT_extWTData, SpeicherumschichtungZeit, 64);
QUEL_OFFSET(TSAtypB_DFT_extWTData, Legionellenschaltung, 72);
QUEL_OFFSET(TSAtypB_DFT_extWTData, Legionellen, 80);

TSAtypB_DFT_extWTData StandardDFTextWTdata();

// The places of both systems in their fixed order.
enum TSATypBDFTPlatzIndex : size_t {
  DFTPlatzWetter,
  DFTPlatzVerbraucher,
  DFTPlatzSolarkreis,
  DFTPlatzBereitschaftsspeicher,
  DFTPlatzSolarspeicher
};
inline constexpr std::array<TPlatzregel, 5> SATypBDFTPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbraucher"},
    {"Solarkreis", "TSolarkreis", "Solarkreis", true},
    {"WWspmon", "TWWspmon", "WW-Bereitschaftsspeicher", true},
    {"WWspmon", "TWWspmon", "Solar beheizter VorwaErmspeicher", true},
}};
// The variant lists the standby store before the catalogue preheat tank.
inline constexpr std::array<TPlatzregel, 5> SATypBDFTextWTPlaetze = {{
    {"Wetter", "TWetter", ""},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbraucher"},
    {"Solarkreis", "TSolarkreis", "Solarkreis", true},
    {"WWspmon", "TWWspmon", "WW-Bereitschaftsspeicher", true},
    {"WWsporvat", "Twwspeicherorvat", "Solar beheizter VorwaErmspeicher", true},
}};

// The standby store with the draw-off connection and its integrated burner;
// with `zulaufLinks` the preheated water enters through its pipe from the
// left (the store stands right of the solar store).
TWWSpeicherOptionen DFTBereitschaftsspeicherOptionen(bool zulaufLinks = false);
// The empty picture, of the extra pictures, that the components get on the
// picture of the whole system.
inline constexpr const char* DFTKomponentenflaeche = "test.bmp";

// The stores' selection filters, led by the firm filter.
std::string DFTSpeicherfilter(const std::string& firmenfilter, bool brenner, bool nordamerika);

// What both directly fired systems share: the consumer, the solar circuit
// and the standby store with burner, the seven results, the energy balance,
// the balance check, the annual summary and the collector-circuit
// operations. The preheat store is each system's own.
class TSAtypB_DFTBasis : public TSolarkreisanlage<TStdSA> {
 public:
  // Id 7: the 69 doubles of the energy balance (a failing lookup raises
  // QuelException and leaves the caller's record as it was); other ids go
  // to the base.
  void geturkompdata(uint8_t id, void* daten) override;
  // The base's forwarding, then id 26 (a double): the room temperature.
  void seturkompdata(uint8_t id, void* daten) override;
  // The results, the circuit, consumer and stores, the burner as the boiler
  // and the energy balance.
  void getmaininfo(TMainInfo& info) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // The base's defaults; mode 0 the record's; in every mode the circuit
  // then takes its own.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // Refuses the run (a message, `bereit` false) when a place is empty or the
  // weather has no hourly temperatures; otherwise prepares weather,
  // consumer and circuit.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // One step of the minute run. A failure inside the step is reported as a
  // calculation error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The base's scheme, 320 pixels high: the circuit at the origin, the
  // preheat store beside it, the standby store on it, the consumer beside.
  // When the host asks for the alternative scheme pictures
  // (Pfade().AlternativeSchemabilder) the system shows one picture of the
  // whole system instead (Gesamtbild); otherwise the pictures that such a
  // scheme left with the system and its components are dropped first.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // Code -299: the measured-data import; any other code the system's dialog.
  void showdialog(int32_t& code, void* daten) override;
  // No hourly model: the quick run is refused before it starts.
  void kurzrechne(const TSimZeit&, void*) override {}
  bool hatStundenmodell() const override { return false; }
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The hot-water systems' arrow rules: the circulation arrow follows the
  // circulation, the burner's arrow its primary energy.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // The 728-byte Bilanzpruefsatz over both stores, the circuit's heat in.
  void bilanzpruefen(void* daten) override;

  const TBrennstoffRecord& Brennstoff() const { return m_brennstoff; }
  double Kollektorflaeche() const { return m_kollektorflaeche; }

 protected:
  TAbstractKomp* kreiskomponente() const override { return m_kreis; }
  // Result records by place in the list.
  enum TErgebnis : size_t {
    ErgEinsparung,
    ErgCO2,
    ErgDeckung,
    ErgNutzungsgrad,
    ErgSolar,
    ErgAnSpeicher,
    ErgZusatz,
  };

  // Parameter block (the derived record) and the seven results.
  void initBasis(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                 int32_t y, void* parameter, int32_t groesse);
  // The identity and the five places of a new system.
  void erzeugePlaetze(const std::string& name, const char* klassenname, int32_t klassenindex, const char* merkmale);
  // Binds the roles; the consumer's options, the standby store's role and
  // filter. The preheat store is the caller's.
  void bindePlaetze();
  TAbstractKomp* platz(size_t index) const;
  bool vollstaendig() const;
  // The common set-up of a run up to the preheat store: weather and
  // consumer, then the circuit (writing the collector area).
  void richteVerbraucherEin(bool voll);
  void richteKreisEin(bool voll);
  // The standby store's set-up, then the fuel and the system block.
  void richteBereitschaftUndBrennstoffEin(bool voll);
  // The consumer on the standby store's outlet of the step before. It reads
  // nothing the circuit gives, so it follows the circuit: a pass the
  // circuit asks to refine needs no draw.
  void verbraucherMinutenschritt(const TSimZeit& zeit, TWWSchnittstelle& verbraucher,
                                 const TWWSpeicherRechendaten& bereitschaft);
  // The standby store: `zufluss` [kg/s] of preheated water at `zulauf` [°C]
  // at its bottom, its burner keeping `soll` [°C], the consumer's
  // circulation.
  void bereitschaftMinutenschritt(const TSimZeit& zeit, TWWSpeicherRechendaten& bereitschaft,
                                  const TWWSchnittstelle& verbraucher, double soll, double zufluss, double zulauf);
  // The results of a step from the preheat store's heat to the draw, the
  // circuit's heat to the store, the standby store's auxiliary heat and the
  // irradiation [W]. The savings and the system efficiency count the heat
  // to the draw, the solar heat the hot water receives.
  void setzeErgebnisse(double solar, double anSpeicher, double zusatz, double einstrahlung);
  // The step's times for the base, then the base's step.
  void meldeSchrittzeiten(const TSimZeit& zeit, bool kreiswaerme, bool kreisstrom);

  // The components on the scheme from its origin.
  virtual void zeichneKomponenten(TPunkt ursprung);
  // The scheme stands the standby store right of the solar store.
  virtual bool bereitschaftNebenSolar() const { return false; }
  // The picture of the whole system, of the extra pictures.
  virtual const char* Gesamtbild() const = 0;
  // What the picture of the whole system leaves to click on; nothing here.
  virtual void zeichneAufGesamtbild(TPunkt) {}
  virtual void minutenschritt(const TSimZeit& zeit) = 0;
  // The store room's temperature of the parameters [°C].
  virtual double Raumtemperatur() const = 0;
  virtual void setzeRaumtemperatur(double grad) = 0;
  virtual void setzeParametervorgaben() = 0;
  virtual const char* Einzeiler() const = 0;
  virtual const char* Dialogname() const = 0;
  virtual int32_t Schemabreite() const = 0;  // [px]

  TAbstractKomp* m_verbraucher = nullptr;
  TAbstractKomp* m_kreis = nullptr;
  TAbstractKomp* m_bereitschaftsspeicher = nullptr;
  TAbstractKomp* m_solarspeicher = nullptr;

  TWetterDaten m_wetter{};
  TKollektorkreis06Konfig m_kreiskonfig{};
  TWWVerbraucherEinstellung m_verbraucherEinstellung{};
  TWWAuslegung m_verbraucherAuslegung{};
  TWWSpeicherOptionen m_bereitschaftOptionen{};
  TWWSpeicherAnlagendaten m_bereitschaftAuslegung{};
  TBrennstoffRecord m_brennstoff{};
  double m_kollektorflaeche = 0;  // the circuit's reference area [m²]
  double m_raum = 0;              // the store room of the run [°C]
  uint8_t m_zirkulation = 0;      // the consumer's circulation, as of the last initrechne

 private:
  void fuelleEnergiebilanz(double* werte);
  // The scheme as the picture of the whole system, and what the components
  // may still be clicked at.
  void zeichneGesamtbild(TPunkt ursprung, TPunkt& untenRechts);
  // The pictures that the whole system's scheme gave the system and its
  // circuit and stores are dropped; a product's own picture stays.
  void legeGesamtbildAb();
};

// The system whose preheat store is a monovalent store heated through its
// lower exchanger, with store exchange and legionella protection.
class TSAtypB_DFT final : public TSAtypB_DFTBasis {
 public:
  // What changes from step to step, registered with the year loop.
  struct TSchrittsaetze {
    std::array<double, 8> Wetter{};
    TWWSchnittstelle Verbraucher{};
    TSolarkreisDaten Kreis{};
    TWWSpeicherRechendaten Solarspeicher{};
    TWWSpeicherRechendaten Bereitschaftsspeicher{};
    uint8_t UmschichtungAktiv = 0;
    double Umschichtstrom = 0;  // the exchange's flow of the step [kg/s]
    TLegionellenzustand Legionellen{};
  };

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The base's 24-byte run record; byte 20 the consumer's circulation,
  // byte 21 the store exchange, byte 22 the legionella protection.
  void getparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  // "A2.2" for this class itself, then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  void initrechne(bool voll, void* daten) override;
  void setzekomponenten() override;
  std::span<const TPlatzregel> Platzregeln() const override;

  TSAtypB_DFTdata& Parameter() { return m_parameter; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }
  // The exchange's full flow of the run [kg/s].
  double Umschichtmassenstrom() const { return m_umschichtstrom; }
  const TWWSpeicherAnlagendaten& Solarspeicherauslegung() const { return m_solarAuslegung; }

 protected:
  void minutenschritt(const TSimZeit& zeit) override;
  double Raumtemperatur() const override { return m_parameter.Umgebungstemperatur; }
  void setzeRaumtemperatur(double grad) override { m_parameter.Umgebungstemperatur = grad; }
  void setzeParametervorgaben() override { m_parameter = StandardTypBdata(); }
  const char* Einzeiler() const override;
  const char* Dialogname() const override { return "TSAtypB_DFT_Dlg"; }
  int32_t Schemabreite() const override { return 460; }
  const char* Gesamtbild() const override { return "anlagensystemkaffee.bmp"; }
  // The circuit at the origin, the preheat store below it and the standby
  // store beside that, each as an empty picture that leaves the whole
  // system's picture visible and opens the component's dialog.
  void zeichneAufGesamtbild(TPunkt ursprung) override;

 private:
  void setzeSchrittsaetzeZurueck();

  TSAtypB_DFTdata m_parameter{};
  TWWSpeicherOptionen m_solarOptionen{};
  TWWSpeicherAnlagendaten m_solarAuslegung{};
  double m_umschichtstrom = 0;  // the exchange's full flow [kg/s]
  TSchrittsaetze m_schritt{};
};

// The system whose preheat store is a catalogue tank charged through the
// circuit's external heat exchanger.
class TSAtypB_DFT_extWT final : public TSAtypB_DFTBasis {
 public:
  struct TSchrittsaetze {
    std::array<double, 8> Wetter{};
    TWWSchnittstelle Verbraucher{};
    TSolarkreisDaten Kreis{};
    OrvatSpeicherdaten Solarspeicher{};
    TWWSpeicherRechendaten Bereitschaftsspeicher{};
  };

  // Sets the type "A2.3" on every call.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Always "A2.3", then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  void initrechne(bool voll, void* daten) override;
  // The base's dialog, and the scheme drawn anew after OK.
  void showdialog(int32_t& code, void* daten) override;
  void setzekomponenten() override;
  std::span<const TPlatzregel> Platzregeln() const override;

  TSAtypB_DFT_extWTData& Parameter() { return m_parameter; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }
  const OrvatKonfiguration& Solarkonfiguration() const { return m_solarKonfiguration; }

 protected:
  // The catalogue tank stands taller than a store: the circuit with its
  // exchanger, the tank, the standby store and the consumer side by side,
  // their tops on the origin's line.
  void zeichneKomponenten(TPunkt ursprung) override;
  bool bereitschaftNebenSolar() const override { return true; }
  void minutenschritt(const TSimZeit& zeit) override;
  double Raumtemperatur() const override { return m_parameter.Umgebungstemperatur; }
  void setzeRaumtemperatur(double grad) override { m_parameter.Umgebungstemperatur = grad; }
  void setzeParametervorgaben() override { m_parameter = StandardDFTextWTdata(); }
  const char* Einzeiler() const override;
  const char* Dialogname() const override { return "TSAtypB_DFT_extWT_Dlg"; }
  int32_t Schemabreite() const override { return 510; }
  const char* Gesamtbild() const override { return "anlagensystem_hexe.bmp"; }

 private:
  void setzeSchrittsaetzeZurueck();

  TSAtypB_DFT_extWTData m_parameter{};
  OrvatKonfiguration m_solarKonfiguration{};
  OrvatAuslegung m_solarAuslegung{};
  TSchrittsaetze m_schritt{};
};
