// xmlzuknotenmodell.h: the builder that turns a room group of the building
// input document into its thermal network.
//
// Every room becomes an air node with its boundary laws; every construction
// of a surface becomes a chain of one node per layer, numbered from the room
// side, joined by the series conductance of two half layers; the outermost
// node meets outside air or the ground through its boundary law, a shared
// construction meets the other room's air. Layers without a thickness are
// the pipes of panel heating and cooling: they get no node, but an edge from
// the panel's supply to the layer beside them. The room group creates the
// builder for one run, hands it the shared objects, calls Build once and
// frees it; the network, the rooms and the document (whose thin layers the
// build merges) outlive it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/buildinglib/eingabexml.h"
#include "plugins/buildinglib/materialdatenbank.h"

class IModelFactory;
class TEinstrahlungsListe;
class TNode;
class TPCMList;
class TProfiles;
class TRoom;
class TRoomComposite;
struct TConditions;

class TXMLToNodeModel {
 public:
  // The shared objects, not owned; all four before Build.
  void SetProfiles(TProfiles* profiles) { m_profiles = profiles; }
  void SetOrientationList(TEinstrahlungsListe* orientations) { m_orientations = orientations; }
  void SetComposite(TRoomComposite* composite) { m_composite = composite; }
  void SetPCMList(TPCMList& pcmList);

  // Creates the rooms of `raumverbund` in the composite and their nodes and
  // edges through `factory`, reading the materials and constructions from
  // `datensaetze` (whose thin layers it merges in the document) and the
  // heating and cooling systems from `technik`. The boundary laws keep
  // `conditions`, whose per-room arrays must already have a room's entries
  // and whose roomTemperatures give the layers' start temperatures.
  // Raises ERoommodell for a description it cannot build, and passes on the
  // errors of the document, the materials and the profiles; what was built
  // before stays in the network.
  void Build(IModelFactory& factory, TConditions& conditions, const TXMLDatensaetze& datensaetze,
             const TXMLEnergietechnik& technik, const TXMLRaumverbund& raumverbund);

 private:
  // What the layer chains need of a surface, read while the rooms are sized.
  struct TSurface {
    int32_t situation = 0;     // "Einbausituation", TSituation
    std::string guid;          // of a shared construction
    std::string partnerGuid;   // "MitGUID" of a shared construction
    bool airExchange = false;  // a door with air exchange to the partner
  };

  // Box, roof, air change and gains of room i.
  void sizeRoom(int32_t i, const TXMLRaeume& raum);
  // Areas, window, opaque design loads and orientation of surface j.
  void readSurface(int32_t i, int32_t j, const TXMLRaeume& raum, const TXMLBegrenzungsflaechen& flaeche);
  // Air, furniture and the fixed panel and outer-losses nodes of room i.
  void makeRoomNodes(int32_t i, const TXMLRaeume& raum);
  // The layer chain of surface j and its panels; nothing for a shared
  // construction that a room of lower index builds.
  void buildSurface(int32_t i, int32_t j, const TXMLBegrenzungsflaechen& flaeche);
  // With a radiative inside coefficient: the long-wave exchange of room i's
  // inner surfaces and the inner panes of its sunned windows
  // (langwellenaustausch.h) as edges "R" i "C" j "LW" k between the inner
  // nodes of surfaces j and k and "R" i "C" j "LWOut" from surface j's inner
  // node through a window to the outside, ending in the outer-losses node as
  // the outer layers do; each surface's film edge from the room air takes
  // what remains of it once the surface radiates as well, and the room
  // air's own part of the windows' conduction becomes the window-losses
  // edge's.
  void buildLongWaveExchange(int32_t i);
  // Room and surface of the first shared construction of another room, in
  // index order, whose GUID is surface (i, j)'s "MitGUID"; raises ERoommodell
  // for none.
  void findPartner(int32_t i, int32_t j, int32_t& partnerRoom, int32_t& partnerSurface) const;
  // Inside surface coefficient of surface j: horizontal for floor and roof
  // [W/(m² K)].
  double insideCoefficient(int32_t j) const;

  TXMLDatabase m_database;
  TProfiles* m_profiles = nullptr;
  TEinstrahlungsListe* m_orientations = nullptr;
  TRoomComposite* m_composite = nullptr;
  IModelFactory* m_factory = nullptr;
  TConditions* m_conditions = nullptr;
  int32_t m_roomCount = 0;
  std::vector<TSurface> m_surfaces;  // six per room
  bool m_panelHeating = false;
  bool m_panelCooling = false;
};
