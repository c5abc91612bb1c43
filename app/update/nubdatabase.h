// nubdatabase.h: what the update check asks of the product database's
// update library.
#pragma once

#include <memory>
#include <string>
#include <vector>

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
  // The products changed or added after `datum` (a date-time), names and
  // types translated.
  virtual std::vector<std::unique_ptr<TUpdateObj>> GeaenderteProdukte(double datum) = 0;
  // Imports the update file; false with the reason in `fehler`. Safe to call
  // on a worker thread: it works on a connection of its own.
  virtual bool AktualisiereDatenbank(const std::string& datei, std::string& fehler) = 0;
};
