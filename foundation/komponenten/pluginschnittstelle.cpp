#include "foundation/komponenten/pluginschnittstelle.h"

#include <dlfcn.h>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/ladedialog.h"
#include "foundation/sprachen/sprachen.h"

namespace {
void fehler(const std::string& text, TMsgDlgType art = mtError) { MeldungsDialog(text, art, mbOKOnly, 0, mbOK); }
}  // namespace

void PluginBindeHost(TPfade* pfade, void* modmanager, void* morcommon, TPluginMeldungsarten meldungsarten,
                     bool sprachbindung) {
  if (pfade != nullptr && sprachbindung) {
    SetzeLogDatei(pfade->Logdatei);
    if (!pfade->Localepfad.empty()) SetzeTextDomains(pfade->Localepfad);
    if (!pfade->Sprache.empty()) SetzeUebersetzungssprache(pfade->Sprache);
  }
  if (modmanager == nullptr) {
    fehler(_("\"Dllverwaltung\" falsches Handle uEbergeben!"), meldungsarten.Verwaltung);
  } else if (auto getobj = reinterpret_cast<TGetobj>(dlsym(modmanager, "getobj"))) {
    SetzeGetobj(getobj);
  } else {
    fehler(_("Funktion \"Dllverwaltung:Getobj\" nicht gefunden"), meldungsarten.Bindung);
  }
  const auto gemeinsam = [&](const std::string& text) {
    if (meldungsarten.Gemeinsam)
      fehler(text, meldungsarten.Bindung);
    else
      DebugMeldung(text);
  };
  if (morcommon == nullptr) {
    gemeinsam(_("\"DllCommonhandle\" falsches Handle uEbergeben!"));
  } else if (auto eintrag = reinterpret_cast<TShowladedialog0>(dlsym(morcommon, "showladedialog0"))) {
    SetzeLadedialog(eintrag);
  } else {
    gemeinsam(_("Funktion \"Dllverwaltung:showladedialog\" nicht gefunden"));
  }
}

void PluginInitialisieren(std::span<const TKlassenEintrag> tabelle, TPfade* pfade, void* modmanager, void* morcommon,
                          Ladeinfo* gruppen, Ladeinfo* klassen, TPluginMeldungsarten meldungsarten,
                          bool sprachbindung) {
  PluginBindeHost(pfade, modmanager, morcommon, meldungsarten, sprachbindung);
  if (gruppen == nullptr || klassen == nullptr) return;
  *gruppen = Ladeinfo{};
  *klassen = Ladeinfo{};
  for (const TKlassenEintrag& eintrag : tabelle) {
    if (eintrag.Klassengruppe == nullptr || *eintrag.Klassengruppe == '\0') continue;
    AddLadeinfoZeile(*gruppen, eintrag.Klassengruppe);
    AddLadeinfoZeile(*klassen, eintrag.Klassenname);
  }
}

TAbstractKomp* PluginErzeuge(std::span<const TKlassenEintrag> tabelle, const char* bibliothek, const char* klasse,
                             TMsgDlgType meldungsart, const char* meldung) {
  const std::string gesucht = Grossbuchstaben(klasse ? klasse : "");
  for (const TKlassenEintrag& eintrag : tabelle) {
    if (eintrag.Klassenname == nullptr || *eintrag.Klassenname == '\0' ||
        Grossbuchstaben(eintrag.Klassenname) != gesucht)
      continue;
    if (eintrag.Erzeuge != nullptr) return eintrag.Erzeuge();
    DebugMeldung(std::string(bibliothek) + ": " + Format(_("Klasse noch nicht enthalten: %s"), {gesucht}));
    return nullptr;
  }
  if (meldung != nullptr)
    fehler(Format(meldung, {gesucht}), meldungsart);
  else
    fehler("DLL-Verwaltung (" + std::string(bibliothek) + ")\r\n" + Format(_("Klasse nicht gefunden: %s"), {gesucht}),
           meldungsart);
  return nullptr;
}

void PluginSpracheWechseln(const char* sprache) {
  if (sprache != nullptr) SetzeUebersetzungssprache(sprache);
}
