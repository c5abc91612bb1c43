#include "foundation/produkte/produktdatenbank.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>

#include "foundation/tests/produktumgebung.h"

namespace {

TEST(Produktdatenbank, CountsAsNotInstalledWithoutAnImplementation) {
  SetzeFassadenFabrik(nullptr);
  std::string meldung;
  EXPECT_FALSE(FassadeVorhanden(meldung));
  EXPECT_FALSE(PruefeDatenbank(TDatabaseConfig{}, meldung));
  EXPECT_NE(meldung.find("Die Datenbank kann nicht geoEffnet werden!"), std::string::npos);
  EXPECT_THROW(HoleRepository(TDatabaseConfig{}, "CollectorRepository"), std::runtime_error);
}

using ProduktdatenbankDatei = ProduktUmgebung;

TEST_F(ProduktdatenbankDatei, TheShippedFilePassesItsCheckAndOtherFilesDoNot) {
  std::string meldung;
  EXPECT_TRUE(PruefeDatenbank(Pfade().Datenbank, meldung)) << meldung;

  // An SQLite file without the product schema.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(pfad("leer.sdf").c_str(), &db), SQLITE_OK);
  sqlite3_exec(db, "CREATE TABLE t (x)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  const struct {
    const char* name;
    std::string datei;
  } faelle[] = {
      {"missing", pfad("fehlt.sdf")},
      {"text file", schreibe("text.sdf", "keine Datenbank")},
      {"other schema", pfad("leer.sdf")},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    meldung.clear();
    EXPECT_FALSE(PruefeDatenbank(TDatabaseConfig{f.datei, "geheim"}, meldung));
    const std::string anfang = "Die Datenbank kann nicht geoEffnet werden! ";
    ASSERT_GT(meldung.size(), anfang.size());
    EXPECT_EQ(meldung.substr(0, anfang.size()), anfang);
    EXPECT_EQ(meldung.find("geheim"), std::string::npos);  // the password is never told
  }
}

TEST_F(ProduktdatenbankDatei, RepositoriesAreFoundByTheirExactNames) {
  for (const char* name :
       {"CollectorRepository", "AirCollectorRepository", "BoilerRepository", "HeatpumpRepository"})
    EXPECT_NE(repository(name), nullptr) << name;
  EXPECT_TRUE(repository("HeatpumpRepository")->GetProductsByCompanyNames({}).empty());
  EXPECT_EQ(repository("BoilerRepository")->GetProductsByCompanyNames({}).size(), 5u);
  try {
    HoleRepository(Pfade().Datenbank, "collectorRepository");
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Repository \"collectorRepository\" ist unbekannt");
  }
}

}  // namespace
