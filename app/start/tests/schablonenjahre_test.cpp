// The shipped templates, each with its example: a new variant made from a
// template, loaded as the program loads the chosen template, runs its
// example's year in batch. Both are made by the same function from the same
// library parts (beispielanlagen.h), so a template made from other parts
// than its example (a library part of an older build, say) shows as
// another year and another balance in the balance window. The catalogue
// names exactly these files (bibliothek_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "app/projekte/variante.h"
#include "app/start/commandline.h"
#include "app/start/tests/startumgebung.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/kopierteergebnisse.h"
#include "tools/werkzeug/beispielanlagen.h"

namespace fs = std::filesystem;

namespace {

const fs::path Programmordner(QUEL_PROGRAMMORDNER);

// A template and the example project of its system.
struct TVorlagenbeispiel {
  TBeispielanlage Anlage;
  const char* Projekt;
};

// The standard system's template with the hot-water example, then every
// other system type's.
std::vector<TVorlagenbeispiel> vorlagen() {
  std::vector<TVorlagenbeispiel> liste = {
      {{StandardAnlagengruppe, StandardAnlagenklasse, "Einfamilienhaus", "WW-System"}, "Beispiel Warmwasser"}};
  for (const TBeispielanlage& a : Beispielanlagen) liste.push_back({a, "Beispiel Anlagentypen"});
  return liste;
}

std::string testname(const ::testing::TestParamInfo<TVorlagenbeispiel>& info) {
  std::string name = info.param.Anlage.Klasse;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

void PrintTo(const TVorlagenbeispiel& v, std::ostream* aus) { *aus << v.Anlage.Schablone; }

struct TJahr {
  double Bilanzfehler = 0.0;  // the balance window's [%]
  std::vector<Ergrec> Ergebnisse;
};

}  // namespace


class SchablonenjahrTest : public StartUmgebung, public ::testing::WithParamInterface<TVorlagenbeispiel> {
 protected:
  void SetUp() override {
    StartUmgebung::SetUp();
    SetzeProgrammDatei((Programmordner / "quelpro").string());
    starte();
    ASSERT_FALSE(presenter.BeendenAngefordert());
  }

  // The year of a copy of the file in a project folder of its own.
  TJahr jahr(const fs::path& datei, const std::string& projekt) {
    const fs::path ordner = fs::path(Pfade().Projektpfad) / projekt;
    fs::create_directories(ordner);
    fs::copy_file(datei, ordner / datei.filename());
    const TKomponentenPlatz system =
        SimuliereBatchjahr((ordner / datei.filename()).string(), 6, 60, [](TSimZeit&) { return true; });
    TJahr j;
    if (!system) return j;
    TBilanzTabelle tabelle;
    tabelle.InitTabelle(system->getKennungPtr()->Name.str(), EinheitenDatei());
    j.Bilanzfehler = PruefeEnergiebilanz(*system, tabelle).RelativerFehler;
    j.Ergebnisse = KopierteErgebnisse(*system);
    return j;
  }
};

TEST_P(SchablonenjahrTest, ANewVariantOfTheTemplateRunsItsExamplesYear) {
  const TBeispielanlage& a = GetParam().Anlage;
  const TJahr vorlage = jahr(Programmordner / "Database/Templates" / (std::string(a.Schablone) + ".var"), "Vorlage");
  // The example's file is named as the program names a variant's file.
  const TJahr beispiel =
      jahr(Programmordner / "Examples" / GetParam().Projekt / (GueltigerDateiname(a.Name) + ".var"), "Beispiel");
  ASSERT_FALSE(beispiel.Ergebnisse.empty()) << "the example did not run";
  ASSERT_EQ(vorlage.Ergebnisse.size(), beispiel.Ergebnisse.size()) << "the template's year did not run alike";
  EXPECT_NEAR(vorlage.Bilanzfehler, beispiel.Bilanzfehler, 1e-9) << "balance error shown [%]";
  for (size_t i = 0; i < beispiel.Ergebnisse.size(); ++i) {
    const Ergrec &v = vorlage.Ergebnisse[i], &b = beispiel.Ergebnisse[i];
    EXPECT_EQ(v.Kurzname.str(), b.Kurzname.str());
    EXPECT_NEAR(v.Jahr, b.Jahr, 1e-9 * std::fabs(b.Jahr)) << b.Kurzname.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Schablonen, SchablonenjahrTest, ::testing::ValuesIn(vorlagen()), testname);

