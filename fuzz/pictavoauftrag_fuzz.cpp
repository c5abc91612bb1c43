// Reads arbitrary bytes as the Pictavo job of roof area 1 and moves it to
// roof area 2, as an archive's import does: the job's title and file paths
// and its libraries then name roof area 2, and every other value of the job
// reads as before.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/dachplanung/pictavoleser.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "fuzz/fuzzhilfen.h"
#include "fuzz/fuzzumgebung.h"

namespace {

struct TEintrag {
  std::string sektion, schluessel, wert;
};

std::string projekt;

bool geschrieben(const std::string& sektion, const std::string& schluessel) {
  if (GleichOhneGross(sektion, "Param"))
    for (const char* s : {"DocTitle", "InternalFile", "ImgFileBefore", "ImgFileResult", "ReturnFile"})
      if (GleichOhneGross(schluessel, s)) return true;
  return (GleichOhneGross(sektion, "Lib0") || GleichOhneGross(sektion, "Lib1")) &&
         GleichOhneGross(schluessel, "LibFile");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RichteFuzzBenutzerEin();
  projekt = (FuzzOrdner() / "Projekt").string();
  std::filesystem::create_directories(projekt);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  TPictavoReader leser(1, false, "", projekt);
  const std::string auftrag = SchreibeFuzzDatei("Projekt/" + PictavoDateiname(TPictavoDatei::Auftrag, 1), daten, groesse);
  std::vector<TEintrag> eintraege;
  {
    const TIniDatei vorher(auftrag);
    for (const std::string& sektion : vorher.LiesSektionen())
      for (const std::string& schluessel : vorher.LiesSchluessel(sektion))
        eintraege.push_back({sektion, schluessel, vorher.LiesString(sektion, schluessel, "")});
  }
  try {
    leser.passeIniAn(auftrag, 2);
  } catch (const std::invalid_argument&) {
    return 0;  // a name of the job that cannot be written as it stands
  }

  const TIniDatei ini(auftrag);
  const auto pfad = [&](TPictavoDatei datei) { return PictavoDateipfad(projekt, datei, 2); };
  if (ini.LiesString("Param", "DocTitle", "") != TPictavoReader::Dokumenttitel(2) ||
      ini.LiesString("Param", "InternalFile", "") != pfad(TPictavoDatei::Planung) ||
      ini.LiesString("Param", "ImgFileBefore", "") != pfad(TPictavoDatei::BildVor) ||
      ini.LiesString("Param", "ImgFileResult", "") != pfad(TPictavoDatei::BildNach) ||
      ini.LiesString("Param", "ReturnFile", "") != pfad(TPictavoDatei::Ergebnis))
    std::abort();
  for (const char* sektion : {"Lib0", "Lib1"}) {
    if (!ini.SektionVorhanden(sektion)) continue;
    const bool pv = ini.LiesString(sektion, "Typ", "") == "PV";
    if (ini.LiesString(sektion, "LibFile", "") != leser.Bibliotheksdatei(2, pv)) std::abort();
  }
  for (const TEintrag& e : eintraege)
    if (!geschrieben(e.sektion, e.schluessel) && ini.LiesString(e.sektion, e.schluessel, "\x01") != e.wert)
      std::abort();
  return 0;
}
