// saorvata2.h: the large system A2 of the Orvat system catalogue ("C4").
//
// A collector field with its own heat exchanger charges a catalogue buffer
// store; the store's top outlet feeds one supply line in which a boiler
// lifts the water to what the loads ask for: two heating circuits and a
// hot-water heater (a charging system with its standby tank). The
// heating's return enters the store in the middle, the heater's at the
// bottom. With hot-water priority the heating gets nothing while the store
// asks for heat and the heater charges.
//
// Its eight results: the six of the storage-centred systems, the solar
// fraction of hot water and circulation, and the solar heat again.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include <pugixml.hpp>

#include "plugins/basis/energiebilanz.h"
#include "plugins/largeplantlib/saorvata2teile.h"
#include "plugins/plantlib/katalogpufferanlage.h"

class TSAOrvatA2 : public TKatalogpufferanlage {
 public:
  // The results after the six of the storage-centred systems.
  enum TErgebnis : size_t { ErgDeckungWWZirk = 6, ErgSolarNochmals = 7 };

  // Parameter block and the eight results; the full form also the identity
  // of row 1 of the class table and the nine places (the ninth empty) made
  // through the component factory.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the block's defaults.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The scheme code ("C4", the firms' own, "C4.1" without heating), then
  // the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // 650 x 280 pixels: the collector field, the store right of it, the
  // boiler above the store's right side in the supply line, the heating
  // circuit above the line, the heater and its consumer right of it, with
  // the pipes between them; the three-way valve above the boiler when the
  // block asks for it. An empty place is left out.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The report's section with the catalogue line.
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // One step of the minute run; a failure is reported as a calculation
  // error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The solar fraction of hot water and circulation, then the base's.
  void getmaininfo(TMainInfo& info) override;
  // The arrows sized by the energy balance; the circulation's arrow 32
  // shows only when it lost heat, without it the hot water's arrow 30 is
  // centred; for "C4" a heating circuit that delivered nothing hides its
  // arrow and centres the other's.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // Mode 1: name, features, the boiler and the weather's and consumer's
  // part.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  std::span<const TPlatzregel> Platzregeln() const override { return SAOrvatA2Plaetze; }

  TSAOrvatA2data& Parameter() { return m_parameter; }
  const TSAOrvatA2data& Parameter() const { return m_parameter; }

 protected:
  OrvatKonfiguration speicherkonfiguration(bool heizung) const override;
  // The design flow over the hot water's spread; the system sets the flow.
  // A run's set-up refuses a spread not above 0; the readiness check of
  // a variant gets no flow and no refusal.
  TKesselAuslegung kesselauslegung(double ladeleistung, double heizlast, const TWWAuslegung& ww,
                                   bool voll) const override;

  void fuelleEnergiebilanz(TEnergiebilanz& werte) override;
  // The scheme on a canvas `groesse` large, the three-way valve the
  // standard picture `ventilbild`.
  void zeichneKatalogschema(TPunkt ursprung, TPunkt& untenRechts, bool flag, TPunkt groesse, const char* ventilbild);

  TSAOrvatA2data m_parameter{};

 private:
  void minutenschritt(const TSimZeit& zeit);
};
