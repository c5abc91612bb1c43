// sakombiow.h: the combination-store system on a solar circuit, as the
// manufacturers' partners build it.
//
// The system of sakombi.h with a solar circuit of one or two collector
// loops in the collector field's place (kombikreisanlage.h): the circuit
// charges the combination store's coil while the store allows collector
// loading, and the solar heat is what the circuit's flow brings above the
// return it was handed. Step, hour, split, results and quick design are the combination
// system's; its block is a short one of 16 bytes and its type ids are the
// partners'.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/kern/gepackt.h"
#include "plugins/plantlib/kombikreisanlage.h"
#include "plugins/plantlib/sakombi.h"

#pragma pack(push, 1)
// The saved parameters, the system's parameter block in component files.
struct TSAKombiOWdata {
  double Raumtemperatur;  // room holding store, consumer pipes and the circuit's indoor pipes [°C]
  uint8_t WWVorrang;      // hot-water priority: no boiler heat for the heating while the store asks
  uint8_t HTKreis;        // the high-temperature circuit takes part; rewritten at every initrechne
  uint8_t NTKreis;        // the low-temperature one
  uint8_t Tank;           // the store is a tank-in-tank store; rewritten at every initrechne
  uint8_t Reserve12[4];
};
#pragma pack(pop)

QUEL_GROESSE(TSAKombiOWdata, 16);
QUEL_OFFSET(TSAKombiOWdata, WWVorrang, 8);
QUEL_OFFSET(TSAKombiOWdata, HTKreis, 9);
QUEL_OFFSET(TSAKombiOWdata, NTKreis, 10);
QUEL_OFFSET(TSAKombiOWdata, Tank, 11);

// The seven places: those of the system with collector field (same
// indices), a solar circuit in place 3.
inline constexpr std::array<TPlatzregel, 7> SAKombiOWPlaetze = {{
    SAKombiPlaetze[KombiPlatzWetter],
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbraucher"},
    SAKombiPlaetze[KombiPlatzHeizwaerme],
    KombiSolarkreisPlatz,
    SAKombiPlaetze[KombiPlatzSpeicher],
    SAKombiPlaetze[KombiPlatzKessel],
    SAKombiPlaetze[KombiPlatzHeizkreis],
}};

// The type id of this class: "A5", "A5.1" without heating circuit, "A5.2"
// and "A5.3" with a tank-in-tank store, the Dressel, Ventrix and Gavor
// systems their own; the Corvell systems keep the id they had, the Brisset
// Loval system when it had one.
std::string KombiOWTypkennung(bool tank, bool heizkreis, const std::string& hersteller, const std::string& bisher);

class TSAKombi_OW : public TKombiKreisanlage<TSAKombi> {
 public:
  // The base's parameter block replaced by the short one; the full form of
  // this class itself also the identity and the seven places.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The base's binding; the circuit's results without those of a pipe
  // network; without a heating circuit the heat demand and the heating
  // circuit are taken out of the lists and documents.
  void setzekomponenten() override;
  // A stored type id "A5-OW" becomes "A5".
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // The type id (for the class "TSAkombi_OW" itself), then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  std::span<const TPlatzregel> Platzregeln() const override;

  TSAKombiOWdata& Parameter() { return m_block; }
  const TSAKombiOWdata& Parameter() const { return m_block; }

 protected:
  TKombiblock leseBlock() const override { return LeseKombiblock(m_block); }
  void schreibeBlock(const TKombiblock& block) override { SchreibeKombiblock(block, m_block); }
  // The store's hot-water reheat set temperature.
  double kreisgrenze(const TKombiSchnittstelle& speicher) const override { return speicher.TWWNHSoll; }
  bool zeichnetPlaetze() const override;

 private:
  TSAKombiOWdata m_block{};
};
