#include "foundation/sprachen/textdomains.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "foundation/kern/fehler.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/sprachen/mokatalog.h"

namespace fs = std::filesystem;

namespace {

struct TDomain {
  std::string ordner;  // locale folder, or
  std::string datei;   // the one catalogue file
  bool gelesen = false;
  std::string sprache;  // of the catalogue read from the folder
  std::optional<TMoKatalog> katalog;
};

struct TZustand {
  std::map<std::string, TDomain, std::less<>> domains;
  std::vector<std::string> suchDomains;
};

TZustand& zustand() {
  static TZustand z;
  return z;
}

// Texts are looked up from the threads of runs side by side while a
// catalogue may be read on its first use. Recursive: a catalogue that
// cannot be read is logged, and the log may translate.
std::recursive_mutex& sperre() {
  static std::recursive_mutex s;
  return s;
}

bool gueltigerCode(std::string_view code) {
  return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '@';
  });
}

std::string katalogPfad(const std::string& ordner, std::string_view sprache, std::string_view domain) {
  return ordner + "/" + std::string(sprache) + "/LC_MESSAGES/" + std::string(domain) + ".mo";
}

bool istDatei(const std::string& pfad) {
  std::error_code fehler;
  return fs::is_regular_file(pfad, fehler);
}

void vergiss(TDomain& domain) {
  domain.gelesen = false;
  domain.katalog.reset();
}

// The domain's catalogue in the current language, read on first use.
const TMoKatalog* katalogVon(std::string_view name) {
  const auto it = zustand().domains.find(name);
  if (it == zustand().domains.end()) return nullptr;
  TDomain& domain = it->second;
  const std::string& sprache = Uebersetzungssprache();
  if (domain.gelesen && domain.datei.empty() && domain.sprache != sprache) vergiss(domain);
  if (!domain.gelesen) {
    domain.gelesen = true;  // set first: a failed read is not tried again at every text
    domain.sprache = sprache;
    std::string pfad = domain.datei;
    if (pfad.empty() && gueltigerCode(sprache)) pfad = katalogPfad(domain.ordner, sprache, name);
    if (!pfad.empty() && istDatei(pfad)) {
      try {
        domain.katalog = TMoKatalog::Lade(pfad);
      } catch (const QuelException& fehler) {
        DebugMeldung(fehler.what());
      }
    }
  }
  return domain.katalog ? &*domain.katalog : nullptr;
}

std::string uebersetzeInSuchDomains(std::string_view msgid) {
  const std::lock_guard<std::recursive_mutex> gesperrt(sperre());
  for (const std::string& domain : zustand().suchDomains)
    if (const TMoKatalog* katalog = katalogVon(domain))
      if (const std::string* text = katalog->Suche(msgid)) return *text;
  return std::string(msgid);
}

}  // namespace

void BindeTextDomain(std::string_view domain, const std::string& localeOrdner) {
  const std::lock_guard<std::recursive_mutex> gesperrt(sperre());
  TDomain& d = zustand().domains[std::string(domain)];
  d.ordner = localeOrdner;
  d.datei.clear();
  vergiss(d);
}

void BindeTextDomainDatei(std::string_view domain, const std::string& datei) {
  const std::lock_guard<std::recursive_mutex> gesperrt(sperre());
  TDomain& d = zustand().domains[std::string(domain)];
  if (d.ordner.empty() && d.datei == datei) return;  // bound so already: keep what was read
  d.ordner.clear();
  d.datei = datei;
  vergiss(d);
}

void SetzeSuchDomains(const std::vector<std::string>& domains) {
  const std::lock_guard<std::recursive_mutex> gesperrt(sperre());
  zustand().suchDomains = domains;
  SetzeUebersetzer(uebersetzeInSuchDomains);
}

std::string UebersetzeInDomain(std::string_view domain, std::string_view msgid) {
  const std::lock_guard<std::recursive_mutex> gesperrt(sperre());
  if (const TMoKatalog* katalog = katalogVon(domain))
    if (const std::string* text = katalog->Suche(msgid)) return *text;
  return std::string(msgid);
}

std::vector<std::string> VerfuegbareSprachen(std::string_view domain) {
  const std::lock_guard<std::recursive_mutex> gesperrt(sperre());
  std::vector<std::string> sprachen;
  const auto it = zustand().domains.find(domain);
  if (it == zustand().domains.end() || it->second.ordner.empty()) return sprachen;
  std::error_code fehler;
  for (fs::directory_iterator eintrag(it->second.ordner, fehler), ende; !fehler && eintrag != ende;
       eintrag.increment(fehler)) {
    const std::string code = eintrag->path().filename().string();
    if (gueltigerCode(code) && istDatei(katalogPfad(it->second.ordner, code, domain))) sprachen.push_back(code);
  }
  std::sort(sprachen.begin(), sprachen.end());
  return sprachen;
}

void LoeseTextDomains() {
  const std::lock_guard<std::recursive_mutex> gesperrt(sperre());
  zustand() = TZustand{};
  SetzeUebersetzer(nullptr);
  SetzeUebersetzungssprache({});
}
