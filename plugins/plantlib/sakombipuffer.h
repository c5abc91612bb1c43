// sakombipuffer.h: the combi-buffer system for hot water and space heating.
//
// A collector field charges a combination buffer (one with an internal
// hot-water heat exchanger, "TKombiSpWT", or with an inner hot-water tank);
// the store supplies the hot-water consumer and both branches of the
// heating circuit. Unlike the combination-store system the store itself
// decides when it wants auxiliary heat: the boiler only reheats the store's
// upper part, and all heating heat leaves through the store. The store's
// flag byte carries the boiler's operating state into the store and the
// store's demand back to the boiler, so the boiler's heat and the loop's
// flow reach the store one step late. Its solar heat cannot be told apart
// into hot water and heating.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "plugins/plantlib/sakombi.h"

// The boiler loop's flow at a 10 K spread for the larger of the design heat
// load and the hot-water reheating power [W], never below 100 kg/h [kg/s].
double kesselkreisMassenstrom(double heizlast, double warmwasserleistung);

// The scheme code of a system of this class: "A5.5" (internal exchanger
// with heating), "A5.6" without heating, "A5.4" (tank-in-tank with
// heating), "A5.7" without; the manufacturers' codes of Marbeck and
// Ventrix where they have one.
std::string KombipufferTypkennung(bool tank, bool heizkreis, const std::string& hersteller);

class TSAKombipuffer : public TSAKombi {
 public:
  // The heat capacity of the water in the boiler loop and the heating [J/(kg K)].
  static constexpr double cpWasser = 4180.0;

  // The results by place in the list.
  enum TPuffererergebnis : size_t {
    PufEinsparung,
    PufCO2,
    PufDeckungGes,
    PufNutzungsgrad,
    PufZusatz,
    PufSolar,
    PufKesselSpeicher,
    PufSpeicherHeizung,
    PufAnzahl,
  };

  // Parameter block and the eight results; the full form of this class
  // itself (not of a class built on it) also the identity and the seven
  // places made through the component factory.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The fractions, the savings and the flags of the year (the whole solar
  // heat counts for hot water; the priority is only reported), then each
  // child's part.
  void getmaininfo(TMainInfo& info) override;
  // The 728-byte Bilanzpruefsatz from the tree's annual results; the
  // heating circuits' heat and the circulation count as output.
  void bilanzpruefen(void* daten) override;
  // Sets the scheme code (for this class itself), then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The arrows of the energy-flow schema sized by the energy balance, with
  // the storage systems' arrow rules; the boiler's arrow to the heating
  // always hidden.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;

 protected:
  // Marbeck's code, an empty settings record and the firm's combination
  // buffers ("Puff=1").
  TKomponentenbindung komponentenbindung() const override;
  TZusatzkreisAuslegung legeLadekreisAus(double speichervolumen, double heizlast) const override;
  // Never split.
  void richteTrennungEin(bool tank, bool heizkreis) override;
  // The field is never offered matched flow, whatever the marker.
  bool bietetMatchedFlow() const override { return false; }
  void fuelleSpeicherbilanz(TEnergiebilanz& w) override;
  // The store at rest, the boiler cold at 50 °C set temperature.
  void setzeSchrittsaetzeZurueck() override;
  // The store decides on the boiler's heat through its flag byte.
  void minutenschritt(const TSimZeit& zeit) override;
  // The eight results: `SolarHzg` + `KesselHzg` is the heat the store gave
  // the heating, `KesselWW` + `KesselHzg` the boiler's heat into the store.
  void setzeErgebnisse(const TKombiwaermen& w, double heizwert, bool trennung) override;
  bool zeichnetPlaetze() const override;
  // All heating heat leaves through the store.
  bool heizungVomKessel() const override { return false; }
  // Tavrin's, Lindqvist's and Ostrander's systems built on this one.
  const char* pruefbericht() const override;
  // The hour hands the consumer the boiler's operating state as the minute
  // step does.
  bool kesselbetriebFuerVerbraucherStunde() const override { return true; }
  // The savings count on the lower heating value.
  double einsparungsheizwert() const override { return m_brennstoff.Heizwert; }
};
