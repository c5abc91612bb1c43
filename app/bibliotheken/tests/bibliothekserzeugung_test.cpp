// Building library files from the product tables of the program folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/bibliotheken/bibliothekserzeugung.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/tests/benutzerumgebung.h"
#include "foundation/tests/testkomponenten.h"

namespace fs = std::filesystem;

namespace {

// Writes one library file per table into the component folder, as the
// store classes do.
class TTabellenKomp : public TTestKomp {
 public:
  void ladeKomponententabelle(const std::string& datei) override {
    fs::create_directories(Pfade().Komponentenpfad);
    SchreibeDateiSicher(Pfade().Komponentenpfad + fs::path(datei).stem().string() + ".kom", "");
  }
};

TAbstractKomp* TabellenFabrik(const std::string&, const std::string&) {
  ++Pfade().Urkompindex;
  return new TTabellenKomp;
}

class Bibliothekserzeugung : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    m_fabrik = SetzeKomponentenFabrik(&TabellenFabrik);
    for (const char* tabelle : {"A_wwspbiv.txt", "B_wwspbiv.txt"})
      schreibe(pfad(std::string("programm/Schablonen_Bibliotheken_Tabellen/") + tabelle), "");
  }
  void TearDown() override {
    SetzeKomponentenFabrik(m_fabrik);
    BenutzerUmgebung::TearDown();
  }

 private:
  TKomponentenFabrik m_fabrik = nullptr;
};

TEST_F(Bibliothekserzeugung, ATableThatCannotBeWrittenIsNamedAndTheNextStillRuns) {
  // A file where the library folder should be: no folder, no library file.
  schreibe(pfad("bib"), "");
  Pfade().Komponentenpfad = pfad("bib") + "/";
  ErzeugeBibliothekAusTabellen("WWSPBIV");
  ASSERT_EQ(meldungen.Meldungen.size(), 3u);  // the information, then one error per table
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(meldungen.Meldungen[i].Art, mtError);
    EXPECT_TRUE(meldungen.Meldungen[i].Text.starts_with(i == 1 ? "A_wwspbiv.txt: " : "B_wwspbiv.txt: "))
        << meldungen.Meldungen[i].Text;
  }

  fs::remove(pfad("bib"));
  meldungen.Meldungen.clear();
  ErzeugeBibliothekAusTabellen("wwspbiv");
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_TRUE(fs::exists(pfad("bib/A_wwspbiv.kom")) && fs::exists(pfad("bib/B_wwspbiv.kom")));
}

}  // namespace
