// The planning hints' helpers: the whole-number minimum with and without
// its message, and a document opened through a stand-in of the desktop.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/tests/testordner.h"
#include "plugins/basis/dokumentoeffner.h"
#include "plugins/basis/tests/desktopattrappe.h"
#include "plugins/plantlib/planungshilfen.h"

namespace {

using Planungshilfen = TestMitOrdner;

TEST_F(Planungshilfen, AWholeNumberBelowItsMinimumBecomesTheMinimumAndTellsItWhenAsked) {
  struct Fall {
    int32_t wert, minimum;
    bool melden;
    int32_t ergebnis;
    std::vector<std::string> nachrichten;
  };
  const Fall faelle[] = {
      {5, 10, true, 10, {"Minimum = 10"}},  {5, 10, false, 10, {}}, {10, 5, true, 10, {}}, {10, 10, true, 10, {}},
      {-3, -1, true, -1, {"Minimum = -1"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.wert) + " " + std::to_string(f.minimum) + " " + std::to_string(f.melden));
    meldungen.Nachrichten.clear();
    EXPECT_EQ(pruefeGanzzahlMinimum(f.wert, f.minimum, f.melden), f.ergebnis);
    EXPECT_EQ(meldungen.Nachrichten, f.nachrichten);
    EXPECT_TRUE(meldungen.Meldungen.empty());
  }
}

// The desktop is asked once for an existing file and its answer passed on;
// a missing file (or a folder) is not asked for and answers false, and
// without a desktop nothing opens.
TEST_F(Planungshilfen, ADocumentOpensOnceThroughTheDesktopAndAMissingOneNever) {
  TAttrappeDesktop desktop;
  const std::string datei = pfad("Planungshinweise.pdf");
  std::ofstream(datei) << "%PDF";
  for (bool antwort : {true, false}) {
    SCOPED_TRACE(antwort);
    desktop.Antwort = antwort;
    desktop.Gefragt.clear();
    EXPECT_EQ(oeffneDatei(datei), antwort);
    EXPECT_EQ(desktop.Gefragt, std::vector<std::string>{datei});
  }
  desktop.Gefragt.clear();
  desktop.Antwort = true;
  EXPECT_FALSE(oeffneDatei(pfad("fehlt.pdf")));
  EXPECT_FALSE(oeffneDatei(ordner.string()));
  EXPECT_TRUE(desktop.Gefragt.empty());

  SetzeDokumentoeffner(nullptr);
  EXPECT_FALSE(oeffneDatei(datei));
}

}  // namespace
