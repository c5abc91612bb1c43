// The two files of a project: "project.ini" and "projectdata.prj".
#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string_view>

#include "app/projekte/projektmanager.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/kern/bytestrom.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* SektionDefault = "Default";
constexpr const char* SektionSimulation = "Simulation";
constexpr const char* SektionVarianten = "Variants";
constexpr const char* SektionGrafik = "Grafikauswahl";
constexpr const char* SektionVorgaben = "VorgabenVerwalten";

// The first minute of the last day of the year: the default end of a period.
constexpr int32_t LetzterTag = (Monatsanfaenge[12] - 1) * 1440;

// projectdata.prj: label lines carry no data; the fixed part has 72 lines.
constexpr size_t FesteZeilen = 72;
constexpr size_t KontaktZeilen = 11;  // the picture file has a line of its own

std::string ini(const std::string& ordner) { return FileHelper::CombinePath(ordner, ProjektIniName); }
std::string ini(const Projekt& projekt) { return ini(projekt.Ordner); }
std::string projektdaten(const std::string& ordner) { return FileHelper::CombinePath(ordner, ProjektdatenName); }
std::string projektdaten(const Projekt& projekt) { return projektdaten(projekt.Ordner); }

// A save of the pair puts both new files under these names beside their
// targets, the data first and the index last: once the index waits there,
// the new pair is whole and replaces the old one, even when the save is
// killed before it renames them.
std::string wartend(const std::string& datei) { return datei + ".quelpaar"; }

bool istGewoehnlicheDatei(const std::string& pfad) {
  std::error_code fehler;
  return fs::is_regular_file(fs::symlink_status(pfad, fehler));
}

void benenneUm(const std::string& von, const std::string& nach) {
  std::error_code fehler;
  fs::rename(von, nach, fehler);
  if (fehler)
    throw std::runtime_error(Format(_("Die Datei %s konnte nicht geschrieben werden: %s"), {nach, fehler.message()}));
}

}  // namespace

void ProjektManager::LeseProjektIni(Projekt& projekt) {
  const TIniDatei datei(ini(projekt));
  if (!datei.Lesefehler().empty()) throw QuelException(FehlerDatenBeschaedigt, datei.Lesefehler());
  TSimulationsdata& s = projekt.Simulation;
  s.Default = datei.LiesBool(SektionSimulation, "Default", true);
  s.TimeComboBox = datei.LiesInteger(SektionSimulation, "TimeComboBox", 0);
  s.TimeBegin = datei.LiesInteger(SektionSimulation, "TimeBegin", 0);
  s.TimeEnd = datei.LiesInteger(SektionSimulation, "TimeEnd", LetzterTag);
  s.Begin = datei.LiesInteger(SektionSimulation, "Begin", 0);
  s.End = datei.LiesInteger(SektionSimulation, "End", LetzterTag);
  s.RunBefore = datei.LiesInteger(SektionSimulation, "RunBefore", 10);
  s.RunBeforeComboBox = datei.LiesInteger(SektionSimulation, "RunBeforeComboBox", 0);
  s.SaveIntervall = datei.LiesInteger(SektionSimulation, "SaveIntervall", 60);
  s.SimIntervall = datei.LiesInteger(SektionSimulation, "SimIntervall", 6);
  s.SetzeVorlaufMinuten();

  // The count is the file's word; no more entries are read than the
  // section has keys besides it.
  projekt.Grafikauswahl.clear();
  const int32_t anzahl = datei.LiesInteger(SektionGrafik, "count", 0);
  const std::vector<std::string> schluessel = datei.LiesSchluessel(SektionGrafik);
  const size_t vorhanden = static_cast<size_t>(std::count_if(
      schluessel.begin(), schluessel.end(), [](const std::string& s) { return !GleichOhneGross(s, "count"); }));
  const size_t lesen = std::min(static_cast<size_t>(std::max(anzahl, 0)), vorhanden);
  for (size_t i = 0; i < lesen; ++i)
    projekt.Grafikauswahl.push_back(datei.LiesString(SektionGrafik, "K" + std::to_string(i), ""));

  projekt.VorgabenInVarianten = datei.LiesBool(SektionVorgaben, "inVarianten", false);
}

std::string ProjektManager::ProjektIniText(const Projekt& projekt, const std::vector<std::string>* varianten) const {
  // The file is changed as a whole, from what it holds now, so that keys of
  // other writers survive.
  const std::string ziel = ini(projekt);
  std::error_code fehler;
  fs::remove(ziel + ".neu", fehler);  // the temporary file of earlier versions, left by an interrupted save
  TIniDatei datei(ziel);
  datei.SammleAenderungen();
  for (const char* sektion : {SektionSimulation, SektionVarianten, SektionGrafik, SektionVorgaben})
    datei.LoescheSektion(sektion);
  datei.SchreibeInteger(SektionDefault, "ProgVariante", ProgVariante);

  const TSimulationsdata& s = projekt.Simulation;
  datei.SchreibeBool(SektionSimulation, "Default", s.Default);
  datei.SchreibeInteger(SektionSimulation, "TimeComboBox", s.TimeComboBox);
  datei.SchreibeInteger(SektionSimulation, "TimeBegin", s.TimeBegin);
  datei.SchreibeInteger(SektionSimulation, "TimeEnd", s.TimeEnd);
  datei.SchreibeInteger(SektionSimulation, "Begin", s.Begin);
  datei.SchreibeInteger(SektionSimulation, "End", s.End);
  datei.SchreibeInteger(SektionSimulation, "RunBefore", s.RunBefore);
  datei.SchreibeInteger(SektionSimulation, "RunBeforeComboBox", s.RunBeforeComboBox);
  datei.SchreibeInteger(SektionSimulation, "SaveIntervall", s.SaveIntervall);
  datei.SchreibeInteger(SektionSimulation, "SimIntervall", s.SimIntervall);

  const size_t anzahlVarianten = varianten != nullptr ? varianten->size() : 0;
  for (size_t i = 0; i < anzahlVarianten; ++i)
    datei.SchreibeString(SektionVarianten, "V" + std::to_string(i), (*varianten)[i]);
  datei.SchreibeInteger(SektionVarianten, "count", static_cast<int32_t>(anzahlVarianten));

  datei.SchreibeInteger(SektionGrafik, "count", static_cast<int32_t>(projekt.Grafikauswahl.size()));
  for (size_t i = 0; i < projekt.Grafikauswahl.size(); ++i)
    datei.SchreibeString(SektionGrafik, "K" + std::to_string(i), projekt.Grafikauswahl[i]);

  datei.SchreibeBool(SektionVorgaben, "inVarianten", projekt.VorgabenInVarianten);
  return datei.Text();
}

void ProjektManager::SchreibeProjektIni(const Projekt& projekt, const std::vector<std::string>* varianten) const {
  SchreibeDateiSicher(ini(projekt), ProjektIniText(projekt, varianten));
}

void ProjektManager::LeseProjektdaten(Projekt& projekt) {
  const std::string datei = projektdaten(projekt);
  std::vector<std::string> zeilen;
  std::error_code fehler;
  if (fs::exists(datei, fehler)) {
    const std::vector<uint8_t> bytes = LeseDateiBytes(datei, MaxProjektdatenGroesse);
    zeilen = TextZeilen(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  // name=value lines; the first line of a name counts, names ignore case.
  std::map<std::string, std::string> werte;
  for (const std::string& zeile : zeilen) {
    const size_t gleich = zeile.find('=');
    if (gleich != std::string::npos) werte.emplace(Grossbuchstaben(zeile.substr(0, gleich)), zeile.substr(gleich + 1));
  }
  const auto wert = [&](std::string_view schluessel) {
    const auto it = werte.find(Grossbuchstaben(schluessel));
    return it != werte.end() ? it->second : std::string();
  };
  for (size_t i = 0; i < KontaktSchluesselBauvorhaben.size(); ++i) {
    projekt.Bauvorhaben.Texte[i] = wert(KontaktSchluesselBauvorhaben[i]);
    // The planner's picture is never stored.
    projekt.Planer.Texte[i] = KontaktSchluesselPlaner[i].empty() ? std::string() : wert(KontaktSchluesselPlaner[i]);
  }
  projekt.Kommentar.clear();
  for (size_t n = 0; n + FesteZeilen < zeilen.size(); ++n)
    projekt.Kommentar.push_back(wert("Memo" + std::to_string(n)));
}

std::string ProjektManager::ProjektdatenText(const Projekt& projekt) {
  std::string text;
  const auto zeile = [&](std::string_view inhalt) {
    text += inhalt;
    text += "\r\n";
  };
  const auto labels = [&](int anzahl) {
    for (int i = 0; i < anzahl; ++i) zeile("Label=");
  };
  const auto kontakt = [&](const Kontaktdetails& k, const auto& schluessel) {
    for (size_t i = 0; i < KontaktZeilen; ++i) zeile(std::string(schluessel[i]) + "=" + k.Texte[i]);
  };
  labels(9);
  zeile("ltitel010=Bauvorhaben");
  kontakt(projekt.Bauvorhaben, KontaktSchluesselBauvorhaben);
  labels(8);
  zeile("ltitel030=Bauvorhaben");
  kontakt(projekt.Planer, KontaktSchluesselPlaner);
  labels(29);
  zeile("Bild1=" + projekt.Bauvorhaben.Texte[kfBild]);
  zeile("Bild2=");
  for (size_t n = 0; n < projekt.Kommentar.size(); ++n) zeile("Memo" + std::to_string(n) + "=" + projekt.Kommentar[n]);
  return text;
}

void ProjektManager::SchreibeProjektdaten(const Projekt& projekt) {
  SchreibeDateiSicher(projektdaten(projekt), ProjektdatenText(projekt));
}

void ProjektManager::VollendeProjektspeicherung(const std::string& ordner) {
  const std::string index = ini(ordner);
  const std::string daten = projektdaten(ordner);
  if (istGewoehnlicheDatei(wartend(index))) {
    // The new pair was whole: it takes the names, the data first.
    if (istGewoehnlicheDatei(wartend(daten))) benenneUm(wartend(daten), daten);
    benenneUm(wartend(index), index);
    return;
  }
  // Without its index a waiting data file is half a save: the old pair stays.
  // Anything else under these names (a link, a folder) is no save of ours.
  std::error_code fehler;
  for (const std::string& rest : {wartend(index), wartend(daten)})
    if (fs::exists(fs::symlink_status(rest, fehler)) && !fs::is_directory(fs::symlink_status(rest, fehler)))
      fs::remove(rest, fehler);
}

void ProjektManager::SchreibeProjektdateien(const Projekt& projekt, const std::vector<std::string>* varianten) const {
  VollendeProjektspeicherung(projekt.Ordner);
  const std::string index = ProjektIniText(projekt, varianten);
  SchreibeDateiSicher(wartend(projektdaten(projekt)), ProjektdatenText(projekt));
  SchreibeDateiSicher(wartend(ini(projekt)), index);
  VollendeProjektspeicherung(projekt.Ordner);
}
