// sakombiow.h: the combination-store system on a solar circuit, as the
// manufacturers' partners build it.
//
// The system of sakombi.h with a solar circuit of one or two collector
// loops in the collector field's place: the circuit charges the
// combination store's coil while the store allows collector loading, and
// the solar heat is what the circuit's flow brings above the return it was
// handed. Step, hour, split, results and quick design are the combination
// system's; its block is a short one of 16 bytes and its type ids are the
// partners'.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/kern/gepackt.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/plantlib/solarkreisanlage.h"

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
    {"Solarkreis", "TSolarkreis", "Solarkreis", true},
    SAKombiPlaetze[KombiPlatzSpeicher],
    SAKombiPlaetze[KombiPlatzKessel],
    SAKombiPlaetze[KombiPlatzHeizkreis],
}};

// The type id of this class: "A5", "A5.1" without heating circuit, "A5.2"
// and "A5.3" with a tank-in-tank store, the Dressel, Ventrix and Gavor
// systems their own; the Corvell systems keep the id they had, the Brisset
// Loval system when it had one.
std::string KombiOWTypkennung(bool tank, bool heizkreis, const std::string& hersteller, const std::string& bisher);

class TSAKombi_OW : public TSolarkreisanlage<TSAKombi> {
 public:
  // The base's parameter block replaced by the short one; the full form of
  // this class itself also the identity and the seven places.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The base's defaults, then the circuit's in every mode.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The base's binding; the circuit's results without those of a pipe
  // network; without a heating circuit the heat demand and the heating
  // circuit are taken out of the lists and documents.
  void setzekomponenten() override;
  // A stored type id "A5-OW" becomes "A5".
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // The base's summary with the energy balance (a missing record raises
  // QuelException and leaves the summary's as it was) and whether the
  // circuit has two loops.
  void getmaininfo(TMainInfo& info) override;
  // The type id (for the class "TSAkombi_OW" itself), then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // 480 x 320 pixels, drawn with the children for this class itself: the
  // circuit on the left, its pipes on the store's coil, the rest as the
  // base draws it around the store. A circuit of more loops widens it to
  // hold every picture.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // As the base's, with the loops' irradiation and the system's own solar
  // heat as the collector side's heat.
  void bilanzpruefen(void* daten) override;
  std::span<const TPlatzregel> Platzregeln() const override;

  TSAKombiOWdata& Parameter() { return m_block; }
  const TSAKombiOWdata& Parameter() const { return m_block; }
  const TSolarkreisDaten& Kreisschritt() const { return m_kreis; }

 protected:
  TAbstractKomp* kreiskomponente() const override { return m_kollektorfeld; }
  TKombiblock leseBlock() const override { return LeseKombiblock(m_block); }
  void schreibeBlock(const TKombiblock& block) override { SchreibeKombiblock(block, m_block); }
  void bereiteKollektorseiteVor(void* daten, bool& bereit) override;
  void richteKollektorseiteEin(bool voll) override;
  bool kollektorschritt(const TSimZeit& zeit, TKollektorschritt& k) override;
  void kollektorstunde(const TSimZeit& zeit, TKollektorschritt& k) override;
  void weiseKollektorwaermeZurueck(double waerme) override;
  void fuelleKollektorbilanz(TEnergiebilanz& w) override;
  void setzeSchrittsaetzeZurueck() override;

 private:
  // The scheme at the size `groesse` [px].
  void zeichneSchema(TPunkt ursprung, TPunkt& untenRechts, TPunkt groesse);

  TSAKombiOWdata m_block{};
  TSolarkreisDaten m_kreis{};  // the circuit's step record, registered with the year loop
  TKollektorkreis06Konfig m_kreiskonfig{};  // the circuit keeps its weather reference
  TKollektorkreis06Stunde m_stunde{};       // the hourly run's record, cleared at every initrechne
};
