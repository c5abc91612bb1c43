// materialdatenbank.h: the material database of the building input document.
//
// Answers the network builder's questions about the data sets under
// "Datensaetze" (window types, materials, constructions, heated and cooled
// layers), builds the enthalpy curves of phase-change materials, and before
// the network is built rewrites the constructions so that every layer is
// stable for the explicit step of the network. It works on the document
// itself: the layer merge changes the document in memory, never the file.
// Identifiers are compared exactly.
//
// Every failure raises EInitialization, except the two checks of a
// phase-change material's points, which raise ECalculation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "plugins/buildinglib/eingabexml.h"

class TPCM;
class TPCMList;

// One layer as the network sees it.
struct TMaterialData {
  double capacity = 0.0;   // heat capacity per m² of wall [J/(m² K)]
  TPCM* pcm = nullptr;     // enthalpy curve of a phase-change material, else none
  double mass = 0.0;       // mass per m² of wall [kg/m²]
  double thickness = 0.0;  // [m]
  double lambda = 0.0;     // thermal conductivity [W/(m K)]
};

struct TWindowData {
  double U = 0.0;            // heat transfer coefficient [W/(m² K)]
  double g = 0.0;            // total solar energy transmittance [-]
  double frameFactor = 0.0;  // reduction for the frame [-]
};

// A heated or cooled layer: pipes in a layer, which has no thickness of its own.
struct TActiveLayerData {
  double conductance = 0.0;   // per m² of layer [W/(m² K)]
  double specificFlow = 0.0;  // "SpezVolumenstrom" as the document gives it
};

class TXMLDatabase {
public:
  // The data sets to answer from; the document must stay alive while they are used.
  void SetDataSets(const TXMLDatensaetze& datensaetze);
  // The curves of the run, owned by the building component, which clears
  // them at the start of every run. Needed before GetMaterialData or GetPCM
  // meets a phase-change material.
  void SetPCMList(TPCMList& liste);

  // True when `knoten` has a child `name` holding a non-empty text (a child
  // with children of its own holds none). Creates nothing and raises nothing.
  static bool HasValue(const TXMLElement& knoten, std::string_view name);

  // Position of the material with that "ID" in "Baustoffe".
  int32_t MaterialIndex(const std::string& id) const;
  // The layers of the construction with that "ID"; `raum` and `flaeche`
  // (room and surface number) only name the place in the message.
  TXMLSchichtenList FindLayers(const std::string& konstruktion, int32_t raum, int32_t flaeche) const;
  // Thickness, conductivity, mass and capacity of a layer of a material.
  // For a phase-change material the capacity comes from its first two
  // points and `pcm` is its curve (GetPCM).
  TMaterialData GetMaterialData(const TXMLSchichten& schicht);
  // The curve of the material at `materialIndex`, stored in the curve list
  // under the material's "ID". An empty curve is filled from the material's
  // points (sorted first, SortPCMPoints), which must rise strictly in
  // temperature from -50 °C on and carry a positive "Schmelzenthalpie";
  // a curve filled before, by another layer or room of the same material,
  // is handed out as it is.
  TPCM& GetPCM(int32_t materialIndex);
  // Sorts the points by "Temperatur", moving each point's three values
  // together. Every point needs a "Temperatur".
  static void SortPCMPoints(const TXMLPCMStelleList& punkte);
  // The window type with that "ID".
  TWindowData GetWindowData(const std::string& id) const;
  // The heated or cooled layer that the layer's "BaustoffFlaechenID" names.
  TActiveLayerData GetActiveLayerData(const TXMLSchichten& schicht) const;

  // Whether the layer is stable for a step of 360 s; a layer without
  // "Dicke" (an active layer) is. Raises when it is not even stable for 60 s.
  bool IsLayerOK(const TXMLSchichten& schicht) const;
  // Merges every layer that is not stable for 360 s into the layer after it
  // (a new material of the two, in single precision as the document holds
  // reals, under a new identifier from NeueGuid), walking each construction
  // from its last layer to its first. A layer next to a phase-change layer,
  // and a merged layer still not stable, are deleted; the last layer of a
  // construction and active layers are never merged. Raises for a layer
  // unstable even for 60 s and for a construction left without layers.
  void MergeThinLayers();

private:
  const TXMLDatensaetze& datensaetze() const;
  int32_t findeBaustoff(const std::string& id) const;
  double spezifischeWaerme(const TXMLBaustoffe& baustoff) const;

  std::optional<TXMLDatensaetze> m_datensaetze;
  TPCMList* m_pcmListe = nullptr;
};
