// Reads arbitrary bytes as a template of the energy-balance scheme
// ("Reports/EBS_*.xml", which a user may replace) as the balance window and
// its editor do: its balances, its legend, every object's rectangle and the
// object under a few points, a move of each object, and a drawing at a
// small size on a backend without a display. A template the program cannot
// use raises the system's error.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/berichte/energiebilanzschema.h"
#include "foundation/berichte/tests/pixelbild.h"
#include "foundation/kern/fehler.h"
#include "fuzz/fuzzhilfen.h"

namespace {

std::string bilder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static TPixelBackend backend;
  bilder = (FuzzOrdner() / "Images").string();
  std::filesystem::create_directories(bilder);
  for (const char* datei : EBSBilddateien) std::ofstream(bilder + "/" + datei) << "";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  TEnergyBalanceSchema schema(bilder);
  try {
    schema.LadeDatei(SchreibeFuzzDatei("EBS_A1.xml", daten, groesse));
  } catch (const QuelException&) {
    return 0;
  }
  try {
    (void)schema.PruefeBilanzen();
  } catch (const QuelException&) {
    // a balance the window reports as faulty
  }
  const int objekte = schema.AnzahlObjekte();
  for (int i = 0; i < objekte; ++i) {
    (void)schema.IstSichtbarerPfeil(i);
    (void)schema.PfeilId(i);
  }
  schema.Bildbreite = 120;
  schema.Bildhoehe = 90;
  // The editor's questions; a template it cannot measure raises.
  const auto versuche = [](auto&& schritt) {
    try {
      schritt();
    } catch (const QuelException&) {
    }
  };
  for (pugi::xml_node objekt : schema.Objekte().children()) {
    versuche([&] { (void)schema.ObjektRechteck(objekt); });
    versuche([&] { schema.Verschiebe(objekt, 3, -2); });
  }
  for (const TPunkt punkt : {TPunkt{0, 0}, TPunkt{60, 45}, TPunkt{119, 89}})
    for (const bool nurPfeile : {false, true}) versuche([&] { (void)schema.Treffer(punkt, nurPfeile); });
  for (const uint8_t modus : {0, 1}) {
    schema.Bearbeitungsmodus = modus;
    versuche([&] {
      TBild& bild = schema.Zeichne();
      if (bild.Breite() != schema.Bildbreite || bild.Hoehe() != schema.Bildhoehe) std::abort();
    });
  }
  return 0;
}
