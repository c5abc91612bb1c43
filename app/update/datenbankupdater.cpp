#include "app/update/datenbankupdater.h"

#include <exception>

#include "foundation/kern/uebersetzung.h"
#include "foundation/produkte/produktaktualisierung.h"

double TDatabaseUpdater::LetzteProduktaktualisierung() {
  try {
    return LetzteProduktaenderung(m_konfiguration.Datenbankdatei);
  } catch (const std::exception& e) {
    Fehlertext = e.what();
    return 0.0;
  }
}

std::vector<std::unique_ptr<TUpdateObj>> TDatabaseUpdater::GeaenderteProdukte(double datum) {
  std::vector<std::unique_ptr<TUpdateObj>> liste;
  try {
    for (const TGeaendertesProdukt& p : GeaenderteProdukteSeit(m_konfiguration.Datenbankdatei, datum))
      liste.push_back(std::make_unique<TUpdateObj>(_(p.Name), p.Hersteller, _(p.Typ)));
  } catch (const std::exception& e) {
    Fehlertext = e.what();
    liste.clear();
  }
  return liste;
}

bool TDatabaseUpdater::AktualisiereDatenbank(const std::string& datei, TRohfehler& fehler) {
  try {
    AktualisiereProdukte(m_konfiguration.Datenbankdatei, datei);
    fehler = {};
    return true;
  } catch (const QuelRohException& e) {
    fehler = e.Fehler();
  } catch (const std::exception& e) {
    fehler = {FehlerProduktdatenbank, "%s", {e.what()}};
  }
  return false;
}
