// Where a scheme runs its pipe up to a picture's edge, the picture's own
// pipe reaches that edge: the pixel just inside it is the pipe's colour,
// not the white ground, so no gap shows between the two.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <QColor>
#include <QImage>

#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/storagelib/kesselsaetze.h"

namespace {

namespace fs = std::filesystem;

TEST(Stutzen, EachStubsPipeReachesItsPicturesEdge) {
  const fs::path bilder = fs::path(QUEL_PROGRAMM_DIR) / "bin" / "Images";
  struct Fall {
    const char* datei;
    TPunkt innen;  // the pixel just inside the edge, on the pipe's middle
  };
  const Fall faelle[] = {
      // The consumer's hot water, fed from below.
      {"standardbitmaps/Warmwasserverbraucher.bmp", {WWVerbraucherAnschluss.X, WWVerbraucherAnschluss.Y - 1}},
      // The boiler's flow and return on its left edge.
      {"standardbitmaps/brenner_mod.bmp", {0, KesselbildVorlauf}},
      {"standardbitmaps/brenner_mod.bmp", {0, KesselbildRuecklauf}},
      // The heating circuit's branches at its bottom edge, supply and return.
      {"standardbitmaps/heizkreisht.bmp", {HeizkreisbildRohre[0][0], HeizkreisbildHoehe - 1}},
      {"standardbitmaps/heizkreisht.bmp", {HeizkreisbildRohre[0][1], HeizkreisbildHoehe - 1}},
      {"standardbitmaps/heizkreisnt.bmp", {HeizkreisbildRohre[1][0], HeizkreisbildHoehe - 1}},
      {"standardbitmaps/heizkreisnt.bmp", {HeizkreisbildRohre[1][1], HeizkreisbildHoehe - 1}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    const QImage bild((bilder / f.datei).string().c_str());
    ASSERT_FALSE(bild.isNull());
    ASSERT_TRUE(bild.rect().contains(f.innen.X, f.innen.Y));
    EXPECT_NE(bild.pixelColor(f.innen.X, f.innen.Y), QColor(Qt::white)) << f.innen.X << "," << f.innen.Y;
  }
}

}  // namespace
