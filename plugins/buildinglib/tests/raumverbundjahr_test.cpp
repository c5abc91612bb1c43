// The year of a four-room group on the bundled weather (45° N, 8° E), its
// owner stepping it every minute and summing its results as the year loop
// does: every step closes its balance, the annual heat flows close, the
// program's energy balance closes over the owner, and a second run gives
// the same year.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/bilanz/tests/bilanzsaetze.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/kern/fehler.h"
#include "plugins/buildinglib/gebaeudemodulzustand.h"
#include "plugins/buildinglib/raum.h"
#include "tools/bestest/bestest.h"
#include "tools/bestest/vierraumjahr.h"

namespace {

// The group-wide heat flows by balance category: supplied, removed, losses, stored.
const std::array<const char*, 3> Zugefuehrt = {"PGew", "PH", "PHAF"};
const std::array<const char*, 2> Abgefuehrt = {"PK", "PKAF"};
const std::array<const char*, 3> Verluste = {"PVerl", "PLWf", "PLWm"};
const char* const Gespeichert = "Pkapaz";

// The annual values of the group's records by short name, without the
// group's name [Wh].
std::map<std::string, double> jahreswerte(TVierraumgruppe& eigner) {
  std::map<std::string, double> werte;
  for (const auto& e : eigner.Gruppe().getErgrecListe())
    werte[OhneKlammerzusatz(UebersetzeZusammengesetzt(e->Kurzname.str()))] = e->Jahr;
  return werte;
}

class RaumverbundJahrTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    wetter = std::make_unique<TBestestWetter>(QUEL_PROGRAMM_DIR "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv");
    eigner = std::make_unique<TVierraumgruppe>(wetter->Daten());
    eigner->RechneJahr();
    erstesJahr = jahreswerte(*eigner);
  }
  static void TearDownTestSuite() {
    eigner.reset();
    wetter.reset();
    GebaeudeModulzustand() = TGebaeudeModulzustand{};
  }

  static std::unique_ptr<TBestestWetter> wetter;
  static std::unique_ptr<TVierraumgruppe> eigner;
  static std::map<std::string, double> erstesJahr;
};
std::unique_ptr<TBestestWetter> RaumverbundJahrTest::wetter;
std::unique_ptr<TVierraumgruppe> RaumverbundJahrTest::eigner;
std::map<std::string, double> RaumverbundJahrTest::erstesJahr;

}  // namespace

// A step whose balance misses by more than 0.001 W/m² would be a
// calculation error.
TEST_F(RaumverbundJahrTest, EveryStepClosesItsBalance) {
  const std::vector<std::string> fehler = eigner->Fehler();
  EXPECT_TRUE(fehler.empty()) << fehler.size() << " errors, the first: " << fehler.front();
}

// Supplied − removed − losses − stored over the year, against the largest
// term; the gains are the owner's factors times 5 W/m² on 80 m²: 16 hours a
// day at 1 and 8 at 0.2.
TEST_F(RaumverbundJahrTest, TheAnnualHeatFlowsClose) {
  const std::map<std::string, double>& w = erstesJahr;
  ASSERT_EQ(w.size(), 9u);
  double bilanz = 0.0, groesste = 0.0;
  const auto posten = [&](const char* name, double vorzeichen) {
    bilanz += vorzeichen * w.at(name);
    groesste = std::max(groesste, std::fabs(w.at(name)));
  };
  for (const char* n : Zugefuehrt) posten(n, 1.0);
  for (const char* n : Abgefuehrt) posten(n, -1.0);
  for (const char* n : Verluste) posten(n, -1.0);
  posten(Gespeichert, -1.0);
  EXPECT_LT(std::fabs(bilanz), 1e-6 * groesste) << bilanz << " Wh of " << groesste;

  const double gewinne = 80.0 * vierraum::Gewinne * (16.0 + 8.0 * 0.2) * 365.0;  // [Wh]
  EXPECT_NEAR(w.at("PGew"), gewinne, 1e-9 * gewinne);
  // Radiators heat in winter, the split unit cools in summer; no panels.
  EXPECT_GT(w.at("PH"), 0.0);
  EXPECT_GT(w.at("PK"), 0.0);
  EXPECT_EQ(w.at("PHAF"), 0.0);
  EXPECT_EQ(w.at("PKAF"), 0.0);
  EXPECT_GT(w.at("PLWm"), 0.0);
}

// The balance window's check over the owner counts each heat flow once.
TEST_F(RaumverbundJahrTest, TheProgramsEnergyBalanceClosesOverTheOwner) {
  const std::filesystem::path einheiten =
      std::filesystem::temp_directory_path() / ("raumverbundjahr_einheiten_" + std::to_string(::getpid()) + ".txt");
  std::ofstream(einheiten) << BilanzEinheiten;
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(eigner->getKennungPtr()->Name.str(), einheiten.string());
  std::filesystem::remove(einheiten);
  const TBilanzpruefung p = PruefeEnergiebilanz(*eigner, tabelle);
  EXPECT_EQ(p.Meldung, "");
  EXPECT_LT(std::fabs(p.RelativerFehler), 0.1);
  const std::map<std::string, double>& w = erstesJahr;
  const double zu = w.at("PGew") + w.at("PH") + w.at("PHAF");
  EXPECT_NEAR(p.Zugefuehrt, zu, 1e-9 * zu);
}

// 200 m³ of air at 0.5 changes per hour.
TEST_F(RaumverbundJahrTest, TheStartReportsTheVentilationCapacities) {
  const double volumenstrom = vierraum::Raeume * vierraum::Laenge * vierraum::Breite * vierraum::Hoehe *
                              vierraum::Luftwechsel / 3600.0;  // [m³/s]
  // The document's numbers are single precision.
  EXPECT_NEAR(eigner->Start().Nachtlueftungskapazitaet, volumenstrom, 1e-7 * volumenstrom);
  EXPECT_NEAR(eigner->Start().Lueftungskapazitaetsstrom, volumenstrom * rhoCAir, 1e-7 * volumenstrom * rhoCAir);
}

// The run starts again from the document: the same year to the last bit.
TEST_F(RaumverbundJahrTest, ASecondRunGivesTheSameYear) {
  eigner->RechneJahr();
  EXPECT_EQ(jahreswerte(*eigner), erstesJahr);
  EXPECT_TRUE(eigner->Fehler().empty());
}
