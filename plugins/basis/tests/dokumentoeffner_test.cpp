// Documents opened through a stand-in of the desktop.
#include "plugins/basis/dokumentoeffner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/tests/testordner.h"
#include "plugins/basis/tests/desktopattrappe.h"

namespace {

using Dokumentoeffner = TestMitOrdner;

// The desktop is asked once for an existing file and its answer passed on;
// a missing file (or a folder) is not asked for and answers false, and
// without a desktop nothing opens.
TEST_F(Dokumentoeffner, ADocumentOpensOnceThroughTheDesktopAndAMissingOneNever) {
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
