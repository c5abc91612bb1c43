// The reader of the roof-planning program's results: file names, program
// data and the roof result, on fixtures written through the XML binding.
#include "foundation/dachplanung/pictavoleser.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/dachplanung/pictavoxml.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/fehler.h"
#include "foundation/tests/benutzerumgebung.h"

namespace {

// One module area of a fixture: module type as Pictavo writes it, count.
struct Flaeche {
  // Kept as text, so that a fixture can also hold types that are no whole number, such as "A7" or
  // "2,6".
  std::string id;
  int32_t menge;
};
// One roof level of a fixture: the tilt text including its unit, and its module areas, which may
// be none.
struct Ebene {
  std::string neigung;
  std::vector<Flaeche> flaechen;
};

// Gives the tests a project folder, a writer for roof results and a reader. Writer and reader both
// use roof area 1, so the reader finds what the writer left.
class PictavoLeserTest : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    projekt = pfad("projekte/Haus");
    // Saving the roof result does not create folders, so the project folder has to exist first.
    std::filesystem::create_directories(projekt);
  }

  // The roof result of roof area 1 with these levels and areas.
  void schreibeErgebnis(const std::vector<Ebene>& ebenen) {
    TXMLPROJECT xml;
    xml.SetBezeichnung("Haus");
    for (const Ebene& e : ebenen) {
      // ebene and polygon are views on nodes of xml, so the setters below change the document that
      // is saved at the end.
      TXMLEbeneType ebene = xml.Add();
      ebene.SetNeigung(e.neigung);
      for (const Flaeche& f : e.flaechen) {
        TXMLPolygonType polygon = ebene.Add();
        polygon.SetModulID(f.id);
        polygon.SetModulMenge(f.menge);
      }
    }
    // ASSERT_TRUE leaves only this helper, which therefore returns void; the calling test goes on,
    // marked as failed.
    ASSERT_TRUE(xml.Speichere(PictavoDateipfad(projekt, TPictavoDatei::Ergebnis, 1)));
  }

  // The constructor reads the program INI, so a test that needs certain program data writes it
  // before calling this.
  TPictavoReader leser() { return TPictavoReader(1, false, pfad("gemeinsam"), projekt); }

  std::string projekt;
};

TEST_F(PictavoLeserTest, AllFilesOfARoofAreaLieInTheProjectFolder) {
  const struct {
    TPictavoDatei datei;
    const char* name;
  } faelle[] = {
      {TPictavoDatei::Auftrag, "Inifile3.ini"},
      {TPictavoDatei::BibliothekThermie, "LibfileThermie3.ini"},
      {TPictavoDatei::BibliothekPV, "LibfilePV3.ini"},
      {TPictavoDatei::Planung, "DachflaEche3.fpl"},
      {TPictavoDatei::BildVor, "DachflaEche3_vor.jpg"},
      {TPictavoDatei::BildNach, "DachflaEche3_nach.jpg"},
      {TPictavoDatei::Ergebnis, "DachflaEche3.xml"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(PictavoDateipfad("/p/Haus", f.datei, 3), std::string("/p/Haus/") + f.name);
    // A trailing separator is not doubled.
    EXPECT_EQ(PictavoDateipfad("/p/Haus/", f.datei, 3), std::string("/p/Haus/") + f.name);
    EXPECT_EQ(PictavoDateiname(f.datei, 3), f.name);
    // Without a project folder there is no such file, not even in "/".
    EXPECT_EQ(PictavoDateipfad("", f.datei, 3), "");
  }
  // IniDatei and Bilddatei follow the selected roof area 2, while XmlDatei uses only its own
  // argument.
  TPictavoReader l = leser();
  l.SetDachflaeche(2);
  EXPECT_EQ(l.IniDatei(), projekt + "/Inifile2.ini");
  EXPECT_EQ(l.Bilddatei(), projekt + "/DachflaEche2_nach.jpg");
  EXPECT_EQ(l.XmlDatei(5), projekt + "/DachflaEche5.xml");
}

TEST_F(PictavoLeserTest, HasDataWhenTheJobFileExists) {
  TPictavoReader l = leser();
  // A roof result alone is not enough: HatDaten looks for the job file only.
  schreibeErgebnis({{"30°", {}}});
  EXPECT_FALSE(l.HatDaten());
  schreibe(projekt + "/Inifile1.ini", "[Param]\n");
  EXPECT_TRUE(l.HatDaten());
  // The file is looked for at each call, so the answer changes with the selected roof area.
  l.SetDachflaeche(2);
  EXPECT_FALSE(l.HatDaten());
}

// The unit after the tilt is dropped, not a digit; halves go to the even
// neighbour.
TEST_F(PictavoLeserTest, ReadsTiltsWithAndWithoutUnit) {
  schreibeErgebnis({{"30°", {}}, {"22,5°", {}}, {"23,5°", {}}, {"30", {}}, {"17.5 °", {}}, {"-4,5°", {}}});
  TPictavoReader l = leser();
  l.LeseDachflaeche();
  // 22,5 becomes 22 and 23,5 becomes 24, 17.5 becomes 18 and -4,5 becomes -4. "30" keeps its 0,
  // and the space before the unit is dropped with it.
  EXPECT_EQ(l.Neigungen(), (std::vector<int32_t>{30, 22, 24, 30, 18, -4}));
}

TEST_F(PictavoLeserTest, ReadsModuleAreasPerLevel) {
  schreibeErgebnis({{"30°", {{"2", 10}, {"2", 20}}}, {"45°", {}}, {"10°", {{"A7", 4}, {"2,6", 1}}}});
  TPictavoReader l = leser();
  l.LeseDachflaeche();
  ASSERT_EQ(l.Polygonlisten().size(), 3u);
  EXPECT_EQ(l.Neigungen(), (std::vector<int32_t>{30, 45, 10}));
  const auto& erste = l.Polygonlisten()[0];
  ASSERT_EQ(erste.size(), 2u);
  EXPECT_EQ(erste[0].ModulMenge, 10);
  EXPECT_EQ(erste[1].ModulMenge, 20);
  EXPECT_TRUE(l.Polygonlisten()[1].empty());  // a level without areas still counts
  const auto& dritte = l.Polygonlisten()[2];
  ASSERT_EQ(dritte.size(), 2u);
  EXPECT_EQ(dritte[0].ModulID, 0);  // letters read as 0
  // "2,6" is read with the decimal comma and rounded.
  EXPECT_EQ(dritte[1].ModulID, 3);
  // 10 + 20 + 4 + 1 over all levels; the area whose type reads as 0 is counted too.
  EXPECT_EQ(l.Modulanzahl(), 35);

  // A second reading replaces the results.
  schreibeErgebnis({{"20°", {{"1", 6}}}});
  l.LeseDachflaeche();
  EXPECT_EQ(l.Neigungen(), (std::vector<int32_t>{20}));
  EXPECT_EQ(l.Modulanzahl(), 6);
  // Clears the module areas only; the tilts and the module total stay as they were.
  l.LeereListen();
  EXPECT_TRUE(l.Polygonlisten().empty());
}

TEST_F(PictavoLeserTest, BadOrMissingResultKeepsThePreviousResults) {
  const std::string datei = projekt + "/DachflaEche1.xml";
  // Some cases fail only in the reader. -3 is a whole number, so the binding accepts it.
  // 2147483647 and 1 each fit 32 bits, but their sum does not. "steil 30°" still holds letters
  // once the unit is cut off. The result above 16 MB is well-formed and has a good tilt, so only
  // its size can refuse it.
  const struct {
    const char* name;
    std::string inhalt;  // empty: no file
    bool fehler;
  } faelle[] = {
      {"missing file", "", false},
      {"malformed XML", "<PROJECT><Ebene Neigung=\"30°\">", true},
      {"other root element", "<Projektbericht/>", true},
      {"count not whole", "<PROJECT><Ebene Neigung=\"30°\"><Polygon ModulID=\"1\" ModulMenge=\"2.5\"/></Ebene></PROJECT>",
       true},
      {"count of letters", "<PROJECT><Ebene Neigung=\"30°\"><Polygon ModulID=\"1\" ModulMenge=\"viele\"/></Ebene></PROJECT>",
       true},
      {"counts beyond 32 bits",
       "<PROJECT><Ebene Neigung=\"30°\"><Polygon ModulMenge=\"2147483647\"/><Polygon ModulMenge=\"1\"/></Ebene>"
       "</PROJECT>",
       true},
      {"negative count", "<PROJECT><Ebene Neigung=\"30°\"><Polygon ModulID=\"1\" ModulMenge=\"-3\"/></Ebene></PROJECT>",
       true},
      {"tilt without a digit", "<PROJECT><Ebene Neigung=\"°\"/></PROJECT>", true},
      {"tilt missing", "<PROJECT><Ebene/></PROJECT>", true},
      {"tilt of words", "<PROJECT><Ebene Neigung=\"steil 30°\"/></PROJECT>", true},
      {"a result above 16 MB",
       "<PROJECT><Ebene Neigung=\"30°\"/><!--" + std::string(GroessteErgebnisdatei, 'x') + "--></PROJECT>", true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Starts from a good result of 10 + 20 = 30 modules, so that kept values can be told from the
    // empty ones of a new reader.
    schreibeErgebnis({{"30°", {{"2", 10}}}, {"40°", {{"1", 20}}}});
    TPictavoReader l = leser();
    l.LeseDachflaeche();
    // Removed in each case, so that the one without content really finds no file.
    std::filesystem::remove(datei);
    if (!f.inhalt.empty()) schreibe(datei, f.inhalt);
    if (f.fehler) EXPECT_THROW(l.LeseDachflaeche(), QuelException);
    else l.LeseDachflaeche();
    // Tilts, areas and total are all checked, because the reader replaces them together once the
    // whole file was read.
    EXPECT_EQ(l.Neigungen(), (std::vector<int32_t>{30, 40}));
    ASSERT_EQ(l.Polygonlisten().size(), 2u);
    EXPECT_EQ(l.Polygonlisten()[1][0].ModulMenge, 20);
    EXPECT_EQ(l.Modulanzahl(), 30);
  }
}

TEST_F(PictavoLeserTest, VersionComesFromTheProgramsFolder) {
  // Without a program path no "Pictavo.ini" is looked for, not even in the
  // working folder.
  const std::filesystem::path vorher = std::filesystem::current_path();
  // The working folder gets a "Pictavo.ini" with version 1.0 as a decoy: the parent folder of an
  // empty program path is empty too, which would lead to just this file.
  std::filesystem::create_directories(pfad("arbeit"));
  std::filesystem::current_path(pfad("arbeit"));
  schreibe(pfad("arbeit/Pictavo.ini"), "[System]\nVersion=1.0\n");
  const std::string ohne = leser().Version();
  // The working folder belongs to the whole process, so it is put back before anything else runs.
  std::filesystem::current_path(vorher);
  EXPECT_EQ(ohne, "99.999");

  // Only the folder part of the program path matters for the version; the test writes no program
  // file there. Each leser() below reads the settings anew.
  schreibe(ProgrammIniDatei(), "[Pictavo]\nRunEmbedded=" + pfad("pictavo/bin/Pictavo") + "\n");
  EXPECT_EQ(leser().Version(), "99.999");  // no settings file beside the program
  schreibe(pfad("pictavo/bin/Pictavo.ini"), "[System]\nVersion=7.2.1\n");
  EXPECT_EQ(leser().Version(), "7.2.1");
}

TEST_F(PictavoLeserTest, BindingInsertsLevelsAndAreasInPlace) {
  TXMLPROJECT xml;
  xml.Add().SetBezeichnung("Sued");
  // Moves "Sued" from index 0 to 1, which is where the next line fetches it.
  xml.Insert(0).SetBezeichnung("Nord");
  TXMLEbeneType sued = xml.Ebene(1);
  sued.Add().SetModulMenge(5);
  sued.Insert(0).SetModulMenge(7);
  // The area with 7 modules was inserted in front, so index 1 is now the one with 5, and the
  // coordinates go there.
  sued.Polygon(1).SetKoordinaten("0 0;1 0;1 1");
  const std::string datei = pfad("binding.xml");
  ASSERT_TRUE(xml.Speichere(datei));

  // Read back from the file, so the order is checked as it was written and not only in memory.
  const TXMLPROJECT gelesen = LadePictavoProjekt(datei);
  ASSERT_EQ(gelesen.Count(), 2);
  EXPECT_EQ(gelesen.Ebene(0).Bezeichnung(), "Nord");
  EXPECT_EQ(gelesen.Ebene(1).Bezeichnung(), "Sued");
  ASSERT_EQ(gelesen.Ebene(1).Count(), 2);
  EXPECT_EQ(gelesen.Ebene(1).Polygon(0).ModulMenge(), 7);
  EXPECT_EQ(gelesen.Ebene(1).Polygon(1).ModulMenge(), 5);
  EXPECT_EQ(gelesen.Ebene(1).Polygon(1).Koordinaten(), "0 0;1 0;1 1");
  EXPECT_EQ(gelesen.Ebene(0).Count(), 0);
}

}  // namespace
