// The energy-saving regulation check of the bundled hot-water example, with
// the program's plug-ins: its simulation on a copy (one year, shared by the
// checks that need one), how the copy is set up, the refusals, the module
// made by the plug-in, and the tool's output and exit codes. The
// regulation's climate file is stood in for by the bundled weather file
// under its name in a folder of the test's own until the program ships it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/start/mainpresenter.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/basis/heizwaermebedarfsberechnung.h"
#include "plugins/plantlib/enev/enevanlagenkopie.h"
#include "plugins/plantlib/enev/enevmodul.h"
#include "plugins/presetlib/warmwasserverbraucher.h"
#include "tools/enevrechner/enevrechner.h"
#include "tools/werkzeug/werkzeugstart.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> gespeichert(TAbstractKomp& k) {
  TKomponentenpuffer puffer;
  k.speichern(puffer);
  return {puffer.Daten(), puffer.Daten() + puffer.Anzahl()};
}

// Every record's annual and monthly sums of the tree.
std::vector<double> ergebnissummen(TAbstractKomp& k) {
  TErgrecVerweise ergebnisse;
  k.sammleErgrecs(&ergebnisse);
  std::vector<double> summen;
  for (const Ergrec* e : ergebnisse) {
    summen.push_back(e->Jahr);
    summen.insert(summen.end(), e->Monat, e->Monat + 12);
  }
  return summen;
}

template <class TBlock>
const TBlock& block(TAbstractKomp* k) {
  auto* komponente = dynamic_cast<TUrKomp*>(k);
  EXPECT_NE(komponente, nullptr);
  EXPECT_EQ(komponente->Parameterbytes().size(), sizeof(TBlock));
  return *reinterpret_cast<const TBlock*>(komponente->Parameterbytes().data());
}

class EnEVRechnerTest : public ::testing::Test {
 protected:
  EnEVRechnerTest() : m_umgebung("quel-enevrechner-test") {}

  void SetUp() override {
    StarteProgrammOhneFenster(m_presenter, QUEL_PROGRAMM_DIR, QUEL_VERSION);
    SetzeMeldungsAusgabe(&meldungen);
    fs::copy(fs::path(QUEL_PROGRAMM_DIR) / "Examples", m_umgebung.Ordner / "Examples", fs::copy_options::recursive);
  }
  void TearDown() override {
    SetzeMeldungsAusgabe(nullptr);
    m_presenter.GibModuleFrei();
  }

  // The first variant of an example project, or the one of that file name.
  std::string variante(const std::string& projekt, const std::string& datei = "") {
    const fs::path ordner = m_umgebung.Ordner / "Examples" / projekt;
    if (!datei.empty()) return (ordner / datei).string();
    return (ordner / IniLiesString((ordner / "project.ini").string(), "Variants", "V0", "")).string();
  }
  TKomponentenPlatz ladeTypA() {
    const std::string datei = variante("Beispiel Warmwasser");
    Pfade().Projektordner = fs::path(datei).parent_path().string() + "/";
    return LadeAnlage(KomponentenFabrik(), nullptr, datei);
  }

  TAufzeichnendeMeldungen meldungen;
  TEigeneUmgebung m_umgebung;

 private:
  MainPresenter m_presenter;
};

// The year of the type-A example: the copy is independent of the variant's
// system (its saved bytes and results are the same before and after the
// snapshot and the run), is set up with the regulation's climate, consumer
// and demand, and its year gives the simulated column; the simulated yield
// agrees roughly with the planning values' norm yield, and that with the
// standard values'.
TEST_F(EnEVRechnerTest, SimulatesACopyOfTheTypeAExample) {
  TKomponentenPlatz anlage = ladeTypA();
  const std::vector<uint8_t> vorher = gespeichert(*anlage);
  const std::vector<double> summenVorher = ergebnissummen(*anlage);

  const std::unique_ptr<EnEVModell> modell = RechneEnEV(*anlage, true);
  const EnEVSimulation& s = modell->Simulation();
  ASSERT_FALSE(s.Vorbereitungsfehler()) << s.Fehlertext();
  ASSERT_TRUE(s.ErgebnisseGueltig());
  EXPECT_EQ(gespeichert(*anlage), vorher);
  EXPECT_EQ(ergebnissummen(*anlage), summenVorher);
  EXPECT_TRUE(meldungen.Meldungen.empty());

  TAbstractKomp& kopie = *s.Kopie();
  TWetterAuswahl wetter;
  ASSERT_TRUE(kopie.findeKomponente("Wetter")->getWetterort(&wetter));
  EXPECT_EQ(wetter.Wetterdatei.str(), Pfade().Binpfad + EnEVKlimadatei);
  const auto& verbraucher = block<TWWVerbraucherParameter>(kopie.findeKomponente("Warmwasserverbraucher"));
  EXPECT_EQ(verbraucher.Solltemperatur, 50.0);
  EXPECT_EQ(verbraucher.TKWFeb, 10.0);
  EXPECT_EQ(verbraucher.TKWAug, 10.0);
  EXPECT_EQ(verbraucher.Zirkulation, 0);
  EXPECT_EQ(kopie.findeKomponente("Lastgang")->getKennungPtr()->Name.str(), "Einfamilienhaus morgens");

  const EnEVEnergien& norm = modell->Standard().Energien();
  const EnEVEnergien& sim = s.Energien();
  EXPECT_NEAR(s.AngepassterWarmwasserbedarf(), norm.Warmwasser_Erzeuger.Summe(),
              0.001 * norm.Warmwasser_Erzeuger.Summe());
  for (int32_t m = 0; m < 12; ++m) {
    EXPECT_EQ(sim.Heizwaerme_Erzeuger.Wert(m), 0.0) << m;
    EXPECT_GT(sim.Warmwasser_Erzeuger.Wert(m), 0.0) << m;
    EXPECT_EQ(sim.Solarertrag_Hzg.Wert(m), norm.Solarertrag_Hzg.Wert(m)) << m;
  }
  // The system reports its solar heat as "E Solar WW" only: that is the yield.
  TErgrecVerweise ergebnisse;
  kopie.sammleErgrecs(&ergebnisse);
  ASSERT_LT(FindeErgrec(ergebnisse, "E-Solar", false), 0);
  const int32_t solar = FindeErgrec(ergebnisse, "E Solar WW", false);
  ASSERT_GE(solar, 0);
  for (int32_t m = 0; m < 12; ++m) {
    EXPECT_NEAR(sim.Solarertrag_WW.Wert(m), ergebnisse[static_cast<size_t>(solar)]->Monat[m] / 1000.0, 1e-9);
    EXPECT_EQ(sim.Solarertrag.Wert(m), sim.Solarertrag_WW.Wert(m));
  }
  EXPECT_GT(sim.Solarertrag.Summe(), 0.0);
  EXPECT_FALSE(fs::exists(Pfade().Benutzerpfad + EnEVErgebnisdatei));

  const double standard = norm.Solarertrag.Summe();
  const double planung = modell->Planung().Energien().Solarertrag.Summe();
  const double simuliert = sim.Solarertrag.Summe();
  RecordProperty("Solarertrag_Standardwerte", std::to_string(standard));
  RecordProperty("Solarertrag_Planungswerte", std::to_string(planung));
  RecordProperty("Solarertrag_Simulation", std::to_string(simuliert));
  std::printf("Solarertrag [kWh/a]: Standardwerte %.1f, Planungswerte %.1f, Simulation %.1f\n", standard, planung,
              simuliert);
  EXPECT_NEAR(planung / standard, 1.0, 0.4);
  EXPECT_NEAR(simuliert / planung, 1.0, 0.4);

  std::ostringstream aus;
  SchreibeEnEVRechnung(aus, *modell);
  for (const char* text : {"Solarertrag [kWh]", "Jahr", "f_slr", "f_s_Vaux", "Q_sys", "Meldungen"})
    EXPECT_NE(aus.str().find(text), std::string::npos) << text;
  char jahr[64];
  std::snprintf(jahr, sizeof jahr, "%.2f", simuliert);
  EXPECT_NE(aus.str().find(jahr), std::string::npos) << aus.str();
}

// Stopped after 100 days, the run leaves no valid result; in the
// developer mode its result file stays.
TEST_F(EnEVRechnerTest, AStoppedRunIsNoResultAndTheDeveloperModeKeepsItsFile) {
  TKomponentenPlatz anlage = ladeTypA();
  const std::unique_ptr<EnEVModell> modell = RechneEnEV(*anlage, false);
  EnEVSimulation& s = modell->Simulation();
  s.setFortschritt([&](const TSimZeit& zeit) {
    if (zeit.TagDesJahres > 100) s.stoppe();
  });
  Pfade().Qualitaetsmodus = true;
  s.bereiteVor();
  ASSERT_FALSE(s.Vorbereitungsfehler()) << s.Fehlertext();
  s.simuliere();
  Pfade().Qualitaetsmodus = false;
  EXPECT_FALSE(s.ErgebnisseGueltig());
  EXPECT_TRUE(fs::exists(Pfade().Benutzerpfad + EnEVErgebnisdatei));
}

// The consumer of the copy gets the apartment building's profile for house
// type 2; with the profile gone the preparation names it and no box opens.
TEST_F(EnEVRechnerTest, GivesTheCopyTheProfileOfTheHouseTypeAndRefusesAMissingOne) {
  TKomponentenPlatz anlage = ladeTypA();
  EnEVParameterblock p = EnEVStandardparameter();
  p.Haustyp = 2;
  EnEVModell modell(ErfasseEnEVSolaranlage(*anlage), p);
  modell.Standard().rechne();
  EnEVSimulation s(modell.Solaranlage(), modell.Gebaeude(), modell.Standard());
  s.bereiteVor();
  ASSERT_FALSE(s.Vorbereitungsfehler()) << s.Fehlertext();
  EXPECT_EQ(s.Kopie()->findeKomponente("Lastgang")->getKennungPtr()->Name.str(), "Mehrfamilienhaus");

  const fs::path profile = m_umgebung.Ordner / "Profile";
  fs::copy(Pfade().Profilpfad, profile, fs::copy_options::recursive);
  Pfade().Profilpfad = profile.string() + "/";
  fs::remove(Lastgangordner() + EnEVLastgangMehrfamilienhaus);
  s.bereiteVor();
  EXPECT_TRUE(s.Vorbereitungsfehler());
  EXPECT_EQ(s.Fehlertext(), "Datei nicht gefunden: " + Lastgangordner() + EnEVLastgangMehrfamilienhaus);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// The plug-in makes the module by its registered names; a new one starts
// with the area and monthly demand of its owner's heating.
TEST_F(EnEVRechnerTest, ThePluginMakesTheModuleWithTheOwnersHeatingDemand) {
  class TOwner : public TUrKomp {
   public:
    void geturkompdata(uint8_t id, void* daten) override {
      if (id != DatenIdHeizbedarfAbfragen) return;
      auto& b = *static_cast<THeizwaermeBedarfsBerechnung*>(daten);
      b.Vorgabetyp = 2;
      b.Flaeche = 140;
      for (int32_t m = 0; m < 12; ++m) b.Vorgegeben.setWert(m, 7.2e9);
    }
  } owner;
  TKomponentenPlatz modul(ErzeugeKomponente("EnEV", "EnEVModul"));
  ASSERT_TRUE(modul);
  modul->init(true, "EnEVModul", nullptr, &owner, 0, 0);
  const auto& p = block<EnEVParameterblock>(modul.get());
  EXPECT_EQ(p.BeheizteWohnflaeche, 140.0);
  for (int32_t m = 0; m < 12; ++m) EXPECT_DOUBLE_EQ(p.Heizwaerme_Erzeuger[m], 2000.0);
}

// The tool on the example without the simulation prints the factors and
// the messages; a pool system cannot be checked: exit code 1 with the
// program's message.
TEST_F(EnEVRechnerTest, TheToolChecksTheExampleAndRefusesAPoolSystem) {
  std::ostringstream aus, fehler;
  EXPECT_EQ(EnEVRechnerLauf(variante("Beispiel Warmwasser"), false, aus, fehler), 0) << fehler.str();
  EXPECT_NE(aus.str().find("f_NGA"), std::string::npos);
  EXPECT_NE(aus.str().find("Meldungen\n"), std::string::npos);

  std::ostringstream poolAus, poolFehler;
  EXPECT_EQ(EnEVRechnerLauf(variante("Beispiel Anlagentypen", "Warmwasser und Schwimmbad B1.var"), false, poolAus, poolFehler), 1);
  EXPECT_NE(poolFehler.str().find(_("FuEr diese Anlage kann keine EnEV-Berechnung durchgefuEhrt werden.")),
            std::string::npos)
      << poolFehler.str();
  EXPECT_TRUE(poolAus.str().empty());
}

}  // namespace
