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

}  // namespace
