// Reads arbitrary bytes as the user's own products (".qcomp", JSON) and
// imports them into a copy of the shipped product database. A refused file
// leaves the database byte for byte; an imported one adds at most as many
// products of the user's as it reports, and every product of the database
// stays as it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/fehler.h"
#include "foundation/produkte/marshaller.h"
#include "fuzz/produktdatenbank.h"

namespace {

TProduktstand vorher;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RichteProduktdatenbankEin();
  ErneuereProduktdatenbank();
  vorher = Produktstand();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  ErneuereProduktdatenbank();
  const std::string& datenbank = Pfade().Datenbank.Datenbankdatei;
  const std::string alt = LeseTextdatei(datenbank).value_or("");
  TMarshaller import;
  import.Filename = SchreibeFuzzDatei("eigene.qcomp", daten, groesse);
  size_t anzahl = 0;
  {
    auto repository = HoleRepository(Pfade().Datenbank, "CollectorRepository");
    try {
      anzahl = import.ImportUserdefiniedProducts(*repository);
    } catch (const QuelException& fehler) {
      if (fehler.Nummer() != FehlerProduktdatei) std::abort();
      repository.reset();
      if (LeseTextdatei(datenbank).value_or("") != alt) std::abort();
      return 0;
    }
  }
  const TProduktstand danach = Produktstand();
  size_t neu = 0;
  for (const auto& [id, produkt] : danach) {
    const auto war = vorher.find(id);
    if (war == vorher.end()) {
      if (!produkt.second) std::abort();  // a new product is the user's
      ++neu;
    } else if (!war->second.second && war->second != produkt) {
      std::abort();  // a product of the database changed
    }
  }
  for (const auto& [id, produkt] : vorher)
    if (!produkt.second && !danach.count(id)) std::abort();
  if (neu > anzahl) std::abort();
  return 0;
}
