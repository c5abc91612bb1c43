// Every text a planner reads in German shows its letters: the catalogue's
// translation of every msgid, and the names of every result of every bundled
// example as the batch file's header, the graphs' legends and the reports
// write them. None holds a transliteration ("aE", "oE", "uE", "SZ" after a
// letter) or a word spelled out without its umlaut or "ß"; only the codes
// of the exception list keep their letters.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/ergebnisgrafik/ergebnisleser.h"
#include "app/start/tests/startumgebung.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ergrec.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "tools/deukatalog/pokatalog.h"

namespace fs = std::filesystem;

namespace {

// Words the program's texts have spelled out.
constexpr const char* AusgeschriebeneWoerter[] = {
    "Kollektorflaeche", "Schliessen", "Aussentemperatur", "ausserhalb", "Ausser",   "Datensaetze", "Gebaeude",
    "Kaelte",           "Kuehlen",    "Prozesswaerme",    "gueltig",    "Weiss",    "beschaedigt", "druecken",
    "enthaelt",         "geaendert",  "geoeffnet",        "groesser",   "koennen",  "ueber",       "Gross-",
};

std::string liesText(const std::string& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

std::vector<std::string> zeilenVon(const std::string& text) {
  std::vector<std::string> zeilen;
  size_t anfang = 0;
  while (anfang < text.size()) {
    size_t ende = text.find('\n', anfang);
    if (ende == std::string::npos) ende = text.size();
    std::string zeile = text.substr(anfang, ende - anfang);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (!zeile.empty() && zeile.front() != '#') zeilen.push_back(zeile);
    anfang = ende + 1;
  }
  return zeilen;
}

// The msgids of the template the build extracted.
std::vector<std::string> msgids() {
  std::vector<std::string> ids;
  for (const TPoEintrag& e : LiesPoEintraege(liesText(QUEL_POT)))
    if (!e.Msgid.empty()) ids.push_back(e.Msgid);
  return ids;
}

class Lesetexte : public StartUmgebung {
 protected:
  void SetUp() override {
    StartUmgebung::SetUp();
    SetzeProgrammDatei((fs::path(QUEL_PROGRAMMORDNER) / "quelpro").string());
    starte();
    SetzeUebersetzungssprache("deu");
    ausnahmen = zeilenVon(liesText(QUEL_AUSNAHMEN));
  }

  // What the reader would misread in the text, empty when nothing.
  std::string fehlerIn(std::string text) const {
    for (const std::string& a : ausnahmen)
      for (size_t pos = text.find(a); pos != std::string::npos; pos = text.find(a, pos)) text.replace(pos, a.size(), "#");
    static const std::regex umschrift("[A-Za-zäöüß](aE|oE|uE|SZ)");
    std::smatch treffer;
    if (std::regex_search(text, treffer, umschrift)) return "the transliteration " + treffer[0].str();
    for (const char* wort : AusgeschriebeneWoerter)
      if (text.find(wort) != std::string::npos) return std::string("the spelled-out ") + wort;
    return {};
  }

  std::vector<std::string> ausnahmen;
};

TEST_F(Lesetexte, TheCatalogueGivesEveryTextWithItsLetters) {
  const std::vector<std::string> ids = msgids();
  ASSERT_GT(ids.size(), 1000u);
  for (const std::string& id : ids) {
    const std::string fehler = fehlerIn(_(id));
    EXPECT_TRUE(fehler.empty()) << fehler << " in \"" << _(id) << "\" (" << id << ")";
  }
}

TEST_F(Lesetexte, TheResultNamesOfEveryExampleAreWrittenWithTheirLetters) {
  const TUebersetzeErgRec legende("");  // without a summary beside a result file
  size_t namen = 0;
  for (const fs::directory_entry& projekt : fs::directory_iterator(fs::path(QUEL_PROGRAMMORDNER) / "Examples"))
    for (const fs::directory_entry& datei : fs::directory_iterator(projekt.path())) {
      if (datei.path().extension() != ".var") continue;
      SCOPED_TRACE(datei.path().filename().string());
      TKomponentenPlatz anlage = LadeAnlage(KomponentenFabrik(), nullptr, datei.path().string());
      ASSERT_TRUE(anlage);
      TErgrecVerweise ergebnisse;
      anlage->sammleErgrecs(&ergebnisse);
      for (const Ergrec* e : ergebnisse) {
        const std::string kurz = e->Kurzname.str();
        // The batch header's and the balance table's name, the legend's,
        // and the long name the reports write.
        for (const std::string& text : {UebersetzeZusammengesetzt(kurz), legende.Uebersetze(kurz),
                                        UebersetzeZusammengesetzt(e->Langname.str())}) {
          const std::string fehler = fehlerIn(text);
          EXPECT_TRUE(fehler.empty()) << fehler << " in \"" << text << "\" (" << kurz << ")";
        }
        ++namen;
      }
    }
  EXPECT_GT(namen, 1000u);
}

}  // namespace
