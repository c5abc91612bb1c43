#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/netzsteuerung.h"
#include "plugins/buildinglib/pcmkurve.h"
#include "plugins/buildinglib/tests/beispielkurve.h"

namespace {

// A boundary law whose refreshed coefficient a0 is given, so that a test
// sees both that Power refreshes before it computes and how it clips.
class FesterRandansatz : public TExternalEdgeApproach {
public:
  explicit FesterRandansatz(double a0Neu) : m_a0Neu(a0Neu) {}
  void UpdateCoefficients(int32_t /*dt*/, double /*T1*/) override { a0 = m_a0Neu; }

private:
  double m_a0Neu;
};

// A boundary law with bound terms, read from the test's values.
class Randterme : public TExternalEdgeApproach {
public:
  Randterme(const double* quelle, const double* faktor, const double* leitwert, const double* temperatur)
      : m_quelle(quelle), m_faktor(faktor), m_leitwert(leitwert), m_temperatur(temperatur) {}
  bool BindTerms() override {
    SetTerms(m_quelle, m_faktor, m_leitwert, m_temperatur);
    return true;
  }

private:
  const double *m_quelle, *m_faktor, *m_leitwert, *m_temperatur;
};

std::unique_ptr<TEdgeApproach> quadratisch(double a0, double a1, double a2) {
  auto ansatz = std::make_unique<TEdgeApproach>();
  ansatz->SetCoefficients(a0, a1, a2);
  return ansatz;
}

TNode* freierKnoten(TNodeController& netz, const char* name, double T, double C) {
  TNode* knoten = netz.NewNode();
  knoten->SetName(name);
  knoten->SetTemperature(T);
  knoten->SetConstantCapacity(C);
  return knoten;
}

TEdge* kante(TNodeController& netz, TNode* node1, TNode* node2, std::unique_ptr<TEdgeApproach> ansatz) {
  TEdge* k = netz.NewEdge();
  k->AddNode(node1);
  if (node2 != nullptr) k->AddNode(node2);
  k->SetApproach(std::move(ansatz));
  return k;
}

double randleistung(int32_t direction, double a0) {
  FesterRandansatz ansatz(a0);
  ansatz.SetExternal(direction, 0.0, 0.0, 0.0, 0.0);
  return ansatz.Power(60, 20.0, 0.0);
}

// a at 20 °C and b at 0 °C, 1,000 J/K each, joined by 10 W/K.
std::pair<TNode*, TNode*> zweiKnoten(TNodeController& netz) {
  TNode* a = freierKnoten(netz, "a", 20.0, 1000.0);
  TNode* b = freierKnoten(netz, "b", 0.0, 1000.0);
  kante(netz, a, b, quadratisch(0.0, 10.0, 0.0));
  return {a, b};
}

// A fixed node at 10 °C that a boundary edge pushes 1 W into.
TNode* randknoten(TNodeController& netz) {
  TNode* rand = netz.NewNode();
  rand->MakeFixed();
  rand->SetTemperature(10.0);
  kante(netz, rand, nullptr, quadratisch(1.0, 0.0, 0.0));
  return rand;
}

}  // namespace

// Each case builds a small network of its own and reads one value after a
// step; the expected values are hand calculations (energy = dt × power,
// ΔT = Q / C).
TEST(Netz, StepsSmallNetworksAsTheirLawsSay) {
  struct Fall {
    const char* name;
    std::function<double(TNodeController&)> wert;
    double erwartet;
  };
  const Fall faelle[] = {
      {"a node without edges keeps its temperature",
       [](TNodeController& netz) {
         TNode* n = freierKnoten(netz, "n", 25.0, 1000.0);
         netz.Simulate(60);
         netz.Update();
         return n->GetTemperature(false);
       },
       25.0},
      {"a node without edges has no last energy",
       [](TNodeController& netz) {
         TNode* n = freierKnoten(netz, "n", 25.0, 1000.0);
         netz.Simulate(60);
         return n->GetLastEnergy();
       },
       0.0},
      {"an edge between free nodes leaves the stored sum at 0",
       [](TNodeController& netz) {
         zweiKnoten(netz);
         return netz.Simulate(10);
       },
       0.0},
      {"... takes 10 W/K × 20 K × 10 s out of the warm node",
       [](TNodeController& netz) {
         TNode* a = zweiKnoten(netz).first;
         netz.Simulate(10);
         return a->GetLastEnergy();
       },
       -2000.0},
      {"... and puts it into the cold one",
       [](TNodeController& netz) {
         TNode* b = zweiKnoten(netz).second;
         netz.Simulate(10);
         return b->GetLastEnergy();
       },
       2000.0},
      {"without a second node the law sees T2 = 0: 10 × (-20) + (-20)²",
       [](TNodeController& netz) {
         TEdge* k = kante(netz, freierKnoten(netz, "a", 20.0, 1000.0), nullptr, quadratisch(0.0, 10.0, 1.0));
         netz.Simulate(1);
         return k->GetPower();
       },
       200.0},
      {"a boundary law only into the node drops -5 W", [](TNodeController&) { return randleistung(1, -5.0); }, 0.0},
      {"a boundary law only out of the node drops +5 W", [](TNodeController&) { return randleistung(-1, 5.0); }, 0.0},
      {"a boundary law only into the node keeps +5 W", [](TNodeController&) { return randleistung(1, 5.0); }, 5.0},
      {"a boundary law both ways keeps -5 W", [](TNodeController&) { return randleistung(0, -5.0); }, -5.0},
      {"a boundary law uses the outside temperature, not T2",
       [](TNodeController&) {
         FesterRandansatz ansatz(1.0);
         ansatz.SetExternal(0, 0.0, 2.0, 7.0, 30.0);
         return ansatz.Power(60, 20.0, 99.0);
       },
       21.0},
      {"a fixed node pushed 3,600 J reports -3,600 J",
       [](TNodeController& netz) {
         TNode* rand = randknoten(netz);
         netz.Simulate(3600);
         return rand->GetBoundaryEnergy();
       },
       -3600.0},
      {"... stores nothing in the network",
       [](TNodeController& netz) {
         randknoten(netz);
         return netz.Simulate(3600);
       },
       0.0},
      {"... and keeps its temperature",
       [](TNodeController& netz) {
         TNode* rand = randknoten(netz);
         netz.Simulate(3600);
         netz.Update();
         return rand->GetTemperature(false);
       },
       10.0},
      {"a node made fixed is at 0 °C",
       [](TNodeController& netz) {
         TNode* rand = freierKnoten(netz, "n", 10.0, 1000.0);
         rand->MakeFixed();
         return rand->GetTemperature(false);
       },
       0.0},
      {"a node at 120 °C is read as 100 °C",
       [](TNodeController& netz) { return freierKnoten(netz, "n", 120.0, 1000.0)->GetTemperature(false); }, 100.0},
      {"... also by its edges",
       [](TNodeController& netz) {
         TEdge* k = kante(netz, freierKnoten(netz, "kalt", 0.0, 1000.0), freierKnoten(netz, "heiss", 120.0, 1000.0),
                          quadratisch(0.0, 1.0, 0.0));
         netz.Simulate(1);
         return k->GetPower();
       },
       100.0},
      {"two nodes stepped from 99 °C past 100 °C are read as 100 °C",
       [](TNodeController& netz) {
         TNode* a = freierKnoten(netz, "a", 99.0, 1000.0);
         TNode* b = freierKnoten(netz, "b", 99.0, 1000.0);
         kante(netz, a, nullptr, quadratisch(2000.0, 0.0, 0.0));
         kante(netz, b, nullptr, quadratisch(3000.0, 0.0, 0.0));
         netz.Simulate(1);
         netz.Update();
         return a->GetTemperature(false) + b->GetTemperature(false);  // 101 and 102 without the cap
       },
       200.0},
      {"1,000 J/K and 2,000 J move a node by 2 K",
       [](TNodeController& netz) {
         TNode* n = freierKnoten(netz, "n", 20.0, 1000.0);
         kante(netz, n, nullptr, quadratisch(2000.0, 0.0, 0.0));
         netz.Simulate(1);
         return n->GetTemperature(true);
       },
       22.0},
      {"1e-11 J moves a node by 0",
       [](TNodeController& netz) {
         TNode* n = freierKnoten(netz, "n", 20.0, 1e-12);
         kante(netz, n, nullptr, quadratisch(1e-11, 0.0, 0.0));
         netz.Simulate(1);
         return n->GetTemperature(true);
       },
       20.0},
      {"a second Simulate without Update repeats the first",
       [](TNodeController& netz) {
         TNode* a = zweiKnoten(netz).first;
         netz.Simulate(10);
         const double erste = a->GetTemperature(true);
         netz.Simulate(10);
         return a->GetTemperature(true) - erste;
       },
       0.0},
      {"with Update between, the second step starts from 18 and 2 °C",
       [](TNodeController& netz) {
         TNode* a = zweiKnoten(netz).first;
         netz.Simulate(10);
         netz.Update();
         netz.Simulate(10);
         return a->GetTemperature(true);
       },
       16.4},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TNodeController netz;
    EXPECT_NEAR(f.wert(netz), f.erwartet, 1e-12);
  }
}

// Explicit Euler on two capacities C1, C2 joined by UA: the difference
// shrinks by (1 - dt·UA·(1/C1 + 1/C2)) per step around the conserved mean.
// 20 × (1 - 10·10·(1/1000 + 1/3000))^10 = 4.781354321102 K about 5 °C,
// split 3:1 by the capacities.
TEST(Netz, StepsAsExplicitEulerDoes) {
  TNodeController netz;
  TNode* a = freierKnoten(netz, "a", 20.0, 1000.0);
  TNode* b = freierKnoten(netz, "b", 0.0, 3000.0);
  kante(netz, a, b, quadratisch(0.0, 10.0, 0.0));
  for (int schritt = 0; schritt < 10; ++schritt) {
    netz.Update();
    EXPECT_NEAR(netz.Simulate(10), 0.0, 1e-9);
  }
  netz.Update();
  EXPECT_NEAR(a->GetTemperature(false), 8.586015740827, 1e-9);
  EXPECT_NEAR(b->GetTemperature(false), 3.804661419724, 1e-9);
  // The continuous solution's difference, 20·exp(-100 s · 10 W/K · (1/1000 + 1/3000)),
  // lies within 10 % of it at this step size.
  const double stetig = 20.0 * std::exp(-100.0 * 10.0 * (1.0 / 1000.0 + 1.0 / 3000.0));
  EXPECT_NEAR(stetig, 5.2719, 1e-4);
  EXPECT_LT(std::fabs(a->GetTemperature(false) - b->GetTemperature(false) - stetig), 0.1 * stetig);
}

// The builder never leaves a free node without capacity or an edge without
// its first node or law; if one does, the first step names it.
TEST(Netz, IncompleteElementIsNamedInTheError) {
  struct Fall {
    const char* name;
    std::function<void(TNodeController&)> baue;
  };
  const Fall faelle[] = {
      {"R0C1L2", [](TNodeController& netz) { netz.NewNode()->SetName("R0C1L2"); }},
      {"R0AirChange",
       [](TNodeController& netz) {
         TEdge* k = netz.NewEdge();
         k->SetName("R0AirChange");
         k->AddNode(freierKnoten(netz, "R0Air", 20.0, 1000.0));
       }},
      {"R0Yields", [](TNodeController& netz) { netz.NewEdge()->SetName("R0Yields"); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TNodeController netz;
    f.baue(netz);
    try {
      netz.Simulate(60);
      ADD_FAILURE() << "no error";
    } catch (const ECalculation& e) {
      EXPECT_NE(std::string(e.what()).find(f.name), std::string::npos) << e.what();
    }
  }
}

// The room group keeps one handle of each interface; the network lives while
// either is held.
TEST(Netz, LivesWhileEitherInterfaceIsHeld) {
  auto netz = std::make_shared<TNodeController>();
  const std::weak_ptr<TNodeController> beobachter = netz;
  std::shared_ptr<IModelFactory> fabrik = netz;
  std::shared_ptr<ISimulation> simulation = netz;
  netz.reset();
  TNode* n = fabrik->NewNode();
  n->SetConstantCapacity(1000.0);
  fabrik.reset();
  EXPECT_FALSE(beobachter.expired());
  EXPECT_EQ(simulation->Simulate(60), 0.0);
  simulation.reset();
  EXPECT_TRUE(beobachter.expired());
}

// A constant node, a node of 1 kg on the curve of 20 °C / 50,000 J/(kg K) to
// 22 °C, and an edge from the first to the boundary. The apparent capacities
// of 1 kJ from 15 °C in 0.5 K steps by hand: 1,000 below 19.5 °C; 1,000 J
// there take 0.5 K to 20 °C and 0.01 K on the plateau, 1,961 J/K; 50,000 on
// the plateau from 20 °C; 1,000 from 22 °C.
TEST(Netz, ListsNodesThenEdges) {
  const TPCM kurve = Beispielkurve();
  TNodeController netz;
  TNode* luft = freierKnoten(netz, "R0Air", 20.0, 1234.5);
  TNode* schicht = netz.NewNode();
  schicht->SetName("R0C1L1");
  schicht->SetTemperature(21.0);
  schicht->SetPCMCapacity(kurve, 1.0);
  TEdge* k = kante(netz, luft, nullptr, quadratisch(0.5, 0.125, 0.25));
  k->SetName("R0AirOut");
  netz.Simulate(60);

  std::vector<std::string> zeilen;
  netz.WriteState(zeilen);
  std::string pcm = "Node\tR0C1L1\tCap= PCM-KapazitaEt von 15°C 0 bis 30°C in 0,5 K-Schritten [J/K]";
  for (int i = 0; i <= 30; ++i) pcm += i < 9 ? "\t1000" : i == 9 ? "\t1961" : i < 14 ? "\t50000" : "\t1000";
  const std::vector<std::string> erwartet = {
      "Node\tR0Air\tCap= 1234",  // rounded half to even
      pcm,
      // 0.5 + 0.125 × (0 - 20) + 0.25 × 400
      "Edge\tR0AirOut\tR0Air\t-\ta0:\t0.5\ta1:\t0.125\ta2:\t0.25\tP=98",
  };
  EXPECT_EQ(zeilen, erwartet);
}

// Nodes and edges of every kind, made in mixed order, and a node and an edge
// added after the first step: the network steps each kind as its law says
// and keeps every value across the new order the addition brings. By hand,
// dt = 10 s: a (1,000 J/K, 20 °C) gets a source of 100 W × 0.5, gives
// b (2,000 J/K, 0 °C) 10 W/K × 20 K and the PCM node p (1 kg at 21 °C on
// the plateau of 50,000 J/(kg K)) 1 + 0.5 × (-1) + 0.1 × 1 = 0.6 W; b draws
// 2 W/K × (30 − 0) K from bound terms out of the fixed node; p gets 5 W.
// a: 10 × (50 − 200 − 0.6) J / 1,000 J/K = −1.506 K; b: 10 × 260 / 2,000 =
// 1.3 K; p: 56 J / 50,000 J/K = 0.00112 K. The second step adds c (500 J/K,
// 40 °C) joined to a by 5 W/K.
TEST(Netz, StepsEveryKindAndKeepsItsValuesWhenTheNetworkGrows) {
  const TPCM kurve = Beispielkurve();
  const double quelle = 100.0, faktor = 0.5, leitwert = 2.0, aussen = 30.0;
  TNodeController netz;
  TNode* rand = netz.NewNode();
  rand->MakeFixed();
  rand->SetTemperature(10.0);
  TNode* a = freierKnoten(netz, "a", 20.0, 1000.0);
  TEdge* e1 = kante(netz, a, nullptr, std::make_unique<Randterme>(&quelle, &faktor, nullptr, nullptr));
  TNode* p = netz.NewNode();
  p->SetTemperature(21.0);
  p->SetPCMCapacity(kurve, 1.0);
  TNode* b = freierKnoten(netz, "b", 0.0, 2000.0);
  TEdge* e2 = kante(netz, a, b, quadratisch(0.0, 10.0, 0.0));
  TEdge* e3 = kante(netz, b, rand, std::make_unique<Randterme>(nullptr, nullptr, &leitwert, &aussen));
  TEdge* e4 = kante(netz, p, nullptr, std::make_unique<FesterRandansatz>(5.0));
  TEdge* e5 = kante(netz, p, a, quadratisch(1.0, 0.5, 0.1));

  EXPECT_NEAR(netz.Simulate(10), 1150.0, 1e-9);
  netz.Update();
  const struct {
    const char* name;
    double wert, erwartet;
  } ersterSchritt[] = {
      {"a", a->GetTemperature(false), 18.494},      {"b", b->GetTemperature(false), 1.3},
      {"p", p->GetTemperature(false), 21.00112},    {"fixed", rand->GetTemperature(false), 10.0},
      {"fixed's energy", rand->GetBoundaryEnergy(), 600.0},
      {"source", e1->GetPower(), 50.0},             {"conductance", e2->GetPower(), -200.0},
      {"bound terms", e3->GetPower(), 60.0},        {"boundary law", e4->GetPower(), 5.0},
      {"quadratic", e5->GetPower(), 0.6},           {"a's energy", a->GetLastEnergy(), -1506.0},
  };
  for (const auto& f : ersterSchritt) EXPECT_NEAR(f.wert, f.erwartet, 1e-9) << f.name;

  TNode* c = freierKnoten(netz, "c", 40.0, 500.0);
  TEdge* e6 = kante(netz, c, a, quadratisch(0.0, 5.0, 0.0));
  EXPECT_NEAR(a->GetTemperature(false), 18.494, 1e-9) << "before the next step";
  // 10 × (50 − 171.94 − 0.37500506944 + 107.53) J into a; 10 × (171.94 +
  // 57.4) J into b; 10 × (5 + 0.37500506944) J into p; 10 × (−107.53) J into c.
  EXPECT_NEAR(netz.Simulate(10), 1124.0, 1e-9);
  netz.Update();
  const struct {
    const char* name;
    double wert, erwartet;
  } zweiterSchritt[] = {
      {"a", a->GetTemperature(false), 18.346149949305598},
      {"b", b->GetTemperature(false), 2.4467},
      {"p", p->GetTemperature(false), 21.002195001013888},
      {"c", c->GetTemperature(false), 37.8494},
      {"fixed", rand->GetTemperature(false), 10.0},
      {"fixed's energy", rand->GetBoundaryEnergy(), 574.0},
      {"quadratic", e5->GetPower(), 0.37500506944},
      {"new conductance", e6->GetPower(), -107.53},
  };
  for (const auto& f : zweiterSchritt) EXPECT_NEAR(f.wert, f.erwartet, 1e-9) << f.name;
}
