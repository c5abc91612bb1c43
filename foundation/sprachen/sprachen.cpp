#include "foundation/sprachen/sprachen.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/datumsformat.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/sprachen/textdomains.h"

std::array<std::string, 10> Betriebskostennamen;
std::array<std::string, 4> Gebaeudearten;

namespace {

TSprachwahl& sprachwahl() {
  static TSprachwahl wahl;
  return wahl;
}

bool istDatei(const std::string& pfad) {
  std::error_code fehler;
  return std::filesystem::is_regular_file(pfad, fehler);
}

}  // namespace

std::string LocaleOrdner(const std::string& ordner) { return MitPfadtrenner(ordner) + "locale"; }

void SetzeTextDomains(const std::string& localeOrdner) {
  BindeTextDomain(ProgrammDomain, localeOrdner);
  BindeTextDomain(KlassenbibliothekDomain, localeOrdner);
  SetzeSuchDomains({std::string(ProgrammDomain), std::string(KlassenbibliothekDomain)});
}

void SetzeSprachwahl(TSprachwahl wahl) { sprachwahl() = std::move(wahl); }

std::string LeseOderWaehleSprache(const std::string& iniDatei, std::string_view sektion, std::string_view schluessel,
                                  std::string_view domain, const std::string& katalogdatei,
                                  const std::string& bilderordner) {
  const std::string gespeichert = IniLiesString(iniDatei, sektion, schluessel, "");
  if (!gespeichert.empty()) return gespeichert;
  if (!sprachwahl()) {
    DebugMeldung("LeseOderWaehleSprache: keine Sprachauswahl vorhanden, es bleibt bei der Vorgabe");
    return {};
  }
  const std::optional<std::string> gewaehlt = sprachwahl()(domain, katalogdatei, bilderordner);
  if (!gewaehlt) return {};
  try {
    IniSchreibeString(iniDatei, sektion, schluessel, *gewaehlt);
  } catch (const std::exception& fehler) {
    // The choice holds for this run; it is asked again at the next start.
    DebugMeldung(fehler.what());
  }
  return *gewaehlt;
}

std::vector<std::string> DialogSprachen(const std::vector<std::string>& verfuegbar) {
  static constexpr std::string_view angeboten[] = {"deu", "eng", "esp", "fra", "ita", "en_us"};
  std::vector<std::string> liste;
  for (const std::string& code : verfuegbar)
    if (std::find(std::begin(angeboten), std::end(angeboten), code) != std::end(angeboten)) liste.push_back(code);
  return liste;
}

int DialogVorauswahl(const std::vector<std::string>& sprachliste) {
  for (size_t i = 0; i < sprachliste.size(); ++i)
    if (GleichOhneGross(sprachliste[i], "en_us") || GleichOhneGross(sprachliste[i], "eng"))
      return static_cast<int>(i) + 1;
  return sprachliste.empty() ? 0 : 1;
}

std::string GewaehlteSprache(const std::vector<std::string>& sprachliste, int auswahl) {
  if (auswahl < 1 || auswahl > static_cast<int>(sprachliste.size())) return "eng";
  return sprachliste[static_cast<size_t>(auswahl) - 1];
}

TUebersetzer::TUebersetzer() {
  for (const std::string& code : VerfuegbareSprachen(ProgrammDomain)) {
    TSprachenKlasse sprache;
    sprache.SetKuerzel(code);
    sprache.SetSprachname(SprachnameAusIsoCode(code));
    const std::string icon = Pfade().LaenderIconPfad + code + ".ico";
    if (istDatei(icon)) sprache.SetIcon(icon);
    Sprachen.push_back(std::move(sprache));
  }
}

std::string SprachnameAusIsoCode(std::string_view code) {
  BindeTextDomainDatei(SprachnamenDomain, Pfade().Binpfad + "isocodes3.mo");
  return UebersetzeInDomain(SprachnamenDomain, code);
}

std::string LeseBerichtssprache() { return IniLiesString(ProgrammIniDatei(), "Languages", "langprojectreport", ""); }

bool BerichtInAbweichenderSprache() { return IniLiesBool(ProgrammIniDatei(), "Languages", "PB_AbwSprache", false); }

void InitUebersetzteTexte() {
  const std::string pumpe = _("Pumpe") + ", ";
  Betriebskostennamen = {pumpe + _("Kollektorkreis"), pumpe + _("Pufferentladung"),
                         pumpe + _("Kollektorkreis sek."), pumpe + _("Pufferentladung sek."), _("KaElteerzeugung")};
  Gebaeudearten = {_("WohngebaEude"), _("Hotel"), _("BuEro"), _("Krankenhaus")};
}

void aktualisiereMonatsnamen() {
  InitUebersetzteTexte();
  std::array<std::string, 12> namen;
  for (int monat = 1; monat <= 12; ++monat) MonatsKuerzel(monat, namen[static_cast<size_t>(monat - 1)]);
  SetzeKurzeMonatsnamen(namen);
}
