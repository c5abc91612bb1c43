// The balance report: its data file for a table like the bundled system's,
// and a report that cannot be written.
#include "app/bilanz/bilanzbericht.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/bilanz/tests/bilanzsaetze.h"
#include "foundation/berichte/tests/merkendeanzeige.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/tests/benutzerumgebung.h"

namespace {

// The fixture gives each test a project, a filled balance table and a display that keeps what it
// is shown. The report takes its folders and its display from state outside the test, so SetUp
// puts both in place before a TBilanzPBObj is shown.
class BilanzberichtTest : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    // The closing slash belongs to the path, as file names are appended to it directly.
    Pfade().Temppfad = pfad("temp") + "/";
    std::filesystem::create_directories(Pfade().Temppfad);
    Pfade().BinBilderpfad = "/programm/bin/Images/";
    projekt.Name = "Schule Nord";
    projekt.Ordner = pfad("projekte/Schule Nord");
    SetzeBerichtanzeige(&anzeige);
    tabelle.InitTabelle("Anlage 1", schreibe("einheiten.txt", BilanzEinheiten));
    FuelleBeispielbilanz(tabelle);
    // Has to follow the filling, because the ratios come from the totals set there: coverage is
    // 3000000 / (3000000 + 1500000), about 67 %.
    tabelle.ErgaenzeKennzahlen();
  }
  void TearDown() override {
    // The registered display is a member of this fixture, so it is taken out before the member
    // dies and leaves a dangling pointer.
    SetzeBerichtanzeige(nullptr);
    Pfade().Temppfad.clear();
    BenutzerUmgebung::TearDown();
  }
  std::string schreibe(const std::string& name, const std::string& inhalt) const {
    // The unnamed stream closes at the end of this statement, so the file is complete before its
    // path is handed on. It creates no folders: a name such as "temp/..." needs its folder first.
    std::ofstream(pfad(name), std::ios::binary) << inhalt;
    return pfad(name);
  }

  Projekt projekt;
  TMerkendeAnzeige anzeige;
  TBilanzTabelle tabelle;
};

TEST_F(BilanzberichtTest, DataFileOfATable) {
  const std::string bild = Pfade().Temppfad + "senkeyGraf.png";
  schreibe("temp/senkeyGraf.png", "png");
  TBilanzPBObj bericht(projekt);
  bericht.SetBilddatei(bild);
  bericht.SetTabelle(tabelle.TabellenZeilen());
  bericht.SetVariantenname("Anlage 1");
  ASSERT_TRUE(bericht.ZeigeBericht());
  EXPECT_TRUE(meldungen.Nachrichten.empty());
  EXPECT_EQ(anzeige.Layout, pfad("programm") + "/Reports/Bilanz.lst");
  EXPECT_FALSE(std::filesystem::exists(Pfade().Temppfad + "Bilanz.xml"));  // deleted after showing
  // The temp folder belongs to this run, so its path is replaced by a fixed mark before the text
  // is compared with the stored file.
  const std::string xml = ErsetzeAlle(anzeige.Xml, Pfade().Temppfad, "$TEMP/");
  EXPECT_EQ(xml, lies(std::string(QUEL_BILANZ_TESTDATEN) + "/Bilanz.xml"));

  // Without its picture the diagram row says so.
  std::filesystem::remove(bild);
  // The same object is shown again with its path unchanged, so the picture has to be looked for at
  // each showing, not just when SetBilddatei is called.
  ASSERT_TRUE(bericht.ZeigeBericht());
  EXPECT_NE(anzeige.Xml.find("Name=\"Diagramm\" Wert=\"-\" Typ=\"LL_DRAWING\""), std::string::npos);
}

TEST_F(BilanzberichtTest, AReportThatCannotBeWrittenIsSaid) {
  // SetUp creates only "temp"; this folder does not exist, so the data file cannot be opened in
  // it.
  Pfade().Temppfad = pfad("fehlt") + "/";
  TBilanzPBObj bericht(projekt);
  bericht.SetTabelle(tabelle.TabellenZeilen());
  EXPECT_FALSE(bericht.ZeigeBericht());
  EXPECT_TRUE(anzeige.Xml.empty());
  EXPECT_EQ(meldungen.Nachrichten, std::vector<std::string>{"Der Projektbericht kann nicht gestartet werden."});
}

}  // namespace
