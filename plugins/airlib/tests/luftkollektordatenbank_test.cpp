// The air collectors and the product database: the selection dialog's
// configuration, the mapping of products onto a collector, the collector's
// choosing, loading and making from products, and the circuit's template
// naming a product, on a copy of the shipped database.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/tests/produktumgebung.h"
#include "plugins/airlib/luftkollektor.h"
#include "plugins/airlib/luftkollektordbkonfig.h"
#include "plugins/airlib/luftkollektorzuordnung.h"
#include "plugins/airlib/luftkreis.h"
#include "plugins/airlib/testkit/luftkreisjahr.h"

namespace {

// Seed products: one of each kind, the second and fourth of three modules.
constexpr const char* Ventara = "Ventara Luftsolar GmbH";
constexpr const char* Prairie = "Prairie Airheat Corp.";
const char* const Verglast = "VL Air 20";         // kind 1, 1 module
const char* const PVTrio = "VL Air PV Trio";      // kind 2, 3 modules
const char* const SolarVent = "PA SolarVent 12";  // kind 3, 1 module, fan 95 m³/h
const char* const Wallrun = "PA Wallrun 3";       // kind 4, 3 modules, fan 310 m³/h

class LuftkollektorDatenbank : public ProduktUmgebung {
 protected:
  void SetUp() override {
    ProduktUmgebung::SetUp();
    m_fabrik = SetzeKomponentenFabrik(Luftkreisfabrik);
    repo = repository("AirCollectorRepository");
  }
  void TearDown() override {
    repo.reset();
    SetzeKomponentenFabrik(m_fabrik);
    ProduktUmgebung::TearDown();
  }
  std::shared_ptr<TProdukt> seed(const char* name) const {
    const char* firma = std::string(name).rfind("VL", 0) == 0 ? Ventara : Prairie;
    auto p = repo->GetProductByNameAndCompanyName(name, firma);
    EXPECT_NE(p, nullptr) << name;
    return p;
  }

  std::unique_ptr<TRepository> repo;

 private:
  TKomponentenFabrik m_fabrik = nullptr;
};

// Frees the component at the end of the scope.
struct Frei {
  ~Frei() {
    if (k != nullptr) GibKomponenteFrei(k);
  }
  TAbstractKomp* k;
};

QuelarAirCollector* leererKollektor() {
  auto* k = static_cast<QuelarAirCollector*>(Luftkreisfabrik("solarair", "QuelarAirCollector"));
  k->init(true, "Luftkollektor", nullptr, nullptr, 0, 0);
  return k;
}

TEST(LuftkollektorDialogkonfiguration, ListsTheKindsAndTheTwelveColumns) {
  QuelarAirCollectorDBDialogConfig k;
  EXPECT_EQ(k.GetProductCaption(), "Luftkollektor");
  EXPECT_EQ(k.GetDialogCaption(), "Luftkollektorauswahl");
  EXPECT_EQ(k.GetProductIconFile(), "collector.png");
  EXPECT_TRUE(k.GetCompanyNames().empty());
  EXPECT_TRUE(k.IsCompanyAllowed("Irgendwer"));
  std::vector<std::string> namen;
  k.AddProductTypeNames(namen);
  EXPECT_EQ(namen, (std::vector<std::string>{"Verglast", "Verglast, PV-betriebener Ventilator",
                                             "Verglast, PV-betriebener interner Ventilator",
                                             "Verglast, interner Ventilator"}));
  EXPECT_EQ(k.GetProductTypeKey("Verglast, interner Ventilator"), "VerglastInternerVentilator");
  EXPECT_EQ(k.GetDisplayValue("ProductType", "VerglastPVBetriebenerVentilator"), "Verglast, PV-betriebener Ventilator");

  const struct {
    const char* caption;
    const char* feld;
    const char* groesse;
    bool bild;
  } spalten[] = {
      {"Unternehmen", "CompanyName", "", false},
      {"Produkttyp", "ProductType", "", false},
      {"Produkt", "Name", "", false},
      {"Zertifikate", "Certificates", "", true},
      {"Modulanzahl", "Module", "", false},
      {"BruttoflaEche", "Bruttoflaeche", "F", false},
      {"LaEnge", "Laenge", "l", false},
      {"Breite", "Breite", "l", false},
      {"HoEhe", "Hoehe", "l", false},
      {"spezifische WaErmekapazitaEt", "SpezWaermekapazitaet", "WKap", false},
      {"Eta", "Eta", "PP", false},
      {"Leckage", "Leckage", "PP", false},
  };
  TGridColumns ist;
  k.AddGridColumns(ist);
  ASSERT_EQ(ist.size(), std::size(spalten));
  for (size_t i = 0; i < ist.size(); ++i) {
    SCOPED_TRACE(spalten[i].feld);
    EXPECT_EQ(ist[i].Caption, spalten[i].caption);
    EXPECT_EQ(ist[i].Feldname, spalten[i].feld);
    EXPECT_EQ(ist[i].Groesse, spalten[i].groesse);
    EXPECT_EQ(ist[i].Iconspalte, spalten[i].bild);
    // A column with a unit shows the user's display unit of it.
    if (ist[i].HasUnit()) EXPECT_FALSE(ist[i].UsesAutomaticUnit());
  }
}

TEST_F(LuftkollektorDatenbank, TheKindDecidesTheFanAndEveryOtherFieldKeepsItsValue) {
  const struct {
    const char* produkt;
    int pv;
    double vprodukt;
  } faelle[] = {{Verglast, 0, 0.0}, {PVTrio, 1, 0.0}, {SolarVent, 1, 95.0}, {Wallrun, 0, 310.0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.produkt);
    Frei frei{leererKollektor()};
    auto& k = *static_cast<QuelarAirCollector*>(frei.k);
    TLuftkollektorParameter& p = k.Parameter();
    p.Reihen = 3;
    p.Temperaturbasis = 1;
    p.FesteAnzahl = 1;
    p.Einlassflaeche = 0.2;
    p.Austrittsflaeche = 0.07;
    p.VProdukt = 55.0;
    QuelarAirCollectorMapping::MapToComponent(*seed(f.produkt), k);
    EXPECT_EQ(int{p.PVVentilator}, f.pv);
    EXPECT_EQ(p.VProdukt, f.vprodukt);
    EXPECT_EQ(p.Reihen, 3);
    EXPECT_EQ(int{p.Temperaturbasis}, 1);
    EXPECT_EQ(int{p.FesteAnzahl}, 1);
    EXPECT_EQ(p.Einlassflaeche, 0.2);
    EXPECT_EQ(p.Austrittsflaeche, 0.07);
    EXPECT_EQ(k.getKennungPtr()->Name.str(), "Solarer Luftkollektor");
    EXPECT_EQ(k.getKennungPtr()->Typ.str(), f.produkt);
  }

  // Every value of one product, the flows from m³/s to m³/h.
  Frei frei{leererKollektor()};
  auto& k = *static_cast<QuelarAirCollector*>(frei.k);
  QuelarAirCollectorMapping::MapToComponent(*seed(Verglast), k);
  const TLuftkollektorParameter& p = k.Parameter();
  EXPECT_EQ(k.getKennungPtr()->Hersteller.str(), Ventara);
  EXPECT_EQ(k.getKennungPtr()->Optionen.str(), std::string("FA=") + Ventara);
  EXPECT_EQ(int{k.getKennungPtr()->AlternativesBild}, 0);
  EXPECT_DOUBLE_EQ(p.VMax, 360.0);
  EXPECT_DOUBLE_EQ(p.VMin, 0.0083 * 3600);
  const double erwartet[] = {4.9, 0.021, 0.78, 0.85, 2.0, 1.0, 0.05, 32.0, 1.86, 2.0, 900.0, 0.02, 0.88, 0.95};
  const double gelesen[] = {p.k1,
                            p.k2,
                            p.eta0,
                            p.KEta,
                            p.BruttoLaenge,
                            p.BruttoBreite,
                            p.Hoehe,
                            p.Masse,
                            p.BezugsflaecheKollektor,
                            p.BruttoflaecheKollektor,
                            p.SpezWaermekapazitaet,
                            p.LeckageKollektor,
                            p.IAMDiffus,
                            p.IAM50};
  for (size_t i = 0; i < std::size(erwartet); ++i) EXPECT_EQ(gelesen[i], erwartet[i]) << i;
  EXPECT_EQ(p.Kollektoranzahl, 1);
}

// A row of an update or an import may carry any number in the kind and
// the module count: the kind only compares, the count keeps to its bounds.
TEST_F(LuftkollektorDatenbank, AKindOrModuleCountBeyondEveryIntegerIsTakenWithoutOverflow) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double art, module;
    int pv, anzahl;
  } faelle[] = {{2.0e18, 1e300, 0, 25}, {nan, nan, 0, 1}, {-1e300, -1e300, 0, 1}, {3.0, 7.4, 1, 7}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.art) + " " + std::to_string(f.module));
    TProdukt produkt = *seed(Verglast);
    produkt.SetPropertyValue("Luftkollektorart", f.art);
    produkt.SetPropertyValue("Module", f.module);
    Frei frei{leererKollektor()};
    auto& k = *static_cast<QuelarAirCollector*>(frei.k);
    QuelarAirCollectorMapping::MapToComponent(produkt, k);
    EXPECT_EQ(int{k.Parameter().PVVentilator}, f.pv);
    EXPECT_EQ(k.Parameter().Kollektoranzahl, f.anzahl);
  }
}

TEST_F(LuftkollektorDatenbank, AMadeCollectorFixesItsCountUnlessSingleOrStandard) {
  TProdukt standard = *seed(Wallrun);
  standard.Company = std::make_shared<TFirma>(TFirma{"", "Standard", "", "", false});
  TProdukt dreissig = *seed(Wallrun);
  dreissig.SetPropertyValue("Module", int64_t{30});
  const struct {
    const char* fall;
    TProdukt produkt;
    int32_t anzahl;
    int fest;
  } faelle[] = {
      {"three modules", *seed(Wallrun), 3, 1},
      {"one module", *seed(SolarVent), 1, 0},
      {"a standard product", standard, 3, 0},
      {"thirty modules", dreissig, 25, 1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    meldungen.Meldungen.clear();
    Frei frei{QuelarAirCollector::erzeugeAusDatensatz(&f.produkt, nullptr)};
    ASSERT_NE(frei.k, nullptr);
    auto& k = *static_cast<QuelarAirCollector*>(frei.k);
    EXPECT_EQ(k.Parameter().Kollektoranzahl, f.anzahl);
    EXPECT_EQ(int{k.Parameter().FesteAnzahl}, f.fest);
    EXPECT_EQ(k.getKennungPtr()->Klassenname.str(), "QuelarAirCollector");
    // Only a product beyond the row's room is said, with both numbers.
    ASSERT_EQ(meldungen.Meldungen.size(), f.anzahl == 25 ? 1u : 0u);
    if (f.anzahl == 25) {
      EXPECT_NE(meldungen.Meldungen[0].Text.find("30 Module"), std::string::npos) << meldungen.Meldungen[0].Text;
      EXPECT_NE(meldungen.Meldungen[0].Text.find("25 Kollektoren"), std::string::npos);
    }
  }
  EXPECT_EQ(QuelarAirCollector::erzeugeAusDatensatz(nullptr, nullptr), nullptr);
}

TEST_F(LuftkollektorDatenbank, LoadingFillsTheCollectorOnlyForAKnownProduct) {
  Frei frei{leererKollektor()};
  auto& k = *static_cast<QuelarAirCollector*>(frei.k);
  const TLuftkollektorParameter vorher = k.Parameter();
  EXPECT_EQ(k.ladeAusDatenbank("PA Unbekannt", Prairie), 0);
  EXPECT_EQ(k.ladeAusDatenbank(Wallrun, ""), 0);
  EXPECT_EQ(k.ladeAusDatenbank("", Prairie), 0);
  EXPECT_EQ(std::memcmp(&vorher, &k.Parameter(), sizeof vorher), 0);
  EXPECT_EQ(k.ladeAusDatenbank(Wallrun, "prairie airheat corp."), 1);
  EXPECT_EQ(k.Parameter().Kollektoranzahl, 3);
  EXPECT_EQ(int{k.Parameter().FesteAnzahl}, 1);
  EXPECT_EQ(k.getKennungPtr()->Typ.str(), Wallrun);
}

// Without the product database nothing is chosen and the user is told; with
// it but no dialog library (a run without windows) the choice counts as
// cancelled.
TEST_F(LuftkollektorDatenbank, ChoosingWithoutDatabaseOrDialogGivesNoCollector) {
  Frei frei{leererKollektor()};
  Pfade().ProduktdatenbankOk = false;
  EXPECT_EQ(frei.k->waehleAusDatenbank(nullptr, 1), nullptr);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text,
            "Keine Komponentenauswahl moEglich!\r\nDie Datenbank konnte nicht initialsiert werden!");
  Pfade().ProduktdatenbankOk = true;
  EXPECT_EQ(frei.k->waehleAusDatenbank(nullptr, 1), nullptr);
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
}

// A template naming a product of the database takes its count per row and,
// for the kinds with a fan of their own, its flow; an unknown name changes
// nothing.
TEST_F(LuftkollektorDatenbank, TheCircuitsTemplateTakesOverAKnownProduct) {
  const struct {
    const char* produkt;
    const char* firma;
    double proReihe;
    double volumenstrom;
  } faelle[] = {
      {Wallrun, Prairie, 3, 310.0},
      {SolarVent, Prairie, 1, 95.0},
      {PVTrio, Ventara, 3, 300.0},
      {"VL Air 99", Ventara, 4, 300.0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.produkt);
    Frei frei{Luftkreisfabrik("solarair", "QuelarAirCircuit")};
    auto& kreis = *static_cast<QuelarAirCircuit*>(frei.k);
    kreis.init(true, "Luftkreis", nullptr, nullptr, 0, 0);
    QuelarAirCollector* kollektor = kreis.Kollektor();
    Vorgabesatz v{};
    v.LKVentilatorVolumenstrom = -1;
    v.LKVentilatorLeistung = v.LKKanaeleDurchmesser = v.LKKanaeleLaengeAK = v.LKKanaeleLaengeKA = -1;
    v.LKKanaeleLaengeZG = v.LKKanaeleLaengeVorHX = v.LKKanaeleLaengeNachHX = v.KKAufstellwinkel = -1;
    v.kollhersteller = f.firma;
    v.KKDatei = f.produkt;
    kreis.setzedefaultwerte(4, &v);
    EXPECT_EQ(kreis.Parameter().KollektorenProReihe, f.proReihe);
    EXPECT_EQ(kreis.Parameter().Nennvolumenstrom, f.volumenstrom);
    EXPECT_EQ(kreis.Kollektor(), kollektor);
  }
}

}  // namespace
