#include "foundation/komponenten/komponentendetailbez.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "foundation/kern/fehler.h"
#include "foundation/kern/uebersetzung.h"

namespace {

// A translator that brackets each piece it is given, so that a composite text
// shows its pieces; a German catalogue stand-in for the detail word.
struct Markierung {
  Markierung() {
    SetzeUebersetzer([](std::string_view t) {
      if (t == "Kollektorkreis") return std::string("collector loop");
      return "<" + std::string(t) + ">";
    });
  }
  ~Markierung() { SetzeUebersetzer(nullptr); }
};

TEST(KomponentenDetailBez, BuildsSuffixAndDisplayNameFromDetailAndIndex) {
  struct Fall {
    const char* name;
    const char* detail;
    int32_t index;
    const char* zusatz;        // pieces of Zusatz, each bracketed
    const char* zusammen;      // pieces of BezeichnungZusammengesetzt
    const char* uebersetzt;    // BezeichnungUebersetzt without a translator
  };
  const Fall faelle[] = {
      {"Pumpe", "Kollektorkreis", 2, "<>< (>collector loop< ><2><)>", "<Pumpe>< (>collector loop< ><2><)>",
       "Pumpe (Kollektorkreis 2)"},
      {"Pumpe", "Kollektorkreis", 0, "<>< (>collector loop<)>", "<Pumpe>< (>collector loop<)>", "Pumpe (Kollektorkreis)"},
      {"Pumpe", "", 3, "<>< (><3><)>", "<Pumpe>", "Pumpe (3)"},
      {"Pumpe", " ", 0, "", "<Pumpe>< (>< ><)>", "Pumpe"},
      {"Pumpe", "", 0, "", "<Pumpe>", "Pumpe"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "'" << f.detail << "' " << f.index);
    const TKomponentenDetailBez bez(f.name, f.index, f.detail);
    EXPECT_EQ(bez.BezeichnungUebersetzt(), f.uebersetzt);
    Markierung m;
    EXPECT_EQ(bez.ZusatzUebersetzt(), f.zusatz);
    EXPECT_EQ(UebersetzeZusammengesetzt(bez.BezeichnungZusammengesetzt()), f.zusammen);
  }
}

TEST(KomponentenDetailBez, TranslatesACompositeNamePieceByPiece) {
  const TKomponentenDetailBez bez(BaueZusammengesetzt({"Pumpe", " 1"}), 2, "Kollektorkreis");
  Markierung m;
  EXPECT_EQ(bez.BezeichnungUebersetzt(), "<Pumpe>< 1> <>< (>collector loop< ><2><)>");
  // The composite display name keeps only the name's first piece.
  EXPECT_EQ(ErsterTeil(bez.BezeichnungZusammengesetzt()), "Pumpe");
}

TEST(KomponentenDetailBez, RefusesAnEmptyNameAndANegativeIndex) {
  EXPECT_THROW(TKomponentenDetailBez("", 0, "x"), std::invalid_argument);
  EXPECT_THROW(TKomponentenDetailBez("Pumpe", -1, "x"), std::invalid_argument);
  EXPECT_EQ(KomponentenBezeichnung("   ", "x", -1), "");
  EXPECT_EQ(KomponentenBezeichnung("Pumpe", "Kreis", 2), BaueZusammengesetzt({"Pumpe", " (", "Kreis", " ", "2", ")"}));
}

}  // namespace
