#include "plugins/buildinglib/wand.h"

#include <memory>
#include <string>
#include <utility>

#include "plugins/buildinglib/flaechenheizung.h"
#include "plugins/buildinglib/kante.h"
#include "plugins/buildinglib/randbedingungen.h"
#include "plugins/buildinglib/randgesetze.h"
#include "plugins/buildinglib/simulation.h"

namespace {

// Solar load on a window at the cooling design point [W/m²].
constexpr double DesignWindowSun = 200.0;

// A panel law of `conductance` [W/K] on `edge`, from the layer node to the
// panel node.
template <class Panel>
TEdge* panelEdge(TEdge* edge, TConditions* conditions, int32_t room, int32_t surface, TNode* layerNode,
                 TNode* panelNode, double conductance) {
  auto law = std::make_unique<Panel>();
  law->SetConditions(conditions);
  law->SetRoom(room);
  law->SetSurface(surface);
  law->SetConductance(conductance);
  edge->AddNode(layerNode);
  edge->AddNode(panelNode);
  edge->SetApproach(std::move(law));
  return edge;
}

}  // namespace

void TWall::Init(int32_t room, int32_t surface, TConditions* conditions, IModelFactory* factory) {
  this->room = room;
  this->surface = surface;
  this->conditions = conditions;
  this->factory = factory;
}

double TWall::HeatingLoad() const {
  const TConditions& c = *conditions;
  return (c.THeatingSetpoint - c.TDesignWinter) * windowConductance + opaqueHeatingLoad;
}

double TWall::CoolingLoad() const {
  const TConditions& c = *conditions;
  return (c.TDesignSummer - c.TCoolingSetpoint) * windowConductance + opaqueCoolingLoad +
         windowArea * DesignWindowSun;
}

TEdge* TWall::NewEdge(int32_t layer, const char* suffix) {
  TEdge* edge = factory->NewEdge();
  edge->SetName("R" + std::to_string(room) + "C" + std::to_string(surface) + "L" + std::to_string(layer) + suffix);
  return edge;
}

TEdge* TWall::MakeOuterLayerEdge(int32_t layerCount, TNode* outermost, double area, double d, double lambda,
                                 int32_t situation, TNode* outerLosses) {
  const bool outside = situation == SituationOutsideAir;
  const double h = outside ? conditions->hOutside : conditions->hGround;
  auto law = std::make_unique<TOuterLayer>();
  law->SetConditions(conditions);
  law->SetRoom(room);
  law->SetSurface(surface);
  law->SetOutside(outside);
  law->SetConductance(TOuterLayer::LayerConductance(area, d, lambda, h));
  law->SetRadiationFactor(TOuterLayer::LayerRadiationFactor(conditions->absorption, d, lambda, h));

  TEdge* edge = NewEdge(layerCount, "Out");
  edge->AddNode(outermost);
  edge->AddNode(outerLosses);
  edge->SetApproach(std::move(law));
  return edge;
}

TEdge* TWall::MakePanelHeatingEdge(int32_t layer, TNode* layerNode, TNode* panelNode, double conductance) {
  if (panelNode == nullptr) return nullptr;
  return panelEdge<TPanelHeating>(NewEdge(layer, "AF"), conditions, room, surface, layerNode, panelNode,
                                  conductance);
}

TEdge* TWall::MakePanelCoolingEdge(int32_t layer, TNode* layerNode, TNode* panelNode, double conductance) {
  if (panelNode == nullptr) return nullptr;
  return panelEdge<TPanelCooling>(NewEdge(layer, "AF"), conditions, room, surface, layerNode, panelNode,
                                  conductance);
}

TEdge* TWall::MakeRadiationEdge(int32_t r, int32_t s, double x, TNode* node, int32_t layer) {
  auto law = std::make_unique<TWallRadiation>();
  law->SetConditions(conditions);
  law->SetRoom(r);
  law->SetSurface(s);
  law->SetFactor((1.0 - conditions->fRadiationAir) * x);

  TEdge* edge = NewEdge(layer, "Rad");
  edge->AddNode(node);
  edge->SetApproach(std::move(law));
  return edge;
}
