#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "foundation/tests/produktumgebung.h"
#include "foundation/tests/schablonenkatalog.h"

namespace {

class Schablonenkatalog : public ProduktUmgebung {
 protected:
  void SetUp() override {
    ProduktUmgebung::SetUp();
    // The shipped rows give way to a catalogue of the test's own: standard
    // systems with and without heating and a pool system, and three more
    // companies.
    FuelleSchablonenkatalog(
        datenbank,
        {
            {"00000000-0000-0000-0000-0000000000a1", "Standard", "Warmwasserbereitung", "A1", "W", "", "a1.var"},
            {"00000000-0000-0000-0000-0000000000a2", "Standard", "Kombispeicher", "A5", "WH", "", "a5.var"},
            {"00000000-0000-0000-0000-0000000000a3", "Standard", "Bad und Heizung", "B3", "WHS", "", "b3.var", true},
            {"00000000-0000-0000-0000-0000000000b1", "Zeta", "Z Warmwasser", "Z1", "W", "", "z1.var"},
            {"00000000-0000-0000-0000-0000000000b2", "Zeta", "Z Kombi", "Z2", "WH", "", "z2.var"},
            {"00000000-0000-0000-0000-0000000000b3", "Zeta", "Z Kombi mit Bad", "Z3", "WHS", "", "z3.var"},
            {"00000000-0000-0000-0000-0000000000b4", "Bad AG", "Bad", "B1", "S", "", "b1.var", true, false},
            {"00000000-0000-0000-0000-0000000000b5", "Zeta", "Z Gross", "Z4", "WH", "", "z4.var", false, true},
        },
        true);
    katalog = HoleSystemTemplateRepository(Pfade().Datenbank);
    katalog->EnableSwimmingPoolSystemsModul = true;
    katalog->EnableLargeScaleSystemsModul = true;
  }

  static std::set<std::string> typen(const TSystemTemplateListe& liste) {
    std::set<std::string> ergebnis;
    for (const auto& t : liste) ergebnis.insert(t->name);
    return ergebnis;
  }

  std::unique_ptr<TSystemTemplateRepository> katalog;
};

// The types of every template.
const std::set<std::string> Alle = {"A1", "A5", "B3", "Z1", "Z2", "Z3", "B1", "Z4"};

TEST_F(Schablonenkatalog, TheShippedTemplateIsTheStandardHotWaterSystem) {
  TDatabaseConfig geliefert;
  geliefert.Datenbankdatei = kopiereDatenbank("geliefert.sdf");
  const auto katalog = HoleSystemTemplateRepository(geliefert);
  const auto a1 = katalog->GetFirstSystemTemplateByName("A1");
  ASSERT_NE(a1, nullptr);
  EXPECT_EQ(a1->CompanyName, "Standard");
  EXPECT_EQ(a1->Company->Name, "Standard");
  EXPECT_EQ(a1->TemplateFilename, "WW-System.var");
  EXPECT_TRUE(a1->Trinkwarmwasser);
  EXPECT_FALSE(a1->Heizung);
  EXPECT_EQ(katalog->GetSystemTemplateByID(a1->ID)->name, "A1");
  EXPECT_EQ(katalog->GetFirstSystemTemplateByName("a1"), nullptr);
  EXPECT_EQ(katalog->GetSystemTemplateByID("kein"), nullptr);
}

TEST_F(Schablonenkatalog, QueriesSelectByCompanyAndEverySuppliedService) {
  TVersorgteLasten heizung;
  heizung.Heizung = true;
  TVersorgteLasten heizungUndBad = heizung;
  heizungUndBad.Schwimmbad = true;
  const std::string zeta = katalog->GetSystemTemplatesByCompanyNames({"zeta"}).front()->Company->ID;
  const struct {
    const char* name;
    TSystemTemplateListe liste;
    std::set<std::string> erwartet;
  } faelle[] = {
      {"all", katalog->GetSystemTemplates(), Alle},
      {"no load switched on", katalog->GetSystemTemplatesForSolarSupportedLoads({}), Alle},
      {"heating", katalog->GetSystemTemplatesForSolarSupportedLoads(heizung), {"A5", "B3", "Z2", "Z3", "Z4"}},
      {"heating and pool", katalog->GetSystemTemplatesForSolarSupportedLoads(heizungUndBad), {"B3", "Z3"}},
      {"company and heating",
       katalog->GetSystemTemplatesForCompanyIDAndSolarSupportedLoads(zeta, heizung),
       {"Z2", "Z3", "Z4"}},
      {"company", katalog->GetSystemTemplatesByCompanyID(zeta), {"Z1", "Z2", "Z3", "Z4"}},
      {"names without regard to case", katalog->GetSystemTemplatesByCompanyNames({"standard", "BAD ag"}),
       {"A1", "A5", "B3", "B1"}},
      {"no names", katalog->GetSystemTemplatesByCompanyNames({}), Alle},
      {"IDs skip product IDs",
       katalog->GetSystemTemplatesByIDs({HF23Classic, "00000000-0000-0000-0000-0000000000b1"}),
       {"Z1"}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(typen(f.liste), f.erwartet);
  }
}

TEST_F(Schablonenkatalog, PoolAndLargeSystemTemplatesNeedTheirModule) {
  katalog->EnableSwimmingPoolSystemsModul = false;
  katalog->EnableLargeScaleSystemsModul = false;
  EXPECT_EQ(typen(katalog->GetSystemTemplates()), (std::set<std::string>{"A1", "A5", "Z1", "Z2", "Z3"}));
  std::vector<std::string> firmen;
  for (const auto& f : katalog->GetCompanies()) firmen.push_back(f->Name);
  EXPECT_EQ(firmen, (std::vector<std::string>{"Standard", "Zeta"}));
  // Asked for by its ID or name, a template is found all the same.
  EXPECT_NE(katalog->GetSystemTemplateByID("00000000-0000-0000-0000-0000000000b4"), nullptr);
  EXPECT_NE(katalog->GetFirstSystemTemplateByName("Z4"), nullptr);
  katalog->EnableSwimmingPoolSystemsModul = true;
  firmen.clear();
  for (const auto& f : katalog->GetCompanies()) firmen.push_back(f->Name);
  EXPECT_EQ(firmen, (std::vector<std::string>{"Bad AG", "Standard", "Zeta"}));
}

TEST_F(Schablonenkatalog, ATemplateFileOutsideTheTemplatesFolderCountsAsMissing) {
  std::filesystem::create_directories(pfad("Templates/unter"));
  schreibe("x.var", "");
  schreibe("Templates/a.var", "");
  schreibe("Templates/unter/b.var", "");
  const std::string vorlagen = pfad("Templates") + "/";
  const struct {
    std::string datei;
    bool vorhanden;
  } faelle[] = {
      {"a.var", true},     {"unter/b.var", true},     {"fehlt.var", false},   {"", false},
      {"../x.var", false}, {"unter/../a.var", false}, {pfad("x.var"), false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.datei);
    EXPECT_EQ(SchablonendateiVorhanden(vorlagen, f.datei), f.vorhanden);
  }
}

}  // namespace
