// Building library files from the product tables of the program folder.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>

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

// Writes a library of 15 files per table into the collector folder.
class TGrosseTabellenKomp : public TTestKomp {
 public:
  void ladeKomponententabelle(const std::string& datei) override {
    const std::string ordner = Pfade().Komponentenpfad + UnterOrdner().KollektorOrdner;
    fs::create_directories(ordner);
    for (int i = 0; i < 15; ++i)
      SchreibeDateiSicher(ordner + fs::path(datei).stem().string() + "_" + std::to_string(i) + ".kom", "neu");
  }
};
bool grosseTabellen = false;

TAbstractKomp* TabellenFabrik(const std::string&, const std::string&) {
  ++Pfade().Urkompindex;
  if (grosseTabellen) return new TGrosseTabellenKomp;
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
    grosseTabellen = false;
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

// A generation that deletes a folder's library files and makes new ones,
// killed at random moments: the folder always holds the whole old library
// or the whole new one, and what the killed run left beside it goes with
// the next run.
TEST_F(Bibliothekserzeugung, AKilledGenerationLeavesTheOldLibraryOrTheNewWhole) {
  grosseTabellen = true;
  Pfade().Komponentenpfad = pfad("bib") + "/";
  const std::string ordner = pfad("bib/") + UnterOrdner().KollektorOrdner;
  fs::create_directories(ordner);
  std::map<std::string, std::string> alt, neu;
  for (int i = 0; i < 10; ++i) alt["alt_" + std::to_string(i) + ".kom"] = "alt";
  alt["liesmich.txt"] = "bleibt";
  for (const auto& [name, inhalt] : alt) schreibe(ordner + name, inhalt);
  neu["liesmich.txt"] = "bleibt";
  for (const char* tabelle : {"A_wwspbiv", "B_wwspbiv"})
    for (int i = 0; i < 15; ++i) neu[std::string(tabelle) + "_" + std::to_string(i) + ".kom"] = "neu";
  const TTabellenfrage tabellen[] = {{"wwspbiv", "wwspbiv", TFrageform::Einfach}};
  const TErzeugungsschritt schritte[] = {
      {{TBibliothekswurzel::Komponenten, &TUnterOrdner::KollektorOrdner}, true, tabellen, {}}};
  const auto bibliothek = [&] {
    std::map<std::string, std::string> dateien;
    for (const auto& e : fs::directory_iterator(ordner)) dateien[e.path().filename().string()] = lies(e.path());
    return dateien;
  };

  const auto zurueck = [&] {
    for (const auto& e : fs::directory_iterator(ordner)) fs::remove(e.path());
    for (const auto& [name, inhalt] : alt) schreibe(ordner + name, inhalt);
  };
  // The kills fall anywhere within the time a whole generation takes.
  const auto anfang = std::chrono::steady_clock::now();
  meldungen.Antworten.assign(10, mrYes);
  FuehreErzeugungAus(schritte);
  const auto dauer = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - anfang);
  ASSERT_EQ(bibliothek(), neu);
  zurueck();

  std::mt19937 zufall(815);
  int alte = 0, neue = 0, andere = 0;
  constexpr int Versuche = 25;
  for (int versuch = 0; versuch < Versuche; ++versuch) {
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      meldungen.Antworten.assign(10, mrYes);
      FuehreErzeugungAus(schritte);
      ::_exit(0);
    }
    ::usleep(static_cast<useconds_t>(zufall() % (dauer.count() * 6 / 5 + 1)));
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    const auto stand = bibliothek();
    if (stand == alt) {
      ++alte;
    } else if (stand == neu) {
      ++neue;
      zurueck();
    } else {
      ++andere;
    }
  }
  std::cout << Versuche << " kills: " << alte << " old libraries, " << neue << " new ones, " << andere << " others\n";
  EXPECT_EQ(andere, 0);

  meldungen.Antworten.assign(10, mrYes);
  FuehreErzeugungAus(schritte);
  EXPECT_EQ(bibliothek(), neu);
  for (const auto& e : fs::directory_iterator(wurzel))
    EXPECT_EQ(e.path().filename().string().find("bib.quelneu-"), std::string::npos) << e.path();
}

}  // namespace
