#include "plugins/buildinglib/netzsteuerung.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Two doubles as one value, at any double's address.
using TPaar = double __attribute__((vector_size(16), may_alias, aligned(8)));
TPaar& paar(double* p) { return *reinterpret_cast<TPaar*>(p); }
const TPaar& paar(const double* p) { return *reinterpret_cast<const TPaar*>(p); }

// TNetzfelder::Gekappt of both: T where it is not above the cap (a value
// that is not a number stays one).
TPaar kappe(TPaar T, TPaar hoechste) {
#if defined(__SSE2__)
  return _mm_min_pd(hoechste, T);  // hoechste < T ? hoechste : T
#else
  return T > hoechste ? hoechste : T;
#endif
}

}  // namespace

double TNodeController::Simulate(int32_t dt) {
  if (m_felder.umzuordnen) ordne();
  if (m_unvollstaendig != nullptr) m_unvollstaendig->FailIncomplete();
  if (m_ohneKapazitaet != nullptr) m_ohneKapazitaet->FailNoCapacity();
  kanten(dt);
  m_simulated = true;
  return schritteKnoten();
}

void TNodeController::kanten(int32_t dt) {
  const double dtSekunden = dt;
  const double* T = m_felder.gekapptFest;
  double* E = m_felder.energie.data();
  double* P = m_felder.leistung.data();
  const uint32_t* nah = m_nah.data();
  const uint32_t* fern = m_fern.data();
  // The edge at place k carries `leistung` [W].
  const auto fliesst = [&](size_t k, double leistung) {
    P[k] = leistung;
    const double Q = dtSekunden * leistung;  // [J]
    E[nah[k]] += Q;
    E[fern[k]] -= Q;
  };
  const size_t leitwerte = m_leitwert.size();
  const double* leitwert = m_leitwert.data();
  // Conductances two at a time, each as ConductancePower and fliesst do it,
  // the energies added in the same order.
  const TPaar dtPaar = {dtSekunden, dtSekunden};
  size_t k = 0;
  for (; k + 2 <= leitwerte; k += 2) {
    const uint32_t n0 = nah[k], n1 = nah[k + 1], f0 = fern[k], f1 = fern[k + 1];
    const TPaar p = paar(leitwert + k) * (TPaar{T[f0], T[f1]} - TPaar{T[n0], T[n1]});
    paar(P + k) = p;
    const TPaar Q = dtPaar * p;
    E[n0] += Q[0];
    E[f0] -= Q[0];
    E[n1] += Q[1];
    E[f1] -= Q[1];
  }
  for (; k < leitwerte; ++k) fliesst(k, TEdgeApproach::ConductancePower(leitwert[k], T[nah[k]], T[fern[k]]));
  for (const TExternalEdgeApproach::TTerms& terme : m_terme) {
    fliesst(k, TExternalEdgeApproach::TermPower(terme, T[nah[k]]));
    ++k;
  }
  // A source has no second node: its energy goes into the first alone.
  for (const TExternalEdgeApproach::TTerms& terme : m_quellen) {
    P[k] = TExternalEdgeApproach::SourcePower(terme);
    E[nah[k]] += dtSekunden * P[k];
    ++k;
  }
  for (TExternalEdgeApproach* gesetz : m_aeussere) {
    fliesst(k, gesetz->ExternalPower(dt, T[nah[k]]));
    ++k;
  }
  for (TEdge* kante : m_uebrige) {
    fliesst(k, kante->Power(dt, T[nah[k]], T[fern[k]]));
    ++k;
  }
}

double TNodeController::schritteKnoten() {
  TNetzfelder& f = m_felder;
  const uint32_t slot = f.committed;
  const double* T = f.temperatur[slot].data();
  double* neu = f.temperatur[slot ^ 1u].data();
  double* gekappt = f.gekappt[slot ^ 1u].data();
  double* E = f.energie.data();
  double* letzte = f.letzteEnergie.data();
  double gespeichert = 0.0;
  // The free node at place i takes its energy e and moves by dT.
  const auto nimm = [&](size_t i, double e, double dT) {
    const double Tneu = T[i] + dT;
    neu[i] = Tneu;
    gekappt[i] = TNetzfelder::Gekappt(Tneu);
    gespeichert += e;
    letzte[i] = e;
    E[i] = 0.0;
  };
  const size_t konstante = m_kapazitaet.size();
  const double* C = m_kapazitaet.data();
  // Constant capacities two at a time, each as Tcapacity::ConstantChange and
  // nimm do it; the energies stored are summed in two lanes.
  const TPaar grenze = {1e-10, 1e-10}, hoechste = {TNetzfelder::HoechsteTemperatur, TNetzfelder::HoechsteTemperatur};
  const TPaar null = {0.0, 0.0};
  TPaar summe = null;
  size_t i = 0;
  for (; i + 2 <= konstante; i += 2) {
    const TPaar e = paar(E + i);
    const TPaar dT = ((e <= grenze) & (e >= -grenze)) ? null : e / paar(C + i);
    const TPaar Tneu = paar(T + i) + dT;
    paar(neu + i) = Tneu;
    paar(gekappt + i) = kappe(Tneu, hoechste);
    summe += e;
    paar(letzte + i) = e;
    paar(E + i) = null;
  }
  gespeichert = summe[0] + summe[1];
  for (; i < konstante; ++i) {
    const double e = E[i];
    nimm(i, e, Tcapacity::ConstantChange(e, C[i]));
  }
  for (const Tcapacity* kapazitaet : m_pcm) {
    const double e = E[i];
    nimm(i, e, kapazitaet->TemperatureChange(T[i], e));
    ++i;
  }
  for (; i < m_festeEnde; ++i) {
    letzte[i] = E[i];
    E[i] = 0.0;
  }
  return gespeichert;
}

void TNodeController::Update() {
  if (m_simulated) m_felder.Wechsle();
  m_simulated = false;
  for (TEdge* edge : m_committing) edge->Update();
}

void TNodeController::WriteState(std::vector<std::string>& lines) {
  m_nodes.WriteState(lines);
  m_edges.WriteState(lines);
}
