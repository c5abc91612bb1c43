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
// the owner's factor, window losses without windows, and with the night
// ventilation element the mechanical ventilation). Outside air 0 °C.
struct Handgruppe {
  explicit Handgruppe(int n, double volumen = 25.0, bool nachtlueftung = false) {
    p.Initialisieren();  // the defaults, air changes per second
    c->Create();
    c->SetRoomCount(static_cast<size_t>(n));
    uebernimmRechenparameter(p, *c);
    c->summerNightVentilation = nachtlueftung;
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

// A law of fixed power into its node that counts a capacity flow into the
// heating or cooling flow sum of the step, as the services' laws do.
class TVorgabeleistung : public TEdgeApproach {
public:
  TVorgabeleistung(double leistung, double& strom, double kapazitaetsstrom)
      : m_leistung(leistung), m_strom(strom), m_kapazitaetsstrom(kapazitaetsstrom) {}
  double Power(int32_t, double, double) override {
    m_strom += m_kapazitaetsstrom;
    return m_leistung;
  }

private:
  double m_leistung;  // [W]
  double& m_strom;    // [W/K]
  double m_kapazitaetsstrom;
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
    g.rechne(zeitpunkt(2), &s);  // fails again: reported once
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

// Three rooms at 20, 30 and 40 °C of 25 m³ each. Room 0: an air heater of
// 300 W and a heating panel at 30 °C joined by 5 W/K, so 5 × (30 − 20) =
// 50 W; room 1: an air cooler of −200 W and a cooling panel at 16 °C, so
// 5 × (16 − 30) = −70 W; rooms 0 and 1 take the owner's ventilation factor,
// room 2 has no mechanical air change. With the factor f [1/s] each
// ventilated room has G = f × 25 m³ × ρc, so the weighted sum is
// 20 G + 30 G = 50 G over 2 G of capacity flow: a mean of 25 °C.
TEST_F(RaumverbundSchrittTest, StepRecordsTheSuppliesReturnsPanelsAndExhaustAirAsGiven) {
  const double G = 25.0 * rhoCAir / 3600.0;  // [W/K] at f = 1/3600 s⁻¹
  constexpr double Alt = 99.0;               // what the records held before
  struct Fall {
    const char* name;
    bool nachtlueftung;
    double vorlauf, kaltwasser;            // supplies of the step [°C]
    double faktorLueftung;                 // [1/s]
    double heizstrom, kuehlstrom;          // the services' capacity flows [W/K]
    double tHeizluft, tKuehlluft;          // the supplies the laws see afterwards [°C]
    double ruecklauf, heizKapazitaet;      // heating return [°C], flow [W/K]
    double kaltRuecklauf, kaltKapazitaet;  // cold water return [°C], flow [W/K]
    double abluft;                         // mean exhaust air [°C], or the weighted sum
    double lueftung0;                      // the record's ventilation of room 0 [W/K]
  };
  const Fall faelle[] = {
      // 45 − 300 / 50 = 39 °C; 12 − (−200) / 40 = 17 °C; the weighted sum
      // 50 G stays as it is without the night ventilation element.
      {"supplies given, no night ventilation", false, 45.0, 12.0, 1.0 / 3600.0, 50.0, 40.0, 45.0, 12.0, 39.0, 50.0,
       17.0, 40.0, 50.0 * G, Alt},
      {"night ventilation: the weighted mean", true, 45.0, 12.0, 1.0 / 3600.0, 50.0, 40.0, 45.0, 12.0, 39.0, 50.0, 17.0,
       40.0, 25.0, G},
      {"night ventilation without air flow: 0", true, 45.0, 12.0, 0.0, 50.0, 40.0, 45.0, 12.0, 39.0, 50.0, 17.0, 40.0,
       0.0, 0.0},
      // Supplies not above 0 leave the laws' supplies alone; without a
      // cooling flow both cold water values are 0, the heating return
      // still counts from the record's supply: 0 − 300 / 50 = −6 °C.
      {"supplies not positive, no cooling flow", false, 0.0, -5.0, 1.0 / 3600.0, 50.0, 0.0, Alt, Alt, -6.0, 50.0, 0.0,
       0.0, 50.0 * G, Alt},
      {"no flows: returns and flows 0", false, 45.0, 12.0, 1.0 / 3600.0, 0.0, 0.0, 45.0, 12.0, 0.0, 0.0, 0.0, 0.0,
       50.0 * G, Alt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Handgruppe h(3, 25.0, f.nachtlueftung);
    h.c->TSupplyHeatingAir = h.c->TSupplyPanelHeating = h.c->TSupplyCoolingAir = Alt;
    for (int i = 0; i < 3; ++i) h.c->roomTemperatures[static_cast<size_t>(i)] = 20.0 + 10.0 * i;
    h.raeume->Room(0).ventilationProfile = h.raeume->Room(1).ventilationProfile = TProfiles::OhneProfil;
    const auto panel = [&h](TRoom& r, double t) {
      TNode* knoten = h.netz->NewNode();
      knoten->SetName("Panel" + std::to_string(r.Index()));
      knoten->MakeFixed();
      knoten->SetTemperature(t);
      h.kante(r.airNode, knoten, quadratisch(0.0, 5.0));
      return knoten;
    };
    TRoom& r0 = h.raeume->Room(0);
    TRoom& r1 = h.raeume->Room(1);
    r0.panelHeatingNode = panel(r0, 30.0);
    r1.panelCoolingNode = panel(r1, 16.0);
    r0.airHeatingCoolingEdge =
        h.kante(r0.airNode, nullptr, std::make_unique<TVorgabeleistung>(300.0, h.c->heatingFlowSum, f.heizstrom));
    r1.airHeatingCoolingEdge =
        h.kante(r1.airNode, nullptr, std::make_unique<TVorgabeleistung>(-200.0, h.c->coolingFlowSum, f.kuehlstrom));
    TRaumverbund& g = neueGruppe("g");
    h.starte(g);

    TRaumverbundSchritt s = winterschritt();
    s.TZuluft = 10.0;
    s.THeizungVorlauf = f.vorlauf;
    s.TKaltwasserVorlauf = f.kaltwasser;
    s.FaktorLueftung = f.faktorLueftung;
    s.Lueftung.fill(Alt);
    s.THeizungRuecklauf = s.HeizungKapazitaetsstrom = s.TKaltwasserRuecklauf = s.KaltwasserKapazitaetsstrom = Alt;
    g.rechne(zeitpunkt(1), &s);
    ASSERT_TRUE(g.getFehlerliste().empty()) << fehlertexte(g).front();

    const TConditions& c = *h.bedingungen;
    EXPECT_EQ(c.TSupplyHeatingAir, f.tHeizluft);
    EXPECT_EQ(c.TSupplyPanelHeating, f.tHeizluft);
    EXPECT_EQ(c.TSupplyCoolingAir, f.tKuehlluft);
    EXPECT_EQ(c.TSupplyPanelCooling, f.kaltwasser);
    EXPECT_NEAR(s.THeizungRuecklauf, f.ruecklauf, 1e-12);
    EXPECT_EQ(s.HeizungKapazitaetsstrom, f.heizKapazitaet);
    EXPECT_NEAR(s.TKaltwasserRuecklauf, f.kaltRuecklauf, 1e-12);
    EXPECT_EQ(s.KaltwasserKapazitaetsstrom, f.kaltKapazitaet);
    EXPECT_NEAR(s.TAbluftMittel, f.abluft, 1e-9);
    EXPECT_NEAR(s.LueftungSumme, 2.0 * G * f.faktorLueftung * 3600.0, 1e-9);
    EXPECT_NEAR(s.Lueftung[0], f.lueftung0, 1e-9);
    EXPECT_EQ(s.Lueftung[2], f.nachtlueftung ? 0.0 : Alt);
    EXPECT_EQ(s.AnzahlGelueftet, 2);
    EXPECT_EQ(s.TSummeGelueftet, 50.0);

    // Panels: heating 50 W, cooling 70 W counted positive in the results
    // and negative in the record, each with its room's air power.
    EXPECT_NEAR(wert(g, "PHAF0"), 50.0, 1e-9);
    EXPECT_NEAR(wert(g, "PHAF"), 50.0, 1e-9);
    EXPECT_NEAR(wert(g, "PKAF1"), 70.0, 1e-9);
    EXPECT_NEAR(wert(g, "PKAF"), 70.0, 1e-9);
    EXPECT_EQ(wert(g, "PKAF0"), 0.0);
    EXPECT_NEAR(wert(g, "PH"), 300.0, 1e-9);
    EXPECT_NEAR(wert(g, "PK"), 200.0, 1e-9);
    EXPECT_NEAR(s.PHeizung[0], 350.0, 1e-9);
    EXPECT_NEAR(s.PKuehlung[1], -270.0, 1e-9);
    EXPECT_NEAR(s.PHeizungSumme, 350.0, 1e-9);
    EXPECT_NEAR(s.PKuehlungSumme, -270.0, 1e-9);
  }
}

// Program mode 1 hands the measured value to the rooms as −(value + 1); a
// thirteenth month fails the step after writing the listing.
TEST_F(RaumverbundSchrittTest, AMeasuredValueReachesTheRoomsAndMonth13Fails) {
  struct Fall {
    const char* name;
    double modus;
    int32_t monat;
    double glas;         // "GGlas" after the step
    const char* fehler;  // nullptr: none
  };
  const Fall faelle[] = {
      {"program mode 0 leaves it", 0.0, 1, 0.0, nullptr},
      {"program mode 1: −250 − 1", 1.0, 1, -251.0, nullptr},
      {"month 13", 0.0, 13, 0.0, "Nummer des Monats ist unguEltig!"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.Meldungen.clear();
    Handgruppe h(1);
    h.p.ProgramMode = f.modus;
    TRaumverbund& g = neueGruppe("g");
    h.starte(g);
    std::filesystem::remove(g.Listendatei());
    TRaumverbundSchritt s = winterschritt();
    s.Programmwert = 250.0;
    TSimZeit zeit = zeitpunkt(1);
    zeit.Monat = f.monat;
    g.rechne(zeit, &s);
    EXPECT_EQ(h.bedingungen->transmittedFirstRoom, f.glas);
    EXPECT_EQ(wert(g, "GGlas"), f.glas);
    if (f.fehler != nullptr) {
      EXPECT_TRUE(std::filesystem::exists(g.Listendatei()));
      // The next step fails as well, but neither reports nor lists again.
      std::filesystem::remove(g.Listendatei());
      ++zeit.Zaehler;
      g.rechne(zeit, &s);
      EXPECT_EQ(fehlertexte(g), std::vector<std::string>{f.fehler});
      EXPECT_EQ(meldungen.Meldungen.size(), 1u);
      EXPECT_FALSE(std::filesystem::exists(g.Listendatei()));
    } else {
      EXPECT_TRUE(g.getFehlerliste().empty());
      EXPECT_FALSE(std::filesystem::exists(g.Listendatei()));
    }
  }
}
