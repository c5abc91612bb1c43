// saorvata1.h: the catalogue buffer system A1 ("A6").
//
// A collector field with its own heat exchanger charges a catalogue buffer
// store; a hot-water heater (a charging system with its standby tank)
// draws its primary supply from the store's top, a heating circuit with up
// to two branches draws space heat from it, and a boiler reheats its upper
// part whenever the store asks for heat. With hot-water priority the
// heating gets nothing while the store asks for the boiler and the heater
// charges.
//
// Its six results are those of the storage-centred systems; its solar heat
// is the field's less what the buffer loses.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include <pugixml.hpp>

#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/katalogpufferanlage.h"
#include "plugins/plantlib/saorvata1teile.h"

class TSAOrvatA1 : public TKatalogpufferanlage {
 public:
  // Parameter block and the six results; the full form also the identity
  // and the nine places (the ninth empty) made through the component factory.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the block's defaults.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The base's binding; the store is offered stores without immersed
  // exchangers.
  void setzekomponenten() override;
  // The type id ("A6", the manufacturers' own, "A6.1" without heating),
  // then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // 740 x 320 pixels: the collector field, the store above its right end,
  // the boiler on the store's right side, the heating circuit, the heater
  // and its consumer right of the boiler, with the pipes between them. An
  // empty place is left out.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // One step of the minute run; a failure is reported as a calculation
  // error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The energy balance's arrows by the buffer systems' rule, the
  // circulation's being arrow 32 and the hot water's arrow 30.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // Mode 1: name, features, the boiler and the weather's and consumer's
  // part; mode 2: the components' part, the store and the boiler from the
  // design's files, the store's catalogue heights on request; mode 3: the
  // buffer's volume of each reachable target fraction [l].
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  std::span<const TPlatzregel> Platzregeln() const override { return SAOrvatA1Plaetze; }

  TSAOrvatA1data& Parameter() { return m_parameter; }
  const TSAOrvatA1data& Parameter() const { return m_parameter; }

 protected:
  // The store's connections (SAOrvatA1Speicherkonfiguration).
  OrvatKonfiguration speicherkonfiguration(bool heizung) const override;
  // With priority for the larger of hot water and heating, else their sum;
  // the boiler sets its loop's flow every step.
  TKesselAuslegung kesselauslegung(double ladeleistung, double heizlast, const TWWAuslegung& ww,
                                   bool voll) const override;

 private:
  void minutenschritt(const TSimZeit& zeit);
  void fuelleEnergiebilanz(TEnergiebilanz& werte) override;

  TSAOrvatA1data m_parameter{};
};
