// Reads arbitrary bytes as Pictavo's roof result of roof area 1, after a
// good result of roof area 2 was read. A result that is refused leaves the
// previous results; one that is read has a tilt per roof level, no negative
// module count and their sum as the module count, and written again through
// the binding it reads back the same.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/dachplanung/pictavoleser.h"
#include "foundation/dachplanung/pictavoxml.h"
#include "foundation/kern/fehler.h"
#include "fuzz/fuzzhilfen.h"
#include "fuzz/fuzzumgebung.h"

namespace {

std::string projekt;

bool gleich(const TPictavoReader& a, const TPictavoReader& b) {
  if (a.Neigungen() != b.Neigungen() || a.Modulanzahl() != b.Modulanzahl() ||
      a.Polygonlisten().size() != b.Polygonlisten().size())
    return false;
  for (size_t i = 0; i < a.Polygonlisten().size(); ++i) {
    const std::vector<TPolygonObj>& x = a.Polygonlisten()[i];
    const std::vector<TPolygonObj>& y = b.Polygonlisten()[i];
    if (x.size() != y.size()) return false;
    for (size_t j = 0; j < x.size(); ++j)
      if (x[j].ModulID != y[j].ModulID || x[j].ModulMenge != y[j].ModulMenge) return false;
  }
  return true;
}

// The results as Pictavo would write them, for roof area n.
void schreibe(const TPictavoReader& leser, int32_t n) {
  TXMLPROJECT xml;
  for (size_t i = 0; i < leser.Polygonlisten().size(); ++i) {
    TXMLEbeneType ebene = xml.Add();
    ebene.SetNeigung(std::to_string(leser.Neigungen()[i]) + "\xC2\xB0");
    for (const TPolygonObj& flaeche : leser.Polygonlisten()[i]) {
      TXMLPolygonType polygon = ebene.Add();
      polygon.SetModulID(std::to_string(flaeche.ModulID));
      polygon.SetModulMenge(flaeche.ModulMenge);
    }
  }
  if (!xml.Speichere(leser.XmlDatei(n))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RichteFuzzBenutzerEin();
  projekt = (FuzzOrdner() / "Projekt").string();
  std::filesystem::create_directories(projekt);
  // The good result: two levels, three areas.
  TXMLPROJECT xml;
  TXMLEbeneType ebene = xml.Add();
  ebene.SetNeigung("30\xC2\xB0");
  TXMLPolygonType polygon = ebene.Add();
  polygon.SetModulID("17");
  polygon.SetModulMenge(8);
  polygon = ebene.Add();
  polygon.SetModulID("4");
  polygon.SetModulMenge(2);
  ebene = xml.Add();
  ebene.SetNeigung("22,5\xC2\xB0");
  polygon = ebene.Add();
  polygon.SetModulID("17");
  polygon.SetModulMenge(6);
  if (!xml.Speichere(PictavoDateipfad(projekt, TPictavoDatei::Ergebnis, 2))) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  TPictavoReader leser(2, false, "", projekt);
  leser.LeseDachflaeche();
  const TPictavoReader gut = leser;
  SchreibeFuzzDatei("Projekt/" + PictavoDateiname(TPictavoDatei::Ergebnis, 1), daten, groesse);
  leser.SetDachflaeche(1);
  try {
    leser.LeseDachflaeche();
  } catch (const QuelException&) {
    if (!gleich(leser, gut)) std::abort();
    return 0;
  }

  if (leser.Neigungen().size() != leser.Polygonlisten().size() ||
      leser.Polygonlisten().size() != LadePictavoProjekt(leser.XmlDatei(1)).Ebenen().size())
    std::abort();
  int64_t summe = 0;
  for (const std::vector<TPolygonObj>& liste : leser.Polygonlisten())
    for (const TPolygonObj& flaeche : liste) {
      if (flaeche.ModulMenge < 0) std::abort();
      summe += flaeche.ModulMenge;
    }
  if (summe != leser.Modulanzahl()) std::abort();

  schreibe(leser, 3);
  TPictavoReader wieder(3, false, "", projekt);
  wieder.LeseDachflaeche();
  if (!gleich(wieder, leser)) std::abort();
  return 0;
}
