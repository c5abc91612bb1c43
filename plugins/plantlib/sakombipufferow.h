// sakombipufferow.h: the combi-buffer system on a solar circuit, as the
// manufacturers' partners build it.
//
// The system of sakombipuffer.h with a solar circuit of one or two
// collector loops in the collector field's place: the circuit charges the
// combination buffer while the store allows collector loading and keeps
// running above the store's copy of the set temperature it asks of the
// boiler; the solar heat is what the circuit's flow brings above the return
// it was handed. Block, step, results, report and energy-flow schema are
// the combi-buffer system's; the savings count on the heating value the
// system data ask for. It has no hourly model, and the quick design is the
// framework's.
#pragma once

#include <array>
#include <span>
#include <string>

#include "plugins/plantlib/kombikreisanlage.h"
#include "plugins/plantlib/sakombipuffer.h"

// The seven places: those of the combi-buffer system, a solar circuit in
// place 3.
inline constexpr std::array<TPlatzregel, 7> SAKombipufferOWPlaetze = {{
    SAKombiPlaetze[KombiPlatzWetter],
    SAKombiPlaetze[KombiPlatzVerbraucher],
    SAKombiPlaetze[KombiPlatzHeizwaerme],
    KombiSolarkreisPlatz,
    SAKombiPlaetze[KombiPlatzSpeicher],
    SAKombiPlaetze[KombiPlatzKessel],
    SAKombiPlaetze[KombiPlatzHeizkreis],
}};

// The scheme code of a system of this class: "A5.5" (internal exchanger
// with heating), "VTX A5.5" for a Ventrix system whose parameter-set name
// holds "VEN", "A5.6" without heating, "A5.4" (tank-in-tank with heating),
// "A5.7" without; a Gavor system "GAV A5_4" whatever its store and heating.
std::string KombipufferOWTypkennung(bool tank, bool heizkreis, const std::string& hersteller, const std::string& name);

class TSAKombipuffer_OW : public TKombiKreisanlage<TSAKombipuffer> {
 public:
  // The combi-buffer system's init; the full form of this class itself also
  // the identity and the seven places.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The combi-buffer system's binding; a Ventrix system's circuit runs the
  // manufacturer's control; the circuit without a pipe network's results.
  void setzekomponenten() override;
  // Nothing: the system has no hourly model (see hatStundenmodell).
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  bool hatStundenmodell() const override { return false; }
  // Sets the scheme code (for this class itself), then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The framework's quick design.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  std::span<const TPlatzregel> Platzregeln() const override;

 protected:
  // The savings count on the heating value the system data ask for.
  double einsparungsheizwert() const override { return TSAKombi::einsparungsheizwert(); }
  // The store's copy of the set temperature it asks of the boiler.
  double kreisgrenze(const TKombiSchnittstelle& speicher) const override { return speicher.TNHSollKesselKopie; }
  bool zeichnetPlaetze() const override;
};
