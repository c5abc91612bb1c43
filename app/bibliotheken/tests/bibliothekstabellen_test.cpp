// The library menu's rules: which table file builds which class, and which
// library file an entry starts from.
#include <gtest/gtest.h>

#include "app/bibliotheken/bibliothekstabellen.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/inidatei.h"
#include "foundation/tests/benutzerumgebung.h"

namespace {

TEST(Tabellenklasse, TiesATableFileToItsGroupAndClass) {
  struct Fall {
    const char* datei;
    bool gilt;
    const char* gruppe;
    const char* teil;
    const char* klasse;
  };
  // The rejected rows each fail for another reason: no "_", a leading "_", nothing after it, and
  // an ending other than ".txt". Their last three values are fillers that are not compared.
  const Fall faelle[] = {
      {"ABSORBERMATTE.txt", false, "", "", ""},
      {"kollektoren_absorbermatte.txt", true, "kollektoren", "absorbermatte", "Tabsorbermatte"},
      {"Matte_ABSORBERMATTE.txt", true, "Matte", "absorbermatte", "Tabsorbermatte"},
      {"_x.txt", false, "", "", ""},
      {"a_.txt", false, "", "", ""},
      {"ExternerWT_FrischwasserST.txt", true, "ExternerWT", "frischwasserst", "Texternerwt"},
      {"WWSpBiv_WWspBiv.txt", true, "WWSpBiv", "wwspbiv", "Twwspbiv"},
      {"speicher_speicher03.TXT", true, "speicher", "speicher03", "Tspeicher03"},
      {"SeravonPufferspeicher_pufferspeicher.tx", false, "", "", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    const std::optional<TTabellenklasse> klasse = Tabellenklasse(f.datei);
    // Has to be an ASSERT: it leaves the test before the lines below could read an empty result.
    ASSERT_EQ(klasse.has_value(), f.gilt);
    if (!f.gilt) continue;
    EXPECT_EQ(klasse->Klassengruppe, f.gruppe);
    EXPECT_EQ(klasse->Klassenteil, f.teil);
    EXPECT_EQ(klasse->Klassenname, f.klasse);
  }
}

class Startdatei : public BenutzerUmgebung {};

TEST_F(Startdatei, TakesTheKeyOfTheClassUsedOrItsDefault) {
  struct Fall {
    const char* klasse;
    const char* klasseVerwendet;
    const char* datei;  // without the folder
  };
  // These defaults hold only while the INI has no key for the classes, so this loop must run
  // before the key is written further down.
  const Fall ohneSchluessel[] = {
      {"TKombiSpTankPU", "TKombiSpTank", " Quelvo BibliothekKombispeicher - 5003.kom"},
      {"TKombiSpTank", "TKombiSpTank", " Quelvo BibliothekKombispeicher - 5002.kom"},
      {"tkombispwtpu", "TKombiSpWT", " Quelvo BibliothekKombispeicher - 5001.kom"},
      {"TWWspbiv", "TWWspbiv", " Quelvo BibliothekWW-Speicher - 200.kom"},
      {"TWWspmon", "TWWspmon", " Quelvo BibliothekWW-Speicher -200.kom"},
      {"TLastgang", "TLastgang", "Mehrfamilienhaus.kom"},
      {"TUnbekannt", "TUnbekannt", ""},
  };
  const std::string ini = ProgrammIniDatei();
  for (const Fall& f : ohneSchluessel) {
    SCOPED_TRACE(f.klasse);
    // A fresh copy for each case, because the call changes its argument to the class used.
    std::string klasse = f.klasse;
    // The leading :: is needed, since the fixture class has the same name and hides the function.
    // For "TUnbekannt" the expected path is the folder alone.
    EXPECT_EQ(::Startdatei(ini, "/bib/", klasse), std::string("/bib/") + f.datei);
    EXPECT_EQ(klasse, f.klasseVerwendet);
  }
  // One key serves both tank-in-tank entries.
  IniSchreibeString(ini, "Bibliotheken", "TKombiSpTank", "eigener.kom");
  // The buffer variant becomes "TKombiSpTank" before the key is read, so it finds the same key and
  // its own default, numbered 5003, is not used.
  for (const char* klasse : {"TKombiSpTank", "TKombiSpTankPU"}) {
    std::string k = klasse;
    EXPECT_EQ(::Startdatei(ini, "/bib/", k), "/bib/eigener.kom") << klasse;
  }
}

}  // namespace
