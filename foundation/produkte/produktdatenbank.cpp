/*
 * Keeps one registered factory for the process and builds facades and repositories from it.
 * SetzeFassadenFabrik has to run first; after that each ErzeugeFassade call asks the factory anew,
 * and the Hole functions pass the database file and password on to the facade.
 */
#include "foundation/produkte/produktdatenbank.h"

#include <stdexcept>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr const char* FassadenKennung = "Kalvoran.Database.DatabaseFacade";

TFassadenFabrik& fassadenFabrik() {
  // Being local, the factory is constructed on first use, so registering during static
  // initialisation works whatever the order of the source files.
  static TFassadenFabrik fabrik;
  return fabrik;
}

}  // namespace

void SetzeFassadenFabrik(TFassadenFabrik fabrik) { fassadenFabrik() = std::move(fabrik); }

bool FassadeVorhanden(std::string& meldung) {
  if (fassadenFabrik()) return true;
  return ProgIDVorhanden(FassadenKennung, meldung);
}

std::unique_ptr<TDatenbankFassade> ErzeugeFassade() {
  std::string meldung;
  std::unique_ptr<TDatenbankFassade> fassade;
  if (FassadeVorhanden(meldung)) fassade = fassadenFabrik()();
  // This also catches a registered factory that returns null; the appended message is then empty,
  // since FassadeVorhanden left it untouched.
  if (!fassade)
    throw std::runtime_error(_("Die Datenbank-COM-Komponente konnte nicht geladen werden!") + "\n\r" + meldung);
  return fassade;
}

bool PruefeDatenbank(const TDatabaseConfig& konfiguration, std::string& meldung) {
  try {
    // Creating the facade inside the try turns a missing one into false with a message too.
    ErzeugeFassade()->CheckDatabase(konfiguration.Datenbankdatei, konfiguration.Passwort);
    return true;
  } catch (const std::exception& e) {
    meldung = _("Die Datenbank kann nicht geoEffnet werden!") + " " + e.what();
    return false;
  }
}

std::unique_ptr<TRepository> ErzeugeRepository(TDatenbankFassade& fassade, const TDatabaseConfig& konfiguration,
                                               const std::string& name) {
  const std::string& datei = konfiguration.Datenbankdatei;
  const std::string& passwort = konfiguration.Passwort;
  if (name == "CollectorRepository") return fassade.CreateCollectorRepository(datei, passwort);
  if (name == "AirCollectorRepository") return fassade.CreateAirCollectorRepository(datei, passwort);
  if (name == "BoilerRepository") return fassade.CreateBoilerRepository(datei, passwort);
  if (name == "HeatpumpRepository") return fassade.CreateHeatpumpRepository(datei, passwort);
  throw std::runtime_error(Format(_("Repository \"%s\" ist unbekannt"), {name}));
}

std::unique_ptr<TRepository> HoleRepository(const TDatabaseConfig& konfiguration, const std::string& name) {
  // The facade is destroyed on return while the repository lives on, so an implementation's
  // repositories must not refer back to their facade.
  std::unique_ptr<TDatenbankFassade> fassade = ErzeugeFassade();
  return ErzeugeRepository(*fassade, konfiguration, name);
}

std::unique_ptr<TSystemTemplateRepository> HoleSystemTemplateRepository(const TDatabaseConfig& konfiguration) {
  return ErzeugeFassade()->CreateSystemTemplateRepository(konfiguration.Datenbankdatei, konfiguration.Passwort);
}
