#include "foundation/kern/dateischreiber.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

// What follows the target's name in the name of its temporary file, before
// the six characters mkstemp fills in.
constexpr std::string_view TempKennung = ".quelneu-";
constexpr size_t TempZufall = 6;
// A temporary file that a cleaner removes between its creation and its lock
// is made anew; more than a few such losses in a row do not happen.
constexpr int TempVersuche = 8;

[[noreturn]] void wirfSchreibfehler(const std::string& dateiname, int fehler) {
  throw std::runtime_error(Format(_("Die Datei %s konnte nicht geschrieben werden: %s"),
                                  {dateiname, std::generic_category().message(fehler)}));
}

bool schreibeAlles(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string zielDerVerknuepfung(const std::string& dateiname) {
  std::error_code fehler;
  if (!std::filesystem::is_symlink(dateiname, fehler)) return dateiname;
  const std::filesystem::path ziel = std::filesystem::canonical(dateiname, fehler);
  return fehler ? dateiname : ziel.string();
}

bool flockOhneUnterbrechung(int fd, int art) {
  int ergebnis;
  do ergebnis = ::flock(fd, art);
  while (ergebnis != 0 && errno == EINTR);
  return ergebnis == 0;
}

// True when the name still stands for the open file: a lock waited for may
// belong to a file that was removed or replaced in the meantime.
bool nameZeigtAuf(const std::string& datei, int fd) {
  struct stat offen {}, benannt {};
  return ::fstat(fd, &offen) == 0 && ::stat(datei.c_str(), &benannt) == 0 && offen.st_dev == benannt.st_dev &&
         offen.st_ino == benannt.st_ino;
}

// What the names of the target's temporary files start with: its file
// name, cut where a long one would leave no room for the rest in a name of
// NAME_MAX bytes, and the mark.
std::string tempAnfang(const std::filesystem::path& ziel) {
  return Utf8Anfang(ziel.filename().string(), NAME_MAX - TempKennung.size() - TempZufall) + std::string(TempKennung);
}

bool istTempName(std::string_view name, std::string_view anfang) {
  if (name.size() != anfang.size() + TempZufall || !name.starts_with(anfang)) return false;
  for (const char c : name.substr(anfang.size()))
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) return false;
  return true;
}

// Removes the temporary files of the target that no save holds any more:
// regular files of this user with the target's temporary name whose lock can
// be taken at once. A save in progress, here or in another process, holds
// its lock and keeps its file.
void entferneVerwaisteTempdateien(const std::string& ziel) {
  const std::filesystem::path pfad(ziel);
  const std::string anfang = tempAnfang(pfad);
  const std::filesystem::path ordner = pfad.has_parent_path() ? pfad.parent_path() : std::filesystem::path(".");
  std::error_code fehler;
  for (std::filesystem::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
    if (!istTempName(it->path().filename().string(), anfang)) continue;
    const std::string datei = it->path().string();
    const int fd = ::open(datei.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && nameZeigtAuf(datei, fd))
      ::unlink(datei.c_str());
    ::close(fd);
  }
}

// A new temporary file beside the target, open for writing and locked; its
// name goes to `temp`. -1 with errno set when none can be made.
int erzeugeTempdatei(const std::string& ziel, std::string& temp) {
  for (int versuch = 0; versuch < TempVersuche; ++versuch) {
    const std::filesystem::path pfad(ziel);
    temp = (pfad.parent_path() / tempAnfang(pfad)).string() + std::string(TempZufall, 'X');
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    if (flockOhneUnterbrechung(fd, LOCK_EX) && nameZeigtAuf(temp, fd)) return fd;
    const int fehler = errno;
    ::close(fd);
    errno = fehler;
  }
  errno = EAGAIN;
  return -1;
}

}  // namespace

void SchreibeDateiSicher(const std::string& dateiname, std::string_view inhalt) {
  SchreibeDateiSicher(dateiname, [inhalt](const std::function<void(std::string_view)>& schreibe) { schreibe(inhalt); });
}

void SchreibeDateiSicher(const std::string& dateiname, const TDateiStuecke& stuecke) {
  const std::string ziel = zielDerVerknuepfung(dateiname);
  entferneVerwaisteTempdateien(ziel);
  std::string temp;
  const int fd = erzeugeTempdatei(ziel, temp);
  if (fd < 0) wirfSchreibfehler(dateiname, errno);

  struct stat alt {};
  bool ok = true;
  int fehler = 0;
  if (::stat(ziel.c_str(), &alt) == 0) ok = ::fchmod(fd, alt.st_mode & 07777) == 0;
  if (!ok) fehler = errno;
  try {
    // After a failed write the remaining pieces are made but not written.
    stuecke([&](std::string_view stueck) {
      if (ok && !schreibeAlles(fd, stueck)) {
        ok = false;
        fehler = errno;
      }
    });
  } catch (...) {
    ::unlink(temp.c_str());
    ::close(fd);
    throw;
  }
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    fehler = errno;
  }
  // Renamed while still open, so that the lock keeps a cleaner away until
  // the file carries the target's name.
  if (ok && ::rename(temp.c_str(), ziel.c_str()) != 0) {
    ok = false;
    fehler = errno;
  }
  if (!ok) ::unlink(temp.c_str());
  if (::close(fd) != 0 && ok) {
    ok = false;
    fehler = errno;
  }
  if (!ok) wirfSchreibfehler(dateiname, fehler);

  // Make the rename itself durable; the file is complete either way.
  const std::string ordner = std::filesystem::path(ziel).parent_path().string();
  const int ordnerFd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (ordnerFd >= 0) {
    ::fsync(ordnerFd);
    ::close(ordnerFd);
  }
}

TDateiSperre::TDateiSperre(const std::string& dateiname) {
  for (;;) {
    m_fd = ::open(dateiname.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0) wirfSchreibfehler(dateiname, errno);
    if (!flockOhneUnterbrechung(m_fd, LOCK_EX)) {
      const int fehler = errno;
      ::close(m_fd);
      wirfSchreibfehler(dateiname, fehler);
    }
    if (nameZeigtAuf(dateiname, m_fd)) return;
    ::close(m_fd);  // replaced while waiting: the new file is the one to lock
  }
}

TDateiSperre::~TDateiSperre() { ::close(m_fd); }
