#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "plugins/buildinglib/flaechenheizung.h"
#include "plugins/buildinglib/netzstabilitaet.h"
#include "plugins/buildinglib/netzsteuerung.h"
#include "plugins/buildinglib/randbedingungen.h"
#include "plugins/buildinglib/randgesetze.h"
#include "plugins/buildinglib/tests/beispielkurve.h"

namespace {

// A boundary law whose conductance is set only when it is evaluated, as the
// building's laws set theirs from the boundary record.
class SpaeterLeitwert : public TExternalEdgeApproach {
public:
  explicit SpaeterLeitwert(double a1Neu) : m_a1Neu(a1Neu) {}
  void UpdateCoefficients(int32_t, double) override { a1 = m_a1Neu; }

private:
  double m_a1Neu;
};

TNode* speicher(TNodeController& netz, const std::string& name, double C) {
  TNode* k = netz.NewNode();
  k->SetName(name);
  k->SetConstantCapacity(C);
  return k;
}

TNode* festerRand(TNodeController& netz) {
  TNode* k = netz.NewNode();
  k->MakeFixed();
  return k;
}

void verbinde(TNodeController& netz, TNode* a, TNode* b, std::unique_ptr<TEdgeApproach> ansatz) {
  TEdge* e = netz.NewEdge();
  e->AddNode(a);
  if (b != nullptr) e->AddNode(b);
  e->SetApproach(std::move(ansatz));
}

void verbinde(TNodeController& netz, TNode* a, TNode* b, double G) {
  auto ansatz = std::make_unique<TEdgeApproach>();
  ansatz->SetCoefficients(0.0, G, 0.0);
  verbinde(netz, a, b, std::move(ansatz));
}

// Room air of 4.5 × 4.5 × 2.5 m (50.625 m³ × 1210.8 J/(m³ K) = 61,296 J/K)
// against its surfaces, air change and furniture, 360 W/K in all, held
// here by fixed nodes that must not count as free ones.
void raumluft(TNodeController& netz) {
  TNode* luft = speicher(netz, "R0", 61296.0);
  verbinde(netz, luft, festerRand(netz), 200.0);
  verbinde(netz, festerRand(netz), luft, 100.0);
  verbinde(netz, luft, festerRand(netz), 60.0);
}

// Ten 20 mm concrete layers of 1 m² (λ 2.0, ρ 2400, c 1000): 48,000 J/K a
// node, 100 W/K between neighbours. Alone a layer passes at 360 s
// (Δt λ / (ρ c d²) = 0.75), but a layer between two has 200 W/K: 1.5.
void betonwand(TNodeController& netz) {
  TNode* vorher = nullptr;
  for (int t = 0; t < 10; ++t) {
    TNode* schicht = speicher(netz, "R0C1L" + std::to_string(t), 48000.0);
    if (vorher != nullptr) verbinde(netz, vorher, schicht, 100.0);
    vorher = schicht;
  }
}

// 1 kg of the sample material at 2 W/K: its curve's least specific heat is
// 1,000 J/(kg K), the plateau's 50,000 must not count.
void pcmKnoten(TNodeController& netz, const TPCM& kurve) {
  TNode* pcm = netz.NewNode();
  pcm->SetName("PCM");
  pcm->SetPCMCapacity(kurve, 1.0);
  verbinde(netz, pcm, festerRand(netz), 2.0);
}

}  // namespace

TEST(GebaeudeNetzstabilitaet, FindsTheFirstNodeAnExplicitStepWouldNotKeepStable) {
  const TPCM kurve = Beispielkurve();
  struct Fall {
    const char* name;
    std::function<void(TNodeController&)> baue;
    int32_t dt;                // [s]
    const char* instabil;      // name of the node found, or nullptr
  };
  const Fall faelle[] = {
      {"room air at 360 s: 360 × 360 / 61,296 = 2.1", raumluft, 360, "R0"},
      {"room air at 60 s: 0.35", raumluft, 60, nullptr},
      {"concrete wall at 360 s: inner layer at 1.5", betonwand, 360, "R0C1L1"},
      {"concrete wall at 60 s: 0.25", betonwand, 60, nullptr},
      {"PCM at 360 s: 720 J below 1,000 J/K", [&](TNodeController& n) { pcmKnoten(n, kurve); }, 360, nullptr},
      {"PCM at 600 s: 1,200 J at the curve's least", [&](TNodeController& n) { pcmKnoten(n, kurve); }, 600, "PCM"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TNodeController netz;
    f.baue(netz);
    const TNode* gefunden = InstabilerKnoten(netz, f.dt);
    if (f.instabil == nullptr) {
      EXPECT_EQ(gefunden, nullptr);
    } else {
      ASSERT_NE(gefunden, nullptr);
      EXPECT_EQ(gefunden->GetName(), f.instabil);
    }
  }
}

// A boundary law's conductance counts as its last evaluation set it.
TEST(GebaeudeNetzstabilitaet, TakesTheConductancesOfTheLastEvaluation) {
  TNodeController netz;
  TNode* luft = speicher(netz, "R0", 61296.0);
  luft->SetTemperature(20.0);
  verbinde(netz, luft, nullptr, std::make_unique<SpaeterLeitwert>(300.0));
  EXPECT_EQ(InstabilerKnoten(netz, 360), nullptr);
  netz.Simulate(360);
  EXPECT_EQ(InstabilerKnoten(netz, 360), luft);
}

// A law that is off when the check runs counts with the conductance it has
// when on: room air of 61,296 J/K on a cooling panel of 300 W/K, off outside
// the cooling season (360 s × 300 = 108,000 J/K fails, 60 s: 18,000 passes),
// or on a free air change of 0 that the occupants open to 12 per hour when
// the room overheats: 61,296 × 12 / 3,600 = 204.3 W/K, 73,555 J/K at 360 s,
// 12,259 J/K at 60 s.
TEST(GebaeudeNetzstabilitaet, CountsTheLargestConductanceOfLawsSwitchedOffAtTheCheck) {
  struct Fall {
    const char* name;
    std::function<std::unique_ptr<TBuildingApproach>()> gesetz;
  };
  const Fall faelle[] = {
      {"cooling panel outside the cooling season",
       [] {
         auto g = std::make_unique<TPanelCooling>();
         g->SetConductance(300.0);
         return g;
       }},
      {"free air change opened on overheating",
       [] {
         auto g = std::make_unique<TFreeAirChange>();
         g->SetLargest(61296.0, 0.0);
         return g;
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TConditions c;
    c.SetRoomCount(1);
    c.ventilateOnOverheating = 1;
    c.nManualCooling = 12.0 / 3600.0;
    TNodeController netz;
    TNode* luft = speicher(netz, "R0", 61296.0);
    luft->SetTemperature(20.0);
    std::unique_ptr<TBuildingApproach> gesetz = f.gesetz();
    gesetz->SetConditions(&c);
    gesetz->SetRoom(0);
    verbinde(netz, luft, nullptr, std::move(gesetz));
    netz.Simulate(60);  // the law evaluated, and off
    EXPECT_EQ(InstabilerKnoten(netz, 360), luft);
    EXPECT_EQ(InstabilerKnoten(netz, 60), nullptr);
  }
}
