// The files the program writes for machines (the result file and the result
// summary of a variant's run, the saved variant and project, the batch
// result file, the program INI) are the same byte for byte whether the
// screens show German or American numbers: they follow the user's file
// format alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "app/projekte/projektmanager.h"
#include "app/projekte/variante.h"
#include "app/start/batchergebnis.h"
#include "app/start/tests/startumgebung.h"
#include "foundation/anlagen/assistentdaten.h"
#include "foundation/einstellungen/einstellungen.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/zahlenformat.h"

namespace fs = std::filesystem;

namespace {

const fs::path Beispiel = fs::path(QUEL_PROGRAMMORDNER) / "Examples/Beispiel Warmwasser";

double festesDatum() { return 46372.5; }  // 16 December 2026, noon

std::string inhaltVon(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

class Maschinendateien : public StartUmgebung {
 protected:
  void SetUp() override {
    StartUmgebung::SetUp();
    SetzeProgrammDatei((fs::path(QUEL_PROGRAMMORDNER) / "quelpro").string());
    starte();
    SetzeJetzt(&festesDatum);
  }
  void TearDown() override {
    SetzeJetzt(nullptr);
    StartUmgebung::TearDown();
  }

  // The files of a copy of the example after a year run, a batch line and
  // the assistant's values saved, the screens showing `gezeigt`.
  // The project lies in the same folder each time: the program INI names it.
  std::map<std::string, std::string> dateienUnter(const TZahlenformat& gezeigt) {
    SetzeZahlenformat(gezeigt);
    fs::remove(ProgrammIniDatei());
    const fs::path ordner = fs::path(Pfade().Projektpfad) / "Beispiel";
    fs::remove_all(ordner);
    fs::copy(Beispiel, ordner, fs::copy_options::recursive);
    ProjektManager manager(Pfade().Projektpfad);
    manager.OeffneProjekt(ordner.string());
    TVariante variante(*manager.AktuellesProjekt(), &manager);
    EXPECT_TRUE(variante.LadeVariante("Einfamilienhaus.var"));
    EXPECT_TRUE(variante.Simuliere());
    HaengeBatchErgebnisAn(*variante.Anlage(), (ordner / "batch.csv").string(), "Einfamilienhaus.var");
    TAssistentVorgaben werte = LeseAssistentWerte();
    werte.DeckungWW = 0.55;
    SchreibeAssistentWerte(werte);
    std::map<std::string, std::string> dateien;
    for (const fs::directory_entry& e : fs::directory_iterator(ordner)) dateien[e.path().filename()] = inhaltVon(e.path());
    dateien["programm.ini"] = inhaltVon(ProgrammIniDatei());
    return dateien;
  }
};

TEST_F(Maschinendateien, AreTheSameUnderGermanAndAmericanScreens) {
  const std::map<std::string, std::string> deutsch = dateienUnter(TZahlenformat::Deutsch());
  const std::map<std::string, std::string> amerikanisch = dateienUnter(TZahlenformat::Englisch());
  for (const char* datei : {"Einfamilienhaus.var", "Einfamilienhaus.erg", "Einfamilienhaus.xml", "batch.csv",
                            "project.ini", "programm.ini"})
    EXPECT_TRUE(deutsch.contains(datei)) << datei;
  ASSERT_EQ(deutsch.size(), amerikanisch.size());
  for (const auto& [name, inhalt] : deutsch) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(amerikanisch.contains(name));
    EXPECT_TRUE(inhalt == amerikanisch.at(name)) << inhalt.size() << " against " << amerikanisch.at(name).size()
                                                 << " bytes";
  }
  // The user's file format here, the stand-in's: a decimal point.
  EXPECT_NE(deutsch.at("programm.ini").find("DeckungWW=0.55"), std::string::npos);
}

}  // namespace
