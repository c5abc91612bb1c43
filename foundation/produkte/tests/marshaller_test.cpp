#include "foundation/produkte/marshaller.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/kern/fehler.h"
#include "foundation/tests/produktumgebung.h"

namespace {

using Marshaller = ProduktUmgebung;

// Two products of the user's own in the repository; their IDs.
std::vector<std::string> zweiEigene(TRepository& repo) {
  auto firma = repo.CreateUserdefinedCompany();
  firma->Name = "Eigenbau & Co";
  firma->Webseite = "eigenbau.example";
  std::vector<std::string> ids;
  for (const char* id : {ProduktUmgebung::HF23Classic, ProduktUmgebung::SBVakuum18}) {
    auto kopie = repo.GetProductByID(id)->CopyWithName(std::string("Eigen ") + id, true);
    kopie->Company = firma;
    repo.SaveOrUpdateProduct(*kopie);
    ids.push_back(kopie->ID);
  }
  return ids;
}

TEST_F(Marshaller, ExportedProductsComeBackEqualInAFreshDatabase) {
  auto repo = repository();
  const std::vector<std::string> ids = zweiEigene(*repo);
  TMarshaller m;
  m.Filename = pfad("eigene.qcomp");
  m.ExportProductsByIDs(*repo, ids);

  Pfade().Datenbank.Datenbankdatei = kopiereDatenbank("frisch.sdf");
  auto frisch = repository();
  EXPECT_EQ(m.ImportUserdefiniedProducts(*frisch), 2u);
  for (const std::string& id : ids) {
    auto a = repo->GetProductByID(id), b = frisch->GetProductByID(id);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Name, a->Name);
    EXPECT_EQ(b->ProductType, a->ProductType);
    EXPECT_TRUE(b->Userdefined);
    EXPECT_EQ(b->Properties(), a->Properties());
    EXPECT_EQ(b->Laender, a->Laender);
    EXPECT_EQ(b->CompanyName(), "Eigenbau & Co");
    EXPECT_EQ(b->Company->Webseite, "eigenbau.example");
    EXPECT_TRUE(b->Company->Userdefined);
  }
}

TEST_F(Marshaller, AProductWithTheIdOfADatabaseProductArrivesAsANewOwnProduct) {
  auto repo = repository();
  const std::string datei = schreibe(
      "fremd.qcomp",
      R"({"Format":"quel-produkte","Version":1,
          "Companies":[{"ID":"6f1d2a10-7c41-4b0e-8f3a-10000000c001","Name":"Helioform GmbH","Kurzbezeichnung":"","Webseite":""}],
          "Products":[{"ID":"3b7e0c52-5e1a-4c0f-9a61-000000000001","Name":"Falsch","ProductType":"Flachkollektor",
                       "CompanyID":"6f1d2a10-7c41-4b0e-8f3a-10000000c001","Countries":["DEU"],
                       "Properties":{"Eta":0.5,"TestReport":true,"Bezugsflaechenart":2}}]})");
  TMarshaller m;
  m.Filename = datei;
  EXPECT_EQ(m.ImportUserdefiniedProducts(*repo), 1u);
  EXPECT_EQ(repo->GetProductByID(HF23Classic)->Name, "HF 2.3 Classic");
  auto neu = repo->GetProductByNameAndCompanyName("Falsch", "Helioform GmbH");
  ASSERT_NE(neu, nullptr);
  EXPECT_TRUE(neu->Userdefined);
  EXPECT_NE(neu->ID, HF23Classic);
  EXPECT_FALSE(repo->GetCompanyByID(Helioform)->Userdefined);  // the database's company is used, unchanged
}

TEST_F(Marshaller, AFaultyFileIsRefusedWholeAndNothingIsImported) {
  const std::string gut =
      R"("Products":[{"ID":"0b7e0c52-5e1a-4c0f-9a61-000000000099","Name":"Gut","ProductType":"Flachkollektor",
          "CompanyID":"0f1d2a10-7c41-4b0e-8f3a-10000000c099","Properties":{"Eta":0.7}},)";
  const std::string firma =
      R"({"Format":"quel-produkte","Version":1,"Companies":[{"ID":"0f1d2a10-7c41-4b0e-8f3a-10000000c099",
          "Name":"Neu","Kurzbezeichnung":"","Webseite":""}],)";
  auto produkt = [](const std::string& typ, const std::string& eigenschaften, const std::string& id =
                                                                                   "0b7e0c52-5e1a-4c0f-9a61-000000000098") {
    return R"({"ID":")" + id + R"(","Name":"Schlecht","ProductType":")" + typ +
           R"(","CompanyID":"0f1d2a10-7c41-4b0e-8f3a-10000000c099","Properties":{)" + eigenschaften + "}}]}";
  };
  const struct {
    const char* name;
    std::string inhalt;
    bool fifo = false;  // a FIFO in the file's place, refused at once
  } faelle[] = {
      {"not json", "{kaputt"},
      {"other format", R"({"Format":"anders","Version":1,"Companies":[],"Products":[]})"},
      {"a format that is no text", R"({"Format":1,"Version":1,"Companies":[],"Products":[]})"},
      {"a version beyond 32 bits", R"({"Format":"quel-produkte","Version":4294967297,"Companies":[],"Products":[]})"},
      {"unknown type", firma + gut + produkt("Kessel", R"("Eta":0.7)")},
      {"unknown property", firma + gut + produkt("Flachkollektor", R"("Unsinn":1)")},
      {"text for a number", firma + gut + produkt("Flachkollektor", R"("Eta":"viel")")},
      {"number for a truth value", firma + gut + produkt("Flachkollektor", R"("SRCC":1)")},
      {"bad id", firma + gut + produkt("Flachkollektor", R"("Eta":0.7)", "123'; DROP TABLE Product;--")},
      {"a FIFO", "", true},
  };
  auto repo = repository();
  const size_t vorher = repo->GetProductsByCompanyNames({}).size();
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TMarshaller m;
    m.Filename = schreibe("f.qcomp", f.inhalt);
    if (f.fifo) {
      std::filesystem::remove(m.Filename);
      ASSERT_EQ(::mkfifo(m.Filename.c_str(), 0600), 0);
    }
    try {
      m.ImportUserdefiniedProducts(*repo);
      ADD_FAILURE() << "accepted";
    } catch (const QuelException& e) {
      EXPECT_EQ(e.Nummer(), FehlerProduktdatei);
    }
    EXPECT_EQ(repo->GetProductsByCompanyNames({}).size(), vorher);
    EXPECT_FALSE(repo->CompanyExists("Neu"));
    std::filesystem::remove(m.Filename);
  }
}

}  // namespace
