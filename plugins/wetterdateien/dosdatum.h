// dosdatum.h: the age of a file as a DOS date-time number, as weather
// catalogues store it to tell whether a file changed since they were made.
#pragma once

#include <cstdint>
#include <string>

// The file's last modification in local time, packed as DOS does: bits 25-31
// year - 1980, 21-24 month, 16-20 day, 11-15 hour, 5-10 minute, 0-4 second / 2,
// read as a signed 32-bit number. -1 for a missing file or a time before 1980
// or after 2107, which the packing cannot hold.
int32_t DosDateiZeit(const std::string& datei);
