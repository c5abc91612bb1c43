#include "app/dialoge/klimadex.h"

#include <exception>
#include <memory>
#include <vector>

#include "app/dialoge/klimakonfig.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/version.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/klimawahl.h"
#include "foundation/ui/programmwarten.h"

namespace {

constexpr const char* Sektion = "KlimadexModul";

// The program and the argument text split at blanks, as both starts hand
// them over.
std::vector<std::string> aufruf(const std::string& programm, const std::string& argumente) {
  std::vector<std::string> liste{programm};
  for (const std::string& teil : ZerlegeString(argumente, ' '))
    if (!teil.empty()) liste.push_back(teil);
  return liste;
}

}  // namespace

std::string KlimadexSprachcode() {
  std::string code = Uebersetzungssprache();
  if (code.size() > 2) code.erase(2, 5);
  return code;
}

Klimadex::Klimadex() : Einstellungsdatei(EinstellungsDatei()) { LeseProgrammpfad(); }

std::string Klimadex::EinstellungsDatei() { return HerstellerOrdner() + "nub_config.ini"; }

std::string Klimadex::LeseProgrammpfad() {
  Programmdatei = LiesEinstellung(Sektion, "exepath");
  if (Programmdatei.size() >= 4 && IstAusfuehrbareDatei(Programmdatei))
    return Programmdatei;
  Zustand = 0;
  Meldung = _("Bitte installieren Sie die Klimadaten.");
  return {};
}

Klimadex& Klimadex::MitSprache(const std::string& code) {
  if (code.empty()) return *this;
  SchreibeEinstellung("lang", code);
  Argumente += "/lang=" + code + " ";
  return *this;
}

Klimadex& Klimadex::MitInterpolation() {
  Argumente += " /interpolation ";
  return *this;
}

bool Klimadex::WaehleKlimadatei(QWidget* fenster) {
  if (Zustand == 0) return true;
  try {
    SchreibeEinstellung("LastSelectionOk", "false");
    return werteAus(StarteUndWarte(Programmdatei, Argumente, fenster));
  } catch (const std::exception&) {
    Meldung = _("Der Aufruf von Klimadex ist fehlgeschlagen!");
    return false;
  }
}

bool Klimadex::WaehleKlimadateiOhneWarten(std::function<void(const std::string& datei)> fertig) {
  if (Zustand == 0) return false;
  try {
    SchreibeEinstellung("LastSelectionOk", "false");
    auto launcher = std::make_shared<Klimadex>(*this);
    return Starte(Programmdatei, Argumente, [launcher, fertig](int exitcode) {
      std::string datei;
      try {
        if (launcher->werteAus(exitcode)) datei = launcher->GetGewaehlterStandort();
      } catch (const std::exception&) {
        MeldungsDialog(_("Der Aufruf von Klimadex ist fehlgeschlagen!"), mtWarning, mbOKOnly, 0, mbOK);
      }
      if (fertig) fertig(datei);
    });
  } catch (const std::exception&) {
    Meldung = _("Der Aufruf von Klimadex ist fehlgeschlagen!");
    return false;
  }
}

bool Klimadex::werteAus(int exitcode) {
  bool gewaehlt = false;
  if (exitcode != -1 && LiesEinstellung(Sektion, "LastSelectionOk") == "true") {
    Standort = LiesEinstellung(Sektion, "SelectedLocation");
    gewaehlt = IstDatei(Standort);
    if (!gewaehlt) Meldung = _("Klimadatei wurde nicht gefunden, bitte aktualisieren Sie die Datenbank.");
  }
  ZeigeMeldung();
  return gewaehlt;
}

std::string Klimadex::GetGewaehlterStandort() {
  if (!Meldung.empty()) return {};
  return LiesEinstellung(Sektion, "SelectedLocation");
}

std::string Klimadex::Version() {
  const std::string programm = LiesEinstellung(Sektion, "exepath");
  return IstDatei(programm) ? DateiVersionText(programm) : std::string();
}

void Klimadex::ZeigeMeldung() {
  if (!Meldung.empty()) MeldungsDialog(Meldung, mtWarning, mbOKOnly, 0, mbOK);
}

int Klimadex::StarteUndWarte(const std::string& programm, const std::string& argumente, QWidget* fenster) {
  return StarteUndWarteImFenster(aufruf(programm, argumente), fenster);
}

bool Klimadex::Starte(const std::string& programm, const std::string& argumente, std::function<void(int)> fertig) {
  return StarteProgramm(aufruf(programm, argumente), std::move(fertig));
}

std::string Klimadex::LiesEinstellung(const std::string& sektion, const std::string& schluessel) {
  Einstellungsdatei = EinstellungsDatei();
  return IniLiesString(Einstellungsdatei, sektion, schluessel, "");
}

void Klimadex::SchreibeEinstellung(const std::string& schluessel, const std::string& wert) {
  Einstellungsdatei = EinstellungsDatei();
  IniSchreibeString(Einstellungsdatei, Sektion, schluessel, wert);
}

void BindeKlimawahl() {
  TKlimawahl bindung;
  bindung.KlimadexInstalliert = [] { return Klimadex().Zustand != 0; };
  bindung.StarteKlimadex = [](std::function<void(const std::string&)> fertig) {
    Klimadex klimadex;
    klimadex.MitSprache(KlimadexSprachcode()).MitInterpolation();
    return klimadex.WaehleKlimadateiOhneWarten(std::move(fertig));
  };
  bindung.InitKlimaConfig = [](TDateiLadenParams& parameter) { QuelClimateConfig::InitKlimaConfig(Pfade(), parameter); };
  SetzeKlimawahl(bindung);
}

void LoeseKlimawahl() { SetzeKlimawahl({}); }
