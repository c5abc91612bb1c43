// The exchange with the roof-planning program Pictavo around the reader:
// whether the program is installed, switching a roof area's planning off,
// and the archive that moves a planning to another project and roof area.
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/dachplanung/pictavoleser.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/tests/benutzerumgebung.h"
#include "plugins/collectorlib/pictavoarchiv.h"
#include "plugins/collectorlib/pictavowriter.h"

namespace fs = std::filesystem;

namespace {

constexpr TPictavoDatei Alle[] = {TPictavoDatei::Auftrag,  TPictavoDatei::BibliothekThermie, TPictavoDatei::Planung,
                                  TPictavoDatei::BildVor,  TPictavoDatei::BildNach,          TPictavoDatei::Ergebnis};

class PictavoAustauschTest : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    quelle = pfad("Projekte/Haus Ost") + "/";
    ziel = pfad("Projekte/Haus West") + "/";
    fs::create_directories(quelle);
    fs::create_directories(ziel);
  }
  // A planned roof area: job, library and Pictavo's files with contents of
  // their own (the pictures long enough to be compressed).
  void plane(const std::string& projekt, int32_t n) {
    for (TPictavoDatei datei : Alle) {
      std::string inhalt = "Inhalt von " + PictavoDateipfad(projekt, datei, n) + "\n";
      for (int i = 0; i < 200; ++i) inhalt += std::to_string(i * 7919 % 1000) + (i % 13 == 0 ? "\n" : " ");
      schreibe(PictavoDateipfad(projekt, datei, n), inhalt);
    }
    TIniDatei auftrag(PictavoDateipfad(projekt, TPictavoDatei::Auftrag, n));
    auftrag.SchreibeString("Param", "Action", "Change");
    auftrag.SchreibeString("Param", "ReturnFile", PictavoDateipfad(projekt, TPictavoDatei::Ergebnis, n));
    auftrag.SchreibeString("Lib0", "Typ", "Thermie");
    auftrag.SchreibeString("Lib0", "LibFile", PictavoDateipfad(projekt, TPictavoDatei::BibliothekThermie, n));
    auftrag.SchreibeString("Lib1", "Typ", "PV");
    auftrag.SchreibeString("Lib1", "LibFile", PictavoDateipfad(projekt, TPictavoDatei::BibliothekPV, n));
  }
  // Every file of the project folder with its content.
  std::map<std::string, std::string> inhalt(const std::string& projekt) const {
    std::map<std::string, std::string> dateien;
    for (const auto& e : fs::directory_iterator(projekt)) dateien[e.path().filename().string()] = lies(e.path());
    return dateien;
  }
  std::string archiv() const { return pfad("Pictavo-Archiv.pvz"); }

  std::string quelle, ziel;
};

TEST_F(PictavoAustauschTest, TheProgramCountsAsInstalledOnlyWhenItNamesAnExecutableFile) {
  const std::string programm = pfad("Pictavo Programm/pictavo");
  schreibe(programm, "#!/bin/sh\n");
  struct Fall {
    const char* name;
    std::string eintrag;
    mode_t rechte;
    bool installiert;
  } faelle[] = {
      {"no entry", "", 0700, false},
      {"a missing file", pfad("fehlt/pictavo"), 0700, false},
      {"a file that is not executable", programm, 0600, false},
      {"an executable file with a blank in its path", programm, 0700, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ::chmod(programm.c_str(), f.rechte);
    IniSchreibeString(ProgrammIniDatei(), "Pictavo", "RunEmbedded", f.eintrag);
    TPictavoReader leser(1, false, pfad("archive"), quelle);
    EXPECT_EQ(leser.istInstalliert(), f.installiert);
  }
}

TEST_F(PictavoAustauschTest, PictavoGetsTheLanguageItKnowsAndEnglishOtherwise) {
  const std::string vorher = Uebersetzungssprache();
  for (auto [sprache, kuerzel] : {std::pair{"deu", "de"}, {"fra", "fr"}, {"eng", "uk"}, {"en_us", "uk"}, {"ita", "uk"}}) {
    SetzeUebersetzungssprache(sprache);
    EXPECT_EQ(TPictavoReader::Sprachkuerzel(), kuerzel) << sprache;
  }
  SetzeUebersetzungssprache(vorher);
}

TEST_F(PictavoAustauschTest, SwitchingOffDeletesThePlanningOnlyWhenTheUserAgrees) {
  for (auto [antwort, geloescht] : {std::pair{mrNo, false}, {mrYes, true}}) {
    SCOPED_TRACE(antwort);
    plane(quelle, 1);
    TPictavoReader leser(1, false, pfad("archive"), quelle);
    leser.setAktiv(true);
    meldungen.Antworten = {antwort};
    leser.setAktiv(false);
    EXPECT_EQ(leser.Aktiv(), !geloescht);
    EXPECT_EQ(leser.HatDaten(), !geloescht);
    for (TPictavoDatei datei : {TPictavoDatei::Planung, TPictavoDatei::BildVor, TPictavoDatei::BildNach,
                                TPictavoDatei::Ergebnis})
      EXPECT_EQ(fs::exists(PictavoDateipfad(quelle, datei, 1)), !geloescht);
    // The module library is the writer's and stays.
    EXPECT_TRUE(fs::exists(PictavoDateipfad(quelle, TPictavoDatei::BibliothekThermie, 1)));
  }
  ASSERT_EQ(meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(meldungen.Meldungen[0].Text,
            "Wenn Sie Pictavo deaktivieren, werden die zu dieser DachflaEche angelegten Dateien geloEscht.\r\n"
            "MoEchten Sie fortfahren?");
}

// Roof area 3 of one project becomes roof area 1 of another: the same six
// files, the job's paths renamed for their new place.
TEST_F(PictavoAustauschTest, AnArchiveMovesAPlanningToAnotherProjectAndRoofArea) {
  plane(quelle, 3);
  TPictavoReader ausfuhr(3, false, pfad("archive"), quelle);
  ASSERT_TRUE(ausfuhr.exportiere(archiv()));
  EXPECT_EQ(TPictavoArchiv(archiv()).Dachflaeche(), 3);

  TPictavoReader einfuhr(1, false, pfad("archive"), ziel);
  ASSERT_TRUE(einfuhr.importiere(archiv()));
  const auto vorher = inhalt(quelle), nachher = inhalt(ziel);
  ASSERT_EQ(nachher.size(), 6u);
  for (TPictavoDatei datei : Alle) {
    const std::string alt = fs::path(PictavoDateipfad(quelle, datei, 3)).filename();
    const std::string neu = fs::path(PictavoDateipfad(ziel, datei, 1)).filename();
    ASSERT_TRUE(nachher.count(neu)) << neu;
    if (datei != TPictavoDatei::Auftrag) {
      EXPECT_EQ(nachher.at(neu), vorher.at(alt)) << neu;
    }
  }
  const TIniDatei auftrag(einfuhr.IniDatei());
  EXPECT_EQ(auftrag.LiesString("Param", "Action", ""), "Change");
  EXPECT_EQ(auftrag.LiesString("Param", "DocTitle", ""), "DachflaEche 1");
  for (auto [schluessel, datei] : {std::pair{"InternalFile", TPictavoDatei::Planung}, {"ImgFileBefore", TPictavoDatei::BildVor},
                                   {"ImgFileResult", TPictavoDatei::BildNach}, {"ReturnFile", TPictavoDatei::Ergebnis}})
    EXPECT_EQ(auftrag.LiesString("Param", schluessel, ""), PictavoDateipfad(ziel, datei, 1)) << schluessel;
  EXPECT_EQ(auftrag.LiesString("Lib0", "LibFile", ""), PictavoDateipfad(ziel, TPictavoDatei::BibliothekThermie, 1));
  EXPECT_EQ(auftrag.LiesString("Lib1", "LibFile", ""), PictavoDateipfad(ziel, TPictavoDatei::BibliothekPV, 1));
}

// An archive without members would be no file at all: a roof area without
// files is not exported, and an archive of that name stays as it was.
TEST_F(PictavoAustauschTest, ARoofAreaWithoutFilesIsNotExported) {
  schreibe(archiv(), "ein altes Archiv");
  TPictavoReader leser(1, false, pfad("archive"), quelle);
  EXPECT_FALSE(leser.exportiere(archiv()));
  EXPECT_EQ(lies(archiv()), "ein altes Archiv");
}

// A reader without a project folder finds no files and writes none, neither
// in the current folder nor in "/".
TEST_F(PictavoAustauschTest, WithoutAProjectFolderNothingIsReadOrWritten) {
  plane(quelle, 1);
  ASSERT_TRUE(TPictavoReader(1, false, pfad("archive"), quelle).exportiere(archiv()));
  TPictavoReader leser(1, false, pfad("archive"), "");
  EXPECT_FALSE(leser.HatDaten());
  leser.LeseDachflaeche();
  EXPECT_TRUE(leser.Polygonlisten().empty());
  EXPECT_FALSE(leser.exportiere(pfad("leer.pvz")));
  EXPECT_FALSE(fs::exists(pfad("leer.pvz")));
  EXPECT_FALSE(leser.importiere(archiv()));
  TPictavoWriter schreiber(pfad("hilfe") + "/", &leser);
  EXPECT_THROW(schreiber.schreibeAuftrag(), std::runtime_error);
  for (TPictavoDatei datei : Alle) EXPECT_FALSE(fs::exists("/" + PictavoDateiname(datei, 1)));
}

// A member's data: its local header is the first place its name appears.
size_t datenbeginn(const std::string& zip, const std::string& name) {
  const size_t n = zip.find(name);
  const auto wort = [&](size_t i) { return size_t(uint8_t(zip[i])) | size_t(uint8_t(zip[i + 1])) << 8; };
  return n + name.size() + wort(n - 30 + 28);
}

TEST_F(PictavoAustauschTest, ABadArchiveReturnsFalseAndLeavesTheRoofArea) {
  plane(quelle, 1);
  TPictavoReader ausfuhr(1, false, pfad("archive"), quelle);
  ASSERT_TRUE(ausfuhr.exportiere(archiv()));
  const std::string gut = lies(archiv());
  // The library is the archive's last member: a failure there comes after
  // every other member was read.
  std::string beschaedigt = gut;
  beschaedigt[datenbeginn(gut, "LibfileThermie1.ini") + 20] ^= 0x5a;
  // Its size, in its local header and in the central directory, far beyond
  // what is taken from an archive.
  std::string uebergross = gut;
  const auto setzeGroesse = [&](size_t stelle) {
    for (size_t i = 0; i < 4; ++i) uebergross[stelle + i] = char(0x40000000u >> (8 * i) & 0xff);
  };
  const size_t lokal = gut.find("LibfileThermie1.ini"), zentral = gut.find("LibfileThermie1.ini", lokal + 1);
  setzeGroesse(lokal - 30 + 22);
  setzeGroesse(zentral - 46 + 24);

  struct Fall {
    const char* name;
    std::function<void()> mache;
  } faelle[] = {
      {"no zip file", [&] { schreibe(archiv(), "Dies ist kein Archiv"); }},
      {"a damaged member", [&] { schreibe(archiv(), beschaedigt); }},
      {"an oversized member", [&] { schreibe(archiv(), uebergross); }},
      {"a comment that is no number",
       [&] {
         schreibe(archiv(), gut);
         zip_t* zip = zip_open(archiv().c_str(), 0, nullptr);
         ASSERT_NE(zip, nullptr);
         ASSERT_EQ(zip_set_archive_comment(zip, "drei", 4), 0);
         ASSERT_EQ(zip_close(zip), 0);
       }},
  };
  plane(ziel, 1);
  IniSchreibeString(PictavoDateipfad(ziel, TPictavoDatei::Auftrag, 1), "Param", "DocTitle", "Eigenes Dach");
  const auto vorher = inhalt(ziel);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    f.mache();
    TPictavoReader einfuhr(1, false, pfad("archive"), ziel);
    EXPECT_FALSE(einfuhr.importiere(archiv()));
    EXPECT_EQ(inhalt(ziel), vorher);
  }
}

// Links that arrived with a project: one planted under the name the import
// once used for its new files, one in place of a planning file. Neither is
// written through; the import refuses the planning file's link and keeps
// every file of the roof area.
TEST_F(PictavoAustauschTest, AnImportNeverWritesThroughALinkInTheProject) {
  plane(quelle, 1);
  ASSERT_TRUE(TPictavoReader(1, false, pfad("archive"), quelle).exportiere(archiv()));
  schreibe(pfad("draussen.txt"), "fremd");
  const std::string planung = PictavoDateipfad(ziel, TPictavoDatei::Planung, 1);
  fs::create_symlink(pfad("draussen.txt"), planung + ".pvzneu");
  TPictavoReader einfuhr(1, false, pfad("archive"), ziel);
  ASSERT_TRUE(einfuhr.importiere(archiv()));
  EXPECT_EQ(lies(pfad("draussen.txt")), "fremd");
  EXPECT_FALSE(fs::is_symlink(planung));

  fs::remove(planung);
  fs::create_symlink(pfad("draussen.txt"), planung);
  const auto vorher = inhalt(ziel);
  EXPECT_FALSE(einfuhr.importiere(archiv()));
  EXPECT_EQ(lies(pfad("draussen.txt")), "fremd");
  EXPECT_TRUE(fs::is_symlink(planung));
  EXPECT_EQ(inhalt(ziel), vorher);
}

}  // namespace
