// Reads arbitrary bytes as the update service's answer and derives from it
// what the check goes on with: the download limits, the downloads' file
// names, whether the addresses may be fetched. A limit must leave room for
// the margin; a file name must be one name; an address fetched must be a
// web address.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/update/uebertragung.h"
#include "app/update/update.h"
#include "fuzz/fuzzhilfen.h"

namespace {

void pruefeDownload(const std::string& adresse, const std::string& groesse) {
  const int64_t grenze = Downloadgrenze(groesse);
  if (grenze < 0 || (grenze > 0 && grenze < int64_t{1} << 20)) std::abort();
  const std::string name = DownloadName(adresse);
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") std::abort();
  if (AdresseErlaubt(adresse) && !IstWebadresse(adresse)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  TUpdateAntwort antwort;
  if (!LeseUpdateAntwort(SchreibeFuzzDatei("status3.xml", daten, groesse), antwort)) return 0;
  pruefeDownload(antwort.ReleaseUrl, antwort.ReleaseGroesse);
  pruefeDownload(antwort.DatenbankUrl, antwort.DatenbankGroesse);
  (void)IstWebadresse(antwort.InfoUrl);
  return 0;
}
