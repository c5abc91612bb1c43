// bilder: draws the pictures of the program's scheme and buttons with
// QPainter and writes them, under the names the program looks for, into
// the picture folders of the program folder:
//
//   Buttonbitmap/klima_btn.bmp, TWW_btn.bmp, HEIZWAERME_BTN.bmp,
//   HEIZKREIS_BTN.bmp, PROZESSWAERME_btn.bmp   the buttons of the system dialogs
//   standardbitmaps/<class name without its T>.bmp  the components' scheme
//                                             pictures (collectors, loop, fields,
//                                             target-temperature loop)
//   standardbitmaps/Pumpeoben.bmp, Pumpelinks.bmp  the pump symbols of the schemes
//   standardbitmaps/Warmwasserverbraucher.bmp, Lastgang.bmp
//                                             the hot-water consumer and its profile
//   standardbitmaps/WWspbiv.bmp, ...          the hot-water stores and the
//                                             symbols placed on them
//   standardbitmaps/brenner_mod.bmp, kessel.bmp, ...  the boiler and the
//                                             pictures of its backup heaters
//   standardbitmaps/externerWT.bmp, airwater_hx.bmp, wtpumpelinks.bmp, ...,
//   extrabitmaps/waermetauscher_mit_fuehler.bmp   the external heat exchanger
//   standardbitmaps/n-kollektorkreise.bmp     three or more loops of a solar circuit
//   standardbitmaps/WWstation.bmp, waermetauscher_mit_fuehler.bmp, ...
//                                             the fresh-water station and its symbols
//   img_collector.png, img_tank.png, ...     the pictograms of the energy-balance schema
//   extrabitmaps/anlagensystemkaffee.bmp, anlagensystem_hexe.bmp, test.bmp
//                                             the directly fired two-store systems
//                                             as one picture, and their components' on it
//   standardbitmaps/Prozesswaerme.bmp, Prozesswaerme100.bmp,
//   Buttonbitmap/PROZESSWAERME_SPBTNMESSDATEN.bmp  the process-heat loads and the
//                                             palette button with measured data
//   extrabitmaps/HVKessel.bmp, hvspeicherbiv.bmp, ..., kompHalvorn/HVKOLLEKTORFELD.bmp, ...
//                                             Halvorn's scheme parts and its library's pictures
//
//   standardbitmaps/corvellregler.bmp         the system controller of the
//                                             buffer-store systems
//   standardbitmaps/seravonlogo.bmp           the manufacturer's logo of the
//                                             system "Seravon 1"
//   standardbitmaps/schwimmbad.bmp, Hallenbad.bmp  the swimming pool and the
//                                             hall drawn over an indoor pool
//   meldungen_info.bmp, meldungen_warnung.bmp  the message symbols of the
//                                             EnEV dialog
//   standardbitmaps/abluft.bmp, hzg_radiator.bmp, klt_kuehldecken.bmp, ...
//                                             the slices of the dynamic building
//   standardbitmaps/Gebaeude.bmp              a building of the comparison system
//   standardbitmaps/sasolair.bmp              the air-collector circuit in its
//                                             air system's scheme
//   building_frischluft.bmp, building_umluft.bmp, ..._mit_tww.bmp
//                                             the air into the building of the
//                                             air systems' schemes
//   standardbitmaps/largeplantlib/DREIWEGEOBEN.bmp  the three-way valve of the
//                                             large system A2's scheme
//   standardbitmaps/dreiwegehk.bmp            the same valve in the firm system
//                                             GAC2's scheme
//
//   bilder <picture folder> <stamp file>
//
// Each picture is written through a temporary file; the stamp file follows
// a run without error. A component that gets its own pictures adds a file of
// drawing functions with its table (see bildzeichnung.h) and one line to
// Gruppen below.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bildzeichnung.h"

namespace fs = std::filesystem;

namespace {

using TGruppe = std::vector<TBildzeichnung> (*)();
const TGruppe Gruppen[] = {
    Knopfbilder,
    Kollektorbilder,
    Roehrenbilder,
    Verbraucherbilder,
    Speicherbilder,
    Kesselbilder,
    Waermetauscherbilder,
    Heizkreisbilder,
    Kollektorkreisbilder,
    Speicher03bilder,
    Solarkreisbilder,
    Schemabilder,
    Orvatbilder,
    Prozesswaermebilder,
    Stationsbilder,
    Kombibilder,
    Etagenbilder,
    Kombidialogbilder,
    KollektorfeldSBbilder,
    Bereiterbilder,
    Siphonbilder,
    Mindestabstandbilder,
    Gesamtbilder,
    Reglerbilder,
    Seravonbilder,
    Schwimmbadbilder,
    Meldungsbilder,
    Gebaeudebilder,
    Vergleichsgebaeudebilder,
    Luftkreisbilder,
    Grossanlagenbilder,
    Herstellerbilder,
    Halvornbilder,
};

// Writes the picture through a temporary file beside it, as PNG when the
// name says so, else as BMP.
void schreibe(const fs::path& datei, const QImage& bild) {
  fs::create_directories(datei.parent_path());
  const fs::path vorlaeufig = datei.string() + ".tmp";
  const char* format = datei.extension() == ".png" ? "PNG" : "BMP";
  if (!bild.save(QString::fromStdString(vorlaeufig.string()), format))
    throw std::runtime_error(vorlaeufig.string() + " kann nicht geschrieben werden");
  fs::rename(vorlaeufig, datei);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: bilder <Bildordner> <Stempeldatei>\n");
    return 2;
  }
  try {
    QGuiApplication anwendung(argc, argv);
    const fs::path ordner = argv[1];
    for (TGruppe gruppe : Gruppen)
      for (const TBildzeichnung& b : gruppe()) {
        QImage bild(b.Breite, b.Hoehe, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
          QPainter maler(&bild);
          maler.setRenderHint(QPainter::Antialiasing);
          b.Zeichne(maler);
        }
        schreibe(ordner / b.Datei, bild);
      }
    std::ofstream(argv[2]) << "bilder\n";
    return 0;
  } catch (const std::exception& fehler) {
    std::fprintf(stderr, "bilder: %s\n", fehler.what());
    return 1;
  }
}
