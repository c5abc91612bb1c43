#include "app/projekte/komponentenaustausch.h"

#include <exception>
#include <filesystem>
#include <string_view>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladedialog.h"

namespace {

std::string klassengruppe(TAbstractKomp& komponente) { return komponente.getKennungPtr()->Klassengruppe.str(); }

std::string anzeigename(TAbstractKomp& komponente) {
  bool flag = false;
  std::string text;
  komponente.getAnzeigename(flag, text, 255);
  return text;
}

}  // namespace

void KopiereKomponente(TAbstractKomp& komponente, const std::string& datei, TZwischenablage& ablage) {
  TKomponentenpuffer puffer;
  komponente.speichern(puffer);
  SchreibeDateiSicher(datei, std::string_view(reinterpret_cast<const char*>(puffer.Daten()), puffer.Anzahl()));
  ablage.SetzeText(Utf8ErsteZeichen(klassengruppe(komponente), 255));
}

bool EinfuegenMoeglich(TAbstractKomp* komponente, const std::string& datei, const std::string& ablagetext) {
  if (komponente == nullptr || !TKomponentenAustausch::DateiVorhanden(datei)) return false;
  std::string optionen, gespeicherteGruppe;
  try {
    LiesKomponentendateiKopf(datei, optionen, 255, gespeicherteGruppe);
  } catch (const std::exception&) {
    return false;  // an unreadable clipboard file offers nothing to paste
  }
  if (!GleichOhneGross(gespeicherteGruppe, ablagetext) || !GleichOhneGross(klassengruppe(*komponente), ablagetext))
    return false;
  const std::string name = anzeigename(*komponente);
  return AlleEnthalten(std::string_view(name).substr(0, name.find('|')), optionen);
}

std::string Bibliotheksfilter(TAbstractKomp& komponente) {
  std::string filter;
  if (TAbstractKomp* system = komponente.getSystem()) system->getFirmenkennungFilter(filter);
  return filter + anzeigename(komponente);
}

std::string WaehleBibliotheksdatei(TAbstractKomp& komponente, const std::string& filter) {
  TLadeauftrag auftrag;
  auftrag.Interaktiv = true;
  auftrag.Kennung.Klassengruppe = klassengruppe(komponente);
  auftrag.Optionsfilter = filter;
  return RufeLadedialog(auftrag);
}

TKomponentenAustausch::TKomponentenAustausch(TAbstractKomp* komponente)
    : Ziel(komponente), Komponente(komponente != nullptr ? komponente->getmyowner() : nullptr) {}

TKomponentenAustausch::TKomponentenAustausch(const std::string& datei, TAbstractKomp* komponente)
    : Komponente(komponente) {
  if (DateiVorhanden(datei)) Datei = datei;
}

TAbstractKomp* TKomponentenAustausch::Wurzel() const { return WurzelKomponente(Komponente); }

void TKomponentenAustausch::BereiteWurzelVor() {
  TAbstractKomp* wurzel = Wurzel();
  if (wurzel == nullptr) return;
  bool bereit = true;
  wurzel->vorausrechne(nullptr, bereit, nullptr);
  wurzel->initrechne(false, nullptr);
}

bool TKomponentenAustausch::EinfuegenMoeglich(const std::string& ablagetext) const {
  return ::EinfuegenMoeglich(Komponente, Datei, ablagetext);
}

TKomponentenPlatz TKomponentenAustausch::Einfuegen(TKomponentenFabrik fabrik, TFensterHandleRef fenster) {
  if (Komponente == nullptr || Datei.empty()) return nullptr;
  if (TAbstractKomp* besitzer = Komponente->getmyowner()) {
    besitzer->ersetzeAusDatei(Komponente, Datei, true);
    BereiteWurzelVor();
    return nullptr;
  }
  // The old system stays until the new one has loaded.
  TKomponentenPlatz neu = LadeAnlage(fabrik, fenster, Datei);
  Komponente = neu.get();
  BereiteWurzelVor();
  return neu;
}

std::string TKomponentenAustausch::DateiWaehlen() const {
  if (Ziel == nullptr) return {};
  return WaehleBibliotheksdatei(*Ziel, Bibliotheksfilter(*Ziel));
}

bool TKomponentenAustausch::DateiVorhanden(const std::string& datei) {
  std::error_code fehler;
  return !datei.empty() && std::filesystem::is_regular_file(datei, fehler);
}

bool TKomponentenAustausch::AusDateiErsetzen() {
  if (Ziel == nullptr || Komponente == nullptr) return false;
  const std::string datei = DateiWaehlen();
  if (!DateiVorhanden(datei)) return false;
  Komponente->ersetzeAusDatei(Ziel, datei, true);
  BereiteWurzelVor();
  return true;
}
