// The planning hints' helper: the whole-number minimum with and without
// its message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/tests/testordner.h"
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

}  // namespace
