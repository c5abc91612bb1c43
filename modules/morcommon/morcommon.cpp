// The common-dialogs library: the component load dialog (also without a
// window, as the store search of the plug-ins uses it), its multiple choice
// and the units dialog, for the program and every plug-in.
//
// The library keeps the host's paths and sub-folder records by reference and
// creates components through the module manager's getobj. The translation
// layer is the process's one, which the host binds; the library binds
// nothing of its own. The dialogs themselves live in the dialog library
// (dialoganfrage.h), opened at the first interactive call.
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/pluginschnittstelle.h"
#include "foundation/sprachen/sprachen.h"
#include "modules/morcommon/anlagenladeliste.h"
#include "modules/morcommon/dialoganfrage.h"

namespace {

struct TZustand {
  TPfade* Pfade = nullptr;
  TUnterOrdner* UnterOrdner = nullptr;
  TGetobj getobj = nullptr;
};

TZustand& zustand() {
  static TZustand z;
  return z;
}

// Components through the bound getobj; none without one.
TAbstractKomp* erzeuge(const std::string& gruppe, const std::string& klasse) {
  TAbstractKomp* komponente = nullptr;
  if (zustand().getobj != nullptr) zustand().getobj(gruppe.c_str(), klasse.c_str(), &komponente);
  return komponente;
}

// The dialog library, when the process runs Qt; nullptr otherwise (then no
// window can be shown, and the call counts as cancelled).
void* dialogbibliothek() {
  static void* handle = nullptr;
  if (handle != nullptr) return handle;
  void* qt = dlopen("libQt6Widgets.so.6", RTLD_NOLOAD | RTLD_LAZY);
  if (qt == nullptr) {
    DebugMeldung("morcommon: ohne Fensteroberflaeche kein Dialog, abgebrochen");
    return nullptr;
  }
  dlclose(qt);
  handle = dlopen(Dialogbibliothek, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* grund = dlerror();
    DebugMeldung(std::string("morcommon: ") + Dialogbibliothek + " nicht geladen" + (grund ? std::string(": ") + grund : ""));
  }
  return handle;
}

template <typename T>
T einstieg(const char* name) {
  void* bibliothek = dialogbibliothek();
  return bibliothek ? reinterpret_cast<T>(dlsym(bibliothek, name)) : nullptr;
}

bool istVorlagenordner(const std::string& ordner) {
  const TPfade* p = zustand().Pfade;
  return p != nullptr && !p->Schablonenpfad.empty() && GleichOhneGross(ordner, p->Schablonenpfad);
}

// The path cut to the caller's length without splitting a character.
void schreibeErgebnis(const std::string& pfad, char* ergebnis, int32_t maxLaenge) {
  if (ergebnis == nullptr || maxLaenge < 0) return;
  const std::string text = Utf8Anfang(pfad, static_cast<size_t>(maxLaenge));
  std::memcpy(ergebnis, text.data(), text.size());
  ergebnis[text.size()] = '\0';
}

std::string alsText(const char* text) { return text ? text : ""; }

}  // namespace

QUEL_EXPORT void initmorcommondll(TPfade* pfade, TUnterOrdner* unterOrdner, void*, void* modmanager) {
  try {
    TZustand& z = zustand();
    z.Pfade = pfade;
    z.UnterOrdner = unterOrdner;
    z.getobj = nullptr;
    if (pfade != nullptr && !pfade->Logdatei.empty()) SetzeLogDatei(pfade->Logdatei);
    if (modmanager == nullptr) {
      MeldungsDialog(_("\"Dllverwaltung\" falsches Handle uEbergeben!"), mtError, mbOKOnly, 0, mbOK);
    } else if (auto getobj = reinterpret_cast<TGetobj>(dlsym(modmanager, "getobj"))) {
      z.getobj = getobj;
    } else {
      MeldungsDialog(_("Funktion \"Dllverwaltung:Getobj\" nicht gefunden"), mtError, mbOKOnly, 0, mbOK);
    }
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("initmorcommondll: ") + fehler.what());
  }
}

QUEL_EXPORT void showladedialog0(char* ergebnis, int32_t maxLaenge, const char* ordner, uint8_t alternativen,
                                 uint8_t interaktiv, Ladeinfo* namensliste, TKomponentenKennung* kennung,
                                 const char* optionsfilter, const char* vorgaben) {
  const std::string aktuell = alsText(ergebnis);
  schreibeErgebnis("", ergebnis, maxLaenge);
  const TZustand& z = zustand();
  if (z.Pfade == nullptr || z.UnterOrdner == nullptr || kennung == nullptr) return;
  try {
    std::string filter = alsText(optionsfilter);
    if (alternativen == 0 && filter.find('|') != std::string::npos) filter.erase(filter.find('|'));
    std::string verzeichnis = alsText(ordner);
    const bool vorlagen = istVorlagenordner(verzeichnis);
    if (!vorlagen && verzeichnis.empty())
      verzeichnis = OrdnerDerKlassengruppe(kennung->Klassengruppe.str(), *z.Pfade, *z.UnterOrdner);

    if (interaktiv == 1) {
      TLadeanfrage anfrage;
      anfrage.Pfade = z.Pfade;
      anfrage.UnterOrdner = z.UnterOrdner;
      anfrage.Erzeuger = &erzeuge;
      anfrage.Ergebnis = aktuell;
      anfrage.Ordner = verzeichnis;
      anfrage.Namensliste = namensliste;
      anfrage.Kennung = *kennung;
      anfrage.Optionsfilter = filter;
      anfrage.Vorgaben = alsText(vorgaben) == "loEschen" ? std::string() : alsText(vorgaben);
      anfrage.Vorlagen = vorlagen;
      const auto zeige = einstieg<TZeigeLadedialog>(EinstiegLadedialog);
      if (zeige != nullptr && zeige(&anfrage)) schreibeErgebnis(anfrage.Ergebnis, ergebnis, maxLaenge);
      return;
    }

    std::unique_ptr<TLadeliste> liste = vorlagen
                                            ? std::make_unique<TAnlagenLadeliste>(*z.Pfade, *z.UnterOrdner, &erzeuge)
                                            : std::make_unique<TLadeliste>(*z.Pfade, *z.UnterOrdner, &erzeuge);
    liste->bereiteVor(aktuell, verzeichnis, false, namensliste, *kennung,
                      vorlagen ? TLadeAnsicht::Symbole : TLadeAnsicht::Bericht, filter, alsText(vorgaben));
    liste->durchsucheOrdner();
    const int32_t gewaehlt = liste->Gewaehlt();
    if (gewaehlt >= 0) schreibeErgebnis(liste->Eintraege()[static_cast<size_t>(gewaehlt)].Pfad, ergebnis, maxLaenge);
    liste->Schliesse();
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("showladedialog0: ") + fehler.what());
    schreibeErgebnis("", ergebnis, maxLaenge);
  }
}

QUEL_EXPORT Ladeinfo* MultiSelectDialog(const char* ordner, TKomponentenKennung* kennung, const char* titel) {
  auto leer = std::make_unique<Ladeinfo>();
  const TZustand& z = zustand();
  if (z.Pfade == nullptr || z.UnterOrdner == nullptr || kennung == nullptr) return leer.release();
  try {
    TLadeanfrage anfrage;
    anfrage.Pfade = z.Pfade;
    anfrage.UnterOrdner = z.UnterOrdner;
    anfrage.Erzeuger = &erzeuge;
    anfrage.Ordner = Utf8Anfang(alsText(ordner), 255);
    anfrage.Kennung = *kennung;
    anfrage.Mehrfach = true;
    anfrage.Titel = alsText(titel);
    const auto zeige = einstieg<TZeigeLadedialog>(EinstiegLadedialog);
    if (zeige != nullptr && zeige(&anfrage) && anfrage.Auswahl) return anfrage.Auswahl.release();
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("MultiSelectDialog: ") + fehler.what());
  }
  return leer.release();
}

QUEL_EXPORT void showEinheitenDlg(const char* einheitendatei, int32_t) {
  try {
    if (const auto zeige = einstieg<TZeigeEinheitendialog>(EinstiegEinheitendialog))
      zeige(alsText(einheitendatei).c_str());
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("showEinheitenDlg: ") + fehler.what());
  }
}

QUEL_EXPORT void changelanguage(const char* sprache) {
  try {
    if (sprache != nullptr) SetzeUebersetzungssprache(sprache);
    aktualisiereMonatsnamen();
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("changelanguage: ") + fehler.what());
  }
}
