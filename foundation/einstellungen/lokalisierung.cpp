/*
 * Mirrors the stored localisation in the paths record and derives the feature switches from it.
 * LeseLokalisierungsoptionen drives the start-up: fixed values first, then the localisation, then
 * the switches whose defaults depend on it. It needs the program folder and program names filled
 * beforehand, since its file paths are composed from them.
 */
#include "foundation/einstellungen/lokalisierung.h"

#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/inidatei.h"

namespace {

constexpr const char* kSektion = "Localization";
constexpr const char* kNichtDefiniert = Lokalisierungsnamen[lokNichtDefiniert];
constexpr const char* kNordamerika = Lokalisierungsnamen[lokNordamerika];

void schreibeLokalisierung(TIniDatei& ini) {
  ini.SchreibeBool(kSektion, kNichtDefiniert, Pfade().Lokalisierung == lokNichtDefiniert);
  ini.SchreibeBool(kSektion, kNordamerika, Pfade().Lokalisierung == lokNordamerika);
}

// The switch as stored; a missing key is stored with the default first.
bool liesOderSchreibeVorgabe(TIniDatei& ini, const char* sektion, const char* schluessel, bool vorgabe) {
  if (!ini.SchluesselVorhanden(sektion, schluessel)) ini.SchreibeBool(sektion, schluessel, vorgabe);
  return ini.LiesBool(sektion, schluessel, vorgabe);
}

}  // namespace

bool IstNordamerika() { return Pfade().Lokalisierung == lokNordamerika; }

void LeseLokalisierung(const std::string& iniDatei) {
  const TIniDatei ini(iniDatei);
  LeseLokalisierungAusIni(&ini);
}

void LeseLokalisierungAusIni(const TIniDatei* ini) {
  if (ini == nullptr) return;
  // A missing key reads true here, so a file without the section resets the record to 0. "North
  // America" is read second and therefore wins when both keys are true.
  if (ini->LiesBool(kSektion, kNichtDefiniert, true)) Pfade().Lokalisierung = lokNichtDefiniert;
  if (ini->LiesBool(kSektion, kNordamerika, false)) Pfade().Lokalisierung = lokNordamerika;
}

void SchreibeLokalisierung(const std::string& iniDatei) {
  TIniDatei ini(iniDatei);
  schreibeLokalisierung(ini);
}

void LeseLokalisierungsoptionen() {
  TPfade& pfade = Pfade();
  // Every optional feature is built in; the settings can only hide them.
  pfade.AssistentVerborgen = false;
  pfade.LogoFest = false;
  pfade.EnevSichtbar = true;
  pfade.AnteiligeEnergieSichtbar = true;
  pfade.BerichtsspracheWaehlbar = true;

  TIniDatei ini(ProgrammIniDatei());
  if (ini.SektionVorhanden(kSektion)) {
    LeseLokalisierungAusIni(&ini);
  } else {
    // The shipped file only seeds the program INI: once both keys are stored there, the section
    // exists and later starts take the other branch.
    LeseLokalisierung(ProgrammOrdner() + "quelLocalization.ini");
    schreibeLokalisierung(ini);
  }

  // Needs the localisation settled above. North America gives false, so a missing Assi_visible is
  // stored as false and AssistentVerborgen becomes true. Switches already stored keep their value
  // when the localisation changes later.
  const bool sichtbar = !IstNordamerika();
  pfade.AssistentVerborgen = !liesOderSchreibeVorgabe(ini, kSektion, "Assi_visible", sichtbar);
  pfade.EnevSichtbar = liesOderSchreibeVorgabe(ini, kSektion, "ENEV_visible", sichtbar);
  pfade.AnteiligeEnergieSichtbar = liesOderSchreibeVorgabe(ini, kSektion, "AnteiligeEnergie_visible", sichtbar);
  if (!ini.SchluesselVorhanden("Languages", "PB_AbwSprache")) ini.SchreibeBool("Languages", "PB_AbwSprache", false);
  if (!ini.SchluesselVorhanden("Drucken", "Deckblatt")) ini.SchreibeBool("Drucken", "Deckblatt", !sichtbar);
}
