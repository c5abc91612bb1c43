// Imports arbitrary bytes as a Pictavo archive into roof area 1 of a project
// whose picture before planning is a link to a file outside the project.
// Whatever the archive holds, nothing outside the project folder changes,
// no file follows the link, no member lands under a name of its own, and a
// failed import leaves the project as it was. A successful one holds the
// archive's members under the roof area's names, the job naming them.
#include <zip.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/dachplanung/pictavoleser.h"
#include "foundation/kern/inidatei.h"
#include "fuzz/fuzzhilfen.h"
#include "fuzz/fuzzumgebung.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Aussen = "nicht anfassen\n";

std::string lies(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Every path below the folder (links not followed).
std::set<fs::path> baum(const fs::path& ordner) {
  std::set<fs::path> pfade;
  for (const auto& e : fs::recursive_directory_iterator(ordner)) pfade.insert(e.path());
  return pfade;
}

// The member's content read straight from the archive; nothing when the
// archive does not hold it.
bool mitglied(zip_t* zip, const std::string& name, std::string& inhalt) {
  const zip_int64_t index = zip_name_locate(zip, name.c_str(), 0);
  if (index < 0) return false;
  zip_file_t* datei = zip_fopen_index(zip, static_cast<zip_uint64_t>(index), 0);
  if (datei == nullptr) std::abort();  // the import read it
  inhalt.clear();
  char stueck[4096];
  for (zip_int64_t n; (n = zip_fread(datei, stueck, sizeof stueck)) > 0;) inhalt.append(stueck, static_cast<size_t>(n));
  zip_fclose(datei);
  return true;
}

fs::path projekt, aussen, verweis, archiv;
std::set<fs::path> vorher;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RichteFuzzBenutzerEin();
  projekt = FuzzOrdner() / "Projekt";
  aussen = FuzzOrdner() / "aussen.jpg";
  verweis = fs::path(PictavoDateipfad(projekt.string(), TPictavoDatei::BildVor, 1));
  archiv = FuzzOrdner() / "eingabe.pvz";
  std::ofstream(aussen, std::ios::binary) << Aussen;
  std::ofstream(archiv, std::ios::binary) << "";
  // The reader makes the user's settings folder once.
  TPictavoReader(1, false, "", projekt.string());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  fs::remove_all(projekt);
  fs::create_directories(projekt);
  fs::create_symlink(aussen, verweis);
  SchreibeFuzzDatei(archiv.filename().string(), daten, groesse);
  if (vorher.empty()) vorher = baum(FuzzOrdner());

  TPictavoReader leser(1, false, (FuzzOrdner() / "archive").string(), projekt.string());
  const bool eingelesen = leser.importiere(archiv.string());

  // Nothing outside the project folder was made, changed or removed, and the
  // link is still the link.
  if (lies(aussen) != Aussen || !fs::is_symlink(verweis) || fs::read_symlink(verweis) != aussen) std::abort();
  const std::set<fs::path> danach = baum(FuzzOrdner());
  std::set<fs::path> erlaubt = vorher;
  for (TPictavoDatei datei : {TPictavoDatei::Auftrag, TPictavoDatei::BibliothekThermie, TPictavoDatei::Planung,
                              TPictavoDatei::BildNach, TPictavoDatei::Ergebnis})
    erlaubt.insert(PictavoDateipfad(projekt.string(), datei, 1));
  for (const fs::path& p : danach)
    if (!erlaubt.count(p)) std::abort();
  for (const fs::path& p : vorher)
    if (!danach.count(p)) std::abort();
  if (!eingelesen) {
    if (danach != vorher) std::abort();  // all or nothing
    return 0;
  }

  // The members of the archive's roof area under the names of roof area 1;
  // the thermal library wins over the photovoltaic one.
  // Opened and its roof area read as the program does: an archive that
  // reads there reads here.
  int code = 0;
  zip_t* zip = zip_open(archiv.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (zip == nullptr) std::abort();
  int laenge = 0;
  const char* kommentar = zip_get_archive_comment(zip, &laenge, ZIP_FL_ENC_RAW);
  if (kommentar == nullptr) std::abort();
  int32_t m = 0;
  const auto [rest, fehler] = std::from_chars(kommentar, kommentar + laenge, m);
  if (fehler != std::errc() || rest != kommentar + laenge || m < 1) std::abort();
  const std::pair<TPictavoDatei, TPictavoDatei> zuordnung[] = {
      {TPictavoDatei::Planung, TPictavoDatei::Planung},
      {TPictavoDatei::BildNach, TPictavoDatei::BildNach},
      {TPictavoDatei::Ergebnis, TPictavoDatei::Ergebnis},
      {TPictavoDatei::BibliothekPV, TPictavoDatei::BibliothekThermie},
      {TPictavoDatei::BibliothekThermie, TPictavoDatei::BibliothekThermie},
  };
  std::string inhalt;
  for (const auto& [eintrag, ziel] : zuordnung) {
    const fs::path datei = PictavoDateipfad(projekt.string(), ziel, 1);
    if (mitglied(zip, PictavoDateiname(eintrag, m), inhalt) && lies(datei) != inhalt) std::abort();
  }
  // The picture before planning was not in the archive (else the link
  // would have refused the import).
  if (mitglied(zip, PictavoDateiname(TPictavoDatei::BildVor, m), inhalt)) std::abort();
  const bool mitAuftrag = mitglied(zip, PictavoDateiname(TPictavoDatei::Auftrag, m), inhalt);
  zip_discard(zip);

  const std::string auftrag = PictavoDateipfad(projekt.string(), TPictavoDatei::Auftrag, 1);
  if (fs::exists(auftrag) != mitAuftrag) std::abort();
  if (mitAuftrag) {
    const TIniDatei ini(auftrag);
    if (ini.LiesString("Param", "ReturnFile", "") != PictavoDateipfad(projekt.string(), TPictavoDatei::Ergebnis, 1) ||
        ini.LiesString("Param", "ImgFileBefore", "") != verweis.string())
      std::abort();
  }
  return 0;
}
