#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "plugins/buildinglib/calcparams.h"
#include "plugins/buildinglib/gebaeudemodulzustand.h"
#include "plugins/buildinglib/netzsteuerung.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/randbedingungen.h"
#include "plugins/buildinglib/raumcontainer.h"
#include "plugins/buildinglib/raumverbund.h"
#include "plugins/buildinglib/tests/raumverbundumgebung.h"

namespace {

std::unique_ptr<TEdgeApproach> quadratisch(double a0, double a1) {
  auto ansatz = std::make_unique<TEdgeApproach>();
  ansatz->SetCoefficients(a0, a1, 0.0);
  return ansatz;
}

// A room group whose network is built by hand through the factory: rooms of
// 5 × 2 × 2.5 m (10 m² of floor, 25 m³ of air) whose air loses heat through
// 20 W/K to their outer-losses node at 0 °C, with the rooms' own boundary
// edges (free air change at the default 0.2 per hour, gains of 100 W times
// the owner's factor, window losses without windows). Outside air 0 °C.
struct Handgruppe {
  explicit Handgruppe(int n, double volumen = 25.0) {
    p.Initialisieren();  // the defaults, air changes per second
    c->Create();
    c->SetRoomCount(static_cast<size_t>(n));
    uebernimmRechenparameter(p, *c);
    raeume->SetContext(netz.get(), c.get(), nullptr, nullptr);
    raeume->CreateRooms(n);
    for (int i = 0; i < n; ++i) {
      TRoom& r = raeume->Room(i);
      r.floorArea = 10.0;
      r.volume = volumen;
      r.gainsProfile = TProfiles::OhneProfil;
      r.gainsPower = 100.0;
      r.airNode = r.MakeAirNode();
      r.outerLossesNode = netz->NewNode();
      r.outerLossesNode->SetName("OuterLayerLossesNode" + std::to_string(i));
      r.outerLossesNode->MakeFixed();
      kante(r.airNode, r.outerLossesNode, quadratisch(0.0, 20.0));
      r.MakeEdges(false, false);
      c->roomTemperatures[static_cast<size_t>(i)] = 20.0;
    }
  }
  TEdge* kante(TNode* a, TNode* b, std::unique_ptr<TEdgeApproach> ansatz) const {
    TEdge* e = netz->NewEdge();
    e->AddNode(a);
    if (b != nullptr) e->AddNode(b);
    e->SetApproach(std::move(ansatz));
    return e;
  }
  // Hands the network to the group; the record and rooms go with it.
  void starte(TRaumverbund& g, int32_t anzahl = 1) {
    start.Anzahl = anzahl;
    start.Parameter = &p;
    bedingungen = c.get();
    g.uebernimmNetz(netz, std::move(c), std::move(raeume), start, TKuehlvorgaben{});
  }

  TCalcParams p;
  std::shared_ptr<TNodeController> netz = std::make_shared<TNodeController>();
  std::unique_ptr<TConditions> c = std::make_unique<TConditions>();
  std::unique_ptr<TRoomComposite> raeume = std::make_unique<TRoomComposite>();
  TConditions* bedingungen = nullptr;  // the record once the group holds it
  TRaumverbundStart start;
};

TSimZeit zeitpunkt(int32_t zaehler, int32_t schritt = 1) {
  TSimZeit zeit;
  zeit.Zaehler = zaehler;
  zeit.Schritt = schritt;
  zeit.Monat = 1;
  zeit.Stunde = 10;
  zeit.MinuteDesTages = 600;
  return zeit;
}

TRaumverbundSchritt winterschritt() {
  TRaumverbundSchritt s;
  s.HeizungAn = 1;
  s.Heizperiode = 1;
  s.TAussen = 0.0;
  s.TZuluft = -1000.0;
  s.FaktorGewinne = 1.0;
  s.THeizungSoll = 20.0;
  return s;
}

class RaumverbundSchrittTest : public RaumverbundUmgebung {
protected:
  void SetUp() override {
    RaumverbundUmgebung::SetUp();
    GebaeudeModulzustand().AnzahlDetailergebnisse = 0;
  }
  static double wert(TRaumverbund& g, const std::string& kurz) {
    for (const auto& e : g.getErgrecListe())
      if (OhneKlammerzusatz(UebersetzeZusammengesetzt(e->Kurzname.str())) == kurz) return e->Wert;
    ADD_FAILURE() << "no result " << kurz;
    return 0.0;
  }
  static bool hatErgebnis(TRaumverbund& g, const std::string& kurz) {
    for (const auto& e : g.getErgrecListe())
      if (OhneKlammerzusatz(UebersetzeZusammengesetzt(e->Kurzname.str())) == kurz) return true;
    return false;
  }
  static std::vector<std::string> fehlertexte(TRaumverbund& g) {
    std::vector<std::string> texte;
    for (const TErrorRec& f : g.getFehlerliste()) texte.push_back(f.Meldung);
    return texte;
  }
};

}  // namespace

// One room at 22 °C standing for two identical ones, its ceiling's inner
// node at 12 °C joined to the air by 10 W/K, one step of 360 s. By hand:
// the ceiling takes 10 × (22 − 12) = 100 W; the losses are 20 × 22 = 440 W,
// the free air change 0.2/3600 × 25 m³ × ρc × 22 K; the network stores
// gains − losses − air change. Heat flows count twice, temperatures and the
// ceiling's layer once.
TEST_F(RaumverbundSchrittTest, AStepReportsTheRoomsHeatFlowsAsTheNetworkCarriedThem) {
  Handgruppe h(1);
  h.c->roomTemperatures[0] = 22.0;
  TRoom& raum = h.raeume->Room(0);
  TNode* decke = h.netz->NewNode();
  decke->SetName("R0C5L0");
  decke->SetConstantCapacity(1.0e5);
  decke->SetTemperature(12.0);
  raum.walls[5].innerNode = decke;
  h.kante(raum.airNode, decke, quadratisch(0.0, 10.0));
  TRaumverbund& g = neueGruppe("g");
  h.starte(g, 2);

  TRaumverbundSchritt s = winterschritt();
  g.rechne(zeitpunkt(1, 6), &s);
  ASSERT_TRUE(g.getFehlerliste().empty()) << fehlertexte(g).front();
  const double luftwechsel = 0.2 / 3600.0 * 25.0 * rhoCAir * 22.0;
  EXPECT_NEAR(wert(g, "PSchDe"), 100.0, 1e-9);
  EXPECT_EQ(wert(g, "TR1De"), 12.0);
  EXPECT_EQ(wert(g, "TR0"), 22.0);
  EXPECT_NEAR(wert(g, "PVerl"), 2 * 440.0, 1e-9);
  EXPECT_NEAR(wert(g, "PVerl0"), 2 * 440.0, 1e-9);
  EXPECT_NEAR(wert(g, "PLWf"), 2 * luftwechsel, 1e-9);
  EXPECT_NEAR(wert(g, "PGew"), 2 * 100.0, 1e-9);
  EXPECT_NEAR(wert(g, "Pkapaz"), 2 * (100.0 - 440.0 - luftwechsel), 1e-9);
  EXPECT_EQ(s.TLuft[0], 22.0);
  EXPECT_EQ(s.TMittel, 22.0);
  EXPECT_EQ(s.PHeizungSumme, 0.0);
}

// A test edge puts a known power into the air that no room flow accounts
// for: the balance per floor area is that leak.
TEST_F(RaumverbundSchrittTest, ABalanceOffByMoreThanAMilliwattPerSquareMetreIsACalculationError) {
  struct Fall {
    const char* name;
    double bodenflaeche;  // [m²]
    double leck;          // [W]
    bool fehler;
  };
  const Fall faelle[] = {
      {"0.0011 W/m² fails", 10.0, 0.011, true},
      {"0.0009 W/m² passes", 10.0, 0.009, false},
      {"without floor area never tested", 0.0, 5.0, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.Meldungen.clear();
    Handgruppe h(1);
    h.raeume->Room(0).floorArea = f.bodenflaeche;
    h.kante(h.raeume->Room(0).airNode, nullptr, quadratisch(f.leck, 0.0));
    TRaumverbund& g = neueGruppe("g");
    h.starte(g);
    TRaumverbundSchritt s = winterschritt();
    g.rechne(zeitpunkt(1), &s);
    if (f.fehler) {
      EXPECT_EQ(fehlertexte(g), std::vector<std::string>{"TRaumverbund Balancetest failed"});
      EXPECT_EQ(meldungen.Meldungen.size(), 1u);
    } else {
      EXPECT_TRUE(g.getFehlerliste().empty());
      EXPECT_TRUE(meldungen.Meldungen.empty());
    }
  }
}

// Five rooms at 10 to 50 °C: the step record shows the first three, the
// extremes and mean of all five; results exist for rooms 0 to 3.
TEST_F(RaumverbundSchrittTest, FiveRoomsReportThreeInTheRecordAndFourAsResults) {
  Handgruppe h(5);
  for (size_t i = 0; i < 5; ++i) h.c->roomTemperatures[i] = 10.0 * static_cast<double>(i + 1);
  TRaumverbund& g = neueGruppe("g");
  h.starte(g);
  TRaumverbundSchritt s = winterschritt();
  g.rechne(zeitpunkt(1), &s);
  ASSERT_TRUE(g.getFehlerliste().empty());
  EXPECT_EQ(s.TLuft, (std::array<double, 3>{10.0, 20.0, 30.0}));
  EXPECT_EQ(s.TMin, 10.0);
  EXPECT_EQ(s.TMax, 50.0);
  EXPECT_EQ(s.TMittel, 30.0);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(wert(g, "TR" + std::to_string(k)), 10.0 * (k + 1));
    EXPECT_NEAR(wert(g, "PVerl" + std::to_string(k)), 20.0 * 10.0 * (k + 1), 1e-9);
  }
  EXPECT_FALSE(hatErgebnis(g, "TR4"));
  EXPECT_NEAR(wert(g, "PGew"), 500.0, 1e-9);
}

// A step computed again with the same minute counter starts from the same
// committed state; the next counter goes on from the last computation.
TEST_F(RaumverbundSchrittTest, ARepeatedMinuteStartsAgainFromTheCommittedState) {
  Handgruppe a(1), b(1);
  TRaumverbund& ga = neueGruppe("a");
  TRaumverbund& gb = neueGruppe("b");
  a.starte(ga);
  b.starte(gb);
  TNode* luftA = ga.Raeume()->Room(0).airNode;
  TNode* luftB = gb.Raeume()->Room(0).airNode;
  TRaumverbundSchritt s = winterschritt();
  ga.rechne(zeitpunkt(1), &s);
  const double erster = luftA->GetTemperature(true);
  EXPECT_LT(erster, 20.0);
  s.FaktorGewinne = 3.0;  // a second pass of the same minute with other inputs
  ga.rechne(zeitpunkt(1), &s);
  const double zweiter = luftA->GetTemperature(true);
  EXPECT_GT(zweiter, erster);
  EXPECT_EQ(luftA->GetTemperature(false), 20.0);
  EXPECT_EQ(s.TOperativ[0], 20.0);  // as the first pass saw it
  gb.rechne(zeitpunkt(1), &s);
  EXPECT_EQ(luftB->GetTemperature(true), zweiter);
  s.FaktorGewinne = 1.0;
  ga.rechne(zeitpunkt(2), &s);
  gb.rechne(zeitpunkt(2), &s);
  EXPECT_EQ(luftA->GetTemperature(false), zweiter);
  EXPECT_EQ(luftA->GetTemperature(true), luftB->GetTemperature(true));
  EXPECT_EQ(wert(ga, "Pkapaz"), wert(gb, "Pkapaz"));
}

// A room of 4.5 × 4.5 × 2.5 m (61,296 J/K of air) with 358 W/K of losses
// and 3.4 W/K of free air change: at 360 s the explicit step would
// overshoot (Δt ΣG / C = 2.1), at 60 s it does not.
TEST_F(RaumverbundSchrittTest, AStepTooLongForTheNetworkFailsOnceNamingTheNode) {
  for (int32_t schritt : {6, 1}) {
    SCOPED_TRACE(schritt);
    meldungen.Meldungen.clear();
    Handgruppe h(1, 4.5 * 4.5 * 2.5);
    h.kante(h.raeume->Room(0).airNode, h.raeume->Room(0).outerLossesNode, quadratisch(0.0, 338.0));
    TRaumverbund& g = neueGruppe("Nord");
    h.starte(g);
    TNode* luft = g.Raeume()->Room(0).airNode;
    TRaumverbundSchritt s = winterschritt();
    g.rechne(zeitpunkt(1, schritt), &s);
    g.rechne(zeitpunkt(1 + schritt, schritt), &s);
    if (schritt == 6) {
      EXPECT_EQ(fehlertexte(g),
                std::vector<std::string>{"Zeitschritt zu lang fuEr das Netz des Raumverbunds Nord (Knoten R0, 360 s)"});
      EXPECT_EQ(meldungen.Meldungen.size(), 1u);
      EXPECT_EQ(luft->GetTemperature(false), 20.0);  // not stepped again
    } else {
      EXPECT_TRUE(g.getFehlerliste().empty());
      EXPECT_LT(luft->GetTemperature(false), 20.0);
    }
  }
}

// The listing goes into the temporary folder under a name made safe and
// unique to the group; one that cannot be written leaves a debug line.
TEST_F(RaumverbundSchrittTest, ListingsGoIntoTheWorkingFolderOnePerGroup) {
  Handgruppe a(1), b(1), c(1);
  TRaumverbund& ga = neueGruppe("Ost");
  TRaumverbund& gb = neueGruppe("Ost");
  TRaumverbund& gc = neueGruppe("../x/y");
  a.starte(ga);
  b.starte(gb);
  c.starte(gc);
  for (TRaumverbund* g : {&ga, &gb, &gc}) g->schreibeNetzwerk();
  EXPECT_NE(ga.Listendatei(), gb.Listendatei());
  for (TRaumverbund* g : {&ga, &gb, &gc}) {
    const std::filesystem::path datei = g->Listendatei();
    EXPECT_EQ(datei.parent_path(), std::filesystem::path(pfad("temp")));
    EXPECT_TRUE(std::filesystem::exists(datei)) << datei;
  }
  EXPECT_EQ(std::filesystem::path(gc.Listendatei()).filename().string().rfind("RVB___x_y_", 0), 0u);

  Pfade().Temppfad = pfad("fehlt/");
  ga.schreibeNetzwerk();
  EXPECT_TRUE(gesagt("Die Netzliste " + pfad("fehlt/RVBOst")));
  Pfade().Temppfad.clear();
  ga.schreibeNetzwerk();
  EXPECT_TRUE(gesagt("kein Arbeitsordner"));
  TRaumverbundSchritt s = winterschritt();
  ga.rechne(zeitpunkt(1), &s);
  EXPECT_TRUE(ga.getFehlerliste().empty());
}
