// produktdatenbank.h: the single entry to the product database of
// collectors, air collectors, boilers, heat pumps and system templates.
//
// The database is a service outside the model code: an implementation
// registers its facade here, and the dialogs reach its repositories through
// HoleRepository. Without one the database counts as not installed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/produkte/produkt.h"
#include "foundation/produkte/systemtemplates.h"

// The reference-area kinds of collectors (IDs 1 to 4).
struct TReferenzflaeche {
  int32_t ID = 0;
  std::string Name;
};
// The backup-heater types of boilers, with the key of the boiler
// configuration (`Kennung` 0 to 13).
struct TZusatzheizung {
  int32_t ID = 0;
  int32_t Kennung = 0;
  std::string Name;
};
// The burner kinds of boilers, with the key of the boiler (`Kennung` 0
// modulating, 1 single-stage, 2 two-stage).
struct TBrennermodulation {
  int32_t ID = 0;
  int32_t Kennung = 0;
  std::string Name;
};

// The kinds of air collectors (IDs 1 to 4); the name is the kind's key,
// which the products also carry as their product type.
struct TLuftkollektorart {
  int32_t ID = 0;
  std::string Name;
};

// A repository of one kind of product. A product that names its burner
// kind ("Modulierungsart", the ID of a burner kind) is read with the name of
// that kind as "ModulierungsartName", an air collector's kind
// ("Luftkollektorart", the ID of an air-collector kind) likewise as
// "LuftkollektorartName"; those names are not saved. Product lists (every answer that is a
// list of products, and the companies that own listed products) follow the
// availability filter and `Drainback`; a product asked for by its ID or by
// its name does not. Errors of the database raise QuelException.
class TRepository {
public:
  virtual ~TRepository() = default;

  // While set, product lists hold only products whose "Drainback" is true.
  bool Drainback = false;

  // nullptr when there is none.
  virtual std::shared_ptr<TProdukt> GetProductByID(const std::string& id) = 0;
  virtual TProduktliste GetProductsByIDs(const std::vector<std::string>& ids) = 0;
  virtual TProduktliste GetProductsByCompanyID(const std::string& firmenID) = 0;
  // An empty list of names gives the products of every company.
  virtual TProduktliste GetProductsByCompanyNames(const std::vector<std::string>& namen) = 0;
  // Every product of the company, whatever the filters.
  virtual std::vector<std::string> GetProductIDsByCompanyID(const std::string& firmenID) = 0;
  virtual std::shared_ptr<TProdukt> GetProductByNameAndCompanyName(const std::string& name,
                                                                   const std::string& firma) = 0;
  // The companies that own listed products of this kind.
  virtual TFirmenliste GetCompaniesWithHeadPropertiesOnly() = 0;
  virtual TFirmenliste GetCompaniesUserdefinedWithoutProductsWithHeadPropertiesOnly() = 0;
  virtual std::shared_ptr<TFirma> GetCompanyByID(const std::string& id) = 0;
  virtual std::shared_ptr<TFirma> GetCompanyByName(const std::string& name) = 0;
  // A new user-defined company with a new ID, not yet stored.
  virtual std::shared_ptr<TFirma> CreateUserdefinedCompany() = 0;
  // Letter case ignored.
  virtual bool CompanyExists(const std::string& name) = 0;
  // Only user-defined companies and products are stored; the records of the
  // database itself are read-only and raise.
  virtual void SaveOrUpdateCompany(TFirma& firma) = 0;
  virtual void SaveOrUpdateProduct(TProdukt& produkt) = 0;
  // Loads what a product holds beyond its head (here it is always loaded).
  virtual void InitializeCollectionsOf(TProdukt& produkt) = 0;
  // Removes the record when it is the user's own; database records stay.
  virtual void DeleteUserdefinedProductByID(const std::string& id) = 0;
  virtual void DeleteUserdefinedCompanyByID(const std::string& id) = 0;
  virtual void AddExclusiveAvailabilityFilterByCountryIsocode(const std::string& isocode) = 0;
  virtual void ClearExclusiveAvailabilityFilter() = 0;
  // The product types of this kind of product ("Flachkollektor", ...).
  virtual std::vector<std::string> ProductTypes() = 0;

  virtual std::vector<TReferenzflaeche> GetAllReferenceAreaElements() = 0;
  virtual std::optional<TReferenzflaeche> GetReferenceArea(int32_t id) = 0;
  virtual std::vector<TZusatzheizung> GetAllBackupHeatElements() = 0;
  virtual std::optional<TZusatzheizung> GetBackupHeat(int32_t id) = 0;
  virtual std::vector<TBrennermodulation> GetAllBurnerModulationElements() = 0;
  virtual std::optional<TBrennermodulation> GetBurnerModulation(int32_t id) = 0;
  // The air-collector kind of that key ("Verglast", ...; letter case
  // ignored); none for an unknown key.
  virtual std::optional<TLuftkollektorart> GetAircollectorType(const std::string& schluessel) = 0;
};

class TDatenbankFassade {
public:
  virtual ~TDatenbankFassade() = default;
  // Raises when the database cannot be used.
  virtual void CheckDatabase(const std::string& datei, const std::string& passwort) = 0;
  virtual std::unique_ptr<TRepository> CreateCollectorRepository(const std::string& datei, const std::string& passwort) = 0;
  virtual std::unique_ptr<TRepository> CreateAirCollectorRepository(const std::string& datei,
                                                                    const std::string& passwort) = 0;
  virtual std::unique_ptr<TRepository> CreateBoilerRepository(const std::string& datei, const std::string& passwort) = 0;
  virtual std::unique_ptr<TRepository> CreateHeatpumpRepository(const std::string& datei, const std::string& passwort) = 0;
  virtual std::unique_ptr<TSystemTemplateRepository> CreateSystemTemplateRepository(const std::string& datei,
                                                                                    const std::string& passwort) = 0;
};

// Registers the implementation (empty: none).
using TFassadenFabrik = std::function<std::unique_ptr<TDatenbankFassade>()>;
void SetzeFassadenFabrik(TFassadenFabrik fabrik);

// Whether an implementation is registered; otherwise `meldung` says that the
// facade cannot be created.
bool FassadeVorhanden(std::string& meldung);
// The facade; raises std::runtime_error when none is registered.
std::unique_ptr<TDatenbankFassade> ErzeugeFassade();
// Checks the database; false with `meldung` when anything fails.
bool PruefeDatenbank(const TDatabaseConfig& konfiguration, std::string& meldung);
// The product repository of that name ("CollectorRepository",
// "AirCollectorRepository", "BoilerRepository", "HeatpumpRepository",
// compared exactly); raises std::runtime_error for any other name.
std::unique_ptr<TRepository> ErzeugeRepository(TDatenbankFassade& fassade, const TDatabaseConfig& konfiguration,
                                               const std::string& name);
std::unique_ptr<TRepository> HoleRepository(const TDatabaseConfig& konfiguration, const std::string& name);
// The template catalogue, the repository "SystemTemplateRepository"; raises
// as HoleRepository does.
std::unique_ptr<TSystemTemplateRepository> HoleSystemTemplateRepository(const TDatabaseConfig& konfiguration);
