#include "plugins/buildinglib/xmlzuknotenmodell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/knoten.h"
#include "plugins/buildinglib/tests/fehlertext.h"
#include "plugins/buildinglib/tests/testnetz.h"

namespace {

const TestSchicht Beton10{"Beton", 0.1};
const TestSchicht Rohr{"Rohr", std::nullopt};

bool hatZeile(const std::vector<std::string>& listing, const std::string& anfang) {
  return std::any_of(listing.begin(), listing.end(),
                     [&](const std::string& zeile) { return zeile.starts_with(anfang); });
}

// Concrete, an active layer for panels, and a one-layer construction for the
// surfaces a case does not look at.
void grundstoffe(const Gebaeudedokument& d) {
  d.Beton();
  d.Flaechenaktivierung("Rohr", 60.0, 0.001);
  d.Konstruktion("Innen", {Beton10});
}

// Panel heating and cooling supplies, so every room gets both panel nodes.
void flaechenHeizenUndKuehlen(const Gebaeudedokument& d) {
  d.Energietechnik().Heizung().Waermeverteilung().WAktiveFlaechen().SetVersorgungstemperatur(35.0);
  d.Energietechnik().Kaelte().Kaelteverteilung().KAktiveFlaechen().SetVersorgungstemperatur(16.0);
}

// One room inside the building whose wall 1 has `situation` and the layers.
TXMLRaeume raumMitWand1(const Gebaeudedokument& d, int situation, const std::vector<TestSchicht>& schichten) {
  d.Konstruktion("Wand1", schichten);
  TXMLRaeume raum = d.Raum(5.0, 4.0, 2.5, 0, "Innen");
  raum.Begrenzungsflaechen().Item(1).SetEinbausituation(situation);
  raum.Begrenzungsflaechen().Item(1).SetKonstruktionsID("Wand1");
  return raum;
}

}  // namespace

// Each case writes a document, builds it and looks for the lines of the
// network listing that its nodes and edges must give ("Node", name; "Edge",
// name, first node, second node or "-"), and for those that must not be.
TEST(XMLToNodeModel, BuildsLayersWallsAndPanelsAsTheirSituationSays) {
  struct Fall {
    const char* name;
    std::function<void(const Gebaeudedokument&)> beschreibe;
    std::vector<std::string> da;
    std::vector<std::string> nichtDa;
    // The composite's flow figure: A × "SpezVolumenstrom" of every cooled
    // panel, and with night ventilation reported, the mechanical flows [W/K].
    double strom = 0.0;
    bool nachtlueftung = false;  // defined and reported
  };
  const Fall faelle[] = {
      {"an outside wall of two layers, from the air to the outer losses",
       [](const Gebaeudedokument& d) {
         raumMitWand1(d, 2, {Beton10, Beton10});
       },
       {"Node\tR0\t", "Node\tR0C1L0\t", "Node\tR0C1L1\t", "Node\tOuterLayerLossesNode0", "Edge\tR0C1L0\tR0\tR0C1L0\t",
        "Edge\tR0C1L0Rad\tR0C1L0\t-\t", "Edge\tR0C1L1\tR0C1L0\tR0C1L1\t",
        "Edge\tR0C1L2Out\tR0C1L1\tOuterLayerLossesNode0\t", "Edge\tR0AirChange\tR0\t-\t", "Edge\tR0Yields\tR0\t-\t",
        "Edge\tR0Windowlosses\tR0\t-\t"},
       {"Node\tPanelHeatingNode0", "Node\tPanelCoolingNode0", "Node\tRoomXCapacity0", "Edge\tR0Ventilation",
        "Edge\tR0AirNodeHeatingAndCooling"}},
      {"an inside wall of four layers: its two room-side layers, no outer edge",
       [](const Gebaeudedokument& d) {
         raumMitWand1(d, 0, {Beton10, Beton10, Beton10, Beton10});
       },
       {"Node\tR0C1L0\t", "Node\tR0C1L1\t", "Edge\tR0C1L1\tR0C1L0\tR0C1L1\t"},
       {"Node\tR0C1L2\t", "Edge\tR0C1L4Out"}},
      {"a wall shared by rooms 0 and 2 with a door, built once from room 0",
       [](const Gebaeudedokument& d) {
         d.Konstruktion("Geteilt", {Beton10, Beton10});
         TXMLRaeume r0 = d.Raum(5.0, 4.0, 2.5, 0, "Innen");
         d.Raum(5.0, 4.0, 2.5, 0, "Innen");
         TXMLRaeume r2 = d.Raum(5.0, 4.0, 2.5, 0, "Innen");
         Gebaeudedokument::Verbinde(r0, 2, r2, 4, "{T}");
         r0.Begrenzungsflaechen().Item(2).SetKonstruktionsID("Geteilt");
         r2.Begrenzungsflaechen().Item(4).SetKonstruktionsID("Geteilt");
         r0.Begrenzungsflaechen().Item(2).Verbindungswand().SetHatLuftaustausch(true);
       },
       {"Edge\tR0-R2\tR0\tR2\t", "Node\tR0C2L1\t", "Edge\tR0C2L2\tR0C2L1\tR2\t", "Edge\tR2C4L0Rad\tR0C2L1\t-\t"},
       {"Node\tR2C4L0\t", "Edge\tR2C4L0\t", "Edge\tR2-R0"}},
      {"KuehlenHeizen 20 from the room side: heating and cooling, then heating only",
       [](const Gebaeudedokument& d) {
         flaechenHeizenUndKuehlen(d);
         raumMitWand1(d, 2, {Beton10, Rohr, Beton10, Rohr, Beton10, Beton10})
             .Begrenzungsflaechen()
             .Item(1)
             .SetKuehlenHeizen("20");
       },
       {"Edge\tR0C1L1AF\tR0C1L0\tPanelHeatingNode0\t", "Edge\tR0C1L1AF\tR0C1L0\tPanelCoolingNode0\t",
        "Edge\tR0C1L3AF\tR0C1L4\tPanelHeatingNode0\t", "Edge\tR0C1L4\tR0C1L2\tR0C1L4\t"},
       {"Node\tR0C1L1\t", "Node\tR0C1L3\t", "Edge\tR0C1L3AF\tR0C1L4\tPanelCoolingNode0"},
       12.5 * 0.001},
      {"the same listed from the outside: layers and digits read backward",
       [](const Gebaeudedokument& d) {
         flaechenHeizenUndKuehlen(d);
         TXMLBegrenzungsflaechen wand =
             raumMitWand1(d, 2, {Beton10, Beton10, Rohr, Beton10, Rohr, Beton10}).Begrenzungsflaechen().Item(1);
         wand.SetKonstruktionsrichtung(1);
         wand.SetKuehlenHeizen("02");
       },
       {"Edge\tR0C1L1AF\tR0C1L0\tPanelHeatingNode0\t", "Edge\tR0C1L1AF\tR0C1L0\tPanelCoolingNode0\t",
        "Edge\tR0C1L3AF\tR0C1L4\tPanelHeatingNode0\t"},
       {"Edge\tR0C1L3AF\tR0C1L4\tPanelCoolingNode0"},
       12.5 * 0.001},
      {"panels of a shared wall: the second half of its layers serves the partner room",
       [](const Gebaeudedokument& d) {
         flaechenHeizenUndKuehlen(d);
         d.Konstruktion("Geteilt", {Beton10, Rohr, Beton10, Beton10, Rohr, Beton10});
         TXMLRaeume r0 = d.Raum(5.0, 4.0, 2.5, 0, "Innen");
         TXMLRaeume r1 = d.Raum(5.0, 4.0, 2.5, 0, "Innen");
         Gebaeudedokument::Verbinde(r0, 2, r1, 4, "{T}");
         r0.Begrenzungsflaechen().Item(2).SetKonstruktionsID("Geteilt");
         r0.Begrenzungsflaechen().Item(2).SetKuehlenHeizen("00");
       },
       {"Edge\tR0C2L1AF\tR0C2L0\tPanelHeatingNode0\t", "Edge\tR1C4L1AF\tR0C2L5\tPanelHeatingNode1\t",
        "Edge\tR0C2L6\tR0C2L5\tR1\t"},
       {"Edge\tR0C2L4AF", "Node\tR1C4L0\t"}},
      {"a panel in the middle of an inside wall heats its built half",
       [](const Gebaeudedokument& d) {
         flaechenHeizenUndKuehlen(d);
         raumMitWand1(d, 0, {Beton10, Beton10, Rohr, Beton10, Beton10})
             .Begrenzungsflaechen()
             .Item(1)
             .SetKuehlenHeizen("0");
       },
       {"Edge\tR0C1L2AF\tR0C1L1\tPanelHeatingNode0\t"},
       {"Node\tR0C1L3\t", "Edge\tR0C1L2AF\tR0C1L1\tPanelCoolingNode0"}},
      {"a phase-change layer gets the material's curve",
       [](const Gebaeudedokument& d) {
         TXMLPCMStelleList punkte = d.Material("PCM", 0.5, 800.0, 1000.0).PCMStelle();
         for (const auto& [T, h] : {std::pair{20.0, 1000.0}, std::pair{22.0, 50000.0}}) {
           TXMLPCMStelle punkt = punkte.Add();
           punkt.SetTemperatur(T);
           punkt.SetSchmelzenthalpie(h);
           punkt.SetErstarrenthalpie(h);
         }
         raumMitWand1(d, 0, {{"PCM", 0.05}, Beton10});
       },
       {"Node\tR0C1L0\tCap= PCM"},
       {"Node\tR0C1L1\t"}},
      {"10 mm of plaster merged into the concrete behind it before the chain is built",
       [](const Gebaeudedokument& d) {
         d.Material("Putz", 0.7, 1400.0, 1000.0);
         raumMitWand1(d, 2, {{"Putz", 0.01}, Beton10});
       },
       {"Node\tR0C1L0\t", "Edge\tR0C1L1Out\tR0C1L0\t"},
       {"Node\tR0C1L1\t"}},
      {"furniture of 10 kJ/(m² K) on the air",
       [](const Gebaeudedokument& d) { raumMitWand1(d, 0, {Beton10}).SetZusatzkapazitaet(10000.0); },
       {"Node\tRoomXCapacity0\t", "Edge\tRoomXCapacity0\tRoomXCapacity0\tR0\t"},
       {}},
      {"radiators sized by power heat the air",
       [](const Gebaeudedokument& d) {
         raumMitWand1(d, 0, {Beton10});
         d.Energietechnik().Heizung().Waermeverteilung().Radiatoren().SetSpezLeistung(50.0);
       },
       {"Edge\tR0AirNodeHeatingAndCooling\tR0\t-\t"},
       {"Node\tPanelHeatingNode0"}},
      {"fan coils sized by flow temperature heat and cool the air",
       [](const Gebaeudedokument& d) {
         raumMitWand1(d, 0, {Beton10});
         d.Energietechnik().Kaelte().Kaelteverteilung().Klimatruhe().SetAuslegungsvorlauftemperatur(16.0);
       },
       {"Edge\tR0AirNodeHeatingAndCooling\tR0\t-\t"},
       {"Node\tPanelCoolingNode0"}},
      {"night ventilation of 1/h in 50 m³, reported",
       [](const Gebaeudedokument& d) {
         TXMLMechanischerLuftwechsel luft = raumMitWand1(d, 0, {Beton10}).MechanischerLuftwechsel();
         luft.SetWert(1.0 / 3600.0);
         luft.SetProfilID("999999");
       },
       {"Edge\tR0Ventilation\tR0\t-\t"},
       {},
       16.81728,  // 1/3600 × 50 × 1210.8442
       true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Testnetz netz;
    grundstoffe(netz.gebaeude);
    f.beschreibe(netz.gebaeude);
    netz.C.summerNightVentilation = netz.C.reportVentilationFlow = f.nachtlueftung;
    netz.Baue();
    const std::vector<std::string> listing = netz.Listing();
    for (const std::string& zeile : f.da) EXPECT_TRUE(hatZeile(listing, zeile)) << zeile;
    for (const std::string& zeile : f.nichtDa) EXPECT_FALSE(hatZeile(listing, zeile)) << zeile;
    EXPECT_NEAR(netz.raeume.totalFlow, f.strom, 1e-5);
  }
}

// The shared wall's last node is the partner surface's inner node; the
// partner has no outer node of its own. The door with air exchange takes
// its 2 m² from the 10 m² of the side that has it.
TEST(XMLToNodeModel, SharedWallServesThePartnerRoom) {
  Testnetz netz;
  grundstoffe(netz.gebaeude);
  netz.gebaeude.Konstruktion("Geteilt", {Beton10, Beton10});
  TXMLRaeume r0 = netz.gebaeude.Raum(5.0, 4.0, 2.5, 0, "Innen");
  netz.gebaeude.Raum(5.0, 4.0, 2.5, 0, "Innen");
  TXMLRaeume r2 = netz.gebaeude.Raum(5.0, 4.0, 2.5, 0, "Innen");
  Gebaeudedokument::Verbinde(r0, 2, r2, 4, "{T}");
  r0.Begrenzungsflaechen().Item(2).SetKonstruktionsID("Geteilt");
  r0.Begrenzungsflaechen().Item(2).Verbindungswand().SetHatLuftaustausch(true);
  netz.Baue();
  const TWall& wand = netz.raeume.Room(0).walls[2];
  const TWall& partner = netz.raeume.Room(2).walls[4];
  ASSERT_NE(wand.outerNode, nullptr);
  EXPECT_EQ(wand.outerNode->GetName(), "R0C2L1");
  EXPECT_EQ(partner.innerNode, wand.outerNode);
  EXPECT_EQ(partner.outerNode, nullptr);
  EXPECT_NEAR(wand.netArea, 8.0, 1e-6);
  EXPECT_NEAR(partner.netArea, 10.0, 1e-6);
}

// The floor (20 m², one 200 mm concrete layer) by its situation, its inside
// film the convective 2.5 and the long-wave 5.2 W/(m² K) together, R_si =
// 1/7.7 = 0.12987: against the ground (100 W/(m² K), 10 °C behind it) U = 1
// / 0.23987, against outside air U = 1 / 0.35487; set points 20 and 26 °C,
// design temperatures −12 and 30 °C.
TEST(XMLToNodeModel, OpaqueDesignLoadsFollowTheSituation) {
  struct Fall {
    const char* name;
    int situation;
    double heizlast, kuehllast;  // [W]
  };
  const Fall faelle[] = {
      {"inside the building", 0, 0.0, 0.0},
      {"on the ground: 20 / 0.23987 × (20 − 10)", 1, 833.785, 0.0},
      {"over outside air: 20 / 0.35487 × (20 + 12) and × (30 − 26)", 2, 1803.477, 225.435},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Testnetz netz;
    grundstoffe(netz.gebaeude);
    netz.gebaeude.Konstruktion("Boden", {{"Beton", 0.2}});
    TXMLBegrenzungsflaechen boden = netz.gebaeude.Raum(5.0, 4.0, 2.5, 0, "Innen").Begrenzungsflaechen().Item(0);
    boden.SetEinbausituation(f.situation);
    boden.SetKonstruktionsID("Boden");
    netz.Baue();
    const TWall& wand = netz.raeume.Room(0).walls[0];
    EXPECT_NEAR(wand.opaqueHeatingLoad, f.heizlast, 1e-3);
    EXPECT_NEAR(wand.opaqueCoolingLoad, f.kuehllast, 1e-3);
  }
}

// Wall 1 of 12 m² with a window of 25 % (U 1.3, g 60 %, frame 70 %) and one
// 200 mm concrete layer outside: 3 m² of window, 9 m² opaque; U = 1 / (1/7.7
// + 0.1 + 1/8) = 2.817932 gives 9 × U × (20 + 12) = 811.565 W of heating load
// and 9 × U × (30 − 26) = 101.446 W of cooling load.
TEST(XMLToNodeModel, WindowLeavesTheNetAreaAndItsDesignLoads) {
  Testnetz netz;
  grundstoffe(netz.gebaeude);
  netz.gebaeude.Fenstertyp("Fenster", 1.3, 60.0, 70.0);
  TXMLRaeume raum = raumMitWand1(netz.gebaeude, 2, {{"Beton", 0.2}});
  TXMLBegrenzungsflaechen flaeche = raum.Begrenzungsflaechen().Item(1);
  flaeche.SetFlaeche(12.0);
  flaeche.Fenster().SetID("Fenster");
  flaeche.Fenster().SetFlaeche(25.0);
  flaeche.Fenster().SetFlaecheInProz(true);
  flaeche.Fenster().SetVerschattungsfaktor(0.3);
  netz.Baue();
  const TWall& wand = netz.raeume.Room(0).walls[1];
  EXPECT_NEAR(wand.windowArea, 3.0, 1e-6);
  EXPECT_NEAR(wand.netArea, 9.0, 1e-6);
  EXPECT_NEAR(wand.windowConductance, 3.0 * 1.3 * 0.7, 1e-6);
  EXPECT_NEAR(wand.windowTransmission, 0.6 * 0.7, 1e-6);
  EXPECT_NEAR(wand.shadingFactor, 0.3, 1e-6);
  EXPECT_NEAR(wand.opaqueHeatingLoad, 811.565, 1e-3);
  EXPECT_NEAR(wand.opaqueCoolingLoad, 101.446, 1e-3);
  EXPECT_EQ(netz.raeume.Room(0).walls[2].orientationIndex, -1);  // inside: no sun
}

// Wall 1 facing azimuth 10°, walls turning by 90° each; the roof of a room
// 5 m long rises from wall 2 by 2 m: atan(2 / 5) = 21.8°, tilt 22 facing
// wall 2's way. The floor over outside air faces down, out of the sun: it
// has no orientation. Every surface reads the processor of its
// orientation; equal ones share it.
TEST(XMLToNodeModel, OutsideSurfacesFindTheirOrientation) {
  Testnetz netz;
  grundstoffe(netz.gebaeude);
  TXMLRaeume raum = netz.gebaeude.Raum(5.0, 4.0, 2.5, 2, "Innen");
  raum.SetAusrichtungWand1(10.0);
  raum.Begrenzungsflaechen().Item(5).Dach().SetDachhoehe(4.5);
  raum.Begrenzungsflaechen().Item(5).Dach().SetBezugsWand(2);
  netz.Baue();
  const int32_t anzahl = netz.ausrichtungen.Count();
  EXPECT_EQ(netz.raeume.Room(0).walls[0].orientationIndex, -1);
  const int32_t erwartet[6][2] = {{}, {10, 90}, {100, 90}, {190, 90}, {280, 90}, {100, 22}};
  for (int j = 1; j < 6; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(netz.raeume.Room(0).walls[static_cast<size_t>(j)].orientationIndex,
              netz.ausrichtungen.IndexOf(erwartet[j][0], erwartet[j][1]));
  }
  EXPECT_EQ(netz.ausrichtungen.Count(), anzahl);
  EXPECT_EQ(anzahl, 5);
}

TEST(XMLToNodeModel, RefusesWhatItCannotBuild) {
  struct Fall {
    const char* name;
    std::function<void(const Gebaeudedokument&)> beschreibe;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"an active layer on the room side",
       [](const Gebaeudedokument& d) {
         raumMitWand1(d, 2, {Rohr, Beton10});
       },
       "TXMLToNodeModel first Layer is an active Layer!"},
      {"an active layer outermost",
       [](const Gebaeudedokument& d) {
         raumMitWand1(d, 2, {Beton10, Beton10, Rohr});
       },
       "TXMLToNodeModel last Layer is an active Layer!"},
      {"21 layers", [](const Gebaeudedokument& d) { raumMitWand1(d, 2, std::vector<TestSchicht>(21, Beton10)); },
       "TXMLToNodeModel To much Layers!"},
      {"a shared wall without its partner",
       [](const Gebaeudedokument& d) {
         TXMLBegrenzungsflaechen wand = d.Raum(5.0, 4.0, 2.5, 0, "Innen").Begrenzungsflaechen().Item(2);
         wand.SetEinbausituation(3);
         wand.Verbindungswand().SetMitGUID("{niemand}");
       },
       "TXMLToNodeModel Neigboour not found to Room 0 and Construction 2"},
      {"an active layer without its digit",
       [](const Gebaeudedokument& d) {
         raumMitWand1(d, 2, {Beton10, Rohr, Beton10, Beton10}).Begrenzungsflaechen().Item(1).SetKuehlenHeizen("");
       },
       "TXMLToNodeModel KuehlenHeizen has no digit 0, 1 or 2 for active Layer 1 of Room 0 and Construction 1!"},
      {"an active layer whose neighbour is active too",
       [](const Gebaeudedokument& d) {
         raumMitWand1(d, 2, {Beton10, Beton10, Rohr, Rohr, Beton10})
             .Begrenzungsflaechen()
             .Item(1)
             .SetKuehlenHeizen("00");
       },
       "TXMLToNodeModel no Layer beside active Layer 2 of Room 0 and Construction 1!"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Testnetz netz;
    grundstoffe(netz.gebaeude);
    flaechenHeizenUndKuehlen(netz.gebaeude);
    f.beschreibe(netz.gebaeude);
    EXPECT_EQ(Fehlertext<ERoommodell>([&] { netz.Baue(); }), f.meldung);
  }
}
