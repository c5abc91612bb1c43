/*
 * Turns a file's modification time into one comparable number by shifting its local date and time
 * parts into place.
 */
#include "plugins/wetterdateien/dosdatum.h"

#include <sys/stat.h>

#include <ctime>

int32_t DosDateiZeit(const std::string& datei) {
  struct stat info {};
  if (::stat(datei.c_str(), &info) != 0) return -1;
  std::tm lokal{};
  if (::localtime_r(&info.st_mtime, &lokal) == nullptr) return -1;
  const int jahr = lokal.tm_year + 1900;
  if (jahr < 1980 || jahr > 2107) return -1;
  // 1 January 2020, 00:00:00 gives 40 << 25 | 1 << 21 | 1 << 16 = 1344339968; from 2044 on the
  // result is negative.
  const uint32_t gepackt = static_cast<uint32_t>(jahr - 1980) << 25 | static_cast<uint32_t>(lokal.tm_mon + 1) << 21 |
                           static_cast<uint32_t>(lokal.tm_mday) << 16 | static_cast<uint32_t>(lokal.tm_hour) << 11 |
                           static_cast<uint32_t>(lokal.tm_min) << 5 | static_cast<uint32_t>(lokal.tm_sec / 2);
  return static_cast<int32_t>(gepackt);
}
