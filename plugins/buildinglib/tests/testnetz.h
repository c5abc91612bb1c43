// testnetz.h: a room group's network built from a test document and stepped
// as the room group steps it, without the component around it.
//
// The boundary record gets the calculation parameters (the defaults unless
// the test changes them before Baue) as the room group copies them, every
// room starts at 20 °C, and nothing heats, cools, ventilates or shines: the
// weather year is dark, so the sun is 0.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "plugins/basis/wetterdaten.h"
#include "plugins/buildinglib/calcparams.h"
#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/knoten.h"
#include "plugins/buildinglib/netzsteuerung.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/pcmkurve.h"
#include "plugins/buildinglib/randbedingungen.h"
#include "plugins/buildinglib/raumcontainer.h"
#include "plugins/buildinglib/testkit/gebaeudedokument.h"
#include "plugins/buildinglib/xmlzuknotenmodell.h"

class Testnetz {
 public:
  static constexpr int32_t Schrittlaenge = 60;     // [s]
  static constexpr double Starttemperatur = 20.0;  // [°C]

  // Builds the network of the document's room group.
  void Baue() {
    const TCalcParams& p = parameter;
    const int32_t n = gebaeude.Raumverbund().Raeume().Count();
    C.SetRoomCount(static_cast<size_t>(n));
    C.dayEnd = 22.0;
    C.dayStart = 6.0;
    uebernimmRechenparameter(p, C);
    C.TDesignWinter = -12.0;
    C.coolingHysteresis = 2.0;
    C.THeatingSetpoint = Starttemperatur;
    C.TCoolingSetpoint = 26.0;
    C.TDesignSummer = 30.0;
    C.TGround = p.Tground;
    std::fill(C.roomTemperatures.begin(), C.roomTemperatures.end(), Starttemperatur);

    TWetterDaten wetter;
    wetter.Stundenwerte = &m_stundenwerte;
    ausrichtungen.SetLocation(wetter);
    raeume.SetContext(&netz, &C, &profile, &ausrichtungen);
    TXMLToNodeModel builder;
    builder.SetComposite(&raeume);
    builder.SetOrientationList(&ausrichtungen);
    builder.SetPCMList(pcm);
    builder.SetProfiles(&profile);
    builder.Build(netz, C, gebaeude.Datensaetze(), gebaeude.Energietechnik(), gebaeude.Raumverbund());
    for (int32_t i = 0; i < raeume.Count(); ++i)
      if (raeume.Room(i).airNode != nullptr)
        raeume.Room(i).airNode->SetTemperature(C.roomTemperatures[static_cast<size_t>(i)]);
  }

  // One step at the outside temperature [°C] with the caller's gains factor:
  // the step's boundary values, the rooms' update, the network step and its
  // commit, in the room group's order. Returns the stored energy [J].
  double Schritt(double TOutside, double gainsFactor = 1.0) {
    for (int32_t i = 0; i < raeume.Count(); ++i) {
      C.gains[static_cast<size_t>(i)] = gainsFactor;
      C.ventilationConductance[static_cast<size_t>(i)] = 0.0;
    }
    C.TOutside = TOutside;
    C.TSupplyAir = -1000.0;
    C.heatingFlowSum = 0.0;
    C.coolingFlowSum = 0.0;
    raeume.UpdateRooms(12.0);
    const double gespeichert = netz.Simulate(Schrittlaenge);
    netz.Update();
    return gespeichert;
  }

  // The network listing, one line per node, then per edge.
  std::vector<std::string> Listing() {
    std::vector<std::string> zeilen;
    netz.WriteState(zeilen);
    return zeilen;
  }

  Gebaeudedokument gebaeude;
  TCalcParams parameter = TCalcParams::Defaults();
  TConditions C;
  TNodeController netz;
  TEinstrahlungsListe ausrichtungen;
  TProfiles profile;
  TPCMList pcm;
  TRoomComposite raeume;

 private:
  std::unique_ptr<TStundenwerte> m_dunkel = std::make_unique<TStundenwerte>();  // every value 0
  const TStundenwerte* m_stundenwerte = m_dunkel.get();
};
