/*
 * Manages which shipped unit table lies in the user's units folder. At start,
 * WaehleEinheitensystem picks a system number and SetzeEinheitensystem turns it into paths, a
 * copied table and INI entries; AktiviereEinheitensystem wraps the latter to save or restore the
 * user's own table around a change. Two INI numbers steer this: the system wanted and the system
 * whose table was last copied. LadeStandardEinheiten and AktiviereEinheitensystem read path fields
 * that SetzeEinheitensystem fills.
 */
#include "foundation/einheiten/einheitensystem.h"

#include <exception>
#include <filesystem>
#include <string>

#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/kopieredatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr const char* Sektion = "Einheiten";
constexpr const char* SchluesselSystem = "WertArt";
constexpr const char* SchluesselInstalliert = "WertArtInstalliert";
// Indexed by the unit system number, so the order must stay 0, 1, 2.
constexpr const char* Tabellen[] = {"QuelDefaultEinheiten.txt", "einheitenSi.txt", "einheitenUS.txt"};
// The user-defined table while SI or US is installed.
constexpr const char* NutzerTabelle = "einheiten_nutzer.txt";

// A settings file that cannot be written is shown; the start goes on.
void schreibe(const char* schluessel, int32_t n) {
  try {
    IniSchreibeInteger(ProgrammIniDatei(), Sektion, schluessel, n);
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
}

// The error_code overload reports a missing or unreadable path as false instead of throwing.
bool istDatei(const std::string& datei) {
  std::error_code fehler;
  return std::filesystem::is_regular_file(datei, fehler);
}

// Without an entry the answer is -1, which equals no system, so SetzeEinheitensystem then installs
// a table.
int32_t installiertesSystem() { return IniLiesInteger(ProgrammIniDatei(), Sektion, SchluesselInstalliert, -1); }

// A copy between the user's tables; a failure is shown and answers false.
bool kopiere(const std::string& quelle, const std::string& ziel) {
  try {
    return KopiereDatei(quelle, ziel);
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return false;
  }
}

}  // namespace

int32_t WaehleEinheitensystem() {
  const std::string ini = ProgrammIniDatei();
  const std::string ordner = Pfade().Benutzerpfad + "units/";
  std::error_code fehler;
  if (IniSektionVorhanden(ini, Sektion) && std::filesystem::is_directory(ordner, fehler) &&
      istDatei(ordner + "einheiten.txt"))
    return IniLiesInteger(ini, Sektion, SchluesselSystem, 0);
  return IniLiesBool(ProgrammOrdner() + "quelLocalization.ini", "Localization", "North America", false) ? 2 : 0;
}

void SetzeEinheitensystem(int32_t n) {
  TPfade& pfade = Pfade();
  pfade.Einheitenquelle = ProgrammOrdner() + "bin/units/";
  pfade.Einheitenpfad = pfade.Benutzerpfad + "units/";
  // Guards the index into Tabellen; the path fields are already set by now.
  if (n < 0 || n > 2) {
    DebugMeldung("Welche Einheit soll denn hier gesetzt werden: " + std::to_string(n) + " ? ");
    return;
  }
  if (!ErzeugeOrdnerPrivat(pfade.Einheitenpfad))
    MeldungsDialog(Format(_("Konnte Verzeichnis %s nicht erstellen."), {pfade.Einheitenpfad}), mtInformation,
                   mbOKOnly, 0, mbOK);

  const std::string ziel = EinheitenDatei();
  const bool installiert = istDatei(ziel) && installiertesSystem() == n;
  if (!installiert) {
    const std::string quelle = pfade.Einheitenquelle + Tabellen[n];
    try {
      KopiereDatei(quelle, ziel);
      // A copy that throws skips this line, so the old number stays and a later call with the same
      // n tries again.
      schreibe(SchluesselInstalliert, n);
    } catch (const std::exception&) {
      MeldungsDialog(Format(_("Konnte die einheiten.txt von %s nach %s kopieren!?"), {quelle, ziel}), mtError,
                     mbOKOnly, 0, mbOK);
      if (n == 0) return;
    }
  }
  schreibe(SchluesselSystem, n);
}

bool LadeStandardEinheiten() {
  const std::string quelle = Pfade().Einheitenquelle + Tabellen[0];
  if (!istDatei(quelle)) return false;
  try {
    KopiereDatei(quelle, EinheitenDatei());
  } catch (const std::exception& fehler) {
    DebugMeldung(fehler.what());
    return false;
  }
  // Marks the table as system 0, so that AktiviereEinheitensystem saves it before a change to 1 or
  // 2.
  schreibe(SchluesselInstalliert, 0);
  return true;
}

void AktiviereEinheitensystem(int32_t n) {
  const TPfade& pfade = Pfade();
  const std::string tabelle = EinheitenDatei();
  const std::string nutzer = pfade.Einheitenpfad + NutzerTabelle;
  const int32_t installiert = installiertesSystem();
  // Going 0, 1, 2 saves the table at the first step; at the second, installiert is 1, so the SI
  // table does not overwrite the saved one.
  if ((n == 1 || n == 2) && installiert == 0 && istDatei(tabelle) && !kopiere(tabelle, nutzer))
    return;  // the user's table would be lost
  // Writing 0 before the call below makes SetzeEinheitensystem see the restored table as
  // installed; otherwise it would copy the default over it.
  if (n == 0 && installiert != 0 && istDatei(nutzer) && kopiere(nutzer, tabelle)) schreibe(SchluesselInstalliert, 0);
  SetzeEinheitensystem(n);
}
