// Rooms, their surfaces and the container: geometry, design loads, the edges
// they make and the per-step update of the boundary record. Expected values
// are hand calculations; where a case depends on the sun, the orientation
// list's own values are the input and the room's arithmetic is checked.
#include "plugins/buildinglib/raum.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/kern/simzeit.h"
#include "plugins/buildinglib/eingabexml.h"
#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/kante.h"
#include "plugins/buildinglib/knoten.h"
#include "plugins/buildinglib/netzsteuerung.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/randbedingungen.h"
#include "plugins/buildinglib/raumcontainer.h"
#include "plugins/buildinglib/waermedurchgang.h"

namespace {

// The network, remembering what the room asked of it.
class RecordingFactory : public IModelFactory {
public:
  // The network makes the object and the list keeps a plain pointer to it in the order of
  // creation. The recorder deletes nothing itself, and its pointers are good only as long as the
  // network keeps the objects.
  TEdge* NewEdge() override { return edges.emplace_back(network.NewEdge()); }
  TNode* NewNode() override { return nodes.emplace_back(network.NewNode()); }

  std::vector<std::string> EdgeNames() const {
    std::vector<std::string> names;
    for (const TEdge* edge : edges) names.push_back(edge->GetName());
    return names;
  }

  TNodeController network;
  std::vector<TEdge*> edges;
  std::vector<TNode*> nodes;
};

// Room `index` of two, 5 m × 4 m × 2.5 m under a flat roof: 20 m², 50 m³.
// Surfaces 1 and 3 are 12.5 m², 2 and 4 10 m².
class GebaeudeRaum : public ::testing::Test {
protected:
  // Several tests call this again in the middle to start over. It renews the record and the room,
  // but not the factory, whose lists keep the edges and nodes made before. The room under test is
  // number 1 of two, so a value read from the wrong room shows as 0.
  void SetUp() override {
    c.Create();
    c.SetRoomCount(2);
    c.THeatingSetpoint = 20;
    c.TDesignWinter = -12;
    c.TCoolingSetpoint = 26;
    c.TDesignSummer = 32;
    // Air change rates are held per second, so 0.2 per hour is divided by 3600.
    c.nFreeAirChange = 0.2 / 3600;
    MakeRoom(1);
  }
  void MakeRoom(int32_t index, IModelFactory* network = nullptr) {
    // A new room drops the nodes, edges and wall data of the last one, so whatever a test sets on
    // the walls has to follow this call. Without a network of its own the room gets the fixture's
    // recorder.
    room = TRoom();
    room.Init(index, network != nullptr ? network : &factory, &profiles, &orientations, &c);
    room.area.SetLength(5);
    room.area.SetWidth(4);
    room.area.SetClearHeight(2.5);
    room.floorArea = room.area.FloorArea();
    room.volume = room.area.Volume();
    // Surface 0 is the floor, 1 to 4 are the walls and 5 is the ceiling. The areas are net ones
    // without windows; a test that adds a window must reduce them itself.
    const double areas[TRoom::SurfaceCount] = {20, 12.5, 10, 12.5, 10, 20};
    for (size_t s = 0; s < room.walls.size(); ++s) room.walls[s].netArea = areas[s];
  }
  // Wall 1 against outside air: one 200 mm concrete layer (λ 2) between
  // h_in 4 and h_out 8, a quarter of it a window of U 1.3 and frame factor
  // 0.7; opaque loads as the network builder works them out.
  void OutsideWall1() {
    // The resistances add up to 1/4 + 0.2/2 + 1/8 = 0.475 m² K/W.
    THeatTransmission t;
    t.AddSurface(4);
    t.AddLayer(0.2, 2);
    t.AddSurface(8);
    TWall& wall = room.walls[1];
    wall.windowArea = 0.25 * 12.5;
    wall.netArea = 12.5 - wall.windowArea;
    wall.windowConductance = wall.windowArea * 1.3 * 0.7;
    // The loads are worked out here with the set points of this moment, 32 K for heating and 6 K
    // for cooling. Changing a set point afterwards does not alter them.
    wall.opaqueHeatingLoad = t.U() * wall.netArea * (c.THeatingSetpoint - c.TDesignWinter);
    wall.opaqueCoolingLoad = t.U() * wall.netArea * (c.TDesignSummer - c.TCoolingSetpoint);
  }

  TConditions c;
  RecordingFactory factory;
  TProfiles profiles;
  TEinstrahlungsListe orientations;
  TRoom room;
};

// The product of the two values is the 1210.844 J/(m³ K) by which the tests below turn air changes
// into conductances: 50 m³ at 0.5 per hour give 50 x 1210.844 x 0.5 / 3600 = 8.4086 W/K.
TEST(GebaeudeLuft, HeatCapacityOfAirFromItsDensityAndSpecificHeat) {
  // ρ = 101325 × 0.02897 / (293.15 × 8.314472) = 1.2043162 kg/m³,
  // c_p = 293.15 × (293.15 × 3.94853e-4 − 0.192536) + 1027.93 = 1005.4205 J/(kg K).
  EXPECT_NEAR(rhoCAir, 1210.844, 1e-3);
}

TEST(GebaeudeFlaechenermittlung, FloorAreaHeightAndVolume) {
  struct Case {
    const char* name;
    // Names the wall at the low side from which the roof rises, -1 for none. Walls 2 and 4 are 4 m
    // wide, so the roof climbs along the 5 m length from them; from wall 1 it climbs along the 4 m
    // width.
    int32_t referenceWall;
    double angle;  // [°]
    double floor, high, volume;
  } const cases[] = {
      {"flat roof", -1, 0, 20, 2.5, 50},
      {"rising along the length from wall 2: 2.5 + 5 sin 30°", 2, 30, 20, 5.0, 75},
      {"rising along the width from wall 1: 2.5 + 4 sin 30°", 1, 30, 20, 4.5, 70},
      {"wall 4 is a wall of the width too", 4, 30, 20, 5.0, 75},
  };
  for (const Case& f : cases) {
    SCOPED_TRACE(f.name);
    TFlaechenermittlung a;
    a.SetReferenceWall(f.referenceWall);
    a.SetRoofAngle(f.angle);
    a.SetLength(5);
    a.SetWidth(4);
    a.SetClearHeight(2.5);
    EXPECT_NEAR(a.RoofAngleDegrees(), f.angle, 1e-12);
    // The floor area stays 20 m² under a sloping roof. The volume takes the mean of the two
    // heights, so 2.5 m and 4.5 m give 20 x 3.5 = 70 m³.
    EXPECT_DOUBLE_EQ(a.FloorArea(), f.floor);
    EXPECT_NEAR(a.HighSideHeight(), f.high, 1e-12);
    EXPECT_NEAR(a.Volume(), f.volume, 1e-12);
  }
}

TEST(GebaeudeWaermedurchgang, ResistancesInSeries) {
  THeatTransmission t;
  EXPECT_EQ(t.R, 0.0);
  t.AddSurface(4);
  // The call returns the layer's own conductance, 2 / 0.2 = 10 W/(m² K), while the running
  // resistance grows by its inverse of 0.1.
  EXPECT_DOUBLE_EQ(t.AddLayer(0.2, 2), 10.0);  // λ / d
  t.AddSurface(8);
  EXPECT_NEAR(t.R, 0.475, 1e-15);  // 1/4 + 0.1 + 1/8
  EXPECT_NEAR(t.U(), 2.105263, 1e-6);
}

// "Edge", the name, node 1 and node 2 of the listing.
std::string Joints(TEdge* edge) {
  std::vector<std::string> lines;
  edge->WriteState(lines);
  const std::string& line = lines.at(0);
  size_t end = 0;
  // Moves to the fourth tab, which closes the field of node 2, so that the figures behind it do
  // not enter the comparison. Starting one character on skips nothing, as the line begins with a
  // word and not with a tab.
  for (int i = 0; i < 4; ++i) end = line.find('\t', end + 1);
  return line.substr(0, end);
}

// Surface 2 of room 1, its layer node at `T`, and a fixed node: each maker's
// edge is stepped twice, as the panels switch on after a step.
TEST(GebaeudeWand, EdgeMakersNameAndSetUpTheirLaws) {
  TConditions c;
  c.Create();
  c.SetRoomCount(3);
  c.TOutside = -5;
  c.TGround = 10;
  c.hOutside = 8;
  c.hGround = 4;
  c.absorption = 0.8;
  // The air takes a tenth of the sun, which leaves 0.9 for the surfaces. With a share of 0.25 the
  // radiation edge carries 0.9 x 0.25 x 1000 = 225 W.
  c.fRadiationAir = 0.1;
  // Six entries per room put surface 2 of room 1 at index 8. The ground case reads the same entry,
  // so its expected power also contains a part from radiation.
  c.outerRadiation[1 * 6 + 2] = 700;
  // Belongs to room 2 while the wall belongs to room 1: the sun can come from another room than
  // the wall's own. The edge is still named after the wall, R1C2.
  c.solarGains[2] = 1000;
  c.TSupplyPanelHeating = 40;
  c.TSupplyPanelCooling = 16;
  c.panelHeatingActive = 1;
  c.THeatingCurve = 40;
  c.coolingEnabled = 1;
  c.roomTemperatures = {20, 20, 20};
  // The heating set point lies above the cooling one on purpose. A room at 20 °C is then too cold
  // for 30 and too warm for 17, so both panel edges can run from the same record.
  c.THeatingSetpoint = 30;
  c.TCoolingSetpoint = 17;

  struct Case {
    const char* name;
    std::function<TEdge*(TWall&, TNode* layer, TNode* other)> make;
    double T;  // layer [°C]
    std::string joints;
    // The layer is node 1 of each edge, so a positive power warms it and a negative one cools it.
    double power;  // [W], into the layer in the second step
  } const cases[] = {
      // 10 m² of 0.2 m, λ 2 against h 8: 10 / (1/8 + 0.05) W/K, 0.8 / (1 + 8 × 0.2 / 4).
      {"outer layer against outside air: 700 W x 4/7 + 400/7 W/K x (-5 - 10)",
       [](TWall& w, TNode* layer, TNode* other) { return w.MakeOuterLayerEdge(3, layer, 10, 0.2, 2, 2, other); }, 10,
       "Edge\tR1C2L3Out\tlayer\tother", 400 - 6000.0 / 7},
      // Against h 4: 10 / (1/4 + 0.05) W/K, 0.8 / (1 + 4 × 0.2 / 4).
      {"outer layer against the ground: 700 W x 2/3 + 100/3 W/K x (10 - 12)",
       [](TWall& w, TNode* layer, TNode* other) { return w.MakeOuterLayerEdge(4, layer, 10, 0.2, 2, 1, other); }, 12,
       "Edge\tR1C2L4Out\tlayer\tother", 1400.0 / 3 - 200.0 / 3},
      {"radiation of room 2, surface 5: 0.9 x 0.25 x 1000 W",
       [](TWall& w, TNode* layer, TNode*) { return w.MakeRadiationEdge(2, 5, 0.25, layer, 7); }, 20,
       "Edge\tR1C2L7Rad\tlayer\t-", 225},
      {"panel heating, on from the second step: 50 W/K x (40 - 25)",
       [](TWall& w, TNode* layer, TNode* other) { return w.MakePanelHeatingEdge(1, layer, other, 50); }, 25,
       "Edge\tR1C2L1AF\tlayer\tother", 750},
      {"panel cooling with the room above its set point: 50 W/K x (16 - 28)",
       [](TWall& w, TNode* layer, TNode* other) { return w.MakePanelCoolingEdge(2, layer, other, 50); }, 28,
       "Edge\tR1C2L2AF\tlayer\tother", -600},
  };
  for (const Case& f : cases) {
    SCOPED_TRACE(f.name);
    // A network per case keeps nodes and edges of one case out of the next.
    TNodeController network;
    TWall wall;
    wall.Init(1, 2, &c, &network);
    TNode* layer = network.NewNode();
    layer->SetName("layer");
    layer->SetTemperature(f.T);
    TNode* other = network.NewNode();
    other->SetName("other");
    other->MakeFixed();
    TEdge* edge = f.make(wall, layer, other);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(Joints(edge), f.joints);
    // The first step is computed and then committed by the update, and the power of the second
    // step is what counts. For the laws without a memory both steps give the same.
    edge->Simulate(60);
    edge->Update();
    EXPECT_NEAR(edge->Simulate(60), f.power, 1e-9);
  }

  // Without a panel node there is no panel edge.
  TNodeController network;
  // A wall without a panel hands over no node, and the makers answer with a null pointer, which
  // callers must expect.
  TWall wall;
  wall.Init(1, 2, &c, &network);
  TNode* layer = network.NewNode();
  EXPECT_EQ(wall.MakePanelHeatingEdge(1, layer, nullptr, 50), nullptr);
  EXPECT_EQ(wall.MakePanelCoolingEdge(1, layer, nullptr, 50), nullptr);
}

TEST_F(GebaeudeRaum, AirNodeHoldsTheAirOfTheVolume) {
  TNode* air = room.MakeAirNode();
  EXPECT_EQ(air->GetName(), "R1");
  // 50 m³ × 1210.844 J/(m³ K) = 60,542.21 J/K: that energy warms it by 1 K.
  air->SetTemperature(20);
  // Energy is gathered first and turned into a temperature by the step that follows. The true in
  // the reading asks for this computed value, which has not been committed yet.
  air->AddEnergy(60542.21);
  air->Simulate(60);
  EXPECT_NEAR(air->GetTemperature(true), 21.0, 1e-6);
}

TEST_F(GebaeudeRaum, ExtraCapacityOnlyWithASpecificCapacity) {
  room.MakeAirNode();
  // A specific capacity of 0 means that there is no extra capacity, so neither a node nor an edge
  // may appear, although a heat transfer coefficient is given.
  room.MakeExtraCapacity(3, 0);
  EXPECT_EQ(room.extraCapacityNode, nullptr);
  EXPECT_TRUE(factory.edges.empty());

  // 20 m² × 10 kJ/(m² K) joined by 20 m² × 3 W/(m² K) = 60 W/K.
  room.MakeExtraCapacity(3, 10000);
  ASSERT_NE(room.extraCapacityNode, nullptr);
  EXPECT_EQ(room.extraCapacityNode->GetName(), "RoomXCapacity1");
  ASSERT_EQ(factory.EdgeNames(), std::vector<std::string>{"RoomXCapacity1"});
  room.extraCapacityNode->SetTemperature(30);
  room.airNode->SetTemperature(20);
  // The edge has to be stepped before the node, because it hands its energy to the node. The node
  // then loses 600 W x 60 s = 36,000 J from 200,000 J/K, which is 0.18 K, and ends at 29.82 °C.
  EXPECT_NEAR(factory.edges[0]->Simulate(60), -600, 1e-9);  // 60 W/K × (20 − 30), into the capacity
  room.extraCapacityNode->Simulate(60);
  EXPECT_NEAR(room.extraCapacityNode->GetTemperature(true), 30 - 600.0 * 60 / 200000, 1e-12);
}

TEST_F(GebaeudeRaum, EdgesInTheirOrder) {
  struct Case {
    const char* name;
    bool nightVentilation, byPower, byFlowTemperature;
    std::vector<std::string> edges;
  } const cases[] = {
      {"no heating, no ventilation", false, false, false, {"R1AirChange", "R1Yields", "R1Windowlosses"}},
      {"night ventilation and heating by power",
       true,
       true,
       false,
       {"R1AirChange", "R1Ventilation", "R1Yields", "R1AirNodeHeatingAndCooling", "R1Windowlosses"}},
      {"both kinds of heating share one edge",
       false,
       true,
       true,
       {"R1AirChange", "R1Yields", "R1AirNodeHeatingAndCooling", "R1Windowlosses"}},
  };
  // Both have to be set before the edges are made, since heating by flow temperature is sized at
  // that point and needs a design flow warmer than the set point of 20 °C.
  c.TDesignFlowHeating = 55;
  c.TDesignReturnHeating = 45;
  for (const Case& f : cases) {
    SCOPED_TRACE(f.name);
    // A fresh recorder per case makes the list of names start empty. It has to be given to the
    // room before the air node is made, as the room asks it for each node and edge.
    RecordingFactory network;
    c.summerNightVentilation = f.nightVentilation;
    c.heatingByFlowTemperature = f.byFlowTemperature;
    MakeRoom(1, &network);
    room.MakeAirNode();
    room.MakeEdges(f.byPower, f.byFlowTemperature);
    EXPECT_EQ(network.EdgeNames(), f.edges);
    EXPECT_EQ(room.ventilationEdge != nullptr, f.nightVentilation);
    EXPECT_EQ(room.airHeatingCoolingEdge != nullptr, f.byPower || f.byFlowTemperature);
    // The room keeps its own pointers to the edges, and they must be the ones the network made:
    // free air change comes first and window losses last, whichever edges lie between.
    EXPECT_EQ(room.windowLossesEdge, network.edges.back());
    EXPECT_EQ(room.freeAirEdge, network.edges.front());
  }
}

// The laws of the room's edges read the room's own values of the record.
TEST_F(GebaeudeRaum, EdgesCarryTheRoomsLaws) {
  c.TOutside = 0;
  c.freeAirConductance[1] = 10;
  c.gains[1] = 300;
  c.windowConductance[1] = 2;
  c.heatingActive = 1;
  c.maxHeatingPower[1] = 1000;
  c.TOutsideCurveMax = 15;
  c.fHeatingCurveMin = 1;
  TNode* air = room.MakeAirNode();
  air->SetTemperature(18);
  room.MakeEdges(true, false);
  // Without ventilation the order is air change, gains, heating and window losses, which fixes the
  // indices 0 to 3 used below.
  ASSERT_EQ(factory.edges.size(), 4u);
  EXPECT_NEAR(factory.edges[0]->Simulate(60), -180, 1e-9);  // 10 W/K × (0 − 18)
  EXPECT_NEAR(factory.edges[1]->Simulate(60), 300, 1e-9);
  EXPECT_NEAR(factory.edges[3]->Simulate(60), -36, 1e-9);  // 2 W/K × (0 − 18)
  // The power stages begin at 0 and rise by a tenth of 1,000 W per step.
  EXPECT_NEAR(factory.edges[2]->Simulate(60), 0, 1e-9);
  factory.edges[2]->Update();
  EXPECT_NEAR(factory.edges[2]->Simulate(60), 100, 1e-9);

  // Cooling by power in stages of 20 m² × 5 W/m².
  SetUp();
  // The recorder still lists the four edges of the heating part, so the cooling edge is taken from
  // the room and not by an index. The new record has the heating switched off again.
  c.coolingByPower = 1;
  c.TCoolingSetpoint = 17;
  c.DPCoolingPerArea = 5;
  c.maxCoolingPower[1] = 1000;
  room.MakeAirNode()->SetTemperature(18);
  room.MakeEdges(true, false);
  // The room at 18 °C lies above the set point of 17 °C. The first step has stage 0, and after the
  // update the second takes out one stage of 20 x 5 = 100 W, far below the maximum of 1000 W.
  TEdge* cooling = room.airHeatingCoolingEdge;
  cooling->Simulate(60);
  cooling->Update();
  EXPECT_NEAR(cooling->Simulate(60), -100, 1e-9);
}

TEST_F(GebaeudeRaum, DesignLoads) {
  OutsideWall1();
  // Wall 1: U = 1 / 0.475 on 9.375 m² opaque and 3.125 m² of window of
  // 3.125 × 1.3 × 0.7 = 2.84375 W/K.
  // Heating, 32 K: 631.58 + 91.00 W, air change 50 m³ × 1210.844 × 32 K × n.
  // Cooling, 6 K: 118.42 + 17.06 W and 3.125 m² × 200 W/m² of sun.
  EXPECT_NEAR(room.walls[1].HeatingLoad(), 631.5789 + 91.0, 1e-4);
  EXPECT_NEAR(room.walls[1].CoolingLoad(), 118.4211 + 17.0625 + 625, 1e-4);
  struct Case {
    const char* name;
    // A negative free rate selects the default of the record and 0 means none at all, so the two
    // must not be mixed up. The mechanical rate has no default, so a negative one counts as 0.
    double freeRate, mechanicalRate;  // [1/h]
    double heating, cooling;          // [W]
  } const cases[] = {
      {"the default free air change of 0.2/h heats, does not cool: 1.3 x (631.58 + 91.00 + 107.63)", -1, 0,
       1079.2724, 760.4836},
      {"no free air change", 0, 0, 939.3526, 760.4836},
      {"0.5/h free air change", 0.5, 0, 1.3 * (722.5789 + 269.0765), 760.4836 + 50.4518},
      {"0.5/h mechanical added to the default free air change", -1, 0.5, 1429.0719, 810.9354},
      {"a negative mechanical rate counts nothing", -1, -1, 1079.2724, 760.4836},
  };
  for (const Case& f : cases) {
    SCOPED_TRACE(f.name);
    room.freeAirChangeRate = f.freeRate / 3600;
    room.mechanicalAirChangeRate = f.mechanicalRate / 3600;
    // The factor 1.3 lies on the whole heating sum, air included: 1.3 x (722.58 + 269.08) =
    // 1289.15 W for 0.5 per hour. The cooling load has no such factor. An explicit free rate
    // enters it with 50 m³ x 1210.844 x 6 K x 0.5 / 3600 = 50.45 W, while the default rate does
    // not.
    EXPECT_NEAR(room.DesignHeatingLoad(), f.heating, 1e-3);
    EXPECT_NEAR(room.DesignCoolingLoad(), f.cooling, 1e-3);
  }
  room.MakeAirNode();
  // The design load is worked out and kept even when no heating is asked for.
  room.MakeEdges(false, false);
  EXPECT_NEAR(room.heatingDesignLoad, 1079.2724, 1e-3);  // with the last case's rates
}

// The water heating's valve opens by a step of 60 s / 1800 s from closed; its
// conductance is the design heating load over 55 − 20 K.
TEST_F(GebaeudeRaum, FlowTemperatureHeatingIsSizedByTheDesignHeatingLoad) {
  // The wall's loads must be in place before the edges are made. The room has no free air rate of
  // its own, so the default of 0.2 per hour enters the load and gives the 1079.27 W known from the
  // design loads.
  OutsideWall1();
  c.heatingByFlowTemperature = 1;
  c.TDesignFlowHeating = 55;
  c.TDesignReturnHeating = 45;
  c.heatingHysteresis = 1;
  c.heatingActive = 1;
  c.TSupplyHeatingAir = 50;
  room.MakeAirNode()->SetTemperature(18);
  room.MakeEdges(false, true);
  ASSERT_NE(room.airHeatingCoolingEdge, nullptr);
  // The design conductance is 1079.27 / 35 = 30.84 W/K. Opened by one thirtieth and with 50 - 18 =
  // 32 K between supply and air, the first step gives 32.9 W. Unlike the power stages, the valve
  // already delivers in its first step.
  EXPECT_NEAR(room.airHeatingCoolingEdge->Simulate(60), 60.0 / 1800 * 1079.2724 / 35 * (50 - 18), 1e-3);

  // A design flow no warmer than the set point stops the run, naming the room.
  c.TDesignFlowHeating = 20;
  try {
    room.MakeEdges(false, true);
    FAIL() << "no error";
  } catch (const EInitialization& e) {
    // Messages count rooms from 1, so the room with index 1 is reported as number 2.
    EXPECT_NE(std::string(e.what()).find("Raum 2"), std::string::npos) << e.what();
  }
}

TEST_F(GebaeudeRaum, RadiationSharesFollowWeightsAndOpaqueAreas) {
  OutsideWall1();
  // These are weights per area and need not add up to 1. Each share is the weight times the net
  // area over the sum F of these products, so a window takes its area out of its wall's share.
  c.fRadiationFloor = 0.5;
  c.fRadiationWalls = 0.1;
  c.fRadiationCeiling = 0.2;
  room.ComputeRadiationShares();
  // F = 0.5 × 20 + 0.1 × (9.375 + 10 + 12.5 + 10) + 0.2 × 20 = 18.1875.
  EXPECT_NEAR(room.walls[0].radiationShare, 10 / 18.1875, 1e-12);
  EXPECT_NEAR(room.walls[1].radiationShare, 0.9375 / 18.1875, 1e-12);
  EXPECT_NEAR(room.walls[5].radiationShare, 4 / 18.1875, 1e-12);
  double sum = 0;
  // Together the surfaces must pass on exactly the sun that is shared out; a sum other than 1
  // would create or lose heat.
  for (const TWall& wall : room.walls) sum += wall.radiationShare;
  EXPECT_NEAR(sum, 1, 1e-12);

  // Without weights nothing is shared out.
  c.fRadiationFloor = c.fRadiationWalls = c.fRadiationCeiling = 0;
  room.ComputeRadiationShares();
  // F is 0 here, and the shares become 0 instead of the result of a division by it. Wall 1 still
  // has a window, and that raises no error when no weight is set.
  for (const TWall& wall : room.walls) EXPECT_EQ(wall.radiationShare, 0);
}

TEST_F(GebaeudeRaum, RefusesARoomWhoseSunHasNowhereToGo) {
  // Here a weight is set, but with no opaque area left F is 0 as well, while the window of 10 m²
  // lets sun in. That combination is refused, unlike the one without weights above.
  c.fRadiationWalls = 0.1;
  for (TWall& wall : room.walls) wall.netArea = 0;
  room.walls[2].windowArea = 10;
  try {
    room.ComputeRadiationShares();
    FAIL() << "no error";
  } catch (const ERoommodell& e) {
    EXPECT_NE(std::string(e.what()).find("Raum 2"), std::string::npos) << e.what();
  }
}

// One update of room 1 at 24 °C, at `hour`, after `setup` changed the
// fixture; the record's entry is read back.
struct UpdateCase {
  const char* name;
  std::function<void(TRoom&, TConditions&)> setup;
  double hour;
  // Reads one value from the record after the update, so cases on different arrays can share one
  // loop.
  std::function<double(const TConditions&)> entry;
  double expected;
};

TEST_F(GebaeudeRaum, UpdateSetsAirChangeAndGains) {
  const auto free = [](const TConditions& c) { return c.freeAirConductance[1]; };
  const auto ventilation = [](const TConditions& c) { return c.ventilationConductance[1]; };
  const auto gains = [](const TConditions& c) { return c.gains[1]; };
  const auto night = [](TRoom& r, TConditions& c) {
    // A setting in which night ventilation runs; the cases below each spoil one of its conditions.
    // Without a profile the room's own rate of 0.5 per hour gives 0, so a result other than 0
    // comes from the night rate of 2 per hour.
    r.mechanicalAirChangeRate = 0.5 / 3600;
    r.ventilationProfile = -1;
    c.nightVentilationActive = 1;
    c.nSummerNight = 2.0 / 3600;
    // The night wraps round midnight. It begins with the hour 22 itself and ends before the hour
    // 6, as the cases at 22, 23, 5 and 6 show.
    c.dayStart = 6;
    c.dayEnd = 22;
    c.TSupplyAir = 18;
    // The room at 24 °C must be above this limit and not just at it: with a limit of 24 the
    // ventilation stays off.
    c.TLowerLimitForCooling = 23;
  };
  const auto overheating = [](TRoom& r, TConditions& c) {
    // A setting in which the windows are opened; the rate of 3 per hour then replaces the 0.5 and
    // is not added to it. When one condition fails, the ordinary 0.5 per hour with its 8.41 W/K
    // remains.
    r.freeAirChangeRate = 0.5 / 3600;
    r.freeAirProfile = TProfiles::OhneProfil;
    c.ventilateOnOverheating = 1;
    c.nManualCooling = 3.0 / 3600;
    c.heatingSeason = 1;
    c.heatingHysteresis = 1;  // threshold 20 + 1 + 2 = 23 °C
    c.TOutside = 15;
  };
  // Conductances: 50 m³ × 1210.844 J/(m³ K) × rate.
  const UpdateCase cases[] = {
      {"free air change 0.5/h from the caller's profile, whatever the profiles",
       [](TRoom& r, TConditions&) {
         // With OhneProfil the room's rate applies in full. That differs from a room whose profile
         // was never set, which gets no free air change from the same rate.
         r.freeAirChangeRate = 0.5 / 3600;
         r.freeAirProfile = TProfiles::OhneProfil;
       },
       12, free, 8.408641},
      {"no free air change of its own: the default 0.2/h", [](TRoom&, TConditions&) {}, 12, free, 3.363456},
      {"free air change without a profile", [](TRoom& r, TConditions&) { r.freeAirChangeRate = 0.5 / 3600; }, 12,
       free, 0},
      {"windows opened at 24 °C above 23 °C: 3/h", overheating, 12, free, 50.451843},
      {"not when it is warmer outside",
       [&](TRoom& r, TConditions& c) {
         overheating(r, c);
         c.TOutside = 25;
       },
       12, free, 8.408641},
      {"not below the threshold",
       [&](TRoom& r, TConditions& c) {
         overheating(r, c);
         // Raises the threshold to 20 + 2 + 2 = 24 °C, which the room just reaches but does not
         // exceed.
         c.heatingHysteresis = 2;
       },
       12, free, 8.408641},
      {"outside the heating season the cooling limit is the threshold",
       [&](TRoom& r, TConditions& c) {
         overheating(r, c);
         c.heatingSeason = 0;
         // The heating set point would give 23 °C and open the windows, so staying at 0.5 per hour
         // shows that the limit of 25 °C is used instead.
         c.TLowerLimitForCooling = 25;
       },
       12, free, 8.408641},
      {"ventilation from the caller's rate of 1/h",
       [](TRoom& r, TConditions& c) {
         r.mechanicalAirChangeRate = 0.5 / 3600;
         r.ventilationProfile = TProfiles::OhneProfil;
         // With OhneProfil this entry is input and output in one: the caller leaves a rate per
         // second in it and the update replaces it by the conductance in W/K. One change per hour
         // becomes 16.82, and the room's own 0.5 does not enter.
         c.ventilationConductance[1] = 1.0 / 3600;
       },
       12, ventilation, 16.817281},
      {"no ventilation clears the caller's value",
       [](TRoom& r, TConditions& c) {
         r.mechanicalAirChangeRate = -1;
         r.ventilationProfile = TProfiles::OhneProfil;
         // The caller's rate has to be overwritten even though the room has no ventilation, or it
         // would later be read as a conductance.
         c.ventilationConductance[1] = 1.0 / 3600;
       },
       12, ventilation, 0},
      {"ventilation without a profile", [](TRoom& r, TConditions&) { r.mechanicalAirChangeRate = 0.5 / 3600; }, 12,
       ventilation, 0},
      {"night ventilation at 23:00, 2/h", night, 23, ventilation, 33.634562},
      {"night ventilation at 05:00", night, 5, ventilation, 33.634562},
      {"night ventilation from the end of the day on", night, 22, ventilation, 33.634562},
      {"no night ventilation by day", night, 6, ventilation, 0},
      {"no night ventilation with supply air warmer than the room",
       [&](TRoom& r, TConditions& c) {
         night(r, c);
         c.TSupplyAir = 25;
       },
       23, ventilation, 0},
      {"no night ventilation below the threshold",
       [&](TRoom& r, TConditions& c) {
         night(r, c);
         c.TLowerLimitForCooling = 24;
       },
       23, ventilation, 0},
      {"no night ventilation unless it may run",
       [&](TRoom& r, TConditions& c) {
         night(r, c);
         c.nightVentilationActive = 0;
       },
       23, ventilation, 0},
      {"gains from the caller's factor 0.5 of 400 W",
       [](TRoom& r, TConditions& c) {
         r.gainsPower = 400;
         r.gainsProfile = TProfiles::OhneProfil;
         // The entry again changes its meaning during the update, from a factor without unit to a
         // power: 0.5 x 400 W = 200 W.
         c.gains[1] = 0.5;
       },
       12, gains, 200},
      {"gains without a profile",
       [](TRoom& r, TConditions& c) {
         r.gainsPower = 400;
         c.gains[1] = 0.5;
       },
       12, gains, 0},
      {"the air temperature is written back", [](TRoom&, TConditions&) {}, 12,
       [](const TConditions& c) { return c.roomTemperatures[1]; }, 24},
  };
  for (const UpdateCase& f : cases) {
    SCOPED_TRACE(f.name);
    // The update writes into the record it reads from, so each case needs a fresh record and room.
    // The node is made before the case's setup runs and the temperature must be set before the
    // update, which compares it with the thresholds.
    SetUp();
    room.MakeAirNode()->SetTemperature(24);
    f.setup(room, c);
    room.Update(f.hour);
    EXPECT_NEAR(f.entry(c), f.expected, 1e-6);
  }
}

// A profile of 50 % in every month, 100 % on every weekday and 80 % in every
// hour: 0.4 of the nominal value all year.
TEST_F(GebaeudeRaum, UpdateTakesTheFactorsOfItsProfiles) {
  // Joins n copies of a value with commas, the list form of the profile values in the project
  // text.
  const auto values = [](int n, const char* value) {
    std::string text = value;
    for (int i = 1; i < n; ++i) text += std::string(",") + value;
    return text;
  };
  std::string document = "<P><Datensaetze><Profile><Id>Buero</Id><Jahreswerte>" + values(12, "50") +
                         "</Jahreswerte><Wochenwerte>" + values(7, "100") + "</Wochenwerte>";
  // The day values come in seven separate blocks of 24 hours, one per weekday.
  for (int d = 0; d < 7; ++d) document += "<Tageswerte>" + values(24, "80") + "</Tageswerte>";
  document += "</Profile></Datensaetze></P>";
  const TXMLProjekt projekt = LeseProjekt(document, "t");
  TSimZeit eightOClock;
  // The fields are set by hand and have to agree with each other: hour 8 is minute 480. The values
  // are the same all year, so the factor is 0.5 x 1.0 x 0.8 = 0.4 at whichever time.
  eightOClock.TagDesJahres = 1;
  eightOClock.Monat = 1;
  eightOClock.Stunde = 8;
  eightOClock.MinuteDesTages = 8 * 60;

  const auto free = [](const TConditions& c) { return c.freeAirConductance[1]; };
  const UpdateCase cases[] = {
      {"free air change 0.5/h at 40 %",
       [](TRoom& r, TConditions&) {
         r.freeAirChangeRate = 0.5 / 3600;
         // Index 0 is the first profile loaded, so it is a real profile and not a mark for none.
         r.freeAirProfile = 0;
       },
       12, free, 0.4 * 8.408641},
      {"free air change 0.5/h from the caller's profile, whatever the profiles",
       [](TRoom& r, TConditions&) {
         r.freeAirChangeRate = 0.5 / 3600;
         r.freeAirProfile = TProfiles::OhneProfil;
       },
       12, free, 8.408641},
      {"ventilation 0.5/h at 40 %",
       [](TRoom& r, TConditions&) {
         r.mechanicalAirChangeRate = 0.5 / 3600;
         r.ventilationProfile = 0;
       },
       12, [](const TConditions& c) { return c.ventilationConductance[1]; }, 0.4 * 8.408641},
      {"gains of 400 W at 40 %",
       [](TRoom& r, TConditions&) {
         r.gainsPower = 400;
         r.gainsProfile = 0;
       },
       12, [](const TConditions& c) { return c.gains[1]; }, 160},
  };
  for (const UpdateCase& f : cases) {
    SCOPED_TRACE(f.name);
    SetUp();
    // Setting up again does not touch the profiles, so each case loads them anew. They must be
    // advanced to a time before the update, which takes its factors from them.
    profiles.Load(projekt.Datensaetze().Profile());
    profiles.Advance(eightOClock);
    room.MakeAirNode()->SetTemperature(24);
    f.setup(room, c);
    room.Update(f.hour);
    EXPECT_NEAR(f.entry(c), f.expected, 1e-6);
  }
}

TEST_F(GebaeudeRaum, OperativeTemperatureWeighsTheInnerSurfacesByArea) {
  TNode* air = room.MakeAirNode();
  air->SetTemperature(20);
  // Without any surface temperature there is no mean to form, and the air temperature is returned
  // alone instead of a division by an area of 0.
  EXPECT_EQ(room.OperativeTemperature(), 20);  // no surface has layers yet
  TNode* cold = factory.NewNode();
  TNode* warm = factory.NewNode();
  cold->SetTemperature(10);
  warm->SetTemperature(14);
  // The three surfaces with an inner node weigh 50 m² together. Those without one are left out of
  // both the sum and the area, otherwise they would count as 0 °C.
  room.walls[2].innerNode = cold;  // 10 m²
  room.walls[0].innerNode = warm;  // 20 m²
  room.walls[5].innerNode = warm;  // 20 m²
  // (20 + (10 × 10 + 40 × 14) / 50) / 2
  EXPECT_NEAR(room.OperativeTemperature(), 16.6, 1e-12);
  // A computed but uncommitted step does not count.
  air->SetConstantCapacity(1000);
  // Here 5000 J on 1000 J/K warm the air to 25 °C in the computed step. The result must stay at
  // 16.6 until that step is committed, and the assertion makes sure that there was a change to
  // ignore.
  air->AddEnergy(5000);
  air->Simulate(60);
  ASSERT_NE(air->GetTemperature(true), 20);
  EXPECT_NEAR(room.OperativeTemperature(), 16.6, 1e-12);
}

// The sun of one weather hour: only diffuse light, so that a horizontal
// surface sees the horizontal irradiance.
class GebaeudeRaumSonne : public GebaeudeRaum {
protected:
  void SetUp() override {
    GebaeudeRaum::SetUp();
    c.GMinShading = 200;
    c.THeatingSetpoint = 20;
    c.heatingHysteresis = 1;
    // The weather data get the address of the pointer and not the block itself, so the pointer and
    // the values behind it must both live as long as the orientations use them.
    wetter.Stundenwerte = &block;
    wetter.Breitengrad = 0.8;
  }
  // The roof of room `index` faces the sky and has a window of 2 m² with a
  // transmission of 0.5 and a shading factor of 0.3; wall 1 has a window but
  // no orientation; the room air is at 24 °C.
  void Sky(double diffuse, int32_t index) {
    // The same value in each hour of the year, with global equal to diffuse, leaves no direct sun.
    // The result does not depend on the position of the sun.
    for (int32_t h = 0; h < StundenImJahr; ++h) {
      (*values)[ReiheGlobal * StundenImJahr + h] = diffuse;
      (*values)[ReiheDiffus * StundenImJahr + h] = diffuse;
    }
    orientations.SetLocation(wetter);
    // Making the room clears all walls, so the roof and wall 1 are filled in afterwards. The
    // orientation also needs the location set first.
    MakeRoom(index);
    TWall& roof = room.walls[5];
    roof.orientationIndex = orientations.IndexOf(0, 0);
    roof.windowArea = 2;
    // The 20 m² of the ceiling less the window of 2 m², so that the opaque part and the window
    // together keep the full area.
    roof.netArea = 18;
    roof.windowTransmission = 0.5;
    roof.windowConductance = 3;
    roof.shadingFactor = 0.3;
    room.walls[1].windowArea = 2;
    room.walls[1].windowConductance = 5;
    room.walls[1].windowTransmission = 0.5;
    // Advances the list to noon before its values are read. The room's update reads the same
    // state, so the test compares its arithmetic with these two numbers and does not depend on the
    // glazing or sky model.
    orientations.Advance(12 * 60);
    orientations.GetValues(roof.orientationIndex, incident, transmitted);
    room.MakeAirNode()->SetTemperature(24);
  }

  std::unique_ptr<TStundenwerte> values = std::make_unique<TStundenwerte>();
  // Members are initialised in the order of their declaration, so this one has to stay below the
  // values it points to.
  const TStundenwerte* block = values.get();
  TWetterDaten wetter;
  double incident = 0, transmitted = 0;  // the roof's orientation [W/m²]
};

TEST_F(GebaeudeRaumSonne, WindowsTakeTheSunOfTheirOrientation) {
  Sky(150, 1);
  ASSERT_NEAR(incident, 150, 1e-9);
  ASSERT_GT(transmitted, 0);
  // Index 7 is surface 1 of room 1. The update has to clear entries of walls without an
  // orientation too, or the old value would go on heating them.
  c.outerRadiation[6 + 1] = 99;  // a stale value on the unexposed wall
  room.Update(12);
  EXPECT_NEAR(c.solarGains[1], transmitted * 0.5 * 2, 1e-9);  // below 200 W/m²: not shaded
  // The opaque area of 18 m² takes the incident light, 2700 W, while the window of 2 m² takes the
  // transmitted light. The two parts do not overlap.
  EXPECT_NEAR(c.outerRadiation[6 + 5], 150 * 18, 1e-9);
  EXPECT_EQ(c.outerRadiation[6 + 1], 0);
  EXPECT_EQ(c.windowConductance[1], 3);  // the unexposed wall's window counts nothing
  EXPECT_EQ(c.transmittedFirstRoom, 0);  // room 0 only
}

TEST_F(GebaeudeRaumSonne, ShadingAboveTheIrradianceLimit) {
  struct Case {
    const char* name;
    double diffuse;  // [W/m²]
    bool roomDepending;
    double roomAir;  // [°C]
    double share;    // of the unshaded gain
  } const cases[] = {
      {"250 W/m²: shaded to 30 %", 250, false, 24, 0.3},
      {"150 W/m²: not shaded", 150, false, 24, 1},
      {"shading by the room: above 20 + 1 °C", 250, true, 24, 0.3},
      {"shading by the room: not at 21 °C", 250, true, 21, 1},
  };
  for (const Case& f : cases) {
    SCOPED_TRACE(f.name);
    Sky(f.diffuse, 1);
    // The record is not renewed between these cases, so the gain has to be set anew in each update
    // and not added to the last one.
    c.roomDependingShading = f.roomDepending;
    // Has to follow the call to Sky, which makes a new air node at 24 °C. At exactly 21 °C the
    // room is not above 20 + 1 and the shading stays open.
    room.airNode->SetTemperature(f.roomAir);
    room.Update(12);
    EXPECT_NEAR(c.solarGains[1], f.share * transmitted * 0.5 * 2, 1e-9);
  }
}

TEST_F(GebaeudeRaumSonne, FirstRoomReportsItsSun) {
  Sky(250, 0);
  room.Update(12);
  EXPECT_EQ(c.incidentFirstRoom[5], incident);
  // The reported value is per square metre behind the glazing and leaves the shading out, although
  // 250 W/m² lies above the limit of 200.
  EXPECT_EQ(c.transmittedFirstRoom, transmitted * 0.5);
}

TEST_F(GebaeudeRaumSonne, MeasuredRadiationReplacesTheWeather) {
  Sky(250, 0);
  // A measured value is passed in the same field as a negative number, shifted by one: -(-101) - 1
  // = 100. The sign tells the update not to use the weather.
  c.transmittedFirstRoom = -101;  // 100 W/m² measured behind the reference glazing
  room.Update(12);
  // The measured 100 W/m² pass the transmission of 0.5 and the 2 m² of window, which gives 100 W.
  // The 250 W/m² of the weather must leave no trace in the gains or on the outside.
  EXPECT_NEAR(c.solarGains[0], 100 * 0.5 * 2, 1e-9);  // no incident light, so no shading
  EXPECT_EQ(c.outerRadiation[5], 0);
  EXPECT_EQ(c.incidentFirstRoom[5], 0);
  EXPECT_EQ(c.transmittedFirstRoom, -101);  // kept for the rooms that follow
}

TEST(GebaeudeRaumContainer, CreatesAndUpdatesItsRooms) {
  TConditions c;
  c.Create();
  // The container does not size the record, so its arrays must have an entry for each room before
  // the update writes to them.
  c.SetRoomCount(3);
  TNodeController network;
  TRoomComposite composite;
  EXPECT_EQ(composite.totalFlow, 0);
  // The context comes before the rooms, which take it over when they are created. The two null
  // pointers stand for profiles and orientations, which rooms without a profile or an oriented
  // surface do not need.
  composite.SetContext(&network, &c, nullptr, nullptr);
  composite.CreateRooms(3);
  ASSERT_EQ(composite.Count(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    TRoom& room = composite.Room(i);
    EXPECT_EQ(room.Index(), i);
    EXPECT_EQ(room.walls[4].Room(), i);
    EXPECT_EQ(room.walls[4].Surface(), 4);
    // The volume must be known before the air node is made, because the node's heat capacity comes
    // from it.
    room.volume = 50;
    room.MakeAirNode()->SetTemperature(10.0 + i);
  }
  composite.UpdateRooms(12);
  // Three different temperatures show that each room writes to its own entry.
  EXPECT_EQ(c.roomTemperatures, (std::vector<double>{10, 11, 12}));
}

}  // namespace
