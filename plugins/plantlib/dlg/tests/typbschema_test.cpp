// The schemes of the two-store systems with a solar circuit on the bundled
// example of the system types, drawn with the program's pictures: every
// pipe between the circuit, the stores and the consumer meets the parts it
// joins.
#include <QDialog>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/plantlib/dlg/tests/beispielschema.h"
#include "plugins/plantlib/satypb.h"
#include "plugins/plantlib/satypbdft.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

namespace {

class TypBSchemaTest : public BeispielschemaTest {};

// The circuit's flow and return leave its pictures at its right and run on
// into the solar store's collector connections, 45 and 19 pixels above the
// bottom of its picture at its left edge: the pixel right outside each end
// is a pipe's (a pipe's core lies one pixel below its drawing height). The
// store's connections lie 26 pixels apart where the circuit's pipes lie
// 24, so a return may meet the other part up to two pixels off.
TEST_F(TypBSchemaTest, TheCircuitsPipesMeetTheSolarStore) {
  struct Fall {
    const char* klasse;
    size_t kreis, solarspeicher;
  };
  for (const Fall& f : {Fall{"Tsatypb_OW", BPlatzKollektorfeld, BPlatzSolarspeicher},
                        Fall{"TSAtypB_DFT", DFTPlatzSolarkreis, DFTPlatzSolarspeicher},
                        Fall{"TSAtypB_DFT_extWT", DFTPlatzSolarkreis, DFTPlatzSolarspeicher}}) {
    SCOPED_TRACE(f.klasse);
    anlage = typenbeispiel(f.klasse);
    ASSERT_TRUE(anlage);
    const QImage b = gemalt();
    TAbstractKomp& kreis = platz(f.kreis);
    const int32_t kreisRechts = rechterRand(kreis), kreisOben = bildVon(kreis).oben;
    const auto angeschlossen = [&](int32_t x, int32_t y, int32_t richtung) {
      for (int32_t dy = 0; dy <= 2; ++dy)
        if (!IstWeiss(b, x, y + 1 + richtung * dy)) return true;
      return false;
    };
    for (int32_t y : {SolarkreisVorlaufY, SolarkreisRuecklaufY})
      EXPECT_TRUE(angeschlossen(kreisRechts, kreisOben + y, 1)) << "the circuit's pipe at " << y;
    const TRechteckVon s = bildVon(platz(f.solarspeicher));
    for (int32_t ueberBoden : {45, 19})
      EXPECT_TRUE(angeschlossen(s.links - 1, s.unten - ueberBoden, -1)) << "the store's connection " << ueberBoden;
  }
}

// Beside the catalogue tank the standby store's hot water leaves the top of
// its picture where the store says and rises into the consumer's pipe from
// below.
TEST_F(TypBSchemaTest, TheStandbyStoresHotWaterReachesTheConsumer) {
  anlage = typenbeispiel("TSAtypB_DFT_extWT");
  ASSERT_TRUE(anlage);
  const QImage b = gemalt();
  TAbstractKomp& speicher = platz(DFTPlatzBereitschaftsspeicher);
  OrvatAnschlussorte orte;
  speicher.geturkompdata(DatenIdAnschlussorte, &orte);
  const Speicheranschlusspaar wasser = orte.Trinkwasser;
  ASSERT_TRUE(wasser.Vorhanden);
  ASSERT_EQ(wasser.Oben.Y, 0);
  const TRechteckVon s = bildVon(speicher), v = bildVon(platz(DFTPlatzVerbraucher));
  EXPECT_FALSE(IstWeiss(b, s.links + wasser.Oben.X + 1, s.oben - 1)) << "above the store's hot-water stub";
  EXPECT_FALSE(IstWeiss(b, v.links + WWVerbraucherAnschluss.X, v.oben + WWVerbraucherAnschluss.Y))
      << "below the consumer's pipe";
}

}  // namespace
