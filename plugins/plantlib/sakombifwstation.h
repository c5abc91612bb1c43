// sakombifwstation.h: the combination-store system with fresh-water
// station ("A11").
//
// The combination-store system whose hot water is drawn through a
// fresh-water station in the consumer's place. The store heats the
// drinking water in its own exchanger, so the system exchanges the
// consumer's records with the station's consumer and leaves the station's
// exchanger out of the step; the station still reports its summary and
// draws its picture. Block, step, hour, split, summary, balance check and
// quick design are the combination-store system's, and so are the
// fourteen results: the energy balance needs the boiler's heats into the
// store and to the heating in every run, also where the split records are
// off. The savings always count on the lower heating value.
#pragma once

#include <array>
#include <span>
#include <string>

#include "foundation/komponenten/platzregel.h"
#include "plugins/plantlib/sakombi.h"

// The seven places, those of the combination-store system with the
// station in the consumer's place.
inline constexpr std::array<TPlatzregel, 7> SAKombiFWStationPlaetze = {{
    SAKombiPlaetze[KombiPlatzWetter],
    {"trinkwasserstation", "TWWstation", "Warmwasserverbrauch", true},
    SAKombiPlaetze[KombiPlatzHeizwaerme],
    SAKombiPlaetze[KombiPlatzKollektorfeld],
    SAKombiPlaetze[KombiPlatzSpeicher],
    SAKombiPlaetze[KombiPlatzKessel],
    SAKombiPlaetze[KombiPlatzHeizkreis],
}};

class TSAKombiFWStation : public TSAKombi {
 public:
  // The combination-store system's, then (full form) the identity and the
  // seven places.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  std::span<const TPlatzregel> Platzregeln() const override;
  // A station without its consumer refuses the run like an empty place;
  // otherwise the combination-store system's preparation.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // "A11".
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The plain component's report and schema: the type has no description
  // of its own and no energy-flow picture.
  void SchreibeBericht(pugi::xml_node& bericht) override;
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;

 protected:
  // No manufacturer's code and the plain "Puff=0"; the station sets its
  // consumer up itself.
  TKomponentenbindung komponentenbindung() const override { return {{}, 1, "Puff=0", false}; }
  // The station's consumer (its place 0); nullptr when it has none.
  TAbstractKomp* verbraucherIn(TAbstractKomp* station) const override;
  // Always the lower heating value.
  double einsparungsheizwert() const override { return m_brennstoff.Heizwert; }
  // The combination-store system's scheme, 450 x 280 pixels, with the
  // station where the consumer stands and the plain three-way valve.
  bool zeichnetPlaetze() const override;
  const char* ventilbild() const override { return "3wegeventil.bmp"; }
  // The station right of the store's hot-water pipe, with its pipes to the
  // store's drinking-water connections; the heating circuit and the boiler
  // make room for it.
  int32_t zeichneWarmwasserseite(TPunkt ursprung, TPunkt speicher, int32_t rechts,
                                 const OrvatAnschlussorte& orte) override;
};
