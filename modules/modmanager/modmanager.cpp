// The module manager: loads every plug-in of the dlls/ folder that offers the
// three entry points, learns the (class group, class name) pairs each one
// can create, and answers every request for a component by calling the
// plug-in that announced the pair first.
#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/pluginschnittstelle.h"

namespace {

// A library entry (handle set, no pair) or one of its pairs (group and class
// in upper case, no handle), kept in one list: each library followed by its
// pairs in the order it announced them.
struct TEintrag {
  std::string Dateiname;  // upper case
  std::string Nummer;     // position in loading order, from "1"
  std::string Klassengruppe, Klassenname;
  void* Handle = nullptr;
  TGetmorvekobj getmorvekobj = nullptr;
  TInitdll initdll = nullptr;
  TChangelanguage changelanguage = nullptr;
};

struct TVerwaltung {
  std::vector<TEintrag> Liste;
  TPfade* Pfade = nullptr;
  TUnterOrdner* UnterOrdner = nullptr;
  void* Anwendung = nullptr;
  void* Modmanager = nullptr;
  void* Morcommon = nullptr;
};

std::unique_ptr<TVerwaltung>& verwaltung() {
  static std::unique_ptr<TVerwaltung> v;
  return v;
}

void meldung(const std::string& text) { MeldungsDialog(text, mtError, mbOKOnly, 0, mbOK); }

// The plug-ins of the folder in name order, so that which one serves a pair
// announced twice does not depend on the file system.
std::vector<std::string> pluginDateien(const std::string& ordner) {
  std::vector<std::string> namen;
  for (const TDateiEintrag& e : ListeDateien(ordner, "so", false)) {
    if (GleichOhneGross(e.Name, "modmanager.so") || GleichOhneGross(e.Name, "morcommon.so")) continue;
    namen.push_back(e.Name);
  }
  return namen;
}

void lade(TVerwaltung& v, const std::string& name) {
  const std::string pfad = MitPfadtrenner(v.Pfade->Dllpfad) + name;
  void* handle = dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* grund = dlerror();
    meldung(_("DLL konnte nicht geladen werden:") + pfad + (grund ? std::string("\r\n") + grund : std::string()));
    return;
  }
  TEintrag eintrag;
  eintrag.Dateiname = Grossbuchstaben(name);
  eintrag.Handle = handle;
  struct TEinstieg {
    const char* symbol;
    const char* fehlt;
    void** ziel;
  };
  const TEinstieg einstiege[] = {
      {"getmorvekobj", "Funktion \"Getmorvekobj\" nicht gefunden in:", reinterpret_cast<void**>(&eintrag.getmorvekobj)},
      {"initdll", "Funktion \"Initdll\" nicht gefunden in:", reinterpret_cast<void**>(&eintrag.initdll)},
      {"changelanguage", "Funktion \"changelanguage\" nicht gefunden in:",
       reinterpret_cast<void**>(&eintrag.changelanguage)},
  };
  for (const TEinstieg& e : einstiege) {
    *e.ziel = dlsym(handle, e.symbol);
    if (*e.ziel != nullptr) continue;
    dlclose(handle);
    if (v.Pfade->Qualitaetsmodus) meldung(Uebersetze(e.fehlt) + pfad);
    return;
  }
  const auto bibliotheken = std::count_if(v.Liste.begin(), v.Liste.end(), [](const TEintrag& e) { return e.Handle; });
  eintrag.Nummer = std::to_string(bibliotheken + 1);
  v.Liste.push_back(std::move(eintrag));
}

// Calls every library's initdll and puts its pairs right behind it.
void initialisiere(TVerwaltung& v) {
  for (size_t i = 0; i < v.Liste.size(); ++i) {
    const TEintrag bibliothek = v.Liste[i];
    if (bibliothek.Handle == nullptr) continue;
    Ladeinfo gruppen, klassen;
    bibliothek.initdll(v.Pfade, v.UnterOrdner, v.Anwendung, v.Modmanager, v.Morcommon, &gruppen, &klassen);
    std::vector<TEintrag> paare;
    for (int32_t k = 0; k < gruppen.GueltigeAnzahl(); ++k) {
      TEintrag paar = bibliothek;
      paar.Handle = nullptr;
      paar.Klassengruppe = Grossbuchstaben(gruppen.Zeilen[static_cast<size_t>(k)].str());
      paar.Klassenname = k < klassen.GueltigeAnzahl() ? Grossbuchstaben(klassen.Zeilen[static_cast<size_t>(k)].str()) : "";
      paare.push_back(std::move(paar));
    }
    v.Liste.insert(v.Liste.begin() + static_cast<std::ptrdiff_t>(i) + 1, paare.begin(), paare.end());
    i += paare.size();
  }
}

}  // namespace

QUEL_EXPORT void initdllverwaltung(TPfade* pfade, TUnterOrdner* unterOrdner, void* anwendung, void* modmanager,
                                   void* morcommon, void*) {
  try {
    auto v = std::make_unique<TVerwaltung>();
    v->Pfade = pfade;
    v->UnterOrdner = unterOrdner;
    v->Anwendung = anwendung;
    v->Modmanager = modmanager;
    v->Morcommon = morcommon;
    if (pfade != nullptr) {
      for (const std::string& name : pluginDateien(pfade->Dllpfad)) lade(*v, name);
      initialisiere(*v);
    }
    verwaltung() = std::move(v);
  } catch (const std::exception& e) {
    DebugMeldung(std::string("initdllverwaltung: ") + e.what());
  }
}

QUEL_EXPORT void getobj(const char* gruppe, const char* klasse, TAbstractKomp** komponente) {
  try {
    const std::string g = gruppe ? gruppe : "";
    const std::string k = klasse ? klasse : "";
    if (g.empty() || k.empty()) {
      meldung(Format(_("DLLVerwaltung: UnguEltige Objektanfrage klgr: %s klna: %s ."), {g, k}));
      return;
    }
    TVerwaltung* v = verwaltung().get();
    if (v == nullptr || komponente == nullptr) return;
    const std::string gg = Grossbuchstaben(g), gk = Grossbuchstaben(k);
    const auto it = std::find_if(v->Liste.begin(), v->Liste.end(), [&](const TEintrag& e) {
      return e.Handle == nullptr && e.Klassengruppe == gg && e.Klassenname == gk;
    });
    if (it == v->Liste.end()) return;
    if (it->getmorvekobj == nullptr) {
      meldung(it->Dateiname + ": getmorvekobj nicht gefunden");
      return;
    }
    it->getmorvekobj(gruppe, klasse, komponente);
    // Only a component actually handed out is counted as live.
    if (*komponente != nullptr && v->Pfade != nullptr) ++v->Pfade->Urkompindex;
  } catch (const std::exception& e) {
    DebugMeldung(std::string("getobj: ") + e.what());
  }
}

QUEL_EXPORT void changelanguages(const char* sprache) {
  TVerwaltung* v = verwaltung().get();
  if (v == nullptr) return;
  for (const TEintrag& e : v->Liste) {
    if (e.Handle == nullptr) continue;
    try {
      e.changelanguage(sprache);
    } catch (const std::exception& fehler) {
      DebugMeldung(e.Dateiname + ": " + fehler.what());
    }
  }
}

QUEL_EXPORT void freedllverwaltung() {
  std::unique_ptr<TVerwaltung> v = std::move(verwaltung());
  if (!v) return;
  for (const TEintrag& e : v->Liste)
    if (e.Handle != nullptr) dlclose(e.Handle);
}
