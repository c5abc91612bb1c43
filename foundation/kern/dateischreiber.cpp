#include "foundation/kern/dateischreiber.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"

namespace {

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

}  // namespace

void SchreibeDateiSicher(const std::string& dateiname, std::string_view inhalt) {
  const std::string ziel = zielDerVerknuepfung(dateiname);
  std::string temp = ziel + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) wirfSchreibfehler(dateiname, errno);

  struct stat alt {};
  bool ok = true;
  if (::stat(ziel.c_str(), &alt) == 0) ok = ::fchmod(fd, alt.st_mode & 07777) == 0;
  ok = ok && schreibeAlles(fd, inhalt) && ::fsync(fd) == 0;
  int fehler = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    fehler = errno;
  }
  if (ok && ::rename(temp.c_str(), ziel.c_str()) != 0) {
    ok = false;
    fehler = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    wirfSchreibfehler(dateiname, fehler);
  }

  // Make the rename itself durable; the file is complete either way.
  const std::string ordner = std::filesystem::path(ziel).parent_path().string();
  const int ordnerFd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (ordnerFd >= 0) {
    ::fsync(ordnerFd);
    ::close(ordnerFd);
  }
}
