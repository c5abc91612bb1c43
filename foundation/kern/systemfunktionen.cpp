#include "foundation/kern/systemfunktionen.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

bool DatumTagZuerst = false;

namespace {

std::string& gesetzteProgrammDatei() {
  static std::string pfad;
  return pfad;
}

std::string& logDateiName() {
  static std::string name;
  return name;
}

std::string ordnerVon(const std::string& pfad) {
  const size_t pos = pfad.rfind('/');
  return pos == std::string::npos ? std::string(".") : pfad.substr(0, pos);
}

std::string nameVon(const std::string& pfad) {
  const size_t pos = pfad.rfind('/');
  return pos == std::string::npos ? pfad : pfad.substr(pos + 1);
}

// Local time as "yyyy-mm-dd hh:nn:ss,zzz".
std::string zeitstempel() {
  const auto jetzt = std::chrono::system_clock::now();
  const std::time_t sekunden = std::chrono::system_clock::to_time_t(jetzt);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(jetzt.time_since_epoch()).count() % 1000;
  std::tm t{};
  localtime_r(&sekunden, &t);
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%04d-%02d-%02d %02d:%02d:%02d,%03d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec, static_cast<int>(ms));
  return puffer;
}

std::string cpuinfoFeld(const std::string& inhalt, const std::string& schluessel) {
  size_t pos = 0;
  while ((pos = inhalt.find(schluessel, pos)) != std::string::npos) {
    if (pos == 0 || inhalt[pos - 1] == '\n') {
      const size_t doppelpunkt = inhalt.find(':', pos);
      const size_t ende = inhalt.find('\n', pos);
      if (doppelpunkt != std::string::npos && doppelpunkt < ende)
        return Trim(inhalt.substr(doppelpunkt + 1, ende - doppelpunkt - 1));
    }
    pos += schluessel.size();
  }
  return {};
}

std::string fest(std::string text, size_t laenge) {
  text.resize(laenge, ' ');
  return text;
}

}  // namespace

std::string ProgrammDatei() {
  if (!gesetzteProgrammDatei().empty()) return gesetzteProgrammDatei();
  static const std::string echt = [] {
    std::error_code fehler;
    const auto pfad = std::filesystem::read_symlink("/proc/self/exe", fehler);
    return fehler ? std::string() : pfad.string();
  }();
  return echt;
}

void SetzeProgrammDatei(const std::string& pfad) { gesetzteProgrammDatei() = pfad; }

std::string DebugModusDatei() { return ordnerVon(ProgrammDatei()) + "/debugmode.txt"; }

bool IstDebugModus() { return access(DebugModusDatei().c_str(), F_OK) == 0; }

void SetzeLogDatei(const std::string& dateiname) { logDateiName() = dateiname; }

bool LogDateiGesetzt() { return !logDateiName().empty(); }

// Lines of several threads go to the log one at a time.
static std::mutex& logSperre() {
  static std::mutex sperre;
  return sperre;
}

void SchreibeLogZeile(std::string_view stufe, std::string_view text) {
  std::lock_guard<std::mutex> sperre(logSperre());
  std::FILE* datei = std::fopen(logDateiName().c_str(), "a");
  if (datei == nullptr) return;  // the message is lost; logging never fails the caller
  const std::string zeile =
      Format("%s [%s][%s] - %s", {zeitstempel(), nameVon(ProgrammDatei()), std::string(stufe), std::string(text)});
  std::fprintf(datei, "%s\n", zeile.c_str());
  std::fclose(datei);
}

void DebugMeldung(const std::string& text) {
  if (!IstDebugModus()) return;
  if (LogDateiGesetzt()) SchreibeLogZeile("DEBUG", text);
  else ZeigeNachricht(text);
}

void ErmittleDatumsReihenfolge() { DatumTagZuerst = Zahlenformat().TagZuerst(); }

std::string BetriebssystemText(TBetriebssystemRec& rec) {
  rec = TBetriebssystemRec{};
  struct utsname un{};
  std::string name = "Linux";
  std::string release;
  if (uname(&un) == 0) {
    name = un.sysname;
    release = un.release;
  }
  // "6.1.0-18-amd64": major, minor and the third number as build.
  const std::string nummern = release.substr(0, release.find('-'));
  rec.Major = std::to_string(LiesFeldInt(nummern, 1, '.'));
  rec.Minor = std::to_string(LiesFeldInt(nummern, 2, '.'));
  rec.Build = std::to_string(LiesFeldInt(nummern, 3, '.'));
  const std::string umbruch = "\n\r";
  std::string text = _("Betriebssystem:") + umbruch + name;
  if (!Trim(release).empty()) text += " (" + Trim(release) + ")" + umbruch;
  else text += umbruch + umbruch;
  text += "Major Version: " + rec.Major + umbruch;
  text += "Minor Version: " + rec.Minor + umbruch;
  text += "Build: " + rec.Build + umbruch;
  return text;
}

std::string ProzessorText() {
  std::ifstream datei("/proc/cpuinfo");
  const std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
  const std::string hersteller = cpuinfoFeld(inhalt, "vendor_id");
  std::string firma = hersteller;
  if (hersteller == "GenuineIntel") firma = "Intel";
  else if (hersteller == "AuthenticAMD") firma = "AMD";
  std::string modell = cpuinfoFeld(inhalt, "model name");
  if (modell.empty()) modell = cpuinfoFeld(inhalt, "Model");  // ARM boards name it so
  return _("Prozessor:") + "\n\r" + fest(hersteller, 12) + ", " + fest(firma, 10) + ", " + fest(modell, 48) + "\n\r";
}

bool ProgIDVorhanden(std::string_view progID, std::string& meldung) {
  meldung = Format(_("%s kann nicht erzeugt werden!"), {std::string(progID)});
  return false;
}

namespace {
double (*&jetztUhr())() {
  static double (*uhr)() = nullptr;
  return uhr;
}
}  // namespace

double LokaleDatumZeit(std::time_t sekunden) {
  std::tm t{};
  localtime_r(&sekunden, &t);
  // Local wall-clock seconds since 1970, then days since 30 December 1899.
  const double lokal = static_cast<double>(sekunden) + static_cast<double>(t.tm_gmtoff);
  return lokal / 86400.0 + 25569.0;
}

double Jetzt() {
  if (jetztUhr()) return jetztUhr()();
  return LokaleDatumZeit(std::time(nullptr));
}

double Aenderungszeit(const std::string& pfad) {
  std::error_code fehler;
  const auto zeit = std::filesystem::last_write_time(pfad, fehler);
  if (fehler) return 0.0;
  return LokaleDatumZeit(std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(zeit)));
}

void SetzeJetzt(double (*uhr)()) { jetztUhr() = uhr; }
