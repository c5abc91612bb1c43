#include "foundation/kern/lesedatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

TLesedatei OeffneGewoehnlicheDatei(const std::string& dateiname) {
  TLesedatei datei;
  // Without blocking, so that opening a FIFO does not wait for a writer; a
  // regular file reads alike with or without.
  const int fd = ::open(dateiname.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return datei;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int fehler = errno;
    datei.KeineGewoehnliche = info.st_mode != 0 && !S_ISREG(info.st_mode);
    ::close(fd);
    errno = fehler;
    return datei;
  }
  datei.Fd = fd;
  datei.Groesse = static_cast<uint64_t>(info.st_size);
  return datei;
}
