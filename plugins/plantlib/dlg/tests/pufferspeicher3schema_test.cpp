// The scheme of the buffer-store system with three connections on the
// bundled example of the system types, drawn with the program's pictures:
// every connection of both stores goes on in a pipe.
#include <QImage>

#include <gtest/gtest.h>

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

}  // namespace
