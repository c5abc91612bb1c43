// datenbankupdater.h: the update library of the product database, over the
// SQLite file of the paths record's database configuration.
#pragma once

#include "app/update/nubdatabase.h"
#include "foundation/einstellungen/pfade.h"

class TDatabaseUpdater : public INubDataBase {
 public:
  explicit TDatabaseUpdater(TDatabaseConfig konfiguration) : m_konfiguration(std::move(konfiguration)) {}

  // The date-time of the maker's latest product change; 0 when the database
  // cannot be read (the reason is then in Fehlertext) or no product carries one.
  double LetzteProduktaktualisierung() override;
  // Empty when the database cannot be read (the reason in Fehlertext).
  std::vector<std::unique_ptr<TUpdateObj>> GeaenderteProdukte(double datum) override;
  bool AktualisiereDatenbank(const std::string& datei, TRohfehler& fehler) override;

  // The reason of the last failure of LetzteProduktaktualisierung or
  // GeaenderteProdukte.
  std::string Fehlertext;

 private:
  TDatabaseConfig m_konfiguration;
};
