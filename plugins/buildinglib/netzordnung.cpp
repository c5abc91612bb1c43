// The network's order by kind: the places its step's loops run over.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "plugins/buildinglib/netzsteuerung.h"

namespace {

// Sorts the elements stably by kind and moves each one's values in `felder`,
// and the element itself, to its place in that order.
template <typename Element>
void sortiere(std::vector<Element*>& elemente, std::initializer_list<std::vector<double>*> felder) {
  // The stable sort keeps creation order within a kind, so the first element of a kind that the
  // later loops meet is the one created first.
  std::stable_sort(elemente.begin(), elemente.end(), [](const Element* a, const Element* b) { return a->Kind() < b->Kind(); });
  // Place() still gives the old places here, so MoveTo waits until every array is rearranged: an
  // element sorted from place 2 to place 0 brings the old entry 2 into neu[0].
  for (std::vector<double>* feld : felder) {
    std::vector<double> neu(feld->size());
    for (size_t i = 0; i < elemente.size(); ++i) neu[i] = (*feld)[elemente[i]->Place()];
    *feld = std::move(neu);
  }
  for (size_t i = 0; i < elemente.size(); ++i) elemente[i]->MoveTo(static_cast<uint32_t>(i));
}

}  // namespace

// Nodes go first because ordneKanten records their new places in m_nah and m_fern.
void TNodeController::ordne() {
  ordneKnoten();
  ordneKanten();
  m_felder.umzuordnen = false;
}

void TNodeController::ordneKnoten() {
  // m_absent takes a place like the others, since an edge can refer to it; being fixed and listed
  // first, it leads the fixed nodes.
  std::vector<TNode*> knoten{&m_absent};
  for (const auto& k : m_nodes.Elements()) knoten.push_back(k.get());
  TNetzfelder& f = m_felder;
  sortiere(knoten, {&f.temperatur[0], &f.temperatur[1], &f.gekappt[0], &f.gekappt[1], &f.energie, &f.letzteEnergie});
  f.Festlegen();
  m_kapazitaet.clear();
  m_pcm.clear();
  m_festeEnde = 0;
  m_ohneKapazitaet = nullptr;
  for (const TNode* k : knoten) {
    switch (k->Kind()) {
      case TNode::TKind::Constant: m_kapazitaet.push_back(k->Capacity().GetCapacity()); break;
      case TNode::TKind::PCM: m_pcm.push_back(&k->Capacity()); break;
      case TNode::TKind::Fixed: break;
      case TNode::TKind::NoCapacity:
        if (m_ohneKapazitaet == nullptr) m_ohneKapazitaet = k;
        // Skipping the assignment below keeps these nodes, sorted last, out of m_festeEnde: two
        // constant, one PCM and two fixed nodes make it 5, however many follow.
        continue;
    }
    m_festeEnde = k->Place() + 1;
  }
}

void TNodeController::ordneKanten() {
  std::vector<TEdge*> kanten;
  for (const auto& k : m_edges.Elements()) kanten.push_back(k.get());
  sortiere(kanten, {&m_felder.leistung});
  m_nah.clear();
  m_fern.clear();
  m_leitwert.clear();
  m_terme.clear();
  m_quellen.clear();
  m_aeussere.clear();
  m_uebrige.clear();
  m_unvollstaendig = nullptr;
  for (TEdge* k : kanten) {
    switch (k->Kind()) {
      case TEdge::TKind::Conductance: m_leitwert.push_back(k->GetApproach()->A1()); break;
      case TEdge::TKind::Terms: m_terme.push_back(k->BoundLaw().Terms()); break;
      case TEdge::TKind::Source: m_quellen.push_back(k->BoundLaw().Terms()); break;
      case TEdge::TKind::External: m_aeussere.push_back(&k->BoundLaw()); break;
      case TEdge::TKind::Quadratic:
      case TEdge::TKind::Other: m_uebrige.push_back(k); break;
      case TEdge::TKind::Incomplete:
        if (m_unvollstaendig == nullptr) m_unvollstaendig = k;
        // An incomplete edge gets no entry in m_nah and m_fern. It sorts last, so an index there
        // still equals the edge's place, and Simulate fails on it before kanten reads them.
        continue;
    }
    m_nah.push_back(k->Near().Place());
    m_fern.push_back(k->Far().Place());
  }
}
