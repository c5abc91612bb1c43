// deukatalog: makes the German catalogue of the program from the template of
// its msgids, restoring the letters and unit symbols that the msgids
// transliterate.
//
//   deukatalog <quel.pot> <ausnahmen.txt> <schreibweisen.txt> <quel.po>
//
// Every msgid gets its German text, also where nothing changes, so the
// catalogue is complete. Exits with 1 and a message on standard error when a
// file cannot be read or written or the template holds something unknown.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tools/deukatalog/pokatalog.h"
#include "tools/deukatalog/umlaute.h"

namespace {

std::string liesDatei(const char* name) {
  std::ifstream ein(name, std::ios::binary);
  if (!ein) throw std::runtime_error(std::string(name) + " kann nicht gelesen werden");
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// A field of the template's header ("POT-Creation-Date"); empty when missing.
std::string kopfFeld(const std::string& kopf, const std::string& name) {
  const size_t pos = kopf.find(name + ": ");
  if (pos == std::string::npos) return {};
  const size_t anfang = pos + name.size() + 2;
  return kopf.substr(anfang, kopf.find('\n', anfang) - anfang);
}

std::string deutscherKopf(const std::string& vorlagenKopf) {
  const std::string datum = kopfFeld(vorlagenKopf, "POT-Creation-Date");
  return "Project-Id-Version: " + kopfFeld(vorlagenKopf, "Project-Id-Version") + "\n" +
         "POT-Creation-Date: " + datum + "\n" + "PO-Revision-Date: " + datum + "\n" +
         "Last-Translator: deukatalog\n"
         "Language-Team: Deutsch\n"
         "Language: de\n"
         "MIME-Version: 1.0\n"
         "Content-Type: text/plain; charset=UTF-8\n"
         "Content-Transfer-Encoding: 8bit\n"
         "Plural-Forms: nplurals=2; plural=(n != 1);\n";
}

void schreibeKatalog(const char* potDatei, const char* ausnahmenDatei, const char* schreibweisenDatei,
                     const char* poDatei) {
  const std::vector<TPoEintrag> eintraege = LiesPoEintraege(liesDatei(potDatei));
  const std::vector<std::string> ausnahmen = LiesAusnahmen(liesDatei(ausnahmenDatei));
  const std::vector<TSchreibweise> schreibweisen = LiesSchreibweisen(liesDatei(schreibweisenDatei));
  std::ofstream aus(poDatei, std::ios::binary | std::ios::trunc);
  for (const TPoEintrag& eintrag : eintraege) {
    const bool kopf = eintrag.Msgid.empty() && !eintrag.Kontext;
    for (const std::string& kommentar : eintrag.Kommentare)
      if (!kopf) aus << kommentar << '\n';
    if (eintrag.Kontext) aus << "msgctxt " << PoLiteral(*eintrag.Kontext) << '\n';
    aus << "msgid " << PoLiteral(eintrag.Msgid) << '\n';
    const std::string text = kopf ? deutscherKopf(eintrag.Msgstr) : DeutscherText(eintrag.Msgid, ausnahmen, schreibweisen);
    aus << "msgstr " << PoLiteral(text) << "\n\n";
  }
  aus.flush();
  if (!aus) throw std::runtime_error(std::string(poDatei) + " kann nicht geschrieben werden");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "Aufruf: deukatalog <quel.pot> <ausnahmen.txt> <schreibweisen.txt> <quel.po>\n");
    return 1;
  }
  try {
    schreibeKatalog(argv[1], argv[2], argv[3], argv[4]);
  } catch (const std::exception& fehler) {
    std::fprintf(stderr, "deukatalog: %s\n", fehler.what());
    return 1;
  }
  return 0;
}
