// produktaktualisierung.h: bringing the maker's products of the product
// database up to date from an update file, and what changed.
//
// An update file is an SQLite file of the product database's schema that
// holds the maker's products and companies and nothing of a user. Dates are
// date-times (days since 30 December 1899, UTC), taken from the products'
// `UpdatedAt`; only the maker's products count, so a product the user saved
// today never hides what an update brings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TGeaendertesProdukt {
  std::string Name, Hersteller, Typ;
};

// The schema version the database carries. Raises QuelException.
int64_t Produktschemaversion(const std::string& datenbank);

// The latest `UpdatedAt` of the maker's products; 0 when none carries one.
// Raises QuelException when the database cannot be read.
double LetzteProduktaenderung(const std::string& datenbank);

// Replaces, in one transaction, every product and company of the database
// that is not user-defined by those of the update file; the user's products
// and companies and the template catalogue stay. A maker's company that the
// file no longer holds stays while a user's product or a template names it.
// The file must pass SQLite's integrity check, hold the tables it is read
// from as the product database defines them (tables, not views, with the
// same columns, keys and references), carry the database's schema version,
// hold no user-defined row, no row that names one of the user's own
// companies or products, and no product, property or availability that
// points at a row the file does not hold. Raises
// QuelRohException with the reason, untranslated, so that the import may run
// on a worker thread; the database is then as it was.
void AktualisiereProdukte(const std::string& datenbank, const std::string& updateDatei);

// The maker's products whose `UpdatedAt` is later than `datum` (to the
// second), ordered by company and name. Raises QuelException.
std::vector<TGeaendertesProdukt> GeaenderteProdukteSeit(const std::string& datenbank, double datum);
