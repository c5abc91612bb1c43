// marshaller.h: export and import of the user's own products, a ".qcomp"
// file holding a JSON document of the products with every property, their
// availability and their companies.
#pragma once

#include <string>
#include <vector>

#include "foundation/produkte/produktdatenbank.h"

class TMarshaller {
 public:
  std::string Filename;

  // Writes the products of those IDs (through a temporary file and a
  // rename); IDs the repository does not know are left out. Raises
  // QuelException when the file cannot be written.
  void ExportProductsByIDs(TRepository& repository, const std::vector<std::string>& ids) const;
  // Reads and checks the whole file, then stores every product as the
  // user's own: known product types, properties of the kind the repository's
  // products of that type hold, well-formed IDs. A faulty file raises
  // QuelException and nothing is stored. A product never replaces a product
  // of the database (it gets a new ID); a user's product of the same ID is
  // replaced. A company is taken by its name when one of that name exists,
  // otherwise made as the user's own. Answers the number of products.
  size_t ImportUserdefiniedProducts(TRepository& repository) const;
};
