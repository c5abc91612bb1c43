// produktdatenbank.h: the single entry to the product database of
// collectors, air collectors, boilers, heat pumps and system templates.
//
// The database is a service outside the model code: an implementation
// registers its facade here, and the dialogs reach its repositories through
// HoleRepository. Without one the database counts as not installed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/einstellungen/pfade.h"

// A repository of one kind of product; the product dialogs define what they
// ask of it.
class TRepository {
public:
  virtual ~TRepository() = default;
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
  virtual std::unique_ptr<TRepository> CreateSystemTemplateRepository(const std::string& datei,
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
// The repository of that name ("CollectorRepository", "AirCollectorRepository",
// "BoilerRepository", "HeatpumpRepository", "SystemTemplateRepository",
// compared exactly); raises std::runtime_error for any other name.
std::unique_ptr<TRepository> ErzeugeRepository(TDatenbankFassade& fassade, const TDatabaseConfig& konfiguration,
                                               const std::string& name);
std::unique_ptr<TRepository> HoleRepository(const TDatabaseConfig& konfiguration, const std::string& name);
