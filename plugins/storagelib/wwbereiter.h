// wwbereiter.h: the hot-water heater TWWbereiter (row 20). A hot-water
// standby tank is charged from the owner's heat source (a buffer store or a
// boiler loop) through an external heat exchanger that feeds the tank's
// reheating connection. A new charging request of the tank waits more than
// 12 minutes before the exchanger runs; a mixing valve, a speed-controlled
// secondary pump and a legionella protection are options.
//
// The owner drives it through the charging systems' start and step records
// (wwbereitungsaetze.h); it stores the first 136 bytes of their parameter
// block (TWWbereiterdataGroesse), the double at 40 being its charging time:
// the time in which the flow computed from it passes the tank volume once.
// It has no boiler, no savings and no result records of its own; its
// results are those of the exchanger and the tank.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/storagelib/wwbereiterbiv.h"

// The flow [l/h] that passes a tank volume [m³] once within the charging
// time [s]; 0 for a charging time of at most 1e-7 s, so that a stored block
// without a charging time gives no flows and no design power rather than
// infinite ones.
double LadezeitVolumenstrom(double volumen, double ladezeit);

class TWWbereiter : public TWWbereiterBiv {
 public:
  static constexpr const char* Dialogname = "TWWBereiterDlg";
  enum : size_t { PlatzTank = 1 };
  // A charging request waits until the delay counter exceeds this [min].
  static constexpr int32_t Ladeverzoegerung = 12;
  // The counter at a run's start: a request already set is served at once.
  static constexpr int32_t VerzoegerungStart = 1000;
  // Marker of a heater that serves as heat-transfer station of a buffer system.
  static constexpr uint8_t MarkierungStation = 8;
  // The exchanger a template of that firm asks for, in the exchanger folder.
  static constexpr const char* FirmaVorlage = "Farnhold";
  static constexpr const char* FirmaWTDatei = "FarnholdWT-Vorlage.kom";

  // The base's, the parameter-set name on every init, the delay counter as
  // step state.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The base's; template mode 4 (a Vorgabesatz) switches the legionella
  // protection as the template says and, for the firm's templates, takes the
  // firm's exchanger when its file exists and drops mixing valve and
  // speed-controlled pump.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The tank's getparams into `daten` (the tank checks the record).
  void getparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  // `daten`: the owner's TWWBereitungStart, kept for the run; PLadeNenn
  // receives the design power.
  void initrechne(bool voll, void* daten) override;
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // Marker 8 on to both places, the tank's connections (its reheating
  // pipes drawn on the exchanger's side) and filter, the exchanger's pumps.
  void setzekomponenten() override;
  void getAnzeigename(bool& flag, std::string& name, int32_t laenge) override;
  // Mode 1 (`daten` a TQUEL_assiData): the tank's file into the design's
  // store file. Mode 2: the tank from the design's store file with the old
  // tank's settings, unless the design keeps the store.
  void TSSchnellauslegung(int32_t modus, void* daten) override;

  // The tank volume of the last run [m³], 0 before one.
  double Volumen() const { return m_volumen; }
  int32_t Verzoegerung() const { return m_verzoegerung; }
  const OrvatSpeicherdaten& SpeicherSchritt() const { return m_speicher; }

 protected:
  const TKlasse& Klasse() const override;
  size_t platzSpeicher() const override { return PlatzTank; }
  size_t platzKessel() const override { return PlatzKeiner; }
  void rechneSchritt(const TSimZeit& zeit, TWWBereitungSchritt& s) override;

 private:
  static constexpr size_t PlatzKeiner = 2;  // no boiler: past the places
  // A circuit's capacity flow [W/K]: from the charging time or fixed [l/h].
  double ladestrom(uint8_t spezifisch, double festerStrom) const;

  double m_volumen = 0;                        // tank volume of the run [m³]
  int32_t m_verzoegerung = VerzoegerungStart;  // minutes since the tank's last new request; step state
};
