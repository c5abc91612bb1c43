// The scheme of the buffer-store system with three connections on the
// bundled example of the system types, drawn with the program's pictures:
// every connection of both stores goes on in a pipe, and the circulation
// exchanger's heated water reaches the consumer.
#include <QImage>
#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include "plugins/basis/wwschnittstelle.h"
#include "plugins/plantlib/dlg/tests/beispielschema.h"
#include "plugins/plantlib/sapufferspeicher3anbindungen.h"

namespace {

class Pufferspeicher3SchemaTest : public BeispielschemaTest {};

// The compact store picture's four connections end at its edges, on their
// centre lines 30 pixels below its top on both sides, 190 above on the
// left and 170 on the right: the pixel right outside each end is a pipe's.
// The boiler store's upper left one (the supply to the consumers) once
// ended in the open.
TEST_F(Pufferspeicher3SchemaTest, EveryConnectionOfBothStoresGoesOnInAPipe) {
  anlage = typenbeispiel("TSAPufferspeicher3anbindungen");
  ASSERT_TRUE(anlage);
  const QImage b = gemalt();
  struct Anschluss {
    const char* name;
    bool links;
    int32_t y;
  };
  for (const size_t speicher : {Puffer3PlatzSolarspeicher, Puffer3PlatzKesselspeicher}) {
    const TRechteckVon s = bildVon(platz(speicher));
    for (const Anschluss& a : {Anschluss{"upper left", true, 30}, Anschluss{"lower left", true, 190},
                               Anschluss{"upper right", false, 30}, Anschluss{"lower right", false, 170}}) {
      SCOPED_TRACE(a.name);
      const int32_t x = a.links ? s.links - 2 : s.rechts + 1;
      EXPECT_TRUE(IstRohr(b, x, s.oben + a.y)) << "store " << speicher;
    }
  }
}

// The circulation exchanger's heated water (its upper right stub) rises
// right of the station into the station's hot-water line and on to the
// consumer's pipe: a path of pipe between the two that stays right of the
// station's and the exchanger's primary pipes and left of the heating
// circuit.
TEST_F(Pufferspeicher3SchemaTest, TheCirculationExchangersHeatedWaterReachesTheConsumersPipe) {
  anlage = typenbeispiel("TSAPufferspeicher3anbindungen");
  ASSERT_TRUE(anlage);
  const QImage b = gemalt();
  const TRechteckVon wt = bildVon(platz(Puffer3PlatzZirkulationsWT)), w = bildVon(platz(Puffer3PlatzStation));
  ASSERT_FALSE(platz(Puffer3PlatzStation).getUnterkomponenten().empty());
  const TRechteckVon v = bildVon(*platz(Puffer3PlatzStation).getUnterkomponenten()[0]);
  const QPoint stutzen(wt.rechts + 1, wt.oben + ExternerWTRohrObenY);
  const QPoint verbraucher(v.links + WWVerbraucherAnschluss.X, v.oben + WWVerbraucherAnschluss.Y + 2);
  const QRect bereich(QPoint(w.links + 20, v.oben), QPoint(bildVon(platz(Puffer3PlatzHeizkreis)).links - 1, wt.unten));
  EXPECT_TRUE(IstRohr(b, stutzen.x(), stutzen.y()));
  EXPECT_TRUE(RohrVerbindet(b, stutzen, verbraucher, bereich, true));
}

}  // namespace
