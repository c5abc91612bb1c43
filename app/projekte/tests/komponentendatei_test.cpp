// The main window's loader of component files and its reader of identities.
#include "app/projekte/komponentendatei.h"

#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/projekte/tests/variantenumgebung.h"
#include "foundation/komponenten/komponentenpuffer.h"

namespace fs = std::filesystem;

namespace {

// Loading a whole component and reading just its identity are both checked against files the tests
// make first. A good file comes from saving a real system, and the bad ones are that file cut,
// altered or grown. A failed load must leave an empty place, a single warning and no live
// component behind, whereas a failed identity read must leave the caller's record as it was.
class KomponentendateiTest : public VariantenUmgebung {
 protected:
  // The test system saved as a file; its bytes.
  std::string speichere(const std::string& name) {
    TKomponentenPlatz anlage(NeueAnlage("Anlage 1"));
    SpeichereKomponentendatei(*anlage, imProjekt(name));
    return lies(imProjekt(name));
  }
};

TEST_F(KomponentendateiTest, AFileLoadsWithItsTreeAndTakesTheFileName) {
  speichere("Anlage.var");
  TKomponentenPlatz komponente;
  LadeKomponentendatei(imProjekt("Anlage.var"), nullptr, komponente);
  ASSERT_NE(komponente, nullptr);
  EXPECT_EQ(komponente->getKennungPtr()->Dateiname.str(), "Anlage.var");
  EXPECT_EQ(komponente->getUnterkomponenten().size(), 2u);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(KomponentendateiTest, AFileThatCannotBeLoadedGivesOneWarningAndNoComponent) {
  const std::string bytes = speichere("Anlage.var");
  schreibe(imProjekt("Kurz.var"), bytes.substr(0, bytes.size() / 2));  // loading runs past its end
  std::string fremd = bytes;
  // Nine bytes are overwritten without a terminating zero, so the file keeps its length and only
  // the class name differs.
  std::memcpy(fremd.data() + 257, "Unbekannt", 9);  // a class the factory does not know
  schreibe(imProjekt("Fremd.var"), fremd);
  // One byte more than the buffer's data area holds; the two files above were made from bytes read
  // earlier.
  fs::resize_file(imProjekt("Anlage.var"), TKomponentenpuffer::Datenbereich + 1);
  for (const char* name : {"Kurz.var", "Fremd.var", "Anlage.var", "fehlt.var"}) {
    SCOPED_TRACE(name);
    meldungen.Meldungen.clear();
    // Taken before "vorher" is created, so the comparison after the load also demands that the
    // component already in the place is released.
    const int32_t lebend = Pfade().Urkompindex;
    TKomponentenPlatz komponente(NeueAnlage("vorher"));
    LadeKomponentendatei(imProjekt(name), nullptr, komponente);
    EXPECT_EQ(komponente, nullptr);
    EXPECT_EQ(Pfade().Urkompindex, lebend);  // nothing half loaded stays
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Art, mtWarning);
    // With position 0, rfind can match only at the start, so this tests for a prefix.
    EXPECT_EQ(meldungen.Meldungen[0].Text.rfind("Fehler beim Laden: ", 0), 0u) << meldungen.Meldungen[0].Text;
  }
}

TEST_F(KomponentendateiTest, TheIdentityIsReadFromAFileThatHoldsIt) {
  const std::string bytes = speichere("Anlage.var");
  TKomponentenKennung kennung{};
  kennung.Name = "unverändert";
  EXPECT_FALSE(LeseKennungAusDatei(imProjekt("fehlt.var"), kennung));
  // One byte short of the record is the longest file that must still be refused.
  schreibe(imProjekt("Kurz.var"), bytes.substr(0, sizeof(TKomponentenKennung) - 1));
  EXPECT_FALSE(LeseKennungAusDatei(imProjekt("Kurz.var"), kennung));
  EXPECT_EQ(kennung.Name.str(), "unverändert");
  ASSERT_TRUE(LeseKennungAusDatei(imProjekt("Anlage.var"), kennung));
  EXPECT_EQ(kennung.Name.str(), "Anlage 1");
  EXPECT_EQ(kennung.Klassengruppe.str(), "Solaranlagen");
}

}  // namespace
