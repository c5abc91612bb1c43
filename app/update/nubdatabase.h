// nubdatabase.h: what the update check asks of the product database's
// update library.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/kern/fehler.h"

// One changed or new product, as the list of changes shows it.
class TUpdateObj {
 public:
  TUpdateObj(std::string name, std::string hersteller, std::string typ)
      : Produktname(std::move(name)), Produkthersteller(std::move(hersteller)), Produkttyp(std::move(typ)) {}
  std::string Produktname, Produkthersteller, Produkttyp;
};

class INubDataBase {
 public:
  virtual ~INubDataBase() = default;
  // The date-time of the maker's latest product change; 0 when there is none
  // or the database cannot be read.
  virtual double LetzteProduktaktualisierung() = 0;
  // The products changed or added after `datum` (a date-time), names and
  // types translated.
  virtual std::vector<std::unique_ptr<TUpdateObj>> GeaenderteProdukte(double datum) = 0;
  // Imports the update file; false with the reason in `fehler`. Safe to call
  // on a worker thread: it works on a connection of its own, and the reason
  // stays untranslated for the caller to translate on its own thread.
  virtual bool AktualisiereDatenbank(const std::string& datei, TRohfehler& fehler) = 0;
};
