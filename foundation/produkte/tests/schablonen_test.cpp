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
    FuelleSchablonenkatalog(
        datenbank,
        {
            {"00000000-0000-0000-0000-0000000000b1", "Zeta", "Z Warmwasser", "Z1", "W", "", "z1.var"},
            {"00000000-0000-0000-0000-0000000000b2", "Zeta", "Z Kombi", "Z2", "WH", "", "z2.var"},
            {"00000000-0000-0000-0000-0000000000b3", "Zeta", "Z Kombi mit Bad", "Z3", "WHS", "", "z3.var"},
            {"00000000-0000-0000-0000-0000000000b4", "Bad AG", "Bad", "B1", "S", "", "b1.var", true, false},
            {"00000000-0000-0000-0000-0000000000b5", "Zeta", "Z Gross", "Z4", "WH", "", "z4.var", false, true},
        });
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

// The types of the shipped standard templates, and of those that supply
// heating.
const std::set<std::string> Standard = {"A1",  "A1.2", "A10",    "A11",  "A12",  "A13",  "A14",  "A14.1", "A15",
                                        "A16", "A17",  "A18",    "A2",   "A2-Alt", "A2.2", "A2.3", "A3.2",  "A4",
                                        "A5",  "A5-Alt", "A5.5", "A6",   "A7",   "A8",   "C2",   "C2_402",
                                        "C4",  "Farnhold Typ 1 Hzg", "Farnhold Typ 2 Hzg", "LK", "LK-TWW", "Seravon 1.2"};
// The shipped pool systems, listed while the pool module is enabled.
const std::set<std::string> StandardSchwimmbad = {"B1", "B17", "B18", "B3", "B5", "B5.5", "B6", "B6.2"};
const std::set<std::string> StandardMitHeizung = {"A11", "A12",    "A17",  "A18", "A3.2", "A4",
                                                  "A5",  "A5-Alt", "A5.5", "A6",  "A8",   "C4",
                                                  "Farnhold Typ 1 Hzg", "Farnhold Typ 2 Hzg", "LK",  "LK-TWW", "Seravon 1.2"};

std::set<std::string> mitStandard(const std::set<std::string>& standard, std::set<std::string> andere) {
  andere.insert(standard.begin(), standard.end());
  return andere;
}
// Every shipped template: the pool systems too.
const std::set<std::string> StandardAlle = mitStandard(Standard, StandardSchwimmbad);

TEST_F(Schablonenkatalog, TheShippedTemplateIsTheStandardHotWaterSystem) {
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
      {"all", katalog->GetSystemTemplates(), mitStandard(StandardAlle, {"Z1", "Z2", "Z3", "B1", "Z4"})},
      {"no load switched on", katalog->GetSystemTemplatesForSolarSupportedLoads({}),
       mitStandard(StandardAlle, {"Z1", "Z2", "Z3", "B1", "Z4"})},
      {"heating", katalog->GetSystemTemplatesForSolarSupportedLoads(heizung),
       mitStandard(StandardMitHeizung, {"Z2", "Z3", "Z4", "B3", "B5", "B5.5", "B17", "B18"})},
      {"heating and pool", katalog->GetSystemTemplatesForSolarSupportedLoads(heizungUndBad), {"Z3", "B3", "B5", "B5.5", "B17", "B18"}},
      {"company and heating",
       katalog->GetSystemTemplatesForCompanyIDAndSolarSupportedLoads(zeta, heizung),
       {"Z2", "Z3", "Z4"}},
      {"company", katalog->GetSystemTemplatesByCompanyID(zeta), {"Z1", "Z2", "Z3", "Z4"}},
      {"names without regard to case", katalog->GetSystemTemplatesByCompanyNames({"standard", "BAD ag"}),
       mitStandard(StandardAlle, {"B1"})},
      {"no names", katalog->GetSystemTemplatesByCompanyNames({}),
       mitStandard(StandardAlle, {"Z1", "Z2", "Z3", "B1", "Z4"})},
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
  EXPECT_EQ(typen(katalog->GetSystemTemplates()), mitStandard(Standard, {"Z1", "Z2", "Z3"}));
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
