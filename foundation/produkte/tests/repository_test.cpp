#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "foundation/kern/fehler.h"
#include "foundation/tests/produktumgebung.h"

namespace {

using Repository = ProduktUmgebung;

std::set<std::string> namen(const TProduktliste& liste) {
  std::set<std::string> ergebnis;
  for (const auto& p : liste) ergebnis.insert(p->Name);
  return ergebnis;
}

TEST_F(Repository, ASavedCopyComesBackAfterReopeningWithANewIdAndEveryProperty) {
  std::string id;
  std::shared_ptr<TProdukt> original;
  {
    auto repo = repository();
    original = repo->GetProductByID(SBVakuum18);
    ASSERT_NE(original, nullptr);
    EXPECT_FALSE(original->Userdefined);
    repo->InitializeCollectionsOf(*original);
    auto kopie = original->CopyWithName("SB Vakuum 18 (Kopie)", true);
    repo->SaveOrUpdateProduct(*kopie);
    id = kopie->ID;
    EXPECT_FALSE(kopie->UpdatedAt.empty());
  }
  auto repo = repository();
  auto zurueck = repo->GetProductByID(id);
  ASSERT_NE(zurueck, nullptr);
  EXPECT_NE(zurueck->ID, original->ID);
  EXPECT_TRUE(IstProduktID(zurueck->ID));
  EXPECT_TRUE(zurueck->Userdefined);
  EXPECT_EQ(zurueck->Name, "SB Vakuum 18 (Kopie)");
  EXPECT_EQ(zurueck->ProductType, "Roehrenkollektor");
  EXPECT_EQ(zurueck->CompanyName(), "Sonnbrueck Solartechnik");
  EXPECT_EQ(zurueck->Properties(), original->Properties());
  EXPECT_EQ(zurueck->Laender, original->Laender);
  EXPECT_DOUBLE_EQ(zurueck->Zahl("Iaml9"), 0.925);
  EXPECT_TRUE(zurueck->HasProperty("Iamq18"));
  // The database's own product stays as it was and cannot be overwritten.
  EXPECT_FALSE(repo->GetProductByID(SBVakuum18)->Userdefined);
  EXPECT_THROW(repo->SaveOrUpdateProduct(*original), QuelException);
  original->Userdefined = true;  // pretending does not help either
  EXPECT_THROW(repo->SaveOrUpdateProduct(*original), QuelException);
}

TEST_F(Repository, DeletingRecordsOfTheDatabaseChangesNothing) {
  auto repo = repository();
  const size_t vorher = repo->GetProductsByCompanyNames({}).size();
  repo->DeleteUserdefinedProductByID(HF23Classic);
  repo->DeleteUserdefinedCompanyByID(Helioform);
  EXPECT_NE(repo->GetProductByID(HF23Classic), nullptr);
  EXPECT_NE(repo->GetCompanyByID(Helioform), nullptr);
  EXPECT_EQ(repo->GetProductsByCompanyNames({}).size(), vorher);
  auto firma = repo->GetCompanyByID(Helioform);
  firma->Name = "Umbenannt";
  EXPECT_THROW(repo->SaveOrUpdateCompany(*firma), QuelException);
}

TEST_F(Repository, TheAvailabilityFilterKeepsTheNorthAmericanProductsUntilCleared) {
  auto repo = repository();
  const std::set<std::string> alle = namen(repo->GetProductsByCompanyNames({}));
  EXPECT_EQ(alle.size(), 8u);
  repo->AddExclusiveAvailabilityFilterByCountryIsocode("USA");
  repo->AddExclusiveAvailabilityFilterByCountryIsocode("CAN");
  const std::set<std::string> nordamerika{"HF 2.5 Drain", "Aurelia FP-40", "Aurelia FP-32 DB", "Aurelia ET-30"};
  EXPECT_EQ(namen(repo->GetProductsByCompanyNames({})), nordamerika);
  EXPECT_EQ(namen(repo->GetProductsByIDs({HF23Classic, AureliaFP40})), std::set<std::string>{"Aurelia FP-40"});
  EXPECT_EQ(namen(repo->GetProductsByCompanyID(Helioform)), std::set<std::string>{"HF 2.5 Drain"});
  std::set<std::string> firmen;
  for (const auto& f : repo->GetCompaniesWithHeadPropertiesOnly()) firmen.insert(f->Name);
  EXPECT_EQ(firmen, (std::set<std::string>{"Aurelia Thermal Inc.", "Helioform GmbH"}));
  // Asked for by ID or by name, a product is found whatever the filter.
  EXPECT_NE(repo->GetProductByID(HF23Classic), nullptr);
  repo->ClearExclusiveAvailabilityFilter();
  EXPECT_EQ(namen(repo->GetProductsByCompanyNames({})), alle);

  repo->Drainback = true;
  EXPECT_EQ(namen(repo->GetProductsByCompanyNames({})), (std::set<std::string>{"HF 2.5 Drain", "Aurelia FP-32 DB"}));
}

TEST_F(Repository, FindsProductsAndCompaniesByName) {
  auto repo = repository();
  auto produkt = repo->GetProductByNameAndCompanyName("HF 2.3 Classic", "helioform gmbh");
  ASSERT_NE(produkt, nullptr);
  EXPECT_EQ(produkt->ID, HF23Classic);
  EXPECT_EQ(repo->GetProductByNameAndCompanyName("HF 9.9", "Helioform GmbH"), nullptr);
  EXPECT_EQ(repo->GetProductByNameAndCompanyName("HF 2.3 Classic", "Sonnbrueck Solartechnik"), nullptr);
  EXPECT_EQ(namen(repo->GetProductsByCompanyNames({"SONNBRUECK SOLARTECHNIK"})),
            (std::set<std::string>{"SB Plan 20", "SB Vakuum 18"}));
  EXPECT_TRUE(repo->CompanyExists("aurelia thermal inc."));
  EXPECT_FALSE(repo->CompanyExists("Niemand"));
  // A boiler is not a collector.
  EXPECT_EQ(repo->GetProductByNameAndCompanyName("NL Oel 30", "Nordlicht Waermetechnik AG"), nullptr);
}

TEST_F(Repository, AUsersCompanyIsDeletedWithItsProducts) {
  auto repo = repository();
  auto firma = repo->CreateUserdefinedCompany();
  firma->Name = "Eigenbau";
  repo->SaveOrUpdateCompany(*firma);
  EXPECT_EQ(repo->GetCompaniesUserdefinedWithoutProductsWithHeadPropertiesOnly().size(), 1u);
  auto kopie = repo->GetProductByID(HF23Classic)->CopyWithName("Eigen 1", true);
  kopie->Company = firma;
  repo->SaveOrUpdateProduct(*kopie);
  EXPECT_TRUE(repo->GetCompaniesUserdefinedWithoutProductsWithHeadPropertiesOnly().empty());
  EXPECT_EQ(repo->GetProductIDsByCompanyID(firma->ID), std::vector<std::string>{kopie->ID});
  repo->DeleteUserdefinedCompanyByID(firma->ID);
  EXPECT_EQ(repo->GetCompanyByID(firma->ID), nullptr);
  EXPECT_EQ(repo->GetProductByID(kopie->ID), nullptr);
}

TEST_F(Repository, AnswersTheFixedTablesOfReferenceAreasAndBoilers) {
  auto repo = repository("BoilerRepository");
  EXPECT_EQ(repo->GetAllReferenceAreaElements().size(), 4u);
  EXPECT_EQ(repo->GetReferenceArea(3)->Name, "AperturflaEche");
  EXPECT_FALSE(repo->GetReferenceArea(5).has_value());
  const auto heizungen = repo->GetAllBackupHeatElements();
  ASSERT_EQ(heizungen.size(), 14u);
  for (size_t i = 0; i < heizungen.size(); ++i) EXPECT_EQ(heizungen[i].Kennung, static_cast<int32_t>(i));
  EXPECT_EQ(repo->GetBackupHeat(14)->Name, "BHKW");
  EXPECT_EQ(repo->GetBurnerModulation(3)->Name, "zweistufig");
  std::set<int64_t> brenner;
  for (const auto& kessel : repo->GetProductsByCompanyNames({}))
    brenner.insert(std::get<int64_t>(kessel->GetPropertyValue("Modulierungsart")));
  EXPECT_EQ(brenner, (std::set<int64_t>{1, 2, 3}));
}

// The air collectors: their kinds by key, each product (a saved copy too)
// read with its kind's name; property names in any letter case; the
// availability filter over North America.
TEST_F(Repository, AirCollectorsCarryTheirKindAndMatchPropertyNamesInAnyCase) {
  auto repo = repository("AirCollectorRepository");
  EXPECT_EQ(repo->ProductTypes(), (std::vector<std::string>{"Verglast", "VerglastPVBetriebenerVentilator",
                                                            "VerglastPVBetriebenerInternerVentilator",
                                                            "VerglastInternerVentilator"}));
  const auto art = repo->GetAircollectorType("verglastinternerventilator");
  ASSERT_TRUE(art.has_value());
  EXPECT_EQ(art->ID, 4);
  EXPECT_EQ(art->Name, "VerglastInternerVentilator");
  EXPECT_FALSE(repo->GetAircollectorType("Unverglast").has_value());

  std::set<int64_t> arten;
  for (const auto& p : repo->GetProductsByCompanyNames({})) {
    SCOPED_TRACE(p->Name);
    arten.insert(std::get<int64_t>(p->GetPropertyValue("Luftkollektorart")));
    EXPECT_EQ(p->GetPropertyValueAsString("LuftkollektorartName"), p->ProductType);
    EXPECT_EQ(p->Zahl("iam50grad"), p->Zahl("Iam50Grad"));
    EXPECT_GT(p->Zahl("Iam50grad"), 0.9);
  }
  EXPECT_EQ(arten, (std::set<int64_t>{1, 2, 3, 4}));

  auto kopie = repo->GetProductByNameAndCompanyName("PA Wallrun 3", "Prairie Airheat Corp.")->CopyWithName("Eigen", true);
  kopie->SetPropertyValue("IAM50GRAD", 0.5);
  EXPECT_EQ(kopie->Properties().count("Iam50Grad"), 1u);
  repo->SaveOrUpdateProduct(*kopie);
  auto zurueck = repo->GetProductByID(kopie->ID);
  EXPECT_EQ(zurueck->Zahl("Iam50Grad"), 0.5);
  EXPECT_EQ(zurueck->GetPropertyValueAsString("LuftkollektorartName"), "VerglastInternerVentilator");

  repo->AddExclusiveAvailabilityFilterByCountryIsocode("USA");
  repo->AddExclusiveAvailabilityFilterByCountryIsocode("CAN");
  EXPECT_EQ(namen(repo->GetProductsByCompanyNames({})),
            (std::set<std::string>{"Eigen", "PA SolarVent 12", "PA Wallrun 3"}));
}

}  // namespace
