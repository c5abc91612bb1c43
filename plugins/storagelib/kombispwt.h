// kombispwt.h: the combination tank whose drinking water is heated on its
// way through an exchanger immersed in the heating water.
//
// The tank water is the heating buffer, set up by the combination tanks'
// base: the collector charges it through the lower coil, a boiler through a
// pair of connections, a heating circuit draws from it. The cold water
// enters the hot-water exchanger (the layered tank's WT1) at HKW and leaves
// it at HWW as hot water, passing three zones whose boundaries and shares
// of kA the block gives. Optionally the hot water is made in an external
// exchanger fed from the tank instead (WTWWExtern).
//
// The hourly quick run does not use the layers but a coarse model of four
// parts of the tank (Zonenmodell), top first.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "plugins/storagelib/stdkombispeicher.h"

class TKombiSpWT : public TStdKombiSpeicher {
 public:
  // The base's answer; data id 0 with a THydraulikdaten: the pressure drops
  // and hydraulic values of the block.
  void geturkompdata(uint8_t id, void* daten) override;
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the base's defaults and those of the exchanger zones.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The hot-water store fields of the annual summary and the two caption
  // lines under the picture.
  void getmaininfo(TMainInfo& info) override;
  // The combination tanks' picture; with circulation the circulation
  // symbol on the cold-water row.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // `daten`: the system's TKombiAuslegung. Sizes the tank, sets up the
  // common part and, with `voll`, the hot-water exchanger and the hourly
  // model. Writes ProzKokAZ2 := 1 - ProzKokAZ1 - ProzKokAZ3 into the block.
  // Refuses the run (QuelException with its message) for zone boundaries
  // not in the order HKW < HKoZ12 < HKoZ23 < HWW and for zone shares
  // ProzKokAZ1 + ProzKokAZ3 above 1. The block's DickeOben stays as stored:
  // without Modell_4_2 the run takes Dicke for lid and bottom.
  void initrechne(bool voll, void* daten) override;
  // One step of the minute run; `daten`: the system's TKombiSchnittstelle,
  // whose flows are those of all tanks together.
  void rechne(const TSimZeit& zeit, void* daten) override;
  // One step of the hourly quick run on Zonenmodell, for one tank with its
  // share of the flows, the collector offer and the available backup;
  // powers, losses and the collector heat not taken are reported for all.
  void kurzrechne(const TSimZeit& zeit, void* daten) override;
  // A measured tank shows why it cannot be changed (not in quality mode);
  // otherwise the tank's dialog, when one is registered.
  void showdialog(int32_t& code, void* daten) override;
  // The combination tanks' section; unless the tank was measured, the
  // hot-water exchanger's kA, zone boundaries and kA shares and the control
  // settings with the set temperature of the last hourly step.
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // Mode 2: `daten` is the store volume [m3] of the system's quick sizing
  // (a double): it becomes Volumenfest, and the type seven blanks. Other
  // modes do nothing.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // The rows of "Art" exactly "internerWT" of a product table, each into a
  // file of the library's combination tanks.
  void ladeKomponententabelle(const std::string& datei) override;
  // The product table's values of this tank: fixed "Art" and
  // "Bezeichnung", volumes in litres, heights and shares in percent, "0"
  // for the three options the table does not carry, " " for columns
  // without a value.
  void fuelleParameterliste(bool namen) override;
  // 1,744 bytes: the earlier layout mapped onto this one; any other size:
  // defaults, the stored bytes skipped.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;

  TKombiWTParameter& WTParameter() { return m_parameter; }
  // The hot-water exchanger's whole kA of the last full set-up [W/K].
  double kAWWgesamt() const { return m_kAWWgesamt; }
  // Insulation of lid and bottom used by the run [m].
  double DickeObenImLauf() const { return m_dickeOben; }
  // The tank's set temperature of the last hourly step [°C].
  double AktuelleSolltemperatur() const { return m_sollStundenschritt; }

  static constexpr int32_t PruefModus = 777;

  // The hourly model: each part holds its share of the hot-water
  // exchanger's kA.
  const std::array<TTeil, 4>& Zonenmodell() const { return m_teile; }

 private:
  // Refuses the run with the translated message.
  [[noreturn]] void verweigere(const char* text) const;
  void richteWarmwasserWTEin();
  void richteZonenmodellEin();
  // Parts of the minute step; `je` turns a flow of all tanks [kg/s] into the
  // volume of one tank in the step [m3].
  void externerWarmwasserWT(const TKombiSchnittstelle& s, double je);

 protected:
  // On an 8-byte boundary, wherever the base's last member ends: the
  // packed block's doubles are read in place.
  alignas(8) TKombiWTParameter m_parameter{};
  double m_kAWWgesamt = 0;
  double m_dickeOben = 0;
  // Step state of the minute run: the inlet of the drinking water and the
  // external exchanger's flows of the step.
  double m_wwEintritt = 0;
  double m_wwGesamt = 0;     // the whole hot-water flow through the exchanger [kg/s]
  double m_wwTankseite = 0;  // the tank-side flow of the external exchanger [kg/s]
};
