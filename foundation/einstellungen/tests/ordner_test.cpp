#include "foundation/einstellungen/ordner.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "foundation/einstellungen/filehelper.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/kopieredatei.h"
#include "foundation/tests/benutzerumgebung.h"

namespace fs = std::filesystem;

namespace {

using OrdnerTest = BenutzerUmgebung;

unsigned rechte(const std::string& pfad) {
  struct stat info {};
  ::lstat(pfad.c_str(), &info);
  return info.st_mode & 0777;
}

// A local date-time as file time stamp.
void setzeZeit(const std::string& datei, int jahr, int monat, int tag, int stunde, int minute, int sekunde) {
  std::tm t{};
  t.tm_year = jahr - 1900;
  t.tm_mon = monat - 1;
  t.tm_mday = tag;
  t.tm_hour = stunde;
  t.tm_min = minute;
  t.tm_sec = sekunde;
  t.tm_isdst = -1;
  const std::time_t zeit = std::mktime(&t);
  const timespec zeiten[2] = {{zeit, 0}, {zeit, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, datei.c_str(), zeiten, 0), 0);
}

TEST_F(OrdnerTest, ComposesNamesFromProgramNameAndVersion) {
  Pfade().Konfigurator.ProgrammName = "A*B Pro";
  Pfade().Konfigurator.InstallName = "X";
  EXPECT_EQ(ProgrammNameBereinigt(), "AB Pro");
  EXPECT_EQ(ProgrammVersion(), "5.0");
  EXPECT_EQ(ProgrammNameUndVersion(), "AB Pro 5.0");
  EXPECT_EQ(ReleaseText(), "(R 3)");
  EXPECT_EQ(ExeNameOhneEndung(), "quelpro");
  const std::string ini = ProgrammIniDatei();
  EXPECT_EQ(ini, pfad("einstellungen/X/AB Pro 5.0/AB Pro.ini"));
  EXPECT_TRUE(fs::is_directory(pfad("einstellungen/X/AB Pro 5.0")));
  EXPECT_EQ(rechte(pfad("einstellungen/X")), 0700u);

  Pfade().Konfigurator.ProgrammName = "A**B";
  EXPECT_EQ(ProgrammNameBereinigt(), "A*B");
  Pfade().Konfigurator.ProgrammName.clear();
  EXPECT_EQ(ProgrammName(), "Quelvo Pro");
}

TEST_F(OrdnerTest, MakesTheUserFoldersPrivateUnderTheXdgHomes) {
  EXPECT_EQ(BenutzerOrdner(), pfad("daten/Quelvo/"));
  EXPECT_FALSE(fs::exists(pfad("daten")));  // composing makes nothing
  EXPECT_EQ(ProgrammBenutzerOrdner(), pfad("daten/Quelvo/Quelvo Pro 5.0"));
  for (const char* ordner : {"daten", "daten/Quelvo", "daten/Quelvo/Quelvo Pro 5.0"}) {
    SCOPED_TRACE(ordner);
    EXPECT_EQ(rechte(pfad(ordner)), 0700u);
  }
  EXPECT_EQ(AssistentKesselDatei(), pfad("daten/Quelvo/Quelvo Pro 5.0/assistentkessel.kom"));
  EXPECT_EQ(GemeinsamerProgrammOrdner(), pfad("daten/Quelvo/Quelvo Pro 5.0/"));
  EXPECT_EQ(MeteoStandardOrdner(), pfad("daten/Quelvo/meteofiles/"));
  EXPECT_TRUE(meldungen.Meldungen.empty());

  EXPECT_EQ(DokumenteOrdner(), pfad("home/Documents"));
  setenv("XDG_DOCUMENTS_DIR", pfad("dokumente").c_str(), 1);
  EXPECT_EQ(DokumenteOrdner(), pfad("dokumente"));
  setenv("XDG_DATA_HOME", "relativ", 1);  // not absolute: ignored
  EXPECT_EQ(BenutzerDatenOrdner(), pfad("home/.local/share"));
}

TEST_F(OrdnerTest, ReportsAFolderThatCannotBeMadeAndGoesOn) {
  schreibe(pfad("daten"), "eine Datei, kein Ordner");
  EXPECT_EQ(ErzeugeBenutzerOrdner(), pfad("daten/Quelvo/"));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Konnte Verzeichnis " + pfad("daten/Quelvo/") + " nicht erstellen.");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtInformation);
}

TEST_F(OrdnerTest, TemporaryFolderIsPrivateToTheUser) {
  const std::string temp = ErzeugeTemppfad();
  EXPECT_EQ(temp, pfad("cache/Quelvo/quelpro/"));
  EXPECT_EQ(rechte(temp), 0700u);

  ::chmod(temp.c_str(), 0755);  // left open by something else: closed again
  EXPECT_EQ(ErzeugeTemppfad(), temp);
  EXPECT_EQ(rechte(temp), 0700u);
  EXPECT_TRUE(meldungen.Meldungen.empty());

  fs::remove(temp);
  fs::create_directories(pfad("woanders"));
  fs::create_directory_symlink(pfad("woanders"), pfad("cache/Quelvo/quelpro"));
  ErzeugeTemppfad();  // a link to a folder elsewhere is no folder of the program's own
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
}

TEST_F(OrdnerTest, ReadsTheWeatherFolderOfTheInstallation) {
  EXPECT_EQ(MeteoPfad(pfad("fehlt")), "-1");
  fs::create_directories(pfad("gemeinsam"));
  EXPECT_EQ(MeteoPfad(pfad("gemeinsam")), "-1");
  EXPECT_FALSE(MeteoPfadGesetzt(pfad("gemeinsam")));
  schreibe(pfad("gemeinsam/nub_Config.ini"), "[meteofiles]\nPath=/daten/wetter/\n");
  EXPECT_EQ(MeteoPfad(pfad("gemeinsam") + "/"), "/daten/wetter/");
  EXPECT_TRUE(MeteoPfadGesetzt(pfad("gemeinsam")));

  SchreibeMeteoPfad("/daten/wetter/");
  EXPECT_EQ(IniLiesString(ProgrammIniDatei(), "meteo", "path", ""), "/daten/wetter/");
}

TEST_F(OrdnerTest, InstalledVersionComesFromTheSharedFolder) {
  EXPECT_EQ(InstallierteVersion(), "Release 0");
  schreibe(pfad("daten/Quelvo/nub_Config.ini"), "[Quelvo Pro 5.0]\nVersion=Release 7\n");
  EXPECT_EQ(InstallierteVersion(), "Release 7");
}

TEST_F(OrdnerTest, WeatherPathFallsBackOnTheProgramFolderThenOnTheCaller) {
  std::string ergebnis = "vom Aufrufer";
  FileHelper::GetWeatherPath(ergebnis);
  EXPECT_EQ(ergebnis, "vom Aufrufer");  // neither the stored nor the program's folder exists

  fs::create_directories(pfad("programm/Database/wetter"));
  FileHelper::GetWeatherPath(ergebnis);
  EXPECT_EQ(ergebnis, pfad("programm/Database/wetter/"));

  fs::create_directories(MeteoStandardOrdner());  // the default of the stored key
  FileHelper::GetWeatherPath(ergebnis);
  EXPECT_EQ(ergebnis, MeteoStandardOrdner());
}

TEST_F(OrdnerTest, CopyIfNewerKeepsADatedBackupOfAnOlderTarget) {
  const std::string quelle = pfad("quelle/energie.mdb");
  const std::string ziel = pfad("ziel/Daten/energie.mdb");
  schreibe(quelle, "neu");
  setzeZeit(quelle, 2009, 2, 3, 14, 5, 10);

  EXPECT_TRUE(FileHelper::CopyIfNewer(quelle, ziel));  // no target: copied, folder made
  EXPECT_EQ(lies(ziel), "neu");

  for (int sekunde : {10, 11}) {  // as old as the source, and newer: nothing happens
    schreibe(ziel, "eigen");
    setzeZeit(ziel, 2009, 2, 3, 14, 5, sekunde);
    EXPECT_TRUE(FileHelper::CopyIfNewer(quelle, ziel));
    EXPECT_EQ(lies(ziel), "eigen");
  }

  setzeZeit(ziel, 2009, 2, 3, 14, 5, 9);
  EXPECT_TRUE(FileHelper::CopyIfNewer(quelle, ziel));
  EXPECT_EQ(lies(ziel), "neu");
  EXPECT_EQ(lies(ziel + ".03-02-2009_14-05-09.backup"), "eigen");
  EXPECT_EQ(std::distance(fs::directory_iterator(pfad("ziel/Daten")), fs::directory_iterator()), 2);

  fs::remove(quelle);  // a missing source is not newer
  EXPECT_TRUE(FileHelper::CopyIfNewer(quelle, ziel));
  EXPECT_EQ(lies(ziel), "neu");
}

TEST_F(OrdnerTest, CopyFileCreateDirNeverOverwrites) {
  const std::string quelle = pfad("quelle.sdf");
  schreibe(quelle, "Vorlage");
  const std::string ziel = pfad("a/b/quel.sdf");
  EXPECT_TRUE(FileHelper::CopyFileCreateDir(quelle, ziel));
  EXPECT_EQ(lies(ziel), "Vorlage");
  schreibe(ziel, "Arbeitskopie");
  EXPECT_FALSE(FileHelper::CopyFileCreateDir(quelle, ziel));
  EXPECT_EQ(lies(ziel), "Arbeitskopie");

  schreibe(pfad("datei"), "x");
  try {
    FileHelper::CopyFileCreateDir(quelle, pfad("datei/unter/quel.sdf"));
    FAIL() << "no exception";
  } catch (const std::runtime_error& fehler) {
    EXPECT_EQ(std::string(fehler.what()), "Konnte Verzeichnis " + pfad("datei/unter") + " nicht erstellen.");
  }
}

TEST_F(OrdnerTest, KopiereDateiRaisesAndKeepsTheOldTarget) {
  const std::string ziel = pfad("ziel.txt");
  schreibe(ziel, "alt");
  fs::create_directories(pfad("ordner"));
  for (const char* quelle : {"fehlt.txt", "ordner"}) {
    SCOPED_TRACE(quelle);
    EXPECT_THROW(KopiereDatei(pfad(quelle), ziel), QuelException);
    EXPECT_EQ(lies(ziel), "alt");
  }
  schreibe(pfad("quelle.txt"), std::string("a\0b\r\n", 5));
  EXPECT_TRUE(KopiereDatei(pfad("quelle.txt"), ziel));
  EXPECT_EQ(lies(ziel), std::string("a\0b\r\n", 5));
  EXPECT_THROW(KopiereDatei(pfad("quelle.txt"), pfad("fehlt/ziel.txt")), std::runtime_error);
}

}  // namespace
