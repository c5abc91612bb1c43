#include "app/fenster/projektdialoge/versionsliste.h"

#include <filesystem>

#include "app/update/datenbankupdater.h"
#include "foundation/brennstoffe/brennstoffdatenbank.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/version.h"
#include "foundation/kern/datumsformat.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/produkte/produktaktualisierung.h"
#include "foundation/sprachen/mokatalog.h"
#include "foundation/sprachen/sprachen.h"
#include "foundation/sprachen/textdomains.h"

namespace fs = std::filesystem;

namespace {

std::string zeile(std::initializer_list<std::string> felder) {
  std::string text;
  for (const std::string& feld : felder) text += (text.empty() ? "" : "\t") + feld;
  return text;
}

std::string datumVon(const std::string& datei) {
  const double datum = Aenderungszeit(datei);
  return datum == 0.0 ? std::string() : DatumZeitText(Zahlenformat().KurzesDatumsformat, datum);
}

// The shared libraries of the folder, sorted by name.
std::vector<std::string> bibliotheken(const std::string& ordner) {
  std::vector<std::string> dateien;
  for (const TDateiEintrag& eintrag : ListeDateien(ordner, "so", false))
    if (fs::is_regular_file(MitPfadtrenner(ordner) + eintrag.Name)) dateien.push_back(MitPfadtrenner(ordner) + eintrag.Name);
  return dateien;
}

// The fuels database: its version and the day of its file; empty fields
// when there is none to ask.
std::string brennstoffZeile() {
  const std::string datei = Brennstoffdatenbankdatei();
  std::string version;
  std::error_code fehler;
  if (fs::is_regular_file(datei, fehler)) {
    try {
      version = Brennstoffdatenbankversion();
    } catch (const std::exception& e) {
      DebugMeldung(e.what());
    }
  }
  return zeile({"Database", _("PrimaErenergie Datenbank"), version, datumVon(datei)});
}

// The product database: its schema version and the day of the maker's latest
// product change; empty fields when there is none to ask.
std::string produktZeile() {
  const TDatabaseConfig& konfiguration = Pfade().Datenbank;
  std::string version, datum;
  std::error_code fehler;
  if (fs::is_regular_file(konfiguration.Datenbankdatei, fehler)) {
    try {
      version = std::to_string(Produktschemaversion(konfiguration.Datenbankdatei));
    } catch (const std::exception& e) {
      DebugMeldung(e.what());
    }
    const double letzte = TDatabaseUpdater(konfiguration).LetzteProduktaktualisierung();
    if (letzte != 0.0) datum = DatumZeitText(Zahlenformat().KurzesDatumsformat, letzte);
  }
  return zeile({"Database", _("Komponenten"), version, datum});
}

}  // namespace

std::string DateiZeile(const std::string& datei) {
  const TDateiVersion version = DateiVersion(datei);
  const std::string beschreibung =
      version.FileVersion.empty() ? _("Keine Versionsinformationen verfuEgbar") : version.FileDescription;
  return zeile({fs::path(datei).filename().string(), beschreibung, version.FileVersion, datumVon(datei)});
}

std::vector<std::string> getPoVersionen(std::string_view domain) {
  std::vector<std::string> zeilen;
  for (const std::string& sprache : VerfuegbareSprachen(domain)) {
    std::string version, datum;
    try {
      const TMoKatalog katalog = TMoKatalog::Lade(Pfade().Localepfad + "/" + sprache + "/LC_MESSAGES/" +
                                                  std::string(domain) + ".mo");
      version = katalog.Kopffeld("Project-Id-Version");
      datum = katalog.Kopffeld("PO-Revision-Date");
    } catch (const std::exception& fehler) {
      DebugMeldung(fehler.what());
    }
    zeilen.push_back(zeile({std::string(domain), "Language file: " + sprache, version, datum}));
  }
  return zeilen;
}

std::vector<std::string> SammleVersionen() {
  const TPfade& pfade = Pfade();
  std::vector<std::string> liste{zeile({_("Datei"), _("Beschreibung"), _("Version"), _("Datum")})};
  liste.push_back(DateiZeile(ProgrammDatei()));
  for (const std::string& datei : bibliotheken(pfade.Dllpfad)) liste.push_back(DateiZeile(datei));
  for (const std::string& datei : bibliotheken(pfade.Programmpfad + "klimadex/")) liste.push_back(DateiZeile(datei));
  liste.push_back(brennstoffZeile());
  liste.push_back(produktZeile());
  for (std::string& po : getPoVersionen(ProgrammDomain)) liste.push_back(std::move(po));
  return liste;
}
