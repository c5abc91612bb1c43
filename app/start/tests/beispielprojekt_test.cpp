// The example project of the build's program folder, with the program's own
// plug-ins: its weather is found as a run without windows finds it, and its
// variant runs a year through the variant controller in a copy of the
// project. Until the plug-ins offer the standard system there is no example
// and the tests say so; otherwise a missing example is an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "app/projekte/projektmanager.h"
#include "app/projekte/variante.h"
#include "app/start/arbeitsordner.h"
#include "app/start/commandline.h"
#include "app/start/tests/startumgebung.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/einstellungen/inilist.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/presetlib/wetterdateisuche.h"

namespace fs = std::filesystem;

namespace {

const fs::path Programmordner(QUEL_PROGRAMMORDNER);
const fs::path Beispiel = Programmordner / "Examples" / "Beispiel Warmwasser";

class BeispielprojektTest : public StartUmgebung {
 protected:
  // The start of a run without windows from the build's program folder
  // (read only; the user's folders lie in the test's folder).
  void SetUp() override {
    StartUmgebung::SetUp();
    SetzeProgrammDatei((Programmordner / "quelpro").string());
    TCommandLine konsole({"-console"});
    konsole.LiesParameter();
    presenter.InitApplication(&konsole);
    TINIList liste;
    SetzeArbeitsordner(liste);
    ASSERT_FALSE(presenter.BeendenAngefordert());
    TKomponentenPlatz probe(ErzeugeKomponente(StandardAnlagengruppe, StandardAnlagenklasse));
    if (!probe) GTEST_SKIP() << "the plug-ins offer no " << StandardAnlagenklasse << " yet, so there is no example";
    ASSERT_TRUE(fs::is_directory(Beispiel)) << Beispiel;
    variantendatei = IniLiesString((Beispiel / ProjektIniName).string(), "Variants", "V0", "");
    ASSERT_FALSE(variantendatei.empty());
  }

  std::string variantendatei;
};

TEST_F(BeispielprojektTest, ItsVariantNamesTheBundledWeatherWhichTheConsoleStartFinds) {
  // Read as stored, without preparing the system (which looks the file up).
  TAbstractKomp* geladen = nullptr;
  ASSERT_TRUE(LadeAnlagendatei(KomponentenFabrik(), nullptr, (Beispiel / variantendatei).string(), geladen));
  TKomponentenPlatz anlage(geladen);
  EXPECT_TRUE(GleichOhneGross(anlage->getKennungPtr()->Klassenname.str(), StandardAnlagenklasse));
  TAbstractKomp* wetter = anlage->findeKomponenteNachKennung("Wetter", "TWetter", 0, "");
  ASSERT_NE(wetter, nullptr);
  TWetterAuswahl auswahl{};
  ASSERT_TRUE(wetter->getWetterort(&auswahl));
  std::string datei = auswahl.Wetterdatei.str();
  EXPECT_EQ(datei, "PVGIS_TMY_45N_8E.wbv");  // no folder: found wherever the program lies

  ASSERT_TRUE(SucheWetterdatei(datei));
  EXPECT_EQ(fs::path(datei), Programmordner / "Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv");
}

TEST_F(BeispielprojektTest, ACopyOfTheProjectRunsItsVariantThroughTheYear) {
  // The program folder is read-only: the example is worked on as a copy in
  // the user's projects folder.
  const std::string kopie = Pfade().Projektpfad + "Beispiel Warmwasser";
  fs::copy(Beispiel, kopie, fs::copy_options::recursive);
  ProjektManager& manager = *presenter.ProjektVerwaltung;
  ASSERT_TRUE(ProjektManager::IstProjektVerzeichnis(kopie));
  manager.OeffneProjekt(kopie);
  TVariante variante(*manager.AktuellesProjekt(), &manager);
  ASSERT_TRUE(variante.LadeVariante(variantendatei));
  ASSERT_TRUE(variante.Rechenbereit());

  ASSERT_TRUE(variante.Simuliere());
  EXPECT_TRUE(variante.ErgebnisseGueltig());
  for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;

  // The result file: structure block, three header lines, one row per hour.
  std::vector<std::string> zeilen;
  {
    std::istringstream text(lies(variante.Ergebnisdatei()));
    for (std::string zeile; std::getline(text, zeile);) {
      if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
      zeilen.push_back(zeile);
    }
  }
  ASSERT_FALSE(zeilen.empty());
  EXPECT_EQ(zeilen.front(), "Struktur Anfang");
  const auto ende = std::find(zeilen.begin(), zeilen.end(), "Struktur Ende");
  ASSERT_NE(ende, zeilen.end());
  EXPECT_EQ(zeilen.end() - ende - 4, 8760);

  pugi::xml_document kuerzel;
  ASSERT_TRUE(kuerzel.load_file(variante.Kuerzeldatei().c_str()));
  EXPECT_STREQ(kuerzel.document_element().name(), "ErgKuerzel");

  // The variant was saved with its results valid and a whole year's run record.
  TVariante gespeichert(*manager.AktuellesProjekt(), nullptr);
  ASSERT_TRUE(gespeichert.LadeVariante(variante.Variantendatei()));
  EXPECT_TRUE(gespeichert.ErgebnisseGueltig());
  EXPECT_TRUE(gespeichert.GanzjahresErgebnisse());
}

// The annual figures of the example do not depend on the output interval:
// rows of two steps, one row for the whole year, or rows that are no
// multiple of the step (63 minutes of 7-minute steps) give the energies and
// means of hourly rows. Only the daily maxima, values taken at the end of
// each row, follow where the rows end.
TEST_F(BeispielprojektTest, TheOutputIntervalLeavesTheAnnualFigures) {
  struct Lauf {
    int32_t schritt, intervall;
  };
  const Lauf laeufe[] = {{6, 60}, {6, 10}, {6, 600000}, {7, 60}};
  const std::string tabelle = Pfade().Projektpfad + "intervalle.csv";
  TCommandLine konsole({"-console"});
  for (const Lauf& l : laeufe)
    ASSERT_TRUE(konsole.SimuliereVariante((Beispiel / variantendatei).string(), tabelle, l.schritt, l.intervall));

  std::vector<std::vector<std::string>> zeilen;
  for (const std::string& zeile : LeseZeilen(tabelle)) zeilen.push_back(ZerlegeString(zeile, ';'));
  ASSERT_EQ(zeilen.size(), 5u);
  const std::vector<std::string>& namen = zeilen[0];
  const auto wert = [&](size_t lauf, const std::string& name) {
    const size_t spalte = static_cast<size_t>(std::find(namen.begin(), namen.end(), name) - namen.begin());
    EXPECT_LT(spalte, zeilen[lauf].size()) << name;
    return spalte < zeilen[lauf].size() ? std::stod(zeilen[lauf][spalte]) : 0.0;
  };
  const auto tagesmaximum = [](const std::string& name) { return name == "T-Koll Max" || name == "T-KK RL Max"; };
  const std::vector<std::string>& stuendlich = zeilen[1];
  ASSERT_EQ(stuendlich.size(), namen.size());
  for (size_t lauf : {2, 3}) {
    ASSERT_EQ(zeilen[lauf].size(), namen.size());
    for (size_t i = 2; i < namen.size(); ++i) {
      if (tagesmaximum(namen[i])) continue;
      EXPECT_EQ(zeilen[lauf][i], stuendlich[i]) << laeufe[lauf - 1].intervall << " " << namen[i];
    }
  }
  // Seven-minute steps compute another physics, close to that of six.
  EXPECT_NEAR(wert(1, "T-W auSZen"), 13.56, 0.01);
  EXPECT_NEAR(wert(4, "T-W auSZen"), 13.56, 0.05);
  EXPECT_NEAR(wert(4, "T-SP mittel"), wert(1, "T-SP mittel"), 0.1);
  for (const char* energie : {"E-WW Vorg.", "E-TWW", "E Solar WW", "E-Kess", "WV-SP"})
    EXPECT_NEAR(wert(4, energie) / wert(1, energie), 1.0, 0.003) << energie;
  for (const char* maximum : {"T-Koll Max", "T-KK RL Max"})
    EXPECT_NEAR(wert(4, maximum), wert(1, maximum), 3.0) << maximum;
}

}  // namespace
