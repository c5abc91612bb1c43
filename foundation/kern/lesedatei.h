// lesedatei.h: opening a file for reading only when it is a regular file,
// without waiting on a FIFO for a writer.
#pragma once

#include <cstdint>
#include <string>

// A file opened for reading: its descriptor (O_CLOEXEC; the caller closes
// it) and its size in bytes.
struct TLesedatei {
  int Fd = -1;                     // -1 when not opened, errno set (ENOENT: missing)
  bool KeineGewoehnliche = false;  // a FIFO, a device, a folder: not opened
  uint64_t Groesse = 0;
};

// Opens the file when it is a regular file (also behind a link), without
// waiting: opening a FIFO does not wait for a writer.
TLesedatei OeffneGewoehnlicheDatei(const std::string& dateiname);
