#include "foundation/produkte/produktdatenbank.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Produktdatenbank, CountsAsNotInstalledWithoutAnImplementation) {
  std::string meldung;
  EXPECT_FALSE(FassadeVorhanden(meldung));
  EXPECT_FALSE(PruefeDatenbank(TDatabaseConfig{}, meldung));
  EXPECT_NE(meldung.find("Die Datenbank kann nicht geoEffnet werden!"), std::string::npos);
  EXPECT_THROW(HoleRepository(TDatabaseConfig{}, "CollectorRepository"), std::runtime_error);

  struct TLeereFassade : TDatenbankFassade {
    void CheckDatabase(const std::string&, const std::string&) override {}
    std::unique_ptr<TRepository> leer() { return std::make_unique<TRepository>(); }
    std::unique_ptr<TRepository> CreateCollectorRepository(const std::string&, const std::string&) override { return leer(); }
    std::unique_ptr<TRepository> CreateAirCollectorRepository(const std::string&, const std::string&) override { return leer(); }
    std::unique_ptr<TRepository> CreateBoilerRepository(const std::string&, const std::string&) override { return leer(); }
    std::unique_ptr<TRepository> CreateHeatpumpRepository(const std::string&, const std::string&) override { return leer(); }
    std::unique_ptr<TRepository> CreateSystemTemplateRepository(const std::string&, const std::string&) override { return leer(); }
  };
  SetzeFassadenFabrik([] { return std::make_unique<TLeereFassade>(); });
  EXPECT_TRUE(PruefeDatenbank(TDatabaseConfig{}, meldung));
  EXPECT_NE(HoleRepository(TDatabaseConfig{}, "BoilerRepository"), nullptr);
  try {
    HoleRepository(TDatabaseConfig{}, "collectorRepository");
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Repository \"collectorRepository\" ist unbekannt");
  }
  SetzeFassadenFabrik(nullptr);
}

}  // namespace
