#include "plugins/buildinglib/xmlzuknotenmodell.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/kante.h"
#include "plugins/buildinglib/knoten.h"
#include "plugins/buildinglib/langwellenaustausch.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/randbedingungen.h"
#include "plugins/buildinglib/randgesetze.h"
#include "plugins/buildinglib/raumcontainer.h"
#include "plugins/buildinglib/simulation.h"
#include "plugins/buildinglib/waermedurchgang.h"

namespace {

constexpr double GradProRadiant = 180.0 / std::numbers::pi;
// A construction's layers the builder discretises at most.
constexpr int32_t MaxLayers = 20;

// "R" room "C" surface "L" layer, the name of a layer's node and of the edge
// that reaches it.
std::string layerName(int32_t room, int32_t surface, int32_t layer) {
  return "R" + std::to_string(room) + "C" + std::to_string(surface) + "L" + std::to_string(layer);
}

TNode* fixedNode(IModelFactory& factory, const std::string& name) {
  TNode* node = factory.NewNode();
  node->SetName(name);
  node->MakeFixed();
  return node;
}

// Azimuth of a direction turned `quarters` quarter turns from wall 1's
// azimuth [°], as a whole number.
int32_t azimuth(double wall1, int32_t quarters) {
  return (static_cast<int32_t>(std::nearbyint(wall1 + 90.0 * quarters - 90.0)) + 360) % 360;
}

}  // namespace

void TXMLToNodeModel::SetPCMList(TPCMList& pcmList) { m_database.SetPCMList(pcmList); }

void TXMLToNodeModel::Build(IModelFactory& factory, TConditions& conditions, const TXMLDatensaetze& datensaetze,
                            const TXMLEnergietechnik& technik, const TXMLRaumverbund& raumverbund) {
  m_database.SetDataSets(datensaetze);
  m_factory = &factory;
  m_conditions = &conditions;
  const TXMLRaeumeList raeume = raumverbund.Raeume();
  m_roomCount = raeume.Count();
  m_surfaces.assign(static_cast<size_t>(m_roomCount) * TRoom::SurfaceCount, TSurface());

  m_composite->CreateRooms(m_roomCount);
  for (int32_t i = 0; i < m_roomCount; ++i) {
    const TXMLRaeume raum = raeume.Item(i);
    sizeRoom(i, raum);
    for (int32_t j = 0; j < TRoom::SurfaceCount; ++j) readSurface(i, j, raum, raum.Begrenzungsflaechen().Item(j));
    m_composite->Room(i).ComputeRadiationShares();
  }

  const TXMLWaermeverteilung waerme = technik.Heizung().Waermeverteilung();
  const TXMLKaelteverteilung kaelte = technik.Kaelte().Kaelteverteilung();
  m_panelHeating = waerme.WAktiveFlaechen().HatWert("Versorgungstemperatur");
  m_panelCooling = kaelte.KAktiveFlaechen().HatWert("Versorgungstemperatur");
  for (int32_t i = 0; i < m_roomCount; ++i) makeRoomNodes(i, raeume.Item(i));

  m_database.MergeThinLayers();

  const bool heatingByPower = waerme.Radiatoren().HatWert("SpezLeistung");
  const bool byFlowTemperature = waerme.Radiatoren().HatWert("Auslegungsvorlauftemperatur") ||
                                 kaelte.Klimatruhe().HatWert("Auslegungsvorlauftemperatur");
  for (int32_t i = 0; i < m_roomCount; ++i) {
    const TXMLRaeume raum = raeume.Item(i);
    for (int32_t j = 0; j < TRoom::SurfaceCount; ++j) buildSurface(i, j, raum.Begrenzungsflaechen().Item(j));
    TRoom& room = m_composite->Room(i);
    room.MakeEdges(heatingByPower, byFlowTemperature);
    if (conditions.summerNightVentilation && conditions.reportVentilationFlow)
      m_composite->totalFlow += room.mechanicalAirChangeRate * room.volume * rhoCAir;
  }
  if (conditions.hRadiationInside > 0.0)
    for (int32_t i = 0; i < m_roomCount; ++i) buildLongWaveExchange(i);
}

void TXMLToNodeModel::buildLongWaveExchange(int32_t i) {
  TRoom& room = m_composite->Room(i);
  std::vector<TInnenflaeche> flaechen;
  std::vector<int32_t> surfaces;
  std::vector<TFensterscheibe> panes;
  for (int32_t j = 0; j < TRoom::SurfaceCount; ++j) {
    const TWall& wall = room.walls[static_cast<size_t>(j)];
    if (wall.innerNode != nullptr && wall.filmEdge != nullptr && wall.netArea > 0.0) {
      flaechen.push_back({wall.netArea, wall.filmConductance, wall.halfLayerConductance});
      surfaces.push_back(j);
    }
    // The windows the room's sun and conduction count (ComputeSun).
    if (wall.orientationIndex >= 0 && wall.windowConductance > 0.0) {
      // The frame factor takes its share off the area that conducts.
      panes.push_back({wall.windowConductance / wall.windowU, wall.windowU, insideCoefficient(j)});
    }
  }
  room.windowConductanceToAir = 0.0;
  const auto wallAt = [&](size_t place) -> TWall& {
    return room.walls[static_cast<size_t>(surfaces[place - ErsteFlaeche])];
  };
  const auto name = [&](size_t place, const std::string& suffix) {
    return "R" + std::to_string(i) + "C" + std::to_string(surfaces[place - ErsteFlaeche]) + "LW" + suffix;
  };
  // The films now reach the layers through the surfaces, which also radiate.
  for (size_t k = 0; k < surfaces.size(); ++k) SetConductance(*wallAt(ErsteFlaeche + k).filmEdge, 0.0);
  for (const TLangwellenGlied& g : Langwellenaustausch(flaechen, panes, m_conditions->hRadiationInside)) {
    if (g.A == PlatzLuft && g.B == PlatzAussen) {
      room.windowConductanceToAir = g.Leitwert;
    } else if (g.A == PlatzLuft) {
      SetConductance(*wallAt(g.B).filmEdge, g.Leitwert);
    } else if (g.A == PlatzAussen) {
      const int32_t j = surfaces[g.B - ErsteFlaeche];
      auto law = std::make_unique<TOuterLayer>();
      law->SetConditions(m_conditions);
      law->SetRoom(i);
      law->SetSurface(j);
      law->SetOutside(true);
      law->SetConductance(g.Leitwert);
      TEdge* edge = m_factory->NewEdge();
      edge->SetName(name(g.B, "Out"));
      edge->AddNode(wallAt(g.B).innerNode);
      edge->AddNode(room.outerLossesNode);
      edge->SetApproach(std::move(law));
    } else {
      MakeConductanceEdge(*m_factory, name(g.A, std::to_string(surfaces[g.B - ErsteFlaeche])), wallAt(g.A).innerNode,
                          wallAt(g.B).innerNode, g.Leitwert);
    }
  }
}

// The room's box and roof, its air change and its gains.
void TXMLToNodeModel::sizeRoom(int32_t i, const TXMLRaeume& raum) {
  TRoom& room = m_composite->Room(i);
  room.area.SetLength(raum.Laenge());
  room.area.SetWidth(raum.Breite());
  room.area.SetClearHeight(raum.LichteHoehe());
  const TXMLDach dach = raum.Begrenzungsflaechen().Item(5).Dach();
  if (dach.HatWert("Dachhoehe")) {
    const int32_t wall = dach.BezugsWand();
    const double side = wall % 2 != 0 ? raum.Breite() : raum.Laenge();
    room.area.SetReferenceWall(wall);
    room.area.SetRoofAngle(std::atan((dach.Dachhoehe() - raum.LichteHoehe()) / side) * GradProRadiant);
  } else {
    room.area.SetReferenceWall(-1);
    room.area.SetRoofAngle(0.0);
  }
  room.floorArea = room.area.FloorArea();
  room.volume = room.area.Volume();

  const TXMLFreierLuftwechsel frei = raum.FreierLuftwechsel();
  if (frei.HatWert("Wert")) {
    room.freeAirChangeRate = frei.Wert();
    room.freeAirProfile = m_profiles->IndexOf(frei.ProfilID());
  } else {
    room.freeAirChangeRate = -1.0;
    room.freeAirProfile = -1;
  }
  if (m_conditions->summerNightVentilation) {
    const TXMLMechanischerLuftwechsel mechanisch = raum.MechanischerLuftwechsel();
    if (mechanisch.HatWert("Wert")) {
      room.mechanicalAirChangeRate = mechanisch.Wert();
      room.ventilationProfile = m_profiles->IndexOf(mechanisch.ProfilID());
    } else {
      room.mechanicalAirChangeRate = 0.0;
      room.ventilationProfile = -1;
    }
  }
  const TXMLInnereLast last = raum.InnereLast();
  room.gainsPower = last.Wert() * room.floorArea;
  room.gainsProfile = m_profiles->IndexOf(last.ProfilID());
}

// Areas, window and design loads of surface j, and its orientation.
void TXMLToNodeModel::readSurface(int32_t i, int32_t j, const TXMLRaeume& raum,
                                  const TXMLBegrenzungsflaechen& flaeche) {
  const TConditions& C = *m_conditions;
  TRoom& room = m_composite->Room(i);
  TWall& wall = room.walls[static_cast<size_t>(j)];
  TSurface& surface = m_surfaces[static_cast<size_t>(i * TRoom::SurfaceCount + j)];
  surface.situation = flaeche.Einbausituation();

  double gross = flaeche.Flaeche();
  const TXMLFenster fenster = flaeche.Fenster();
  if (fenster.HatWert("FlaecheInProz")) {
    wall.windowArea = fenster.FlaecheInProz() ? fenster.Flaeche() / 100.0 * gross : fenster.Flaeche();
    const TWindowData daten = m_database.GetWindowData(fenster.ID());
    wall.windowTransmission = daten.g * daten.frameFactor;
    wall.windowConductance = wall.windowArea * daten.U * daten.frameFactor;
    wall.windowU = daten.U;
    wall.shadingFactor = fenster.Verschattungsfaktor();
  } else {
    wall.windowArea = 0.0;
    wall.windowConductance = 0.0;
  }
  const TXMLVerbindungswand verbindung = flaeche.Verbindungswand();
  if (surface.situation == SituationShared) {
    surface.guid = flaeche.GUID();
    surface.partnerGuid = verbindung.MitGUID();
  }
  if (verbindung.HatWert("HatLuftaustausch") && verbindung.HatLuftaustausch()) {
    surface.airExchange = true;
    gross -= C.doorArea;
  }
  wall.netArea = std::max(0.0, gross - wall.windowArea);

  wall.opaqueHeatingLoad = 0.0;
  wall.opaqueCoolingLoad = 0.0;
  if (surface.situation == SituationGround || surface.situation == SituationOutsideAir) {
    THeatTransmission transmission;
    // With long-wave exchange the inside film takes it beside the convection.
    transmission.AddSurface(insideCoefficient(j) + C.hRadiationInside);
    const TXMLSchichtenList schichten = m_database.FindLayers(flaeche.KonstruktionsID(), i, j);
    for (int32_t t = 0; t < schichten.Count(); ++t) {
      const TXMLSchichten schicht = schichten.Item(t);
      if (!schicht.HatWert("Dicke")) continue;
      const TMaterialData material = m_database.GetMaterialData(schicht);
      transmission.AddLayer(material.thickness, material.lambda);
    }
    if (surface.situation == SituationGround) {
      transmission.AddSurface(C.hGround);
      wall.opaqueHeatingLoad = transmission.U() * wall.netArea * (C.THeatingSetpoint - C.TGround);
    } else {
      transmission.AddSurface(C.hOutside);
      wall.opaqueHeatingLoad = transmission.U() * wall.netArea * (C.THeatingSetpoint - C.TDesignWinter);
      wall.opaqueCoolingLoad = std::max(0.0, transmission.U() * wall.netArea * (C.TDesignSummer - C.TCoolingSetpoint));
    }
  }

  // A floor over outside air faces down, out of the sun and the sky, which
  // a roof's orientation would give it: like a floor on the ground it takes
  // none.
  wall.orientationIndex = -1;
  if (surface.situation != SituationOutsideAir || j == 0) return;
  int32_t az = 0;
  int32_t tilt = 0;
  if (j >= 1 && j <= 4) {
    az = azimuth(raum.AusrichtungWand1(), j);
    tilt = 90;
  } else if (j == 5 && room.area.ReferenceWall() != -1) {
    az = azimuth(raum.AusrichtungWand1(), room.area.ReferenceWall());
    tilt = static_cast<int32_t>(std::nearbyint(room.area.RoofAngleDegrees()));
  }
  wall.orientationIndex = m_orientations->IndexOf(az, tilt);
}

void TXMLToNodeModel::makeRoomNodes(int32_t i, const TXMLRaeume& raum) {
  TRoom& room = m_composite->Room(i);
  const std::string n = std::to_string(i);
  room.MakeAirNode();
  room.MakeExtraCapacity(m_conditions->extraCapacityCoefficient, raum.Zusatzkapazitaet());
  if (m_panelHeating) room.panelHeatingNode = fixedNode(*m_factory, "PanelHeatingNode" + n);
  if (m_panelCooling) room.panelCoolingNode = fixedNode(*m_factory, "PanelCoolingNode" + n);
  room.outerLossesNode = fixedNode(*m_factory, "OuterLayerLossesNode" + n);
}

double TXMLToNodeModel::insideCoefficient(int32_t j) const {
  return j == 0 || j == 5 ? m_conditions->hInsideHorizontal : m_conditions->hInsideVertical;
}

void TXMLToNodeModel::findPartner(int32_t i, int32_t j, int32_t& partnerRoom, int32_t& partnerSurface) const {
  const std::string& guid = m_surfaces[static_cast<size_t>(i * TRoom::SurfaceCount + j)].partnerGuid;
  for (int32_t r = 0; r < m_roomCount; ++r) {
    if (r == i) continue;
    for (int32_t s = 0; s < TRoom::SurfaceCount; ++s) {
      const TSurface& other = m_surfaces[static_cast<size_t>(r * TRoom::SurfaceCount + s)];
      if (other.situation == SituationShared && other.guid == guid) {
        partnerRoom = r;
        partnerSurface = s;
        return;
      }
    }
  }
  throw ERoommodell("TXMLToNodeModel Neigboour not found to Room %d and Construction %d", {i, j});
}

// The layer chain of surface j of room i and its panels.
void TXMLToNodeModel::buildSurface(int32_t i, int32_t j, const TXMLBegrenzungsflaechen& flaeche) {
  const TConditions& C = *m_conditions;
  IModelFactory& factory = *m_factory;
  TRoom& room = m_composite->Room(i);
  TWall& wall = room.walls[static_cast<size_t>(j)];
  const TSurface& surface = m_surfaces[static_cast<size_t>(i * TRoom::SurfaceCount + j)];

  int32_t partnerRoom = -1;
  int32_t partnerSurface = -1;
  if (surface.situation == SituationShared) {
    findPartner(i, j, partnerRoom, partnerSurface);
    if (partnerRoom < i) return;  // the partner room has built it
    if (surface.airExchange)
      MakeConductanceEdge(factory, "R" + std::to_string(i) + "-R" + std::to_string(partnerRoom), room.airNode,
                          m_composite->Room(partnerRoom).airNode, C.doorAirFlow * rhoCAir);
  }

  const TXMLSchichtenList schichten = m_database.FindLayers(flaeche.KonstruktionsID(), i, j);
  const int32_t count = schichten.Count();
  const bool fromFirst = flaeche.Konstruktionsrichtung() == 0;
  auto position = [&](int32_t t) { return fromFirst ? t : count - 1 - t; };
  const double A = wall.netArea;
  const double hIn = insideCoefficient(j);

  const TXMLSchichten innerste = schichten.Item(position(0));
  if (!innerste.HatWert("Dicke")) throw ERoommodell("TXMLToNodeModel first Layer is an active Layer!");

  // One node per layer with a thickness, at the room's start temperature.
  std::vector<TNode*> nodes(static_cast<size_t>(std::max(count, 1)), nullptr);  // by t
  auto layerNode = [&](int32_t t, const TMaterialData& m) {
    TNode* node = factory.NewNode();
    node->SetName(layerName(i, j, t));
    node->SetTemperature(C.roomTemperatures[static_cast<size_t>(i)]);
    if (m.pcm != nullptr)
      node->SetPCMCapacity(*m.pcm, m.mass * A);
    else
      node->SetConstantCapacity(m.capacity * A);
    nodes[static_cast<size_t>(t)] = node;
    return node;
  };

  TMaterialData last = m_database.GetMaterialData(innerste);
  TNode* previous = layerNode(0, last);
  wall.innerNode = previous;
  wall.filmEdge = MakeConductanceEdge(factory, layerName(i, j, 0), room.airNode, previous,
                                      TOuterLayer::LayerConductance(A, last.thickness, last.lambda, hIn));
  wall.filmConductance = A * hIn;
  wall.halfLayerConductance = A * last.lambda / (last.thickness / 2.0);
  wall.MakeRadiationEdge(i, j, wall.radiationShare, previous, 0);
  if (count > MaxLayers) throw ERoommodell("TXMLToNodeModel To much Layers!");

  const int32_t lastIndex = surface.situation == SituationInside ? (count + 1) / 2 - 1 : count - 1;
  for (int32_t t = 1; t <= lastIndex; ++t) {
    const TXMLSchichten schicht = schichten.Item(position(t));
    if (!schicht.HatWert("Dicke")) continue;
    const TMaterialData m = m_database.GetMaterialData(schicht);
    const double gPrevious = A * last.lambda / (last.thickness / 2.0);
    const double g = A * m.lambda / (m.thickness / 2.0);
    TNode* node = layerNode(t, m);
    MakeConductanceEdge(factory, layerName(i, j, t), previous, node, 1.0 / (1.0 / gPrevious + 1.0 / g));
    previous = node;
    last = m;
  }
  wall.outerNode = previous;

  if (surface.situation == SituationGround || surface.situation == SituationOutsideAir) {
    wall.MakeOuterLayerEdge(count, previous, A, last.thickness, last.lambda, surface.situation, room.outerLossesNode);
  } else if (surface.situation == SituationShared) {
    TRoom& partner = m_composite->Room(partnerRoom);
    TWall& partnerWall = partner.walls[static_cast<size_t>(partnerSurface)];
    partnerWall.filmEdge = MakeConductanceEdge(factory, layerName(i, j, count), previous, partner.airNode,
                                               TOuterLayer::LayerConductance(A, last.thickness, last.lambda, hIn));
    partnerWall.filmConductance = A * hIn;
    partnerWall.halfLayerConductance = A * last.lambda / (last.thickness / 2.0);
    partnerWall.MakeRadiationEdge(partnerRoom, partnerSurface, partnerWall.radiationShare, previous, 0);
    partnerWall.innerNode = previous;
  }

  // Panels: an active layer heats or cools a neighbour, the layer listed
  // before it in the first half of the listed layers, else the one listed
  // after it; there a shared construction's panel serves the partner room.
  std::string kuehlenHeizen;
  int32_t active = 0;
  for (int32_t t = 1; t <= lastIndex; ++t) {
    const int32_t p = position(t);
    if (schichten.Item(p).HatWert("Dicke")) continue;
    if (t == count - 1) throw ERoommodell("TXMLToNodeModel last Layer is an active Layer!");
    if (active == 0) kuehlenHeizen = flaeche.KuehlenHeizen();
    const int32_t character = fromFirst ? active : static_cast<int32_t>(kuehlenHeizen.size()) - 1 - active;
    ++active;
    if (character < 0 || character >= static_cast<int32_t>(kuehlenHeizen.size()) ||
        kuehlenHeizen[static_cast<size_t>(character)] < '0' || kuehlenHeizen[static_cast<size_t>(character)] > '2')
      throw ERoommodell(
          "TXMLToNodeModel KuehlenHeizen has no digit 0, 1 or 2 for active Layer %d of Room %d and "
          "Construction %d!",
          {t, i, j});
    const char digit = kuehlenHeizen[static_cast<size_t>(character)];
    const bool beyond = p >= count / 2;
    const int32_t target = beyond ? p + 1 : p - 1;
    int32_t targetT = fromFirst ? target : count - 1 - target;
    // An inside construction is built as its room-side half, the mirror of
    // the other: a panel in its middle acts on the built neighbour.
    if (targetT > lastIndex) targetT = t - 1;
    TNode* targetNode = targetT >= 0 ? nodes[static_cast<size_t>(targetT)] : nullptr;
    if (targetNode == nullptr)
      throw ERoommodell("TXMLToNodeModel no Layer beside active Layer %d of Room %d and Construction %d!", {t, i, j});
    const bool forPartner = beyond && surface.situation == SituationShared;
    TRoom& served = forPartner ? m_composite->Room(partnerRoom) : room;
    TWall& servedWall = forPartner ? served.walls[static_cast<size_t>(partnerSurface)] : wall;
    const int32_t servedLayer = forPartner ? count - 1 - t : t;  // numbered from the served room
    const TActiveLayerData data = m_database.GetActiveLayerData(schichten.Item(p));
    const double k = A * data.conductance;
    if (served.panelHeatingNode != nullptr && digit != '1')
      servedWall.MakePanelHeatingEdge(servedLayer, targetNode, served.panelHeatingNode, k);
    if (served.panelCoolingNode != nullptr && digit != '0') {
      servedWall.MakePanelCoolingEdge(servedLayer, targetNode, served.panelCoolingNode, k);
      m_composite->totalFlow += A * data.specificFlow;
    }
  }
}
