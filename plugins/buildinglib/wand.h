// wand.h: one bounding surface of a room (0 floor, 1 to 4 walls, 5 roof or
// ceiling): its areas, its window and its share of the design loads, and the
// edges the network builder hangs on its layers.
//
// The builder fills the public fields after Init; the room reads them for its
// design loads, radiation shares and per-step update. Nodes and edges belong
// to the network.
#pragma once

#include <cstdint>

class IModelFactory;
class TEdge;
class TNode;
struct TConditions;

// How a surface is built in ("Einbausituation").
enum TSituation : int32_t {
  SituationInside = 0,      // inside the heated building, adiabatic at its middle
  SituationGround = 1,      // against the ground
  SituationOutsideAir = 2,  // against outside air
  SituationShared = 3,      // shared with another room of the group
};

class TWall {
public:
  void Init(int32_t room, int32_t surface, TConditions* conditions, IModelFactory* factory);

  int32_t Room() const { return room; }
  int32_t Surface() const { return surface; }

  // (THeatingSetpoint − TDesignWinter) × window conductance + opaque heating
  // load [W].
  double HeatingLoad() const;
  // (TDesignSummer − TCoolingSetpoint) × window conductance + opaque cooling
  // load + 200 W/m² of sun on the window area [W].
  double CoolingLoad() const;

  // Each edge maker takes a new edge from the factory, names it "R" room "C"
  // surface "L" layer and its suffix, and returns it (nullptr when nothing is
  // made).
  //
  // "Out": from the outermost layer node through the outside surface to the
  // room's outer-losses node, with the law TOuterLayer for a layer of
  // thickness d [m] and conductivity lambda [W/(m K)] on `area` [m²];
  // against outside air (hOutside) for situation 2, else against the ground
  // (hGround). `layerCount` names the edge.
  TEdge* MakeOuterLayerEdge(int32_t layerCount, TNode* outermost, double area, double d, double lambda,
                            int32_t situation, TNode* outerLosses);
  // "AF": the law TPanelHeating of `conductance` [W/K] from the layer node to
  // the panel heating node; none without a panel node.
  TEdge* MakePanelHeatingEdge(int32_t layer, TNode* layerNode, TNode* panelNode, double conductance);
  // "AF": the law TPanelCooling, as above.
  TEdge* MakePanelCoolingEdge(int32_t layer, TNode* layerNode, TNode* panelNode, double conductance);
  // "Rad": the law TWallRadiation on `node` for the sun that enters room r and
  // falls on its surface s with the share x: factor (1 − fRadiationAir) × x.
  // A shared wall's outer layer carries the partner room's radiation.
  TEdge* MakeRadiationEdge(int32_t r, int32_t s, double x, TNode* node, int32_t layer);

  double netArea = 0.0;             // net opaque area [m²]
  double windowArea = 0.0;          // [m²]
  double opaqueHeatingLoad = 0.0;   // [W]
  double opaqueCoolingLoad = 0.0;   // [W]
  double windowConductance = 0.0;   // U × area × frame factor [W/K]
  double windowU = 0.0;             // the window's U, air to air [W/(m² K)]
  double windowTransmission = 0.0;  // g × frame factor [-]
  int32_t orientationIndex = -1;    // in the orientation list; −1 = not exposed to the sun
  double shadingFactor = 1.0;       // share of the window sun left when shaded [-]
  double radiationShare = 0.0;      // share of the room's transmitted sun on this surface [-]
  TNode* innerNode = nullptr;       // room-side layer; none without layers of its own
  TNode* outerNode = nullptr;       // last layer built
  // The edge from the room air to the inner node through the inside film and
  // the half layer, and its two parts [W/K]: the film's convective
  // conductance and the half layer's. None without layers of its own.
  TEdge* filmEdge = nullptr;
  double filmConductance = 0.0;
  double halfLayerConductance = 0.0;

private:
  TEdge* NewEdge(int32_t layer, const char* suffix);

  int32_t room = -1;
  int32_t surface = -1;
  TConditions* conditions = nullptr;
  IModelFactory* factory = nullptr;
};
