/*
 * Composes the program's folders and file names from the environment, the configurator and the
 * paths record. The XDG variable or the home folder gives the base; install name, program name and
 * version are appended to it, so the configurator has to be filled first. Several getters also
 * create their folder when asked. A failed creation is shown to the user, yet the path is still
 * returned, so callers can't tell from the result.
 */
#include "foundation/einstellungen/ordner.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/version.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace fs = std::filesystem;

namespace {

// An absolute folder from the environment; relative values are ignored, as
// the XDG base directories ask.
std::string umgebungsOrdner(const char* variable) {
  // An empty value fails the '/' test as well, so it counts like an unset variable.
  const char* wert = std::getenv(variable);
  return wert != nullptr && wert[0] == '/' ? std::string(wert) : std::string();
}

std::string homeOrdner() {
  std::string home = umgebungsOrdner("HOME");
  if (!home.empty()) return home;
  std::vector<char> puffer(16384);
  passwd eintrag{};
  passwd* gefunden = nullptr;
  // The call returns 0 with a null result when the user has no entry, hence both tests. The
  // entry's strings lie in puffer, so pw_dir is copied into home before the buffer goes. If
  // nothing is found, home stays empty.
  if (getpwuid_r(geteuid(), &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 && gefunden != nullptr &&
      gefunden->pw_dir != nullptr)
    home = gefunden->pw_dir;
  return home;
}

// The folder the variable names, else the home folder's sub-folder.
std::string xdgOrdner(const char* variable, const char* unterHome) {
  const std::string ordner = umgebungsOrdner(variable);
  if (!ordner.empty()) return ordner;
  const std::string home = homeOrdner();
  return home.empty() ? std::string() : home + "/" + unterHome;
}

void zeigeOrdnerFehler(const std::string& ordner) {
  MeldungsDialog(Format(_("Konnte Verzeichnis %s nicht erstellen."), {ordner}), mtInformation, mbOKOnly, 0, mbOK);
}

// Makes the folder when missing; a failure is shown and the caller goes on.
std::string sichergestellt(const std::string& ordner) {
  if (!ErzeugeOrdnerPrivat(ordner)) zeigeOrdnerFehler(ordner);
  return ordner;
}

// True when the folder is a real folder (no link) of this user, private to
// the user; a folder of the user's own that others could read is made private.
bool istPrivaterOrdner(const std::string& ordner) {
  struct stat info {};
  const std::string pfad = OhnePfadtrenner(ordner);
  // lstat examines a link itself instead of its target, but a trailing '/' would make it follow
  // the link, so the path is trimmed first.
  if (::lstat(pfad.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
  // The mask picks the rights of group and others: 0755 leaves 055 and needs the chmod, while 0700
  // leaves 0 and passes as it is.
  return (info.st_mode & 077) == 0 || ::chmod(pfad.c_str(), 0700) == 0;
}

TDateiVersion programmVersion() {
  TDateiVersion version = DateiVersion(ProgrammDatei());
  // A test or tool that registered no version of its own runs with the
  // foundation's, which the build gives every deliverable alike.
  return version.Major.empty() ? DateiVersion(QUEL_FOUNDATION_DATEI) : version;
}

std::string programmBenutzerdatei(const char* name) { return ProgrammBenutzerOrdner() + "/" + name; }

}  // namespace

std::string DokumenteOrdner() { return xdgOrdner("XDG_DOCUMENTS_DIR", "Documents"); }

std::string BenutzerDatenOrdner() { return xdgOrdner("XDG_DATA_HOME", ".local/share"); }

std::string BenutzerEinstellungsOrdner() { return xdgOrdner("XDG_CONFIG_HOME", ".config"); }

bool ErzeugeOrdnerPrivat(const std::string& ordner) {
  if (ordner.empty()) return false;
  std::error_code fehler;
  if (fs::is_directory(ordner, fehler)) return true;
  // Each missing step from the root down, so that every new one is private.
  for (size_t ende = ordner.find('/', 1);; ende = ordner.find('/', ende + 1)) {
    // The search starts at index 1 to skip the root's '/', which would give an empty name. "/a/b/"
    // yields "/a", "/a/b" and finally, with ende at npos, the whole "/a/b/", which then exists
    // already.
    const std::string teil = ordner.substr(0, ende);
    // EEXIST is the normal case for the upper folders. It is also reported when a plain file has
    // the name, so the check after the loop decides the result.
    if (::mkdir(teil.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (ende == std::string::npos) break;
  }
  return fs::is_directory(ordner, fehler);
}

std::string BenutzerOrdner() { return BenutzerDatenOrdner() + "/" + InstallName() + "/"; }

std::string ErzeugeBenutzerOrdner() { return sichergestellt(BenutzerOrdner()); }

std::string ProgrammBenutzerOrdner() { return sichergestellt(BenutzerOrdner() + ProgrammNameUndVersion()); }

std::string ProgrammIniDatei() {
  const std::string ordner =
      sichergestellt(BenutzerEinstellungsOrdner() + "/" + InstallName() + "/" + ProgrammNameUndVersion());
  return ordner + "/" + ProgrammNameBereinigt() + ".ini";
}

std::string AssistentKollektorDatei() { return programmBenutzerdatei("assistentkoll.kom"); }

std::string TempKollektorDatei() { return programmBenutzerdatei("tempkoll.kom"); }

std::string AssistentKesselDatei() { return programmBenutzerdatei("assistentkessel.kom"); }

std::string HerstellerOrdner() {
  return sichergestellt(BenutzerDatenOrdner() + "/" + Pfade().Konfigurator.Herstellerordner + "/");
}

std::string GemeinsamerOrdner() { return BenutzerDatenOrdner() + "/" + InstallName(); }

std::string GemeinsamerProgrammOrdner() { return GemeinsamerOrdner() + "/" + ProgrammNameUndVersion() + "/"; }

std::string MeteoStandardOrdner() { return GemeinsamerOrdner() + "/meteofiles/"; }

std::string ProgrammOrdner() { return MitPfadtrenner(Pfade().Programmpfad); }

std::string EinheitenDatei() { return Pfade().Einheitenpfad + "einheiten.txt"; }

std::string Hilfedatei() { return Pfade().Konfigurator.HilfeOrdner + _("QUELDEU.chm"); }

std::string ProgrammName() {
  const std::string& name = Pfade().Konfigurator.ProgrammName;
  return name.empty() ? std::string("Quelvo Pro") : name;
}

std::string ProgrammNameBereinigt() {
  std::string name = ProgrammName();
  // The name becomes part of folder and file names, so a change here moves the user's settings and
  // data paths. "A*B*" gives "AB*".
  const size_t stern = name.find('*');
  if (stern != std::string::npos) name.erase(stern, 1);
  return name;
}

std::string ProgrammVersion() {
  const TDateiVersion version = programmVersion();
  return version.Major + "." + version.Minor;
}

std::string ProgrammNameUndVersion() { return ProgrammNameBereinigt() + " " + ProgrammVersion(); }

std::string ReleaseText() { return "(R " + programmVersion().Release + ")"; }

// Only the last extension goes: "a.b.exe" gives "a.b".
std::string ExeNameOhneEndung() { return fs::path(ProgrammDatei()).stem().string(); }

std::string InstallName() { return Pfade().Konfigurator.InstallName; }

std::string InstallierteVersion() {
  const std::string ordner = sichergestellt(GemeinsamerOrdner());
  // The section carries name and version, so different program versions can each keep an entry in
  // the one shared file.
  return IniLiesString(FileHelper::CombinePath(ordner, "nub_Config.ini"), ProgrammNameUndVersion(), "Version",
                       _("Release 0"));
}

std::string MeteoPfad(const std::string& ordner) {
  std::error_code fehler;
  // The error_code overload reports a failure as false instead of throwing. A missing folder thus
  // gives the same "-1" as a missing key, and MeteoPfadGesetzt needs just one comparison.
  if (!fs::is_directory(ordner, fehler)) return "-1";
  return IniLiesString(FileHelper::CombinePath(ordner, "nub_Config.ini"), "meteofiles", "Path", "-1");
}

bool MeteoPfadGesetzt(const std::string& ordner) { return MeteoPfad(ordner) != "-1"; }

// Goes to another file and section than MeteoPfad reads, so MeteoPfad does not return the folder
// stored here.
void SchreibeMeteoPfad(const std::string& ordner) { IniSchreibeString(ProgrammIniDatei(), "meteo", "path", ordner); }

std::string ErzeugeTemppfad() {
  const std::string ordner =
      xdgOrdner("XDG_CACHE_HOME", ".cache") + "/" + InstallName() + "/" + ExeNameOhneEndung() + "/";
  // The order matters: ErzeugeOrdnerPrivat accepts an existing folder whatever its owner or mode,
  // so the second test has to check those and reject a link.
  if (!ErzeugeOrdnerPrivat(ordner) || !istPrivaterOrdner(ordner)) zeigeOrdnerFehler(ordner);
  return ordner;
}
