/*
 * Finds the shop's project file and copies its addresses into the project. The argument leads to a
 * folder, the folder to a "pri" file, and that file is rewritten as INI text in the temporary
 * folder so that single keys can be read from it. A table ties each key to a field of one of two
 * contacts. The project is written to only after reading and converting have succeeded, so a
 * failure there leaves it unchanged.
 */
#include "app/bibliotheken/projektverwaltungulvi.h"

#include <exception>
#include <filesystem>
#include <optional>

#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"

namespace fs = std::filesystem;

namespace {

struct TShopfeld {
  const char* Sektion;
  const char* Schluessel;
  // A member pointer, so that one loop can fill both contacts.
  Kontaktdetails Projekt::*Kontakt;
  TKontaktFeld Feld;
};
const TShopfeld shopfelder[] = {
    {"PROJEKTDATEN", "STR", &Projekt::Bauvorhaben, kfName1},
    {"PROJEKTDATEN", "PLZ", &Projekt::Bauvorhaben, kfPLZ},
    {"PROJEKTDATEN", "ORT", &Projekt::Bauvorhaben, kfOrt},
    {"PROJEKTDATEN", "TEL", &Projekt::Bauvorhaben, kfTelefon},
    {"PROJEKTDATEN", "FAX", &Projekt::Bauvorhaben, kfTelefax},
    {"PROJEKTDATEN", "EMAIL", &Projekt::Bauvorhaben, kfEmail},
    {"FIRMENADRESSE", "NAME", &Projekt::Planer, kfName1},
    {"FIRMENADRESSE", "STR", &Projekt::Planer, kfStrasse},
    {"FIRMENADRESSE", "PLZ", &Projekt::Planer, kfPLZ},
    {"FIRMENADRESSE", "ORT", &Projekt::Planer, kfOrt},
    {"FIRMENADRESSE", "TEL", &Projekt::Planer, kfTelefon},
    {"FIRMENADRESSE", "FAX", &Projekt::Planer, kfTelefax},
    {"FIRMENADRESSE", "EMAIL", &Projekt::Planer, kfEmail},
};

}  // namespace

std::string ProjektverwaltungUlvi::FindeProjektdatei(const std::string& argument) {
  std::error_code fehler;
  if (argument.empty() || !fs::is_regular_file(argument, fehler)) return {};
  // Makes the path absolute and follows links; a bare file name would otherwise have an empty
  // parent folder.
  const fs::path datei = fs::canonical(argument, fehler);
  if (fehler) return {};
  std::string ordner = datei.parent_path().string();
  // The slash is part of the comparison, so "/shop/Ulvi" becomes "/shop" while "/shop/AltUlvi"
  // stays as it is.
  if (ordner.size() >= 5 && GleichOhneGross(ordner.substr(ordner.size() - 5), "/Ulvi")) ordner.resize(ordner.size() - 5);
  if (!fs::is_directory(ordner, fehler)) return {};
  const std::vector<TDateiEintrag> dateien = ListeDateien(ordner, "pri", true);
  return dateien.empty() ? std::string() : dateien.front().Name;
}

void ProjektverwaltungUlvi::UebernehmeProjektdaten(Projekt* projekt, const std::string& argument) {
  if (projekt == nullptr) return;
  const std::string datei = FindeProjektdatei(argument);
  if (datei.empty()) return;
  std::optional<TIniDatei> ini;
  try {
    std::string inhalt;
    for (std::string zeile : LeseZeilen(datei)) {
      // Only the first "|" is replaced: "NAME|A|B" becomes "NAME=A|B".
      if (const size_t trenner = zeile.find('|'); trenner != std::string::npos) zeile[trenner] = '=';
      inhalt += zeile + "\r\n";
    }
    const std::string iniDatei = Pfade().Temppfad + "tempri.ini";
    SchreibeDateiSicher(iniDatei, inhalt);
    ini.emplace(iniDatei);
  } catch (const std::exception& fehler) {
    // Nothing is taken over from a file that could not be read or converted.
    MeldungsDialog(Format("%s: %s", {datei, fehler.what()}), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  // A key the file lacks gives the empty default, which overwrites the field's old text.
  for (const TShopfeld& f : shopfelder) ((*projekt).*f.Kontakt).Texte[f.Feld] = ini->LiesString(f.Sektion, f.Schluessel, "");
  projekt->Bauvorhaben.Texte[kfLand].clear();
  projekt->Planer.Texte[kfLand].clear();
}
