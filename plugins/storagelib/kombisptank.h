// kombisptank.h: the tank-in-tank combination tank, whose drinking water
// sits in an inner tank immersed in the heating water.
//
// The heating water is the layered tank set up by the combination tanks'
// base; the inner tank stands between the cold-water height HKW (its
// bottom) and the hot-water height HWW (its top) and is the layered tank's
// Innentank: zone 1, zone 2 and the top share divided into zones 3 and 4.
// After the set-up the layered tank's volume is the outer water, and every
// height it uses counts the outer water below it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "plugins/storagelib/stdkombispeicher.h"

class TKombiSpTank : public TStdKombiSpeicher {
 public:
  // The base's answer; data id 0 with a THydraulikdaten: the collector
  // exchanger's pressure drops and hydraulic values of the block.
  void geturkompdata(uint8_t id, void* daten) override;
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the base's defaults and those of the inner tank.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The hot-water store fields of the annual summary and the two caption
  // lines under the picture: the type, and the outer and the inner volume.
  void getmaininfo(TMainInfo& info) override;
  // The combination tanks' picture; with circulation and the standard model
  // the circulation symbol at the top of the inner tank's middle zone.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The combination tanks' section; unless the tank was measured, the inner
  // tank's volume, wall and zones and the control settings.
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The rows of "Art" "Tank" of a product table, each into a file of the
  // library's combination tanks.
  void ladeKomponententabelle(const std::string& datei) override;
  // A measured tank shows why it cannot be changed; otherwise the tank's
  // dialog, when one is registered.
  void showdialog(int32_t& code, void* daten) override;
  // `daten`: the system's TKombiAuslegung. Sizes the tank and its inner
  // tank, sets up the zones, the height table and the common part, and
  // turns every height into the share of the outer water below it.
  // Refuses the run (QuelException with its message) for an inner tank
  // larger than the outer volume between HKW and HWW, a zone of no volume
  // or no height, a zone that fills its whole height band, and a
  // circulation larger than the inner tank can carry; a zone above 90 % of
  // its band and a very small inner tank are warnings.
  void initrechne(bool voll, void* daten) override;
  // Besides the common tank's fields, refuses an inner tank's volume, wall
  // or zone that its dialog refuses, naming the field.
  bool pruefeDaten(int32_t wert) override;
  // 368 bytes: defaults and the version message; 1,744 bytes: the earlier
  // layout mapped onto this one; any other size: defaults, the stored bytes
  // skipped.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  // One step of the minute run; `daten`: the system's TKombiSchnittstelle.
  // Feeds the layered tank with the store's connections, the circulation
  // taken from the inner zones, the boiler (through its connections or the
  // exchanger inside the inner tank) and the draw, runs its step and reports
  // outlets, sensors and powers of all tanks together; then the backup
  // controller. Flows of the record are those of all tanks and are divided
  // among them.
  void rechne(const TSimZeit& zeit, void* daten) override;
  // One step of the hourly quick run on the coarse four-part model and the
  // inner zones (Tankmodell); the layered tank is left as it is. Works on
  // one tank with its share of the flows, the collector offer, the heating
  // demand and the available backup, and reports for all tanks.
  void kurzrechne(const TSimZeit& zeit, void* daten) override;

  // The product table's values of this store: fixed "Art" and
  // "Bezeichnung", volumes in litres, heights and shares in percent, "0"
  // for the three options the table does not carry, " " for columns
  // without a value.
  void fuelleParameterliste(bool namen) override;

  TKombiTankParameter& TankParameter() { return m_parameter; }
  // Inner tank volume of the last set-up [m3].
  double Innenvolumen() const { return m_innenvolumen; }
  // Insulation of lid and bottom used by the run [m].
  double DickeObenImLauf() const { return m_dickeOben; }

  static constexpr int32_t PruefModus = 777;

  // The coarse model of the hourly run: four parts of the outer water from
  // the top, above the boiler return, down to the collector exchanger's
  // top, and the two halves below it.
  const std::array<TTeil, 4>& Tankmodell() const { return m_teile; }
  // The top zone of the inner tank in the hourly run [°C].
  double T34Stuendlich() const { return m_t34h; }

 private:
  // Refuses the run with the translated message.
  [[noreturn]] void verweigere(const char* text) const;
  void richteTankmodellEin();
  // Parts of the minute step.
  void zirkulationAusZonen(const TKombiSchnittstelle& r, double minuten);
  // The outlets, the backup controller and the records.
  void schreibeAusgaben(const TSimZeit& zeit, TKombiSchnittstelle& r, bool heizungAktiv, int32_t kesselAus);

  // On an 8-byte boundary, wherever the base's last member ends: the
  // packed block's doubles are read in place.
  alignas(8) TKombiTankParameter m_parameter{};
  double m_innenvolumen = 0;
  double m_dickeOben = 0;
  // The volume of each part of the hourly model [m3], and one over the
  // water of the hour's mixings without a draw: part 4 with zone 1, part 3
  // with zone 2, part 1 with the top zone [1/m3].
  std::array<double, 4> m_teilvolumen{};
  std::array<double, 3> m_jeMischung{};
  // The top zone of the hourly run; every full set-up starts it at the top
  // part's temperature, so that an hourly run does not depend on the one
  // before.
  double m_t34h = 0;
};
