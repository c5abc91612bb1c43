#include "foundation/einstellungen/inilist.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/inidatei.h"
#include "foundation/tests/benutzerumgebung.h"

namespace fs = std::filesystem;

namespace {

class INIListTest : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    Pfade().Benutzerpfad = pfad("benutzer") + "/";
    for (const char* ordner : {"benutzer/Profiles", "benutzer/Components"})
      fs::create_directories(pfad(ordner));
    ini = ProgrammIniDatei();
  }
  std::string ini;
};

TEST_F(INIListTest, DropsProjectsWhoseFolderIsGoneAndWritesTheShorterList) {
  const std::string projekte = pfad("projekte") + "/";
  for (const char* projekt : {"Haus", "Schule"}) fs::create_directories(projekte + projekt);
  schreibe(ini, "[Files]\nHistory0=Haus\nHistory1=Weg\nHistory2=Schule\nHistory3=\n[Paths]\nproject=" + projekte +
                    "\n[Languages]\nLang=fra\n[Vorzugstypen]\nKombi=Kombi 800\n");
  TINIList liste;
  liste.Laden(ini, "Files");
  EXPECT_EQ(liste.Eintraege, (std::vector<std::string>{"Haus", "Schule"}));
  EXPECT_EQ(liste.ProjektPfad, projekte);
  EXPECT_EQ(liste.ProfilPfad, pfad("benutzer/Profiles/"));
  EXPECT_EQ(liste.KomponentenPfad, pfad("benutzer/Components/"));
  EXPECT_EQ(liste.MeteoPfadFeld, MeteoStandardOrdner());
  EXPECT_TRUE(liste.Tipps);
  EXPECT_EQ(Pfade().Sprache, "fra");
  EXPECT_EQ(Pfade().Vorzugstypen[3], "Kombi 800");
  EXPECT_TRUE(meldungen.Meldungen.empty());

  liste.Tipps = false;
  liste.Speichern(ini, "Files");
  const TIniDatei gespeichert(ini);
  EXPECT_EQ(gespeichert.LiesSchluessel("Files"), (std::vector<std::string>{"History0", "History1"}));
  EXPECT_EQ(gespeichert.LiesString("Files", "History1", ""), "Schule");
  EXPECT_EQ(gespeichert.LiesString("Init", "tips", ""), "0");
  EXPECT_EQ(gespeichert.LiesString("Languages", "Lang", ""), "fra");
  EXPECT_EQ(gespeichert.LiesString("Vorzugstypen", "Kombi", ""), "Kombi 800");

  TINIList wieder;  // no entry comes back twice
  wieder.Laden(ini, "Files");
  EXPECT_EQ(wieder.Eintraege, liste.Eintraege);
}

TEST_F(INIListTest, FallsBackOnDefaultFoldersAndReportsTheMissingOnes) {
  fs::remove_all(pfad("benutzer/Components"));
  schreibe(ini, "[Paths]\nproject=/gibt/es/nicht/\nprofiles=/auch/nicht/\n");
  TINIList liste;
  liste.Laden(ini, "Files");
  EXPECT_EQ(liste.ProjektPfad, pfad("benutzer/Projects/"));
  EXPECT_TRUE(fs::is_directory(liste.ProjektPfad));  // the default projects folder is made
  EXPECT_EQ(liste.ProfilPfad, pfad("benutzer/Profiles/"));
  EXPECT_EQ(liste.KomponentenPfad, pfad("benutzer/Components/"));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
  EXPECT_EQ(meldungen.Meldungen[0].Text,
            "Fehler bei den Pfadeinstellungen!\rUEberpruEfen Sie die Pfade im Dialog Optionen/Pfade!"
            "/auch/nicht/ ProfilPfad: " + pfad("benutzer/Profiles/") +
                " KomponentPfad: " + pfad("benutzer/Components/"));
}

TEST_F(INIListTest, NewEntryGoesOnTopOnceAndTheOldestDrops) {
  TINIList liste;
  for (const char* projekt : {"a", "b", "c", "d", "e"}) liste.NeuerEintrag(projekt);
  liste.NeuerEintrag("C");
  EXPECT_EQ(liste.Eintraege, (std::vector<std::string>{"C", "e", "d", "b", "a"}));
  liste.NeuerEintrag("f");
  EXPECT_EQ(liste.Eintraege, (std::vector<std::string>{"f", "C", "e", "d", "b"}));
}

// A menu that keeps its entries as text; "-" is a separator.
class TTextmenue : public TINIListMenue {
 public:
  int32_t Anzahl() const override { return static_cast<int32_t>(Eintraege.size()); }
  void EntferneLetzten() override { Eintraege.pop_back(); }
  void FuegeTrennerHinzu() override { Eintraege.push_back("-"); }
  void FuegeEintragHinzu(const std::string& titel) override { Eintraege.push_back(titel); }
  std::vector<std::string> Eintraege{"&Neu", "&OEffnen"};
};

TEST_F(INIListTest, TheMenuShowsTheItemsBehindItsOwnEntriesAndAChosenOneOpensItsProject) {
  TINIList liste;
  liste.NeuerEintrag("Haus");  // without a menu nothing is shown
  TTextmenue menue;
  liste.Menue = &menue;
  liste.FesteMenueEintraege = 2;
  std::vector<std::string> geoeffnet;
  liste.OnProjektOeffnen = [&](TINIListMenue* m, const std::string& projekt) {
    EXPECT_EQ(m, &menue);
    geoeffnet.push_back(projekt);
  };
  liste.NeuerEintrag("Schule");
  EXPECT_EQ(menue.Eintraege, (std::vector<std::string>{"&Neu", "&OEffnen", "-", "&1 Schule", "&2 Haus"}));
  liste.NeuerEintrag("Haus");
  EXPECT_EQ(menue.Eintraege, (std::vector<std::string>{"&Neu", "&OEffnen", "-", "&1 Haus", "&2 Schule"}));

  for (const char* titel : {"&2 Schule", "&1 Haus", "&3 Weg", "&0 Nichts", "&x Haus", ""}) liste.MenueClick(titel);
  EXPECT_EQ(geoeffnet, (std::vector<std::string>{"Schule", "Haus"}));
  liste.LeereMenue();
  EXPECT_EQ(menue.Eintraege, (std::vector<std::string>{"&Neu", "&OEffnen"}));
}

}  // namespace
